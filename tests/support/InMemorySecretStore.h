// A secret store that lives in memory, with scripted outcomes and a count of calls, for tests
// of the code above the store.
#pragma once

#include "Platform/Secrets/SecretStore.h"

#include <QHash>

#include <functional>

#include <optional>

class InMemorySecretStore final : public SecretStore
{
public:
    [[nodiscard]] ReadResult read(const QString &service, const QString &account) override;
    [[nodiscard]] Status write(const QString &service, const QString &account, const QString &value) override;
    Status remove(const QString &service, const QString &account) override;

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

    [[nodiscard]] int readCount() const { return m_reads; }
    [[nodiscard]] int writeCount() const { return m_writes; }
    [[nodiscard]] int removeCount() const { return m_removes; }

private:
    [[nodiscard]] static QString itemKey(const QString &service, const QString &account);
    [[nodiscard]] static QString forcedKey(Operation operation, const QString &account);
    [[nodiscard]] std::optional<Status> forcedFor(Operation operation, const QString &account) const;

    QHash<QString, QString> m_items;
    std::optional<Status> m_forced;
    // By operation and account, as forcedKey() writes them.
    QHash<QString, Status> m_forcedFor;
    std::function<void(const QString &account)> m_afterRead;
    int m_reads = 0;
    int m_writes = 0;
    int m_removes = 0;
};
