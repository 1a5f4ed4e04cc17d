#include "Voice/Roads/Continuous/ContinuousWarming.h"

#include "Core/EventLog.h"
#include "Voice/Shared/AmbientListenerService.h"

using namespace Qt::StringLiterals;

ContinuousWarming::ContinuousWarming(Peers peers)
    : m_peers(std::move(peers))
{
}

ContinuousWarming::~ContinuousWarming()
{
    m_peers.clock.cancel(m_firstTimer);
    m_peers.clock.cancel(m_secondTimer);
}

void ContinuousWarming::set(bool warming, const QString &reason, const QVariantMap &payload)
{
    Clock &clock = m_peers.clock;
    const QDateTime now = clock.now();
    const std::optional<QDateTime> previousStart = m_startedAt;
    const bool changed = m_warming != warming;
    const bool log = changed || (warming && (!m_lastLogAt.isValid() || m_lastLogAt.msecsTo(now) >= relogMs));
    m_warming = warming;
    if (!warming) {
        m_startedAt.reset();
        clock.cancel(std::exchange(m_firstTimer, 0));
        clock.cancel(std::exchange(m_secondTimer, 0));
    } else if (changed || !m_startedAt) {
        m_startedAt = now;
        scheduleWatchdog(reason);
    }
    if (changed)
        m_peers.changed();
    if (!log)
        return;
    m_lastLogAt = now;
    QVariantMap extra = payload;
    if (!warming && previousStart)
        extra.insert(u"previous_warming_age_ms"_s, previousStart->msecsTo(now));
    m_peers.log.log(EventKind::perfStep,
                    (warming ? u"Continuous WARMING entered: "_s : u"Continuous WARMING cleared: "_s) + reason,
                    m_peers.frontmost(), diagnostics(reason, extra));
}

void ContinuousWarming::refresh(bool wantsAmbient)
{
    const AmbientListenerService &ambient = m_peers.ambient;
    switch (ambient.state().kind()) {
    case AmbientListenerState::Kind::listening:
        set(false, u"ambient reconcile: already listening"_s, {});
        return;
    case AmbientListenerState::Kind::idle:
        set(wantsAmbient && ambient.isStartInFlight(), u"ambient reconcile: idle"_s,
            {{u"wants_ambient"_s, wantsAmbient}});
        return;
    case AmbientListenerState::Kind::error:
        break;
    }
    set(wantsAmbient && ambient.isStartInFlight(), u"ambient reconcile: error"_s, {{u"wants_ambient"_s, wantsAmbient}});
}

void ContinuousWarming::scheduleWatchdog(const QString &initialReason)
{
    Clock &clock = m_peers.clock;
    clock.cancel(std::exchange(m_firstTimer, 0));
    clock.cancel(std::exchange(m_secondTimer, 0));
    m_firstTimer = clock.schedule(watchdogFirstMs, this, [this, initialReason] {
        m_firstTimer = 0;
        watchdogFired(u"Continuous WARMING still active after 6s"_s, u"watchdog_6s"_s, initialReason);
    });
    m_secondTimer = clock.schedule(watchdogSecondMs, this, [this, initialReason] {
        m_secondTimer = 0;
        watchdogFired(u"Continuous WARMING still active after 15s"_s, u"watchdog_15s"_s, initialReason);
    });
}

void ContinuousWarming::watchdogFired(const QString &message, const QString &reason, const QString &initialReason)
{
    if (!m_warming)
        return;
    m_peers.log.log(EventKind::perfStep, message, m_peers.frontmost(),
                    diagnostics(reason, {{u"initial_reason"_s, initialReason}}));
}

QString ContinuousWarming::ambientStateLabel() const
{
    const AmbientListenerState state = m_peers.ambient.state();
    if (state.kind() == AmbientListenerState::Kind::error)
        return u"error: "_s + state.message();
    return state.label();
}

QVariantMap ContinuousWarming::diagnostics(const QString &reason, const QVariantMap &extra) const
{
    const AmbientListenerService &ambient = m_peers.ambient;
    QVariantMap payload = m_peers.routeSnapshot();
    payload.insert(QVariantMap{
        {u"step"_s, u"continuous_warming_state"_s},
        {u"reason"_s, reason},
        {u"warming"_s, m_warming},
        {u"warming_age_ms"_s, m_startedAt ? m_startedAt->msecsTo(m_peers.clock.now()) : qint64(0)},
        {u"ambient_state"_s, ambientStateLabel()},
        {u"ambient_start_in_flight"_s, ambient.isStartInFlight()},
        {u"ambient_sample_rate"_s, ambient.sampleRate()},
        {u"ambient_input_channels"_s,
         ambient.capturedInputFormat() ? int(ambient.capturedInputFormat()->channelCount()) : 0},
        {u"frontmost"_s, m_peers.frontmost()},
    });
    if (ambient.isStartInFlight()) {
        const AmbientListenerService::StartDebugSnapshot start = ambient.startDebugSnapshot();
        payload.insert(u"ambient_start_id"_s, start.startID);
        payload.insert(u"ambient_start_stage"_s, start.stage);
        payload.insert(u"ambient_start_age_ms"_s, start.ageMs);
    }
    payload.insert(extra);
    return payload;
}
