// Measures how quickly the GUI thread answers. A timer on a background queue posts, at each tick,
// a block stamped with the monotonic time to the GUI thread; a block that waited at least the
// threshold is a stall, counted always and logged at most once per cooldown. Probing runs only
// while its switch is on, read at every tick; the interval is read once, when the monitor is built.
// There is no stop: it runs until the process exits.
#pragma once

#include "Core/Clock.h"
#include "Core/SerialQueue.h"

#include <QDateTime>
#include <QObject>

#include <optional>

class EventLog;
class SettingsStore;

class MainThreadStallMonitor final : public QObject
{
    Q_OBJECT

public:
    MainThreadStallMonitor(SettingsStore &settings, Clock &clock, EventLog &log, QObject *parent = nullptr);
    ~MainThreadStallMonitor() override;

    // GUI thread. Starts the probe timer and logs the start; a second start does neither.
    void start();

    // Stalls seen so far, logged or not. GUI thread.
    [[nodiscard]] quint64 stallCount() const { return m_tickCounter; }

private:
    struct Config {
        bool enabled = false;
        double sampleIntervalSeconds = 0.5;
        double stallThresholdMs = 100;
        double cooldownSeconds = 5;
    };

    [[nodiscard]] Config readConfig() const;
    void bgTick();
    void measure(qint64 stampedMs, double thresholdMs, double cooldownSeconds);

    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    const Config m_config;
    std::optional<Clock::TimerId> m_timer;
    // GUI thread only.
    QDateTime m_lastLoggedAt;
    quint64 m_tickCounter = 0;
    // Last, so it stops before the fields its jobs use go away.
    SerialQueue m_bgQueue;
};
