/*
 * Turns cumulative processor seconds into a load figure and reports loads at or above a threshold.
 * start() and stop() run their steps on a private serial queue, where the timer's tick() also
 * runs, so samples, settings copy and timestamps need no lock. Each tick pairs a new sample with
 * the previous one, then applies warm-up, threshold and cooldown in turn. What passes goes to
 * emitSpike(), which builds the payload on the queue and posts the write to the thread this object
 * lives in.
 */
#include "Voice/Monitors/CPUSpikeMonitorService.h"

#include "Core/AppIdentity.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/ProcessMetrics/ProcessMetricsProbe.h"
#include "Voice/Monitors/PerfFigures.h"
#include "Voice/Monitors/ResourceMonitorSettings.h"
#include "Voice/Monitors/VoiceRuntimeContext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

CPUSpikeMonitorService::CPUSpikeMonitorService(ProcessMetricsProbe &probe, const VoiceRuntimeContext &context,
                                               SettingsStore &settings, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_probe(probe)
    , m_context(context)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_config(readConfig())
    , m_queue(AppIdentity::qualified(u"cpu-spike-monitor"_s))
{
}

CPUSpikeMonitorService::~CPUSpikeMonitorService()
{
    // Waits for a tick already running and cancels the timer while the fields still exist. Qt
    // discards blocks still posted for this object when the QObject goes.
    m_queue.dispatchSync([this] { stopStep(); });
}

void CPUSpikeMonitorService::start()
{
    m_queue.dispatchSync([this] { startStep(); });
}

void CPUSpikeMonitorService::stop()
{
    m_queue.dispatchSync([this] { stopStep(); });
}

CPUSpikeMonitorService::Config CPUSpikeMonitorService::readConfig() const
{
    Config config;
    config.enabled = m_settings.get(CpuSpikeSettings::loggingEnabled);
    config.thresholdPercent = m_settings.get(CpuSpikeSettings::thresholdPercent);
    config.sampleIntervalSeconds = m_settings.get(CpuSpikeSettings::sampleIntervalSeconds);
    config.cooldownSeconds = m_settings.get(CpuSpikeSettings::cooldownSeconds);
    config.warmupSeconds = m_settings.get(CpuSpikeSettings::warmupSeconds);
    return config;
}

void CPUSpikeMonitorService::refreshConfigIfNeeded(qint64 nowMs)
{
    // An empty timestamp forces a read. Otherwise 15 s must have passed, so with a 10 s interval
    // the settings are read at every second tick.
    if (m_lastConfigRefreshAtMs && nowMs - *m_lastConfigRefreshAtMs < configRefreshSpacingMs)
        return;
    m_lastConfigRefreshAtMs = nowMs;
    m_config = readConfig();
}

std::optional<CPUSpikeMonitorService::Sample> CPUSpikeMonitorService::takeSample(qint64 nowMs) const
{
    const std::optional<double> seconds = m_probe.processorSeconds();
    if (!seconds)
        return std::nullopt;
    return Sample{nowMs, *seconds};
}

void CPUSpikeMonitorService::startStep()
{
    if (m_timer)
        return;
    const qint64 now = m_clock.monotonicMs();
    m_startedAtMs = now;
    m_lastSample = takeSample(now);
    // Cleared so that the next line reads the settings whatever their age; the timer period below
    // depends on them.
    m_lastConfigRefreshAtMs.reset();
    refreshConfigIfNeeded(now);
    // The period is fixed here: a new interval takes effect at the next start.
    m_timer = m_clock.scheduleRepeating(PerfFigures::timerPeriodMs(m_config.sampleIntervalSeconds), m_queue.context(),
                                        [this] { tick(); });
}

void CPUSpikeMonitorService::stopStep()
{
    if (m_timer)
        m_clock.cancel(*m_timer);
    m_timer.reset();
    m_lastSample.reset();
}

void CPUSpikeMonitorService::tick()
{
    const qint64 now = m_clock.monotonicMs();
    refreshConfigIfNeeded(now);
    if (!m_config.enabled) {
        // Kept fresh, so the first load after logging is switched on covers one interval only.
        m_lastSample = takeSample(now);
        return;
    }
    const std::optional<Sample> sample = takeSample(now);
    if (!sample)
        return; // The older sample stays: the next load spans the longer interval.
    // The new sample becomes the baseline before the checks below, so a tick dropped by warm-up or
    // cooldown does not stretch the next measurement.
    const std::optional<Sample> previous = std::exchange(m_lastSample, sample);
    if (!previous)
        return;
    const double elapsed = double(now - previous->atMs) / 1000.0;
    // Too short a span would make the quotient meaningless, and an empty one would divide by zero.
    if (elapsed <= 0.05)
        return;
    if (double(now - m_startedAtMs) / 1000.0 < m_config.warmupSeconds)
        return;
    // Processor time over elapsed time: 5.5 s used in 10 s gives 55 %. Several busy threads can
    // take it above 100.
    double load = (sample->cpuSeconds - previous->cpuSeconds) / elapsed * 100.0;
    // Written as a negation so that NaN, which fails the comparison, becomes 0 along with negative
    // values.
    if (!(load >= 0))
        load = 0;
    if (load < m_config.thresholdPercent)
        return;
    // The last log time survives stop(), so a restart does not cut a cooldown short.
    if (m_lastLoggedAtMs && double(now - *m_lastLoggedAtMs) / 1000.0 < m_config.cooldownSeconds)
        return;
    m_lastLoggedAtMs = now;
    emitSpike(load, elapsed);
}

// Runs on the queue, since it reads m_config. The write is posted, not waited for: the GUI thread
// may itself be blocked in stop() until this tick ends, and the two would then deadlock.
void CPUSpikeMonitorService::emitSpike(double load, double elapsedSeconds)
{
    const double rounded = PerfFigures::roundedToTenth(load);
    QVariantMap payload{
        {u"nolvar_pid"_s, QCoreApplication::applicationPid()},
        {u"nolvar_cpu_percent"_s, rounded},
        {u"threshold_percent"_s, m_config.thresholdPercent},
        {u"sample_interval_seconds"_s, PerfFigures::roundedToTenth(elapsedSeconds)},
        {u"cooldown_seconds"_s, m_config.cooldownSeconds},
        {u"warmup_seconds"_s, m_config.warmupSeconds},
        // Other processes are not looked at: the fields stay, with what says so.
        {u"own_is_top_process"_s, false},
        {u"top_process_pid"_s, 0},
        {u"top_process_cpu_percent"_s, 0.0},
        {u"top_process_command"_s, QString()},
        {u"top_processes"_s, QVariantList()},
        {u"top_process_error"_s, u"snapshot_disabled_in_sandbox"_s},
    };
    const QString message = u"CPU spike: Nolvar %1% (>%2%); top process unavailable"_s.arg(
        PerfFigures::decimalText(rounded), QString::number(PerfFigures::wholePart(m_config.thresholdPercent)));
    // The voice machinery is read where it lives, as it stands when the event is written.
    QMetaObject::invokeMethod(
        this,
        [this, payload, message]() mutable {
            payload.insert(m_context.common());
            m_log.log(EventKind::perfCPU, message, QString::fromLatin1(AppIdentity::bundleIdentifier), payload);
        },
        Qt::QueuedConnection);
}
