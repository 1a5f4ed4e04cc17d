#include "support/InMemorySecretStore.h"

using namespace Qt::StringLiterals;

QString InMemorySecretStore::itemKey(const QString &service, const QString &account)
{
    return service + u'\n' + account;
}

SecretStore::ReadResult InMemorySecretStore::read(const QString &service, const QString &account)
{
    ++m_reads;
    if (m_forced)
        return {*m_forced, {}};
    const auto found = m_items.constFind(itemKey(service, account));
    const ReadResult result = found == m_items.constEnd() ? ReadResult{Status::NotFound, {}} : ReadResult{Status::Ok, *found};
    if (m_afterRead)
        m_afterRead(account);
    return result;
}

SecretStore::Status InMemorySecretStore::write(const QString &service, const QString &account, const QString &value)
{
    ++m_writes;
    if (m_forced)
        return *m_forced;
    m_items.insert(itemKey(service, account), value);
    return Status::Ok;
}

SecretStore::Status InMemorySecretStore::remove(const QString &service, const QString &account)
{
    ++m_removes;
    if (m_forced)
        return *m_forced;
    return m_items.remove(itemKey(service, account)) > 0 ? Status::Ok : Status::NotFound;
}

void InMemorySecretStore::putDirectly(const QString &service, const QString &account, const QString &value)
{
    m_items.insert(itemKey(service, account), value);
}

std::optional<QString> InMemorySecretStore::peek(const QString &service, const QString &account) const
{
    const auto found = m_items.constFind(itemKey(service, account));
    if (found == m_items.constEnd())
        return std::nullopt;
    return *found;
}
