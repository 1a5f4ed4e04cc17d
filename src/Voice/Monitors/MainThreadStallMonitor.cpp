/*
 * Posts time-stamped blocks from a background timer to the GUI thread and takes their delay as the
 * length of a stall. start() arms the timer on the queue; bgTick() runs there, reads the settings
 * and posts; measure() runs on the GUI thread, where the count and the last log time live. Stamp,
 * threshold and cooldown travel inside the block, so the two sides share no changing field.
 */
#include "Voice/Monitors/MainThreadStallMonitor.h"

#include "Core/AppIdentity.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Monitors/PerfFigures.h"
#include "Voice/Monitors/ResourceMonitorSettings.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// A zero or negative interval would spin the timer, and an infinite one overflow it.
double usable(const SettingsStore &settings, const Setting<double> &setting)
{
    // NaN fails isfinite, 0 and -1 fail the second test, and all three give the built-in value;
    // 0.25 passes unchanged.
    const double value = settings.get(setting);
    return std::isfinite(value) && value > 0 ? value : setting.builtIn;
}
}

MainThreadStallMonitor::MainThreadStallMonitor(SettingsStore &settings, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_config(readConfig())
    , m_bgQueue(AppIdentity::qualified(u"main-thread-stall-monitor"_s))
{
}

MainThreadStallMonitor::~MainThreadStallMonitor()
{
    // Cancelling first keeps new ticks from arriving; the wait then lets a running one finish with
    // the fields it reads.
    if (m_timer)
        m_clock.cancel(*m_timer);
    m_bgQueue.waitUntilIdle();
}

MainThreadStallMonitor::Config MainThreadStallMonitor::readConfig() const
{
    Config config;
    config.enabled = m_settings.get(MainThreadStallSettings::loggingEnabled);
    config.sampleIntervalSeconds = usable(m_settings, MainThreadStallSettings::sampleIntervalSeconds);
    config.stallThresholdMs = usable(m_settings, MainThreadStallSettings::stallThresholdMs);
    config.cooldownSeconds = usable(m_settings, MainThreadStallSettings::cooldownSeconds);
    return config;
}

void MainThreadStallMonitor::start()
{
    if (m_timer)
        return;
    // The timer starts even with logging off, because bgTick() looks at the switch itself.
    m_timer = m_clock.scheduleRepeating(PerfFigures::timerPeriodMs(m_config.sampleIntervalSeconds), m_bgQueue.context(),
                                        [this] { bgTick(); });
    m_log.log(EventKind::perfStep,
              u"MainThreadStallMonitor started — threshold %1ms, interval %2s"_s.arg(
                  QString::number(PerfFigures::wholePart(m_config.stallThresholdMs)),
                  PerfFigures::decimalText(m_config.sampleIntervalSeconds)),
              {},
              {{u"step"_s, u"main_thread_stall_monitor_started"_s},
               {u"threshold_ms"_s, m_config.stallThresholdMs},
               {u"interval_seconds"_s, m_config.sampleIntervalSeconds}});
}

void MainThreadStallMonitor::bgTick()
{
    if (!m_settings.get(MainThreadStallSettings::loggingEnabled))
        return;
    const double thresholdMs = usable(m_settings, MainThreadStallSettings::stallThresholdMs);
    const double cooldownSeconds = usable(m_settings, MainThreadStallSettings::cooldownSeconds);
    const qint64 stamped = m_clock.monotonicMs();
    // No guard against blocks still waiting: while the GUI thread is blocked one more joins the
    // queue at every tick, and each measures its own wait.
    QMetaObject::invokeMethod(
        this, [this, stamped, thresholdMs, cooldownSeconds] { measure(stamped, thresholdMs, cooldownSeconds); },
        Qt::QueuedConnection);
}

// Posted blocks run in order, the longest wait first. With a tick every 500 ms and a threshold of
// 100 ms, a blockage of 1600 ms that begins just at a tick leaves waits of 1600, 1100, 600 and 100
// ms: four stalls counted, and with a 5 s cooldown at most the first is logged.
void MainThreadStallMonitor::measure(qint64 stampedMs, double thresholdMs, double cooldownSeconds)
{
    const double elapsedMs = double(m_clock.monotonicMs() - stampedMs);
    if (elapsedMs < thresholdMs)
        return;
    // Counted before the cooldown test, so gaps in the logged tick_id show how many stalls went
    // unlogged.
    ++m_tickCounter;
    const QDateTime now = m_clock.now();
    if (m_lastLoggedAt.isValid() && double(m_lastLoggedAt.msecsTo(now)) < cooldownSeconds * 1000.0)
        return;
    m_lastLoggedAt = now;
    m_log.log(EventKind::perfStep,
              u"Main-thread stall: %1ms (threshold %2ms)"_s.arg(QString::number(PerfFigures::wholePart(elapsedMs)),
                                                               QString::number(PerfFigures::wholePart(thresholdMs))),
              {},
              {{u"step"_s, u"main_thread_stall_detected"_s},
               {u"elapsed_ms"_s, elapsedMs},
               {u"threshold_ms"_s, thresholdMs},
               {u"tick_id"_s, m_tickCounter}});
}
