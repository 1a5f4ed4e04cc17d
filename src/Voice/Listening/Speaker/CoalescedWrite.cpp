#include "Voice/Listening/Speaker/CoalescedWrite.h"

#include <QMetaObject>

CoalescedWrite::CoalescedWrite(QObject *owner, std::function<void()> write)
    : m_owner(owner)
    , m_write(std::move(write))
{
}

void CoalescedWrite::request()
{
    {
        std::lock_guard locker(m_lock);
        m_dirty = true;
        if (m_scheduled)
            return;
        m_scheduled = true;
    }
    post();
}

void CoalescedWrite::post()
{
    // The owner holds this helper, so a write posted to an owner that is gone never runs.
    QMetaObject::invokeMethod(m_owner, [this] { run(); }, Qt::QueuedConnection);
}

void CoalescedWrite::run()
{
    {
        std::lock_guard locker(m_lock);
        m_dirty = false;
    }
    m_write();
    {
        std::lock_guard locker(m_lock);
        if (!m_dirty) {
            m_scheduled = false;
            return;
        }
    }
    post();
}
