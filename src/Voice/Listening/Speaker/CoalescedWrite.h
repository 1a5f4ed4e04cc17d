// One store write for any number of changes between two turns of the owner's event loop: a
// change marks the data dirty and, when no write is pending, posts one to the owner's thread; a
// change made while that write runs posts exactly one more, so nothing is lost.
#pragma once

#include <QObject>

#include <functional>
#include <mutex>

class CoalescedWrite
{
public:
    // `write` runs on `owner`'s thread and takes its own snapshot of the data.
    CoalescedWrite(QObject *owner, std::function<void()> write);

    // Any thread.
    void request();

private:
    void post();
    void run();

    QObject *m_owner;
    std::function<void()> m_write;
    std::mutex m_lock;
    bool m_scheduled = false;
    bool m_dirty = false;
};
