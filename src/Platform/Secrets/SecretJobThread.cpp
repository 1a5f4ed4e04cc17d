#include "Platform/Secrets/SecretJobThread.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{
// What the waiting caller and the job's thread share; kept alive by whichever of the two is last.
struct Waiter {
    std::mutex mutex;
    std::condition_variable ended;
    std::optional<SecretJobThread::Outcome> outcome;
};

QThread *jobThread = nullptr;

void stopJobThread()
{
    // The application is going: a job still waiting for the keyring is not waited for long.
    jobThread->quit();
    jobThread->wait(2000);
}

// Lives on the job thread, so that what is queued to it runs there. QtKeychain keeps one queue
// of jobs for the process, on the thread that made the first job: every job is made here.
QObject &jobContext()
{
    static QObject *context = [] {
        jobThread = new QThread;
        jobThread->setObjectName(u"nolvar-secrets"_s);
        auto *object = new QObject;
        object->moveToThread(jobThread);
        jobThread->start();
        qAddPostRoutine(stopJobThread);
        return object;
    }();
    return *context;
}
}

namespace SecretJobThread
{
std::optional<Outcome> run(std::function<QKeychain::Job *()> make, int timeoutMs)
{
    const auto waiter = std::make_shared<Waiter>();
    QMetaObject::invokeMethod(
        &jobContext(),
        [waiter, make = std::move(make)] {
            QKeychain::Job *job = make();
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, job, [waiter](QKeychain::Job *finished) {
                Outcome outcome{finished->error(), finished->errorString(), {}};
                if (const auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                    outcome.binaryData = read->binaryData();
                {
                    const std::lock_guard lock(waiter->mutex);
                    waiter->outcome = std::move(outcome);
                }
                waiter->ended.notify_all();
            });
            job->start();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(waiter->mutex);
    waiter->ended.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&waiter] { return waiter->outcome.has_value(); });
    return waiter->outcome;
}
}
