// Watches the memory of this process and the machine's memory pressure, and frees the speaker
// models nobody used for ten minutes. On its own queue, every snapshot interval after the warm-up,
// it releases idle models, reads a memory snapshot, keeps the footprint's recent history and writes
// one event when a pressure trigger holds past the cooldown (or, when switched on, a periodic one),
// with the voice machinery's state and the allocation counters that grew since the last event.
#pragma once

#include "Core/Clock.h"
#include "Core/SerialQueue.h"
#include "Platform/ProcessMetrics/MemorySnapshot.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

class EventLog;
class MemoryDiagnostics;
class ProcessMetricsProbe;
class SettingsStore;
class SpeakerEmbedder;
class VoiceRuntimeContext;

class MemoryMonitorService final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 configRefreshSpacingMs = 15000;
    static constexpr double modelIdleSeconds = 600;

    // The two speaker models released when idle; either may be absent.
    struct IdleModels {
        SpeakerEmbedder *ecapa = nullptr;
        SpeakerEmbedder *wespeaker = nullptr;
    };

    MemoryMonitorService(ProcessMetricsProbe &probe, IdleModels models, MemoryDiagnostics &counters,
                         const VoiceRuntimeContext &context, SettingsStore &settings, Clock &clock, EventLog &log,
                         QObject *parent = nullptr);
    ~MemoryMonitorService() override;

    // GUI thread; each waits for its step on the monitor's queue. A start after a stop begins a
    // new warm-up and a new footprint history.
    void start();
    void stop();

    // Any thread: the memory figures now; none when the process's own cannot be read.
    [[nodiscard]] std::optional<MemorySnapshot> snapshot() const;

private:
    struct Config {
        bool enabled = true;
        bool periodicSnapshotsEnabled = false;
        double snapshotIntervalSeconds = 30;
        double processSpikeThresholdMB = 50;
        double processSpikeWindowSeconds = 60;
        double systemFreeFloorMB = 200;
        double swapPressureCeilingMB = 5120;
        double compressorPressureCeilingMB = 2048;
        double cooldownSeconds = 60;
        double warmupSeconds = 5;
    };
    struct FootprintEntry {
        qint64 atMs = 0;
        double mb = 0;
    };

    [[nodiscard]] Config readConfig() const;
    void refreshConfigIfNeeded(qint64 nowMs);
    void startStep();
    void stopStep();
    void tick();
    void unloadIdleModels();
    [[nodiscard]] QStringList triggerReasons(const MemorySnapshot &snap, double growthMB) const;
    void emitEvent(const MemorySnapshot &snap, double growthMB, const QString &reason);

    ProcessMetricsProbe &m_probe;
    IdleModels m_models;
    MemoryDiagnostics &m_counters;
    const VoiceRuntimeContext &m_context;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    // Read and written on the queue only.
    std::optional<Clock::TimerId> m_timer;
    qint64 m_startedAtMs = 0;
    QList<FootprintEntry> m_footprintHistory;
    std::optional<qint64> m_lastTriggerLogAtMs;
    std::optional<qint64> m_lastPeriodicLogAtMs;
    Config m_config;
    std::optional<qint64> m_lastConfigRefreshAtMs;
    // Last, so it stops before the fields its jobs use go away.
    SerialQueue m_queue;
};
