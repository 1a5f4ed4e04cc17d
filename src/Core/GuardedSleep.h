// A clock wait tied to an object's life: it ends early, as cancelled, when that object goes.
#pragma once

#include "Core/Clock.h"

#include <QMetaObject>
#include <QObject>

#include <coroutine>

// A plain clock wait whose context dies never resumes, so the coroutine frame waiting on it
// is never freed. This one resumes from the context's `destroyed` signal instead and reports
// false: the coroutine must then return at once without touching the context, whose members
// are already gone.
class GuardedSleep
{
public:
    GuardedSleep(Clock &clock, qint64 delayMs, QObject &context)
        : m_clock(clock)
        , m_delayMs(delayMs)
        , m_context(&context)
    {
    }

    [[nodiscard]] bool await_ready() const noexcept { return m_delayMs <= 0; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        // The awaiter lives in the suspended frame until the resume, so `this` stays valid in
        // both callbacks; neither touches it after resuming.
        m_destroyed = QObject::connect(m_context, &QObject::destroyed, [this, handle] {
            m_cancelled = true;
            m_clock.cancel(m_timer);
            handle.resume();
        });
        m_timer = m_clock.schedule(m_delayMs, m_context, [this, handle] {
            QObject::disconnect(m_destroyed);
            handle.resume();
        });
    }
    // True when the full delay passed, false when the context was destroyed meanwhile.
    [[nodiscard]] bool await_resume() const noexcept { return !m_cancelled; }

private:
    Clock &m_clock;
    qint64 m_delayMs;
    QObject *m_context;
    QMetaObject::Connection m_destroyed;
    Clock::TimerId m_timer = 0;
    bool m_cancelled = false;
};
