// The tap liveness watchdog: when the primary tap last delivered a buffer and last heard sound, the
// periodic check that forces a rebuild of a stalled or silently wedged tap, and the spacing that
// keeps a chronic stall from rebuilding without end.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class Clock;
class EventLog;
class QObject;

class BusTapLivenessWatchdog
{
public:
    struct Peers {
        // Runs at every tick, before the check.
        std::function<void()> onTick;
        // The bus is awake, not rebuilding, and its started engine has a tap and subscribers.
        std::function<bool()> mayCheck;
        std::function<bool()> inputIsBluetooth;
        std::function<void()> rebuild;
    };

    // `context` owns the repeating timer.
    BusTapLivenessWatchdog(Peers peers, Clock &clock, EventLog &log, QObject &context);

    void start();
    void stop();

    // A buffer reached the lanes; `audible` when it carried sound.
    void noteBuffer(bool audible);
    // A fresh tap or a wake starts the stall count from now.
    void restartBufferClock(qint64 at);
    [[nodiscard]] std::optional<qint64> lastBufferAt() const { return m_lastBufferAt; }
    // A rebuild for another cause than a stall lets the next stall rebuild at once.
    void forgetLastRebuild();
    // A failed rebuild counts as a recent one, so a stall right after it waits.
    void noteFailedRebuild();
    // A new session starts with no history.
    void reset();

private:
    void check();

    Peers m_peers;
    Clock &m_clock;
    EventLog &m_log;
    QObject &m_context;
    std::optional<quint64> m_timer;
    std::optional<qint64> m_lastBufferAt;
    std::optional<qint64> m_recentPeakAt;
    std::optional<qint64> m_lastRebuildAt;
};
