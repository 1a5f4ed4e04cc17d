// The gate of one start attempt's tap: closed when made, opened once when the attempt commits and
// closed for good on stop, route change or recovery, so late buffers of an old engine do nothing.
#pragma once

#include <QMutex>

class AudioTapGate
{
public:
    void activate()
    {
        QMutexLocker locker(&m_lock);
        m_open = true;
    }
    void close()
    {
        QMutexLocker locker(&m_lock);
        m_open = false;
    }
    // Read by the tap thread for every buffer.
    [[nodiscard]] bool isActive() const
    {
        QMutexLocker locker(&m_lock);
        return m_open;
    }

private:
    mutable QMutex m_lock;
    bool m_open = false;
};
