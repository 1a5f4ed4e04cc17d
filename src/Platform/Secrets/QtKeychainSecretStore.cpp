#include "Platform/Secrets/QtKeychainSecretStore.h"

#include "Platform/Secrets/SecretJobThread.h"
#include "Platform/Secrets/SecretsLogging.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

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

// Runs on the job thread once a job ended: a missing item or a refusal from a locked collection
// (an unlock prompt dismissed, or no prompter at all) looks the same to QtKeychain, and so do a
// missing provider and a refusal. The bus tells them apart without prompting anyone.
void inspect(SecretJobThread::Outcome &outcome)
{
    if (outcome.error == QKeychain::NoError)
        return;
    if (outcome.error != QKeychain::EntryNotFound && !QtKeychainSecretStore::providerReachable()) {
        outcome.providerMissing = true;
        return;
    }
    if (outcome.error == QKeychain::NoBackendAvailable || outcome.error == QKeychain::NotImplemented)
        return;
    outcome.collectionLocked =
        QtKeychainSecretStore::defaultCollectionLocked(QtKeychainSecretStore::kProbeTimeoutMs).value_or(false);
}

void warnIfFailed(const char *what, const SecretJobThread::Outcome &outcome, SecretStore::Status status)
{
    if (status != SecretStore::Status::Ok && status != SecretStore::Status::NotFound)
        qCDebug(lcSecrets) << "secret" << what << "failed:" << outcome.errorString;
}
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

std::optional<bool> QtKeychainSecretStore::defaultCollectionLocked(int timeoutMs)
{
    QDBusMessage get = QDBusMessage::createMethodCall(u"org.freedesktop.secrets"_s,
                                                      u"/org/freedesktop/secrets/aliases/default"_s,
                                                      u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << u"org.freedesktop.Secret.Collection"_s << u"Locked"_s;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

SecretStore::Status QtKeychainSecretStore::statusOf(const std::optional<SecretJobThread::Outcome> &outcome)
{
    if (!outcome)
        return Status::Failed;
    if (outcome->providerMissing)
        return Status::Unavailable;
    if (outcome->collectionLocked)
        return Status::Locked;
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
    return Status::Failed;
}

SecretStore::ReadResult QtKeychainSecretStore::readResultOf(const std::optional<SecretJobThread::Outcome> &outcome)
{
    const Status status = statusOf(outcome);
    if (outcome)
        warnIfFailed("read", *outcome, status);
    if (status != Status::Ok)
        return {status, {}};
    const QString text = QString::fromUtf8(outcome->binaryData);
    // Bytes that are not UTF-8 are no text we wrote.
    if (text.toUtf8() != outcome->binaryData)
        return {Status::Failed, {}};
    return {Status::Ok, text};
}

void QtKeychainSecretStore::read(const QString &service, const QString &account, QObject *context, ReadDone done)
{
    SecretJobThread::post(
        makeJob<QKeychain::ReadPasswordJob>(service, account), context,
        [done = std::move(done)](SecretJobThread::Outcome outcome) { done(readResultOf(outcome)); }, inspect);
}

std::function<QKeychain::Job *()> QtKeychainSecretStore::writeJob(const QString &service, const QString &account,
                                                                  const QString &value)
{
    const QByteArray bytes = value.toUtf8();
    return makeJob<QKeychain::WritePasswordJob>(
        service, account, [bytes](QKeychain::WritePasswordJob &job) { job.setBinaryData(bytes); });
}

void QtKeychainSecretStore::write(const QString &service, const QString &account, const QString &value,
                                  QObject *context, Done done)
{
    SecretJobThread::post(
        writeJob(service, account, value), context,
        [done = std::move(done)](SecretJobThread::Outcome outcome) {
            const Status status = statusOf(outcome);
            warnIfFailed("write", outcome, status);
            done(status);
        },
        inspect);
}

void QtKeychainSecretStore::remove(const QString &service, const QString &account, QObject *context, Done done)
{
    SecretJobThread::post(
        makeJob<QKeychain::DeletePasswordJob>(service, account), context,
        [done = std::move(done)](SecretJobThread::Outcome outcome) { done(statusOf(outcome)); }, inspect);
}

void QtKeychainSecretStore::probe(QObject *context, Done done)
{
    SecretJobThread::postWork(
        [] {
            if (!providerReachable())
                return int(Status::Unavailable);
            const std::optional<bool> locked = defaultCollectionLocked(kProbeTimeoutMs);
            if (!locked)
                return int(Status::Failed);
            return int(*locked ? Status::Locked : Status::Ok);
        },
        context, [done = std::move(done)](int status) { done(Status(status)); });
}

SecretStore::ReadResult QtKeychainSecretStore::readNow(const QString &service, const QString &account, int timeoutMs)
{
    const auto outcome = SecretJobThread::run(makeJob<QKeychain::ReadPasswordJob>(service, account), timeoutMs,
                                              inspect);
    if (!outcome)
        qCWarning(lcSecrets) << "secret store did not answer a fresh read within" << timeoutMs << "ms";
    return readResultOf(outcome);
}

SecretStore::Status QtKeychainSecretStore::writeNow(const QString &service, const QString &account,
                                                    const QString &value, int timeoutMs)
{
    const auto outcome = SecretJobThread::run(writeJob(service, account, value), timeoutMs, inspect);
    if (!outcome)
        qCWarning(lcSecrets) << "secret store did not answer a write within" << timeoutMs << "ms";
    return statusOf(outcome);
}
