// A background queue that runs its jobs one at a time, in order, on its own thread.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QThread;

class SerialQueue
{
public:
    // `label` names the thread ("app.nolvar.Nolvar.debug-log.jsonl").
    explicit SerialQueue(const QString &label);
    // Finishes the queued jobs, then stops the thread.
    ~SerialQueue();

    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    [[nodiscard]] QString label() const { return m_label; }

    // Queues `job`; returns at once.
    void dispatch(std::function<void()> job);
    // Queues `job` and waits for it (and everything queued before it). Must not be called
    // from the queue's own thread.
    void dispatchSync(std::function<void()> job);
    // Waits until every job queued so far has run.
    void waitUntilIdle();
    [[nodiscard]] bool isCurrent() const;
    // The object that lives on the queue's thread: give it as the context of timers or
    // queued connections that must run on this queue.
    [[nodiscard]] QObject *context() const { return m_worker; }

private:
    QString m_label;
    QThread *m_thread;
    QObject *m_worker;
};
