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
// of jobs for the process, on the thread that made the first job: every job is made here. The
// thread sits in its event loop, asleep, until a job is queued or the bus answers one.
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

void startOnJobThread(std::function<QKeychain::Job *()> make, std::function<void(SecretJobThread::Outcome)> ended,
                      std::function<void(SecretJobThread::Outcome &)> inspect)
{
    QMetaObject::invokeMethod(
        &jobContext(),
        [make = std::move(make), ended = std::move(ended), inspect = std::move(inspect)] {
            QKeychain::Job *job = make();
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, job, [ended, inspect](QKeychain::Job *finished) {
                SecretJobThread::Outcome outcome{finished->error(), finished->errorString(), {}};
                if (const auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                    outcome.binaryData = read->binaryData();
                if (inspect)
                    inspect(outcome);
                ended(std::move(outcome));
            });
            job->start();
        },
        Qt::QueuedConnection);
}
}

namespace SecretJobThread
{
void post(std::function<QKeychain::Job *()> make, QObject *context, std::function<void(Outcome)> done,
          std::function<void(Outcome &)> inspect)
{
    QPointer<QObject> receiver(context);
    startOnJobThread(
        std::move(make),
        [receiver, done = std::move(done)](Outcome outcome) {
            // QPointer is read on the wrong thread here only to skip a queued call that has no
            // one to go to; invokeMethod checks again where it lands.
            if (!receiver)
                return;
            QMetaObject::invokeMethod(
                receiver.data(), [done, outcome = std::move(outcome)]() mutable { done(std::move(outcome)); },
                Qt::QueuedConnection);
        },
        std::move(inspect));
}

void postWork(std::function<int()> work, QObject *context, std::function<void(int)> done)
{
    QPointer<QObject> receiver(context);
    QMetaObject::invokeMethod(
        &jobContext(),
        [receiver, work = std::move(work), done = std::move(done)] {
            const int answer = work();
            if (!receiver)
                return;
            QMetaObject::invokeMethod(
                receiver.data(), [done, answer] { done(answer); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

std::optional<Outcome> run(std::function<QKeychain::Job *()> make, int timeoutMs,
                           std::function<void(Outcome &)> inspect)
{
    const auto waiter = std::make_shared<Waiter>();
    startOnJobThread(
        std::move(make),
        [waiter](Outcome outcome) {
            {
                const std::lock_guard lock(waiter->mutex);
                waiter->outcome = std::move(outcome);
            }
            waiter->ended.notify_all();
        },
        std::move(inspect));
    std::unique_lock lock(waiter->mutex);
    waiter->ended.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&waiter] { return waiter->outcome.has_value(); });
    return waiter->outcome;
}
}
