#include "Core/SerialQueue.h"

#include "Core/AppIdentity.h"

#include <QThread>

SerialQueue::SerialQueue(const QString &label)
    : m_label(label)
    , m_thread(new QThread)
    , m_worker(new QObject)
{
    // The system keeps 15 bytes of a thread's name, which the common prefix would fill: a profiler
    // or a look at the process's threads tells the queues apart by the rest.
    const QString prefix = AppIdentity::qualified(QString());
    m_thread->setObjectName(label.startsWith(prefix) ? label.mid(prefix.size()) : label);
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

SerialQueue::~SerialQueue()
{
    waitUntilIdle();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void SerialQueue::dispatch(std::function<void()> job)
{
    QMetaObject::invokeMethod(m_worker, std::move(job), Qt::QueuedConnection);
}

void SerialQueue::dispatchSync(std::function<void()> job)
{
    Q_ASSERT(!isCurrent());
    QMetaObject::invokeMethod(m_worker, std::move(job), Qt::BlockingQueuedConnection);
}

void SerialQueue::waitUntilIdle()
{
    if (isCurrent())
        return;
    dispatchSync([] { });
}

bool SerialQueue::isCurrent() const
{
    return QThread::currentThread() == m_thread;
}
