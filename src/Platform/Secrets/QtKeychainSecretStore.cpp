#include "Platform/Secrets/QtKeychainSecretStore.h"

#include "Platform/Secrets/SecretJobThread.h"
#include "Platform/Secrets/SecretsLogging.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

using namespace Qt::StringLiterals;

namespace
{
// Made on the secret store's thread; every value it needs is copied in, since a caller that
// stopped waiting may be gone by the time it runs.
template <typename T>
std::function<QKeychain::Job *()> makeJob(const QString &service, const QString &account,
                                          std::function<void(T &)> prepare = {})
{
    return [service, account, prepare = std::move(prepare)]() -> QKeychain::Job * {
        auto *job = new T(service);
        // Never a plain-text file in place of the secret store.
        job->setInsecureFallback(false);
        job->setKey(account);
        if (prepare)
            prepare(*job);
        return job;
    };
}
}

QtKeychainSecretStore::QtKeychainSecretStore(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
}

bool QtKeychainSecretStore::providerReachable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    QDBusConnectionInterface *names = bus.interface();
    const QStringList providers{u"org.freedesktop.secrets"_s, u"org.kde.kwalletd6"_s, u"org.kde.kwalletd5"_s};
    for (const QString &provider : providers) {
        if (names->isServiceRegistered(provider))
            return true;
    }
    const QDBusReply<QStringList> activatable = names->activatableServiceNames();
    if (!activatable.isValid())
        return false;
    for (const QString &provider : providers) {
        if (activatable.value().contains(provider))
            return true;
    }
    return false;
}

SecretStore::Status QtKeychainSecretStore::statusOf(const std::optional<SecretJobThread::Outcome> &outcome)
{
    if (!outcome)
        return Status::Failed;
    switch (outcome->error) {
    case QKeychain::NoError:
        return Status::Ok;
    case QKeychain::EntryNotFound:
        return Status::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return Status::Unavailable;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
    case QKeychain::OtherError:
        break;
    }
    // QtKeychain reports a missing provider and a locked collection alike; the bus tells them apart.
    return providerReachable() ? Status::Failed : Status::Unavailable;
}

SecretStore::ReadResult QtKeychainSecretStore::read(const QString &service, const QString &account)
{
    const auto outcome = SecretJobThread::run(makeJob<QKeychain::ReadPasswordJob>(service, account), m_timeoutMs);
    if (!outcome)
        qCWarning(lcSecrets) << "secret store did not answer within" << m_timeoutMs << "ms";
    const Status status = statusOf(outcome);
    if (outcome && status != Status::Ok && status != Status::NotFound)
        qCDebug(lcSecrets) << "secret read failed:" << outcome->errorString;
    if (status != Status::Ok)
        return {status, {}};
    const QString text = QString::fromUtf8(outcome->binaryData);
    // Bytes that are not UTF-8 are no text we wrote.
    if (text.toUtf8() != outcome->binaryData)
        return {Status::Failed, {}};
    return {Status::Ok, text};
}

SecretStore::Status QtKeychainSecretStore::write(const QString &service, const QString &account, const QString &value)
{
    const QByteArray bytes = value.toUtf8();
    const auto outcome = SecretJobThread::run(
        makeJob<QKeychain::WritePasswordJob>(service, account,
                                             [bytes](QKeychain::WritePasswordJob &job) { job.setBinaryData(bytes); }),
        m_timeoutMs);
    if (!outcome)
        qCWarning(lcSecrets) << "secret store did not answer within" << m_timeoutMs << "ms";
    const Status status = statusOf(outcome);
    if (outcome && status != Status::Ok)
        qCDebug(lcSecrets) << "secret write failed:" << outcome->errorString;
    return status;
}

SecretStore::Status QtKeychainSecretStore::remove(const QString &service, const QString &account)
{
    const auto outcome = SecretJobThread::run(makeJob<QKeychain::DeletePasswordJob>(service, account), m_timeoutMs);
    if (!outcome)
        qCWarning(lcSecrets) << "secret store did not answer within" << m_timeoutMs << "ms";
    return statusOf(outcome);
}
