/*
 * Polls the process's memory, publishes both figures by signal and grades the footprint into three
 * states. The timer uses this object as its context, so there is no queue of its own. Each sample
 * first updates and announces the figures, then logs a change of state, and last decides whether
 * to ask for a soft restart; the restart itself is left to whoever receives the signal.
 */
#include "Voice/Monitors/MemoryWatchdogService.h"

#include "Core/EventLog.h"
#include "Platform/ProcessMetrics/ProcessMetricsProbe.h"

using namespace Qt::StringLiterals;

MemoryWatchdogService::MemoryWatchdogService(ProcessMetricsProbe &probe, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_probe(probe)
    , m_clock(clock)
    , m_log(log)
{
}

MemoryWatchdogService::~MemoryWatchdogService()
{
    stop();
}

QString MemoryWatchdogService::rawValue(HealthState state)
{
    switch (state) {
    case HealthState::elevated:
        return u"elevated"_s;
    case HealthState::critical:
        return u"critical"_s;
    case HealthState::healthy:
        break;
    }
    return u"healthy"_s;
}

MemoryWatchdogService::HealthState MemoryWatchdogService::stateFor(double footprintMB)
{
    // The higher mark is tested first, as a critical footprint would pass the elevated test too.
    if (footprintMB >= criticalMarkMB)
        return HealthState::critical;
    if (footprintMB >= elevatedMarkMB)
        return HealthState::elevated;
    return HealthState::healthy;
}

void MemoryWatchdogService::start()
{
    if (m_pollTimer)
        return;
    // Sampled at once rather than one interval later; receivers must be connected before start()
    // to get these first signals.
    sampleNow();
    m_pollTimer = m_clock.scheduleRepeating(samplingIntervalMs, this, [this] { sampleNow(); });
}

void MemoryWatchdogService::stop()
{
    if (m_pollTimer)
        m_clock.cancel(*m_pollTimer);
    m_pollTimer.reset();
}

void MemoryWatchdogService::sampleNow()
{
    const auto sample = m_probe.memorySnapshot();
    if (!sample)
        return;
    const double rss = sample->residentMB;
    const double fp = sample->physFootprintMB;
    // Each field is set before its signal, so a directly connected slot that reads it back sees
    // the new value.
    m_rssMB = rss;
    Q_EMIT rssMBChanged(rss);
    m_physFootprintMB = fp;
    Q_EMIT physFootprintMBChanged(fp);

    const HealthState previous = m_state;
    const HealthState current = stateFor(fp);
    if (current != previous) {
        m_state = current;
        Q_EMIT stateChanged(current);
        m_log.log(EventKind::perfStep,
                  u"Memory watchdog: %1 → %2 (%3 MB footprint; RSS %4 MB)"_s.arg(
                      rawValue(previous), rawValue(current), QString::number(fp, 'f', 0), QString::number(rss, 'f', 0)),
                  {},
                  {{u"step"_s, u"memory_watchdog_state_change"_s},
                   {u"previous"_s, rawValue(previous)},
                   {u"current"_s, rawValue(current)},
                   {u"phys_footprint_mb"_s, fp},
                   {u"rss_mb"_s, rss}});
    }

    const qint64 now = m_clock.monotonicMs();
    // Independent of a change of state: a footprint that stays critical asks again once more than
    // the spacing has passed.
    if (fp < criticalMarkMB || (m_lastSoftRestartAtMs && now - *m_lastSoftRestartAtMs <= softRestartSpacingMs))
        return;
    // Stamped before the signal, so a slot that leads back here does not ask twice.
    m_lastSoftRestartAtMs = now;
    m_log.log(EventKind::perfStep,
              u"Memory watchdog: requesting soft restart (footprint %1 MB > %2 MB; RSS %3 MB)"_s.arg(
                  QString::number(fp, 'f', 0), QString::number(qint64(criticalMarkMB)), QString::number(rss, 'f', 0)),
              {},
              {{u"step"_s, u"memory_watchdog_soft_restart_requested"_s}, {u"phys_footprint_mb"_s, fp}, {u"rss_mb"_s, rss}});
    Q_EMIT softRestartRequested();
}
