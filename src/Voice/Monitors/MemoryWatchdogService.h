// Watches the footprint of this process on the GUI thread every 30 s: publishes it with the
// resident size and a health state (healthy below 300 MB, elevated from 300, critical from 500),
// logs every change of state, and while critical asks for a soft restart at most once per 600 s.
// It restarts nothing itself: the ambient listener decides what its request means.
#pragma once

#include "Core/Clock.h"

#include <QObject>
#include <QString>

#include <optional>

class EventLog;
class ProcessMetricsProbe;

class MemoryWatchdogService final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double rssMB READ rssMB NOTIFY rssMBChanged)
    Q_PROPERTY(double physFootprintMB READ physFootprintMB NOTIFY physFootprintMBChanged)
    Q_PROPERTY(HealthState state READ state NOTIFY stateChanged)

public:
    enum class HealthState { healthy, elevated, critical };
    Q_ENUM(HealthState)

    static constexpr qint64 samplingIntervalMs = 30000;
    static constexpr double elevatedMarkMB = 300;
    static constexpr double criticalMarkMB = 500;
    static constexpr qint64 softRestartSpacingMs = 600000;

    MemoryWatchdogService(ProcessMetricsProbe &probe, Clock &clock, EventLog &log, QObject *parent = nullptr);
    ~MemoryWatchdogService() override;

    // Samples at once and every 30 s after; a second start takes no sample and keeps the one timer.
    void start();
    // The published values and the time of the last request stay.
    void stop();
    // One sample and what follows from it; an unreadable sample changes nothing.
    void sampleNow();

    [[nodiscard]] double rssMB() const { return m_rssMB; }
    [[nodiscard]] double physFootprintMB() const { return m_physFootprintMB; }
    [[nodiscard]] HealthState state() const { return m_state; }

    [[nodiscard]] static QString rawValue(HealthState state);
    [[nodiscard]] static HealthState stateFor(double footprintMB);

Q_SIGNALS:
    void rssMBChanged(double mb);
    void physFootprintMBChanged(double mb);
    void stateChanged(MemoryWatchdogService::HealthState state);
    // Sent once per request, after it is logged.
    void softRestartRequested();

private:
    ProcessMetricsProbe &m_probe;
    Clock &m_clock;
    EventLog &m_log;
    double m_rssMB = 0;
    double m_physFootprintMB = 0;
    HealthState m_state = HealthState::healthy;
    std::optional<Clock::TimerId> m_pollTimer;
    std::optional<qint64> m_lastSoftRestartAtMs;
};
