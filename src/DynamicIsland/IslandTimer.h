// One pending callback on a clock: starting it again replaces the one pending, and it is
// cancelled when the timer goes.
#pragma once

#include "Core/Clock.h"

#include <QObject>

#include <functional>

class IslandTimer final
{
public:
    // Nothing runs once `context` is gone either.
    IslandTimer(Clock &clock, QObject *context)
        : m_clock(clock)
        , m_context(context)
    {
    }
    ~IslandTimer() { cancel(); }
    IslandTimer(const IslandTimer &) = delete;
    IslandTimer &operator=(const IslandTimer &) = delete;

    [[nodiscard]] bool pending() const { return m_id != 0; }

    void start(qint64 delayMs, std::function<void()> action)
    {
        cancel();
        m_id = m_clock.schedule(delayMs, m_context, [this, action = std::move(action)] {
            m_id = 0;
            action();
        });
    }

    void cancel()
    {
        if (m_id)
            m_clock.cancel(m_id);
        m_id = 0;
    }

private:
    Clock &m_clock;
    QObject *m_context;
    Clock::TimerId m_id = 0;
};
