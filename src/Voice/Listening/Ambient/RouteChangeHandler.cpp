// Route, pin and configuration events: whether the running capture is left alone, probed for
// liveness, deferred until the utterance being written ends, delayed against restart storms or
// restarted on a fresh engine; and the coalescing of requests that arrive while one is handled.
#include "Voice/Listening/Ambient/RouteChangeHandler.h"

#include "Core/EventLog.h"
#include "Voice/Listening/Ambient/CancellableWork.h"
#include "Voice/Listening/Ambient/StampAge.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Decides what a route, pin or configuration change does to the running capture. Requests enter
// through schedule, which lets one at a time into handle and merges those that arrive meanwhile
// into a single pending request, replayed from the event loop. handle passes the request through a
// chain of checks, each of which can end it, and a request that passes them all reaches the host's
// restart. The stamps of earlier restarts carry the spacing from one request to the next. Whoever
// ends an utterance has to call flushDeferredAfterCapture, or the change held back during it is
// not replayed.
RouteChangeHandler::RouteChangeHandler(Host host, Peers peers, QObject *context)
    : m_host(std::move(host))
    , m_peers(std::move(peers))
    , m_context(context)
{
}

RouteChangeHandler::~RouteChangeHandler() = default;

void RouteChangeHandler::schedule(const QString &trigger, bool forceRestart)
{
    // Handling a change calls into the host, which may raise another change before it returns.
    // That one is parked here instead of running nested. Two parked triggers "a" and "b" become
    // one request "a+b", forced if either of them was.
    if (m_inFlight) {
        if (m_pending) {
            m_pending->trigger += u"+"_s + trigger;
            m_pending->forceRestart = m_pending->forceRestart || forceRestart;
        } else {
            m_pending = Request{trigger, forceRestart};
        }
        m_peers.log.log(EventKind::gateDrop, trigger + u" — coalesced behind in-flight route change"_s, {},
                        {{u"step"_s, u"ambient_route_change_coalesced"_s},
                         {u"trigger"_s, trigger},
                         {u"force_restart"_s, forceRestart}});
        return;
    }
    m_inFlight = true;
    handle(trigger, forceRestart);
    m_inFlight = false;
    // The pending request is taken out before it is posted, so requests that arrive later start a
    // new one. The flag is already down, so the replay enters schedule as an ordinary request and
    // goes through every check again with the state of that moment.
    if (auto pending = std::exchange(m_pending, std::nullopt)) {
        QMetaObject::invokeMethod(
            m_context, [this, request = *pending] { schedule(request.trigger, request.forceRestart); },
            Qt::QueuedConnection);
    }
}

void RouteChangeHandler::flushDeferredAfterCapture(const QString &reason)
{
    // Emptying the field first means one deferral is replayed once, even if the flush is called
    // twice.
    auto deferred = std::exchange(m_deferredAfterCapture, std::nullopt);
    if (!deferred)
        return;
    QMetaObject::invokeMethod(
        m_context,
        [this, request = *deferred, reason] {
            schedule(request.trigger + u" after capture ended: "_s + reason, request.forceRestart);
        },
        Qt::QueuedConnection);
}

void RouteChangeHandler::handle(const QString &trigger, bool forceRestart)
{
    EventLog &log = m_peers.log;
    // With no capture running there is nothing to refresh, so an unforced change ends here. An
    // unset lease callback also blocks the restart from error.
    if (!m_host.isListening()) {
        // Only a forced request restarts a listener stuck in error, and only while a lease wants it.
        if (forceRestart && m_host.isInError() && m_peers.expectsAmbientAudio && m_peers.expectsAmbientAudio()) {
            log.log(EventKind::perfStep,
                    trigger + u": ambient engine wedged in error — bootstrapping start() instead of a route refresh"_s,
                    {}, {{u"step"_s, u"ambient_force_restart_from_error"_s}, {u"trigger"_s, trigger}});
            m_host.restartFromError(trigger);
        }
        return;
    }
    // An active source capture takes over the whole decision and moves in place. None of the
    // stamps or timers below are touched on this path.
    if (m_host.sourceActive()) {
        m_host.sourceRouteChange(trigger, forceRestart);
        return;
    }
    const QDateTime now = m_peers.clock.now();
    const std::optional<QDateTime> listeningStartedAt = m_host.listeningStartedAt();
    // A change 1499 ms after listening began is dropped for good, not deferred; one at 1500 ms
    // goes on. With no start time known, the window does not apply.
    if (!forceRestart && listeningStartedAt && listeningStartedAt->msecsTo(now) < routeSettleWindowMs) {
        log.log(EventKind::gateDrop, trigger + u" — dropped inside settle window after listening start"_s, {},
                {{u"step"_s, u"ambient_route_change_settle_drop"_s},
                 {u"trigger"_s, trigger},
                 {u"ms_since_listening"_s, listeningStartedAt->msecsTo(now)}});
        return;
    }

    const QString currentUID = m_peers.devices.resolvedAmbientInputUID();
    const std::optional<QString> activeInputUID = m_host.activeInputUID();
    const EngineFormat published = m_host.publishedFormat();
    // The current rate and channels stay 0 unless the format is read below, so a restart that is
    // forced or moves to another input reports them as 0.
    QVariantMap formats{
        {u"previous_input_uid"_s, activeInputUID.value_or(QString())},
        {u"current_input_uid"_s, currentUID},
        {u"previous_sample_rate"_s, published.sampleRate},
        {u"current_sample_rate"_s, 0.0},
        {u"previous_channels"_s, published.channels},
        {u"current_channels"_s, 0},
    };
    bool sameRoute = false;
    // A forced request skips this whole block: the format comparison, the deferral during an
    // utterance and the same-route spacing. Only the 500 ms coalescing after it can still hold
    // such a request back.
    if (!forceRestart) {
        if (activeInputUID && *activeInputUID == currentUID) {
            const EngineFormat current = m_host.readEngineFormat(trigger);
            const double rate = current.sampleRate;
            const int channels = current.channels;
            formats.insert(u"current_sample_rate"_s, rate);
            formats.insert(u"current_channels"_s, channels);
            // The route counts as unchanged only if both rates are known and less than 1 Hz apart:
            // 48000 and 48000.4 match, 44100 and 48000 do not. A format that could not be read has
            // rate 0, so it falls through towards a restart.
            if (published.sampleRate > 0 && rate > 0 && std::abs(published.sampleRate - rate) < 1.0
                && channels == published.channels) {
                const QDateTime lastTapFrameAt = m_host.lastTapFrameAt();
                const qint64 tapAge = msSinceStamp(lastTapFrameAt, now);
                const QVariantMap facts{{u"trigger"_s, trigger},
                                        {u"input_uid"_s, currentUID},
                                        {u"sample_rate"_s, rate},
                                        {u"channels"_s, channels},
                                        {u"last_tap_frame_age_ms"_s, tapAge}};
                // A frame 2000 ms old still counts as live and leaves the engine running; at 2001
                // ms the tap is stale.
                if (tapAge <= liveTapAgeMs) {
                    m_host.probeSameRoute(trigger, currentUID, rate, channels);
                    // Only the log line is limited to one per 5 s; the probe above runs for every
                    // such change.
                    if (msSinceStamp(m_lastSameRouteProbeLogAt, now) >= sameRouteProbeLogSpacingMs) {
                        m_lastSameRouteProbeLogAt = now;
                        QVariantMap payload = facts;
                        payload.insert(u"step"_s, u"ambient_config_change_same_route_liveness_probe"_s);
                        log.log(EventKind::perfStep,
                                trigger + u" deferred — input route unchanged; verifying tap liveness"_s, {}, payload);
                    }
                    m_host.resetBluetoothGate(trigger);
                    return;
                }
                QVariantMap payload = facts;
                payload.insert(u"step"_s, u"ambient_config_change_same_route_stale_tap"_s);
                log.log(EventKind::gateDrop, trigger + u" — restarting same-route engine because tap is stale"_s, {},
                        payload);
                // Marks a restart that changes neither device nor format, the one kind that the 10
                // s spacing below applies to.
                sameRoute = true;
            }
        }

        // A change never cuts the utterance being written: its end replays it.
        if (m_host.isRecordingUtterance()) {
            // Only unforced requests get here, so the stored one is unforced too, and merging
            // needs to join only the triggers.
            if (m_deferredAfterCapture)
                m_deferredAfterCapture->trigger += u"+"_s + trigger;
            else
                m_deferredAfterCapture = Request{trigger, false};
            QVariantMap payload = formats;
            payload.insert(u"step"_s, u"ambient_route_change_deferred_during_capture"_s);
            payload.insert(u"trigger"_s, trigger);
            payload.insert(u"force_restart"_s, false);
            payload.insert(u"last_tap_frame_age_ms"_s, msSinceStamp(m_host.lastTapFrameAt(), now));
            log.log(EventKind::perfStep, trigger + u" deferred until active dictation capture ends"_s, {}, payload);
            m_host.resetBluetoothGate(trigger);
            return;
        }

        const qint64 sinceSameRouteRestart = msSinceStamp(m_lastSameRouteForcedRestartAt, now);
        if (sameRoute && sinceSameRouteRestart < sameRouteRestartIntervalMs) {
            // If the last same-route restart was 4000 ms ago, this one waits 6000 ms. At 9950 ms
            // the remainder of 50 ms is raised to the 100 ms minimum.
            const qint64 delayMs = std::max(sameRouteRestartIntervalMs - sinceSameRouteRestart,
                                            minimumDelayedRestartMs);
            // One timer at most is outstanding: a newer stale-tap change replaces the waiting
            // restart, along with its trigger.
            if (m_delayedRestartTimer)
                m_peers.clock.cancel(*m_delayedRestartTimer);
            // The timer fires with force set, so the settle window and the stale-tap checks do not
            // stop it again. Listening may have ended during the wait, hence the second look at
            // it.
            m_delayedRestartTimer = m_peers.clock.schedule(delayMs, m_context, [this, trigger] {
                m_delayedRestartTimer.reset();
                if (m_host.isListening())
                    handle(trigger + u" delayed same-route stale restart"_s, true);
            });
            log.log(EventKind::gateDrop, trigger + u" — same-route restart delayed to avoid CoreAudio restart storm"_s,
                    {},
                    {{u"step"_s, u"ambient_config_change_same_route_restart_suppressed"_s},
                     {u"trigger"_s, trigger},
                     {u"input_uid"_s, currentUID},
                     {u"minimum_interval_ms"_s, sameRouteRestartIntervalMs},
                     {u"last_restart_age_ms"_s, sinceSameRouteRestart},
                     {u"delayed_restart_after_ms"_s, delayMs}});
            m_host.resetBluetoothGate(trigger);
            return;
        }
    }

    // The start that the previous restart scheduled covers this one.
    if (msSinceStamp(m_lastRestartAt, now) < restartCoalescingMs) {
        m_host.resetBluetoothGate(trigger);
        return;
    }
    // Stamped before the restart runs, so the 500 ms count from this decision and not from when
    // the host returns.
    m_lastRestartAt = now;
    if (sameRoute)
        m_lastSameRouteForcedRestartAt = now;
    m_host.restart(trigger, forceRestart, formats);
}

// A delayed restart left scheduled would still force a fresh engine if the listener is listening
// when it fires.
void RouteChangeHandler::cancelDelayedRestart()
{
    CancellableWork::cancelTimer(m_peers.clock, m_delayedRestartTimer);
}
