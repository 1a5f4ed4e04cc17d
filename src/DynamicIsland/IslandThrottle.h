// Hands a stream of values on at most once a window, the latest kept: a value after a quiet
// window goes at once and opens the next one; values within a window wait for its end, where only
// the latest goes, and that opens another window. A stream that comes no more often than the
// window is handed on as it comes, with no wait and no timer.
#pragma once

#include "DynamicIsland/IslandTimer.h"

#include <functional>
#include <limits>
#include <utility>

class IslandThrottle final
{
public:
    // Nothing runs once `context` is gone either.
    IslandThrottle(Clock &clock, QObject *context, qint64 windowMs)
        : m_clock(clock)
        , m_timer(clock, context)
        , m_windowMs(windowMs)
    {
    }

    // `deliver` runs now, or at the end of the open window unless a later offer replaces it.
    void offer(std::function<void()> deliver)
    {
        const qint64 now = m_clock.monotonicMs();
        if (!m_timer.pending() && now >= m_windowEndMs) {
            m_windowEndMs = now + m_windowMs;
            deliver();
            return;
        }
        m_waiting = std::move(deliver);
        if (m_timer.pending())
            return;
        m_timer.start(m_windowEndMs - now, [this] {
            m_windowEndMs = m_clock.monotonicMs() + m_windowMs;
            std::exchange(m_waiting, {})();
        });
    }

private:
    Clock &m_clock;
    IslandTimer m_timer;
    qint64 m_windowMs;
    qint64 m_windowEndMs = std::numeric_limits<qint64>::min();
    std::function<void()> m_waiting;
};
