#include "Voice/Input/InputBus/BusConfigChangeRecovery.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Input/InputBus/BusTiming.h"

using namespace Qt::StringLiterals;

BusConfigChangeRecovery::BusConfigChangeRecovery(Peers peers, Clock &clock, EventLog &log, QObject &context)
    : m_peers(std::move(peers))
    , m_clock(clock)
    , m_log(log)
    , m_context(context)
{
}

void BusConfigChangeRecovery::openQuietWindow()
{
    m_ignoreUntil = m_clock.monotonicMs() + BusTiming::configQuietWindowMs;
}

void BusConfigChangeRecovery::watch(AudioEngine *engine)
{
    QObject::disconnect(m_observer);
    // Queued: the engine reports from its own thread; by the time the job runs the engine may have
    // been replaced, and only the current one counts.
    m_observer = QObject::connect(
        engine, &AudioEngine::configurationChanged, &m_context,
        [this, engine] {
            if (m_peers.isCurrentEngine(engine))
                scheduleLook();
        },
        Qt::QueuedConnection);
}

void BusConfigChangeRecovery::stopWatching()
{
    QObject::disconnect(m_observer);
}

void BusConfigChangeRecovery::cancelPending()
{
    if (m_pending)
        m_clock.cancel(*m_pending);
    m_pending.reset();
}

void BusConfigChangeRecovery::scheduleLook()
{
    if (!m_peers.mayLook())
        return;
    if (m_ignoreUntil && m_clock.monotonicMs() < *m_ignoreUntil)
        return;
    cancelPending();
    m_pending = m_clock.schedule(BusTiming::configChangeDelayMs, &m_context, [this] {
        m_pending.reset();
        look();
    });
}

void BusConfigChangeRecovery::look()
{
    if (!m_peers.mayRebuild())
        return;
    const double quietSeconds = double(BusTiming::configChangeDelayMs) / 1000.0;
    // The sound server may report a change that left device and format as they were.
    if (m_peers.routeUnchanged()) {
        m_log.log(EventKind::perfStep, u"Engine configuration change skipped — input route unchanged"_s, QString(),
                  {{u"step"_s, u"bus_engine_config_change_noop"_s},
                   {u"input_uid"_s, m_peers.inputUID()},
                   {u"quiet_window_seconds"_s, quietSeconds}});
        return;
    }
    const qint64 at = m_clock.monotonicMs();
    if (m_ignoreUntil && at < *m_ignoreUntil)
        return;
    if (m_lastRebuildAt && at - *m_lastRebuildAt < BusTiming::configRebuildSpacingMs)
        return;
    m_lastRebuildAt = at;
    m_ignoreUntil = at + BusTiming::configQuietWindowMs;
    m_log.log(EventKind::perfStep, u"Engine configuration change — forcing rebuild"_s, QString(),
              {{u"step"_s, u"bus_engine_config_change"_s},
               {u"input_is_bluetooth"_s, m_peers.inputIsBluetooth()},
               {u"quiet_window_seconds"_s, quietSeconds},
               {u"min_interval_seconds"_s, double(BusTiming::configRebuildSpacingMs) / 1000.0}});
    m_peers.rebuild();
}
