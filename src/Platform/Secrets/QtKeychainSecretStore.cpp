#include "Platform/Secrets/QtKeychainSecretStore.h"

#include "Core/Clock.h"
#include "Platform/Secrets/SecretsLogging.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
struct JobDeleter {
    void operator()(QKeychain::Job *job) const
    {
        // A job still running after a timeout owns itself from then on.
        if (job && !job->autoDelete())
            job->deleteLater();
    }
};

template<typename T>
std::unique_ptr<T, JobDeleter> makeJob(const QString &service, const QString &account)
{
    std::unique_ptr<T, JobDeleter> job(new T(service));
    job->setAutoDelete(false);
    // Never a plain-text file in place of the secret store.
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}
}

QtKeychainSecretStore::QtKeychainSecretStore(Clock &clock, int timeoutMs)
    : m_clock(clock)
    , m_timeoutMs(timeoutMs)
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

bool QtKeychainSecretStore::runToCompletion(QKeychain::Job *job)
{
    // The jobs answer asynchronously over D-Bus; callers of this store expect a synchronous
    // answer on the main thread, so the job runs in a local loop that ignores user input.
    QEventLoop loop;
    bool finished = false;
    bool timedOut = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    const Clock::TimerId timer = m_clock.schedule(m_timeoutMs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_clock.cancel(timer);
    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        // The application's end also quits every running loop, this one included.
        if (timedOut)
            qCWarning(lcSecrets) << "secret store did not answer within" << m_timeoutMs << "ms";
        else
            qCWarning(lcSecrets) << "secret store call cut short: the application is ending";
    }
    return finished;
}

SecretStore::Status QtKeychainSecretStore::statusOf(const QKeychain::Job *job, bool finished) const
{
    if (!finished)
        return Status::Failed;
    switch (job->error()) {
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
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    const bool finished = runToCompletion(job.get());
    const Status status = statusOf(job.get(), finished);
    if (finished && status != Status::Ok && status != Status::NotFound)
        qCDebug(lcSecrets) << "secret read failed:" << job->errorString();
    if (status != Status::Ok)
        return {status, {}};
    const QByteArray bytes = job->binaryData();
    const QString text = QString::fromUtf8(bytes);
    // Bytes that are not UTF-8 are no text we wrote.
    if (text.toUtf8() != bytes)
        return {Status::Failed, {}};
    return {Status::Ok, text};
}

SecretStore::Status QtKeychainSecretStore::write(const QString &service, const QString &account, const QString &value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(value.toUtf8());
    const bool finished = runToCompletion(job.get());
    const Status status = statusOf(job.get(), finished);
    if (finished && status != Status::Ok)
        qCDebug(lcSecrets) << "secret write failed:" << job->errorString();
    return status;
}

SecretStore::Status QtKeychainSecretStore::remove(const QString &service, const QString &account)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    const bool finished = runToCompletion(job.get());
    return statusOf(job.get(), finished);
}
