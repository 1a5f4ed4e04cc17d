// The desktop's secret store as the keychain storage sees it: synchronous reads, writes and
// deletions of small texts, with an outcome that tells "no such item" from "try again later".
#pragma once

#include <QString>

class SecretStore
{
public:
    enum class Status {
        Ok,
        // The store answered that the item does not exist: a definite absence.
        NotFound,
        // No secret store on this session (no provider on the bus, no backend).
        Unavailable,
        // The store is there but did not answer usefully (locked, refused, timed out).
        Failed,
    };

    struct ReadResult {
        Status status = Status::Failed;
        QString value;
    };

    virtual ~SecretStore() = default;

    [[nodiscard]] virtual ReadResult read(const QString &service, const QString &account) = 0;
    [[nodiscard]] virtual Status write(const QString &service, const QString &account, const QString &value) = 0;
    // Deleting an item that does not exist is NotFound, not a failure worth reporting.
    virtual Status remove(const QString &service, const QString &account) = 0;
};
