// The bus's recovery: rebuilding the primary engine, the retry after a failed rebuild, the check
// whether the engine still matches the input route, and what the tap liveness watchdog asks of it.
#include "Voice/Input/InputBus/AudioInputBusService.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/InputBus/BusLifeline.h"
#include "Voice/Input/InputBus/InputBusLogging.h"

using namespace Qt::StringLiterals;

// Runs in a fixed order: announce the loss, forget the taps, swap the engine, start it, then put
// the lanes back. m_subscriptions is left alone, so the handlers carry over to the new engine
// unless failRebuild() drops them. Every exit after m_isRebuilding is set must clear it, because
// subscribe() refuses all callers while it stands.
void AudioInputBusService::rebuildPrimaryEngine(const BusInvalidationReason &reason)
{
    if (m_isShutdownInProgress || m_isRebuilding)
        return;
    // Refused before any state is touched: taps and engine stay as they are, and the request is
    // left with m_sleep for after the wake.
    if (m_sleep.isPaused()) {
        qCCritical(lcInputBus).noquote()
            << u"rebuildPrimaryEngine refused — system paused for sleep (reason: %1)"_s.arg(reason.description());
        m_log.log(EventKind::perfStep, u"Bus rebuild refused — system paused for sleep"_s, QString(),
                  {{u"step"_s, u"bus_rebuild_refused_for_sleep"_s}, {u"reason"_s, reason.description()}});
        m_sleep.deferRebuildUntilWake();
        m_liveness.forgetLastRebuild();
        return;
    }
    m_configChanges.cancelPending();
    m_configChanges.openQuietWindow();

    m_isRebuilding = true;
    // The retry and the liveness watchdog both rebuild with deviceDisappeared, so the watchdog's
    // record of the last rebuild survives their attempts; a rebuild for another reason clears it.
    if (reason.kind != BusInvalidationReason::Kind::deviceDisappeared)
        m_liveness.forgetLastRebuild();
    // Copied because the member is reset below, while the failure events still need the old route
    // and its format.
    const std::optional<BusRouteContext> oldContext = m_currentRouteContext;
    // Directly connected slots run inside this loop. A slot that subscribes is refused by
    // m_isRebuilding, and one that drops its handle only queues the unsubscription, so neither
    // changes the map being iterated.
    for (auto it = m_installedTaps.cbegin(); it != m_installedTaps.cend(); ++it)
        Q_EMIT tapInvalidated(TapInvalidated{it.key(), reason, it.value(), oldContext});
    // Lanes whose subscribers a permission-deferred rebuild kept without a tap come back too:
    // otherwise they would wait for audio that no later event restores.
    QList<TapID> oldLanes = m_installedTaps.keys();
    for (TapID lane : TapIDs::primaryLanes()) {
        if (subscriberCount(lane) > 0 && !oldLanes.contains(lane))
            oldLanes.append(lane);
    }

    m_installedTaps.clear();
    dropPhysicalTapState();
    // This releases only the bus's own share; the pool is a shared_ptr and lives on while another
    // owner holds it.
    m_primaryTapBufferPool.reset();
    m_currentRouteContext.reset();
    replacePrimaryEngine();
    // replacePrimaryEngine() ended the watch on the old engine and does not begin one on the new.
    m_configChanges.watch(m_primaryEngine.get());

    // An unset permission callback counts as a refusal. The new engine stays unstarted and without
    // taps but the subscriptions are kept; with m_primaryEngineEverStarted false, the next
    // subscribe() goes through startPrimaryEngine() again.
    if (!m_neighbours.canStartAudioEngine || !m_neighbours.canStartAudioEngine()) {
        m_primaryEngineEverStarted = false;
        qCCritical(lcInputBus) << "Primary engine rebuild deferred — mic permission not granted";
        m_log.log(EventKind::perfStep,
                  u"AudioInputBusService primary engine rebuild deferred — mic permission not granted"_s, QString(),
                  {{u"step"_s, u"bus_primary_engine_rebuild_deferred_no_mic_permission"_s},
                   {u"reason"_s, reason.description()}});
        m_isRebuilding = false;
        return;
    }

    // The device is chosen before the engine starts, and the same result later describes the route
    // in the new context.
    auto bound = m_binding.applySelectedInputDevice(m_primaryEngine->inputNode(), DeviceMode::primary);
    if (!bound) {
        failRebuild(bound.failure(), oldLanes, oldContext);
        return;
    }
    if (auto startError = startEngine(*m_primaryEngine, true)) {
        failRebuild(*startError, oldLanes, oldContext);
        return;
    }

    const BusRouteContext newContext = m_binding.makeRouteContext(*m_primaryEngine, bound.value());
    m_currentRouteContext = newContext;
    const AudioFormat emptyFormat;
    bool restoredAny = false;
    for (TapID lane : oldLanes) {
        if (subscriberCount(lane) == 0)
            continue;
        auto installed = installTap(lane);
        if (!installed) {
            qCCritical(lcInputBus).noquote()
                << u"Failed to reinstall tap %1: %2"_s.arg(TapIDs::description(lane), installed.errorDescription());
            // A lane that can't be reinstalled gets a second, terminal event after the one sent at
            // the start. With no earlier route, the event carries an empty format.
            Q_EMIT tapInvalidated(TapInvalidated{lane, BusInvalidationReason::shutdown(),
                                                 oldContext ? oldContext->format : emptyFormat, oldContext});
        } else if (m_installedTaps.contains(lane)) {
            // The two 16 kHz lanes report the 16 kHz context when there is one; other lanes, and
            // these two without it, report the engine's own route.
            const bool sixteen = lane == TapID::ambient16k || lane == TapID::classifier;
            const BusRouteContext context = sixteen && m_currentRouteContext16k ? *m_currentRouteContext16k
                                                                                : newContext;
            Q_EMIT tapRestored(TapRestored{lane, m_installedTaps.value(lane), context});
        }
        restoredAny = true;
    }
    if (restoredAny) {
        // Published after the loop, so a listener to routeEpochChanged runs when the reinstall
        // attempts are over.
        setRouteEpoch(newContext.epoch);
        m_primaryEngineEverStarted = true;
    } else {
        m_currentRouteContext.reset();
        m_currentRouteContext16k.reset();
    }
    qCDebug(lcInputBus).noquote()
        << u"Primary engine rebuilt — epoch=%1, reinstalled %2 taps"_s.arg(m_routeEpoch).arg(oldLanes.size());
    m_isRebuilding = false;
}

// Ends a rebuild that could not bind or start: the lanes get a terminal event, primary
// subscriptions are dropped, the fallback is counted and one retry is scheduled.
void AudioInputBusService::failRebuild(const BusFailure &failure, const QList<TapID> &oldLanes,
                                       const std::optional<BusRouteContext> &oldContext)
{
    const QString description = BusErrors::describe(failure);
    qCCritical(lcInputBus).noquote() << u"Primary engine rebuild failed: %1"_s.arg(description);
    m_log.log(EventKind::error, u"AudioInputBusService primary engine rebuild failed: "_s + description, QString(),
              {{u"step"_s, u"bus_primary_engine_rebuild_failed"_s}, {u"error"_s, description}});
    const AudioFormat emptyFormat;
    for (TapID lane : oldLanes) {
        if (subscriberCount(lane) > 0)
            Q_EMIT tapInvalidated(TapInvalidated{lane, BusInvalidationReason::shutdown(),
                                                 oldContext ? oldContext->format : emptyFormat, oldContext});
    }
    m_primaryEngineEverStarted = false;
    // The primary-lane subscribers were told by the terminal invalidation and must subscribe again.
    for (TapID lane : oldLanes) {
        if (TapIDs::engineLane(lane) != BusEngineLane::primary)
            continue;
        // Handles from before the failure become harmless: unsubscribe() finds no lane, or finds a
        // newer list in which their id does not occur.
        m_installedTaps.remove(lane);
        m_subscriptions.remove(lane);
    }
    m_primaryPhysicalTapInstalled = false;
    m_liveness.noteFailedRebuild();
    recordBusFallback(u"bus_rebuild_failed: "_s + description);
    // schedule() replaces a retry that is already waiting, so repeated failures never pile up
    // timers.
    schedule(m_pendingRebuildRetry, Timing::rebuildRetryDelayMs, [this] { retryRebuildAfterFailure(); });
    // Cleared last: a slot that subscribes again during the events above is refused, instead of
    // having its new subscription removed along with the old ones.
    m_isRebuilding = false;
}

void AudioInputBusService::retryRebuildAfterFailure()
{
    if (m_isShutdownInProgress || m_sleep.isPaused() || isSessionDisabled())
        return;
    // failRebuild() dropped the primary subscriptions, so without a newer subscriber there is
    // nothing to restore. If a new subscription has already brought up both engine and tap,
    // another rebuild would only interrupt it.
    if ((m_primaryEngineEverStarted && m_primaryPhysicalTapInstalled) || !hasPrimaryLaneSubscribers())
        return;
    const double delaySeconds = double(Timing::rebuildRetryDelayMs) / 1000.0;
    qCCritical(lcInputBus).noquote() << u"Retrying bus rebuild after %1s — previous attempt failed"_s.arg(delaySeconds);
    m_log.log(EventKind::perfStep, u"Bus rebuild retry after failure delay"_s, QString(),
              {{u"step"_s, u"bus_rebuild_retry_after_failure"_s}, {u"retry_delay_seconds"_s, delaySeconds}});
    rebuildPrimaryEngine(BusInvalidationReason::deviceDisappeared(
        m_currentRouteContext ? m_currentRouteContext->inputUID : u"unknown"_s));
}

bool AudioInputBusService::primaryRouteStillMatchesCurrentInput()
{
    // Without a tap or a context there is nothing to compare, and the answer is a mismatch. The
    // test also guards the dereference below.
    if (!m_primaryPhysicalTapInstalled || !m_currentRouteContext)
        return false;
    return m_binding.routeStillMatchesCurrentInput(*m_currentRouteContext, m_primaryEngine->inputNode(),
                                                   m_primaryPhysicalTapFormat);
}

// Called from the constructor's initialiser list, before m_sleep and m_primaryEngine exist. The
// body may therefore only build lambdas; members are read when the watchdog calls them.
BusTapLivenessWatchdog::Peers AudioInputBusService::livenessPeers()
{
    return {
        .onTick = [this] { m_poolTelemetry.flushIfDue(*m_lifeline); },
        .mayCheck =
            [this] {
                // Each condition rules out a state in which missing buffers are expected, such as
                // a warm engine whose tap was removed with its last subscriber.
                return !m_isShutdownInProgress && !m_sleep.isPaused() && !m_isRebuilding && m_primaryEngineEverStarted
                    && m_primaryPhysicalTapInstalled && hasPrimaryLaneSubscribers();
            },
        .inputIsBluetooth = [this] { return m_neighbours.devices.queries().effectiveCurrentInputIsBluetooth(); },
        .rebuild =
            [this] {
                rebuildPrimaryEngine(BusInvalidationReason::deviceDisappeared(
                    m_currentRouteContext ? m_currentRouteContext->inputUID : u"unknown"_s));
            },
    };
}
