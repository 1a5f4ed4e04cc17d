// Watches the processor time of this process. On its own queue it samples the processor seconds
// every interval; the load between two samples, in percent of one core, at or above the threshold
// is written to the event log with the voice machinery's state, once per cooldown, never in the
// warm-up after a start, and only while logging is switched on (the sampling runs regardless, so
// switching it on takes effect within a few ticks).
#pragma once

#include "Core/Clock.h"
#include "Core/SerialQueue.h"

#include <QObject>

#include <optional>

class EventLog;
class ProcessMetricsProbe;
class SettingsStore;
class VoiceRuntimeContext;

class CPUSpikeMonitorService final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 configRefreshSpacingMs = 15000;

    CPUSpikeMonitorService(ProcessMetricsProbe &probe, const VoiceRuntimeContext &context, SettingsStore &settings,
                           Clock &clock, EventLog &log, QObject *parent = nullptr);
    ~CPUSpikeMonitorService() override;

    // GUI thread; each waits for its step on the monitor's queue. A second start keeps the one
    // timer; a start after a stop begins a new warm-up with a fresh first sample.
    void start();
    void stop();

private:
    struct Config {
        bool enabled = false;
        double thresholdPercent = 50;
        double sampleIntervalSeconds = 10;
        double cooldownSeconds = 30;
        double warmupSeconds = 5;
    };
    struct Sample {
        qint64 atMs = 0;
        double cpuSeconds = 0;
    };

    [[nodiscard]] Config readConfig() const;
    void refreshConfigIfNeeded(qint64 nowMs);
    [[nodiscard]] std::optional<Sample> takeSample(qint64 nowMs) const;
    void startStep();
    void stopStep();
    void tick();
    void emitSpike(double load, double elapsedSeconds);

    ProcessMetricsProbe &m_probe;
    const VoiceRuntimeContext &m_context;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    // Read and written on the queue only.
    std::optional<Clock::TimerId> m_timer;
    std::optional<Sample> m_lastSample;
    std::optional<qint64> m_lastLoggedAtMs;
    qint64 m_startedAtMs = 0;
    Config m_config;
    std::optional<qint64> m_lastConfigRefreshAtMs;
    // Last, so it stops before the fields its jobs use go away.
    SerialQueue m_queue;
};
