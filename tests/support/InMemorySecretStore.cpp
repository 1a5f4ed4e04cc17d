/*
 * Keeps secrets in a hash and answers the store's questions from it, each asynchronous one going
 * through answer(), which runs it at once or queues it while holding. The work sits in readItem(),
 * writeItem() and removeItem(), which count the call, honour a forced status and only then touch
 * the items. The "now" variants call the same helpers directly, so both ways share items, counters
 * and forced outcomes.
 */
#include "support/InMemorySecretStore.h"

#include <QObject>
#include <QPointer>

using namespace Qt::StringLiterals;

// The newline keeps the two parts apart: "ab" with "c" and "a" with "bc" would otherwise give the
// same key.
QString InMemorySecretStore::itemKey(const QString &service, const QString &account)
{
    return service + u'\n' + account;
}

// The operation goes in as its enum number, so a forced read of "token" is kept under "0\ntoken"
// and a forced write under "1\ntoken".
QString InMemorySecretStore::forcedKey(Operation operation, const QString &account)
{
    return QString::number(int(operation)) + u'\n' + account;
}

void InMemorySecretStore::setForcedStatusFor(Operation operation, const QString &account, std::optional<Status> status)
{
    if (status)
        m_forcedFor.insert(forcedKey(operation, account), *status);
    else
        m_forcedFor.remove(forcedKey(operation, account));
}

std::optional<SecretStore::Status> InMemorySecretStore::forcedFor(Operation operation, const QString &account) const
{
    // The status forced on every call wins over one set for a single operation and account.
    if (m_forced)
        return m_forced;
    const auto found = m_forcedFor.constFind(forcedKey(operation, account));
    return found == m_forcedFor.constEnd() ? std::nullopt : std::optional(*found);
}

// When not holding, the answer runs before the caller's read() or write() returns, so its callback
// runs inside that call.
void InMemorySecretStore::answer(std::function<void()> answer)
{
    if (m_holding)
        m_held.append(std::move(answer));
    else
        answer();
}

void InMemorySecretStore::answerHeld()
{
    // Each question leaves the list before it runs, so a callback may ask again: a question held
    // meanwhile is appended and reached by this same loop.
    while (!m_held.isEmpty())
        m_held.takeFirst()();
}

SecretStore::ReadResult InMemorySecretStore::readItem(const QString &service, const QString &account)
{
    ++m_reads;
    if (const auto forced = forcedFor(Operation::read, account))
        return {*forced, {}};
    const auto found = m_items.constFind(itemKey(service, account));
    // The value is copied before the hook runs, so a hook that changes the item cannot alter this
    // answer. A forced status returns earlier and skips the hook.
    const ReadResult result = found == m_items.constEnd() ? ReadResult{Status::NotFound, {}} : ReadResult{Status::Ok, *found};
    if (m_afterRead)
        m_afterRead(account);
    return result;
}

SecretStore::Status InMemorySecretStore::writeItem(const QString &service, const QString &account, const QString &value)
{
    ++m_writes;
    if (const auto forced = forcedFor(Operation::write, account))
        return *forced;
    m_items.insert(itemKey(service, account), value);
    return Status::Ok;
}

SecretStore::Status InMemorySecretStore::removeItem(const QString &service, const QString &account)
{
    ++m_removes;
    if (const auto forced = forcedFor(Operation::remove, account))
        return *forced;
    return m_items.remove(itemKey(service, account)) > 0 ? Status::Ok : Status::NotFound;
}

void InMemorySecretStore::read(const QString &service, const QString &account, QObject *context, ReadDone done)
{
    // The item is read and counted when the answer runs, not when it was asked. A receiver
    // destroyed by then, or a null one, loses only the callback.
    answer([this, service, account, receiver = QPointer(context), done = std::move(done)] {
        const ReadResult result = readItem(service, account);
        if (receiver)
            done(result);
    });
}

void InMemorySecretStore::write(const QString &service, const QString &account, const QString &value, QObject *context,
                                Done done)
{
    // The value is fixed when asked but stored when answered, so until then peek() shows the old
    // one.
    answer([this, service, account, value, receiver = QPointer(context), done = std::move(done)] {
        const Status status = writeItem(service, account, value);
        if (receiver)
            done(status);
    });
}

void InMemorySecretStore::remove(const QString &service, const QString &account, QObject *context, Done done)
{
    answer([this, service, account, receiver = QPointer(context), done = std::move(done)] {
        const Status status = removeItem(service, account);
        if (receiver)
            done(status);
    });
}

void InMemorySecretStore::probe(QObject *context, Done done)
{
    answer([this, receiver = QPointer(context), done = std::move(done)] {
        ++m_probes;
        // Only the status forced on every call applies, as a probe names no account.
        if (receiver)
            done(m_forced.value_or(Status::Ok));
    });
}

SecretStore::ReadResult InMemorySecretStore::readNow(const QString &service, const QString &account, int)
{
    // Fails at once without waiting out the timeout, and the read is not counted.
    if (m_holding)
        return {Status::Failed, {}};
    return readItem(service, account);
}

SecretStore::Status InMemorySecretStore::writeNow(const QString &service, const QString &account, const QString &value,
                                                  int)
{
    if (m_holding)
        return Status::Failed;
    return writeItem(service, account, value);
}

void InMemorySecretStore::putDirectly(const QString &service, const QString &account, const QString &value)
{
    // Goes past the counters, the forced statuses and the holding.
    m_items.insert(itemKey(service, account), value);
}

std::optional<QString> InMemorySecretStore::peek(const QString &service, const QString &account) const
{
    const auto found = m_items.constFind(itemKey(service, account));
    // A missing item gives nullopt, an item stored with an empty value an empty string.
    if (found == m_items.constEnd())
        return std::nullopt;
    return *found;
}
