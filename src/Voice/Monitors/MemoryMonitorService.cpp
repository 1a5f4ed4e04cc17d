/*
 * Samples memory on a private serial queue, releases idle speaker models and decides whether a
 * reading is worth an event. start() and stop() run their steps on that queue and wait; each
 * tick() then refreshes the settings, unloads, takes a snapshot, updates the footprint history and
 * weighs the triggers against the cooldown. Log writes are posted to the thread this object lives
 * in, where the voice state and the allocation counters are read as well.
 */
#include "Voice/Monitors/MemoryMonitorService.h"

#include "Core/AppIdentity.h"
#include "Core/EventLog.h"
#include "Core/MemoryDiagnostics.h"
#include "Core/SettingsStore.h"
#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Platform/ProcessMetrics/ProcessMetricsProbe.h"
#include "Voice/Monitors/PerfFigures.h"
#include "Voice/Monitors/ResourceMonitorSettings.h"
#include "Voice/Monitors/VoiceRuntimeContext.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
double secondsBetween(qint64 fromMs, qint64 toMs)
{
    return double(toMs - fromMs) / 1000.0;
}

// The prefix keeps a counter's count, bytes and total apart: insert() replaces the value of a key
// already present.
void addCounters(QVariantMap &payload, const QString &prefix, const MemoryDiagnostics::Totals &totals)
{
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        payload.insert(prefix + it.key(), it.value());
}
}

MemoryMonitorService::MemoryMonitorService(ProcessMetricsProbe &probe, IdleModels models, MemoryDiagnostics &counters,
                                           const VoiceRuntimeContext &context, SettingsStore &settings, Clock &clock,
                                           EventLog &log, QObject *parent)
    : QObject(parent)
    , m_probe(probe)
    , m_models(models)
    , m_counters(counters)
    , m_context(context)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_config(readConfig())
    , m_queue(AppIdentity::qualified(u"memory-monitor"_s))
{
}

MemoryMonitorService::~MemoryMonitorService()
{
    // The step runs after any tick in progress, so no tick uses the models or the probe once this
    // returns. The models are not owned here and have to outlive this wait.
    m_queue.dispatchSync([this] { stopStep(); });
}

void MemoryMonitorService::start()
{
    m_queue.dispatchSync([this] { startStep(); });
}

void MemoryMonitorService::stop()
{
    m_queue.dispatchSync([this] { stopStep(); });
}

std::optional<MemorySnapshot> MemoryMonitorService::snapshot() const
{
    // Asks the probe directly and touches none of the queue's fields, so callers need not wait for
    // a tick.
    return m_probe.memorySnapshot();
}

MemoryMonitorService::Config MemoryMonitorService::readConfig() const
{
    Config config;
    config.enabled = m_settings.get(MemoryMonitorSettings::loggingEnabled);
    // A stored setting wins, even when it is false. Only without one does the environment decide,
    // and there just the exact text 1 counts: true or yes leaves periodic events off.
    config.periodicSnapshotsEnabled =
        m_settings.isSet(MemoryMonitorSettings::periodicSnapshotsEnabled)
            ? m_settings.get(MemoryMonitorSettings::periodicSnapshotsEnabled)
            : qEnvironmentVariable(MemoryMonitorSettings::periodicSnapshotsEnvironmentName) == u"1"_s;
    config.snapshotIntervalSeconds = m_settings.get(MemoryMonitorSettings::snapshotIntervalSeconds);
    config.processSpikeThresholdMB = m_settings.get(MemoryMonitorSettings::processSpikeThresholdMB);
    config.processSpikeWindowSeconds = m_settings.get(MemoryMonitorSettings::processSpikeWindowSeconds);
    config.systemFreeFloorMB = m_settings.get(MemoryMonitorSettings::systemFreeFloorMB);
    config.swapPressureCeilingMB = m_settings.get(MemoryMonitorSettings::swapPressureCeilingMB);
    config.compressorPressureCeilingMB = m_settings.get(MemoryMonitorSettings::compressorPressureCeilingMB);
    config.cooldownSeconds = m_settings.get(MemoryMonitorSettings::cooldownSeconds);
    config.warmupSeconds = m_settings.get(MemoryMonitorSettings::warmupSeconds);
    return config;
}

void MemoryMonitorService::refreshConfigIfNeeded(qint64 nowMs)
{
    if (m_lastConfigRefreshAtMs && nowMs - *m_lastConfigRefreshAtMs < configRefreshSpacingMs)
        return;
    m_lastConfigRefreshAtMs = nowMs;
    m_config = readConfig();
}

void MemoryMonitorService::startStep()
{
    if (m_timer)
        return;
    const qint64 now = m_clock.monotonicMs();
    m_startedAtMs = now;
    m_lastConfigRefreshAtMs.reset();
    refreshConfigIfNeeded(now);
    // The period is fixed here: a new interval takes effect at the next start.
    m_timer = m_clock.scheduleRepeating(PerfFigures::timerPeriodMs(m_config.snapshotIntervalSeconds), m_queue.context(),
                                        [this] { tick(); });
}

void MemoryMonitorService::stopStep()
{
    if (m_timer)
        m_clock.cancel(*m_timer);
    m_timer.reset();
    // Old footprints would otherwise count as growth across the pause. The two log timestamps
    // stay, so a cooldown runs on through a restart.
    m_footprintHistory.clear();
}

void MemoryMonitorService::tick()
{
    const qint64 now = m_clock.monotonicMs();
    refreshConfigIfNeeded(now);
    // The switch and the warm-up hold back the model release as well as the events, and no
    // footprint is recorded meanwhile.
    if (!m_config.enabled)
        return;
    if (secondsBetween(m_startedAtMs, now) < m_config.warmupSeconds)
        return;
    // Done before the snapshot, so that the figures describe the state after the release.
    unloadIdleModels();
    const std::optional<MemorySnapshot> snap = m_probe.memorySnapshot();
    if (!snap)
        return;

    // Growth is measured against the oldest entry inside the window, not the lowest. With ticks at
    // 0, 30 and 60 s, a 60 s window and 300, 320 and 355 MB, the first entry is exactly 60 s old
    // and stays, so growth is 55 MB. The entry just added has age 0, so a window of zero or more
    // leaves constFirst() something to read.
    m_footprintHistory.append({now, snap->physFootprintMB});
    const double windowMs = m_config.processSpikeWindowSeconds * 1000.0;
    m_footprintHistory.removeIf([&](const FootprintEntry &entry) { return double(now - entry.atMs) > windowMs; });
    const double growth = snap->physFootprintMB - m_footprintHistory.constFirst().mb;

    const QStringList reasons = triggerReasons(*snap, growth);
    // The 5 % slack lets a tick that comes slightly early still count: at 30 s, 28.5 s are enough.
    // Without it such a tick would be passed over and the event come a whole interval later.
    const bool periodicDue = m_config.periodicSnapshotsEnabled
        && (!m_lastPeriodicLogAtMs
            || secondsBetween(*m_lastPeriodicLogAtMs, now) >= 0.95 * m_config.snapshotIntervalSeconds);
    const bool cooldownPassed =
        !m_lastTriggerLogAtMs || secondsBetween(*m_lastTriggerLogAtMs, now) >= m_config.cooldownSeconds;
    // At most one event per tick. A trigger that is written also stands in for a periodic event
    // that is due; one held back by the cooldown still lets the periodic event through, under the
    // reason periodic.
    if (!reasons.isEmpty() && cooldownPassed) {
        m_lastTriggerLogAtMs = now;
        if (periodicDue)
            m_lastPeriodicLogAtMs = now;
        emitEvent(*snap, growth, reasons.join(u'+'));
    } else if (periodicDue) {
        m_lastPeriodicLogAtMs = now;
        emitEvent(*snap, growth, u"periodic"_s);
    }
    // A trigger inside the cooldown is dropped, not kept for later.
}

void MemoryMonitorService::unloadIdleModels()
{
    struct Note {
        SpeakerEmbedder *model;
        const char *name;
        const char *reclaim;
        const char *step;
    };
    const Note notes[] = {
        {m_models.ecapa, "ECAPA", "~50-150 MB", "ecapa_idle_unload"},
        {m_models.wespeaker, "WeSpeaker", "~200-400 MB", "wespeaker_idle_unload"},
    };
    for (const Note &note : notes) {
        // The tests run left to right: an absent model is never asked, and unloadIfIdle() is
        // called only on a loaded one.
        if (!note.model || !note.model->isModelLoaded() || !note.model->unloadIfIdle(modelIdleSeconds))
            continue;
        const QString message = u"%1 model unloaded — idle > %2s, reclaiming %3"_s.arg(
            QLatin1StringView(note.name), QString::number(qint64(modelIdleSeconds)), QLatin1StringView(note.reclaim));
        const QVariantMap payload{{u"step"_s, QString::fromLatin1(note.step)},
                                  {u"idle_seconds_threshold"_s, modelIdleSeconds}};
        QMetaObject::invokeMethod(
            this, [this, message, payload] { m_log.log(EventKind::perfStep, message, {}, payload); },
            Qt::QueuedConnection);
    }
}

QStringList MemoryMonitorService::triggerReasons(const MemorySnapshot &snap, double growthMB) const
{
    QStringList reasons;
    // The limits are inclusive, and the order of the tests fixes the order in the joined reason,
    // such as process_spike+swap_high.
    if (growthMB >= m_config.processSpikeThresholdMB)
        reasons.append(u"process_spike"_s);
    // Figures the machine did not give read as 0; they must not pass for an empty machine.
    if (snap.systemFiguresRead) {
        if (snap.systemFreeMB <= m_config.systemFreeFloorMB)
            reasons.append(u"system_free_low"_s);
        if (snap.swapUsedMB >= m_config.swapPressureCeilingMB)
            reasons.append(u"swap_high"_s);
        if (snap.systemCompressorMB >= m_config.compressorPressureCeilingMB)
            reasons.append(u"compressor_high"_s);
    }
    return reasons;
}

void MemoryMonitorService::emitEvent(const MemorySnapshot &snap, double growthMB, const QString &reason)
{
    using PerfFigures::roundedToTenth;
    using PerfFigures::wholePart;
    // The limits go in beside the readings, so an entry can be judged by the settings the monitor
    // held when it was made.
    QVariantMap payload{
        {u"reason"_s, reason},
        {u"nolvar_pid"_s, QCoreApplication::applicationPid()},
        {u"resident_mb"_s, roundedToTenth(snap.residentMB)},
        {u"phys_footprint_mb"_s, roundedToTenth(snap.physFootprintMB)},
        {u"phys_footprint_peak_mb"_s, roundedToTenth(snap.physFootprintPeakMB)},
        {u"resident_peak_mb"_s, roundedToTenth(snap.residentPeakMB)},
        {u"growth_mb_in_window"_s, roundedToTenth(growthMB)},
        {u"growth_window_seconds"_s, wholePart(m_config.processSpikeWindowSeconds)},
        {u"system_free_mb"_s, roundedToTenth(snap.systemFreeMB)},
        {u"system_used_mb"_s, roundedToTenth(snap.systemUsedMB)},
        {u"system_compressor_mb"_s, roundedToTenth(snap.systemCompressorMB)},
        {u"system_wired_mb"_s, roundedToTenth(snap.systemWiredMB)},
        {u"swap_used_mb"_s, roundedToTenth(snap.swapUsedMB)},
        {u"swap_total_mb"_s, roundedToTenth(snap.swapTotalMB)},
        {u"thread_count"_s, snap.threadCount},
        {u"spike_threshold_mb"_s, wholePart(m_config.processSpikeThresholdMB)},
        {u"system_free_floor_mb"_s, wholePart(m_config.systemFreeFloorMB)},
        {u"swap_pressure_ceiling_mb"_s, wholePart(m_config.swapPressureCeilingMB)},
        {u"compressor_pressure_ceiling_mb"_s, wholePart(m_config.compressorPressureCeilingMB)},
    };
    const auto text = [](double value) { return PerfFigures::decimalText(roundedToTenth(value)); };
    const QString message = u"Memory %1: Nolvar %2 MB (peak %3); system free %4 MB; swap %5 MB; compressor %6 MB"_s
                                .arg(reason, text(snap.physFootprintMB), text(snap.physFootprintPeakMB),
                                     text(snap.systemFreeMB), text(snap.swapUsedMB), text(snap.systemCompressorMB));
    // Takes payload and message by value: the snapshot belongs to tick() and may be gone when the
    // block runs. Posted without waiting, because the GUI thread may be blocked in stop() for this
    // very tick.
    QMetaObject::invokeMethod(
        this,
        [this, payload, message]() mutable {
            payload.insert(m_context.memory());
            // Read once per event: the deltas cover the time since the previous one.
            const MemoryDiagnostics::Snapshot counters = m_counters.snapshot();
            addCounters(payload, u"delta_count_"_s, counters.deltaCounts);
            addCounters(payload, u"delta_bytes_"_s, counters.deltaBytes);
            addCounters(payload, u"total_count_"_s, counters.totalCounts);
            m_log.log(EventKind::perfMemory, message, QString::fromLatin1(AppIdentity::bundleIdentifier), payload);
        },
        Qt::QueuedConnection);
}
