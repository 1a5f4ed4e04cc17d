// The desktop's secret store as the keychain storage sees it: reads, writes and deletions of
// small texts, with an outcome that tells "no such item" from "locked" and "try again later".
// The store answers later, on the caller's thread; a store that can answer at once (one kept in
// memory) may call back before the call returns.
#pragma once

#include <QString>

#include <functional>

class QObject;

class SecretStore
{
public:
    enum class Status {
        Ok,
        // The store answered that the item does not exist: a definite absence.
        NotFound,
        // No secret store on this session (no provider on the bus, no backend).
        Unavailable,
        // The store is there but did not answer usefully (refused, timed out).
        Failed,
        // The store's collection is locked and was not unlocked (a dismissed or missing prompt):
        // nothing it holds can be known until the user unlocks it.
        Locked,
    };

    struct ReadResult {
        Status status = Status::Failed;
        QString value;
    };

    using ReadDone = std::function<void(ReadResult)>;
    using Done = std::function<void(Status)>;

    virtual ~SecretStore() = default;

    // Each answer runs on `context`'s thread, and not at all once `context` is gone.
    virtual void read(const QString &service, const QString &account, QObject *context, ReadDone done) = 0;
    virtual void write(const QString &service, const QString &account, const QString &value, QObject *context,
                       Done done) = 0;
    // Deleting an item that does not exist is NotFound, not a failure worth reporting.
    virtual void remove(const QString &service, const QString &account, QObject *context, Done done) = 0;
    // Whether the store would answer now without asking the user anything: Ok when it is there
    // and unlocked, Locked, Failed when it does not answer in time, Unavailable.
    virtual void probe(QObject *context, Done done) = 0;
    // The one answer the caller waits for, at most `timeoutMs`, used only where another running
    // copy may have changed an item a moment ago and the store has been answering.
    [[nodiscard]] virtual ReadResult readNow(const QString &service, const QString &account, int timeoutMs) = 0;
    // The same for a change another running copy reads afresh right after.
    [[nodiscard]] virtual Status writeNow(const QString &service, const QString &account, const QString &value,
                                          int timeoutMs) = 0;
};
