#include "Core/SerialQueue.h"

#include <QThread>

SerialQueue::SerialQueue(const QString &label)
    : m_label(label)
    , m_thread(new QThread)
    , m_worker(new QObject)
{
    m_thread->setObjectName(label);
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
