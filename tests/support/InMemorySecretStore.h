// A secret store that lives in memory, with scripted outcomes and a count of calls, for tests
// of the code above the store. It answers at once, or, held (setHolding), keeps every question
// until the test lets the answers go: a keyring that is slow, hung, or unlocked late.
#pragma once

#include "Platform/Secrets/SecretStore.h"

#include <QHash>
#include <QList>

#include <functional>

#include <optional>

class InMemorySecretStore final : public SecretStore
{
public:
    void read(const QString &service, const QString &account, QObject *context, ReadDone done) override;
    void write(const QString &service, const QString &account, const QString &value, QObject *context,
               Done done) override;
    void remove(const QString &service, const QString &account, QObject *context, Done done) override;
    void probe(QObject *context, Done done) override;
    [[nodiscard]] ReadResult readNow(const QString &service, const QString &account, int timeoutMs) override;
    [[nodiscard]] Status writeNow(const QString &service, const QString &account, const QString &value,
                                  int timeoutMs) override;

    // Every later call answers `status` without touching the items, until cleared with nullopt.
    void setForcedStatus(std::optional<Status> status) { m_forced = status; }
    enum class Operation { read, write, remove };
    // The same for one kind of call on the item `account` alone (every service): a store that
    // fails one question while it answers the others.
    void setForcedStatusFor(Operation operation, const QString &account, std::optional<Status> status);
    // Changes an item behind the back of its users, as another running copy would.
    void putDirectly(const QString &service, const QString &account, const QString &value);
    [[nodiscard]] std::optional<QString> peek(const QString &service, const QString &account) const;
    // Runs once a read has taken its answer: another copy acting between a read and what follows.
    void setAfterRead(std::function<void(const QString &account)> hook) { m_afterRead = std::move(hook); }

    // While holding, questions wait; each is answered, as the store then is, by answerHeld().
    // The questions that wait "now" (readNow, writeNow) are never held: they time out as Failed.
    void setHolding(bool holding) { m_holding = holding; }
    [[nodiscard]] int heldCount() const { return int(m_held.size()); }
    // Answers every held question in the order asked (and any they ask in turn, unless holding).
    void answerHeld();

    [[nodiscard]] int readCount() const { return m_reads; }
    [[nodiscard]] int writeCount() const { return m_writes; }
    [[nodiscard]] int removeCount() const { return m_removes; }
    [[nodiscard]] int probeCount() const { return m_probes; }

private:
    [[nodiscard]] static QString itemKey(const QString &service, const QString &account);
    [[nodiscard]] static QString forcedKey(Operation operation, const QString &account);
    [[nodiscard]] std::optional<Status> forcedFor(Operation operation, const QString &account) const;
    [[nodiscard]] ReadResult readItem(const QString &service, const QString &account);
    [[nodiscard]] Status writeItem(const QString &service, const QString &account, const QString &value);
    [[nodiscard]] Status removeItem(const QString &service, const QString &account);
    void answer(std::function<void()> answer);

    QHash<QString, QString> m_items;
    std::optional<Status> m_forced;
    // By operation and account, as forcedKey() writes them.
    QHash<QString, Status> m_forcedFor;
    std::function<void(const QString &account)> m_afterRead;
    bool m_holding = false;
    QList<std::function<void()>> m_held;
    int m_reads = 0;
    int m_writes = 0;
    int m_removes = 0;
    int m_probes = 0;
};
