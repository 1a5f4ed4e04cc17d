// The bus across system sleep: the pause from sleep to the end of the settle after wake, the
// rebuild a paused bus owes, and whether the wake needs a rebuild at all.
#pragma once

#include "Voice/Input/InputBus/BusRouteContext.h"

#include <QString>

#include <functional>
#include <optional>

class Clock;
class EventLog;
class QObject;

class BusSleepWakeCycle
{
public:
    struct Peers {
        std::function<bool()> isSessionDisabled;
        // Before a wake is judged: the stall count restarts at `at` and the devices are read anew.
        std::function<void(qint64 at)> refreshAfterWake;
        std::function<bool()> hasPrimaryLaneSubscribers;
        std::function<std::optional<BusRouteContext>()> currentRoute;
        std::function<bool()> routeStillMatches;
        std::function<bool()> engineRunning;
        std::function<bool()> engineEverStarted;
        // Rebuilds for a route change away from `previousUID`.
        std::function<void(std::optional<QString> previousUID)> rebuild;
    };

    // `context` owns the settle timer.
    BusSleepWakeCycle(Peers peers, Clock &clock, EventLog &log, QObject &context);

    [[nodiscard]] bool isPaused() const { return m_isPaused; }
    [[nodiscard]] bool rebuildPendingAfterWake() const { return m_rebuildPending; }

    // `lastBufferAt` tells after the wake whether the sleep was short.
    void willSleep(std::optional<qint64> lastBufferAt);
    void didWake();
    // A rebuild refused while paused is made after the wake.
    void deferRebuildUntilWake();
    void cancelSettle();
    // A new session starts awake and owing nothing.
    void reset();

private:
    void finishSettle();

    Peers m_peers;
    Clock &m_clock;
    EventLog &m_log;
    QObject &m_context;
    bool m_isPaused = false;
    bool m_rebuildPending = false;
    std::optional<qint64> m_preSleepLastBufferAt;
    std::optional<qint64> m_lastWakeRebuildAt;
    std::optional<quint64> m_settle;
};
