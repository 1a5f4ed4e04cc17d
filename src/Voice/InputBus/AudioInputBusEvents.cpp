// The events the bus follows: the device service's route, device and pin events, sleep and wake,
// and configuration changes of its own primary engine; each decides whether to rebuild.
#include "Voice/InputBus/AudioInputBusService.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Platform/Power/SleepWakeMonitor.h"
#include "Voice/Devices/AudioInputDeviceService.h"
#include "Voice/InputBus/InputBusLogging.h"

using namespace Qt::StringLiterals;

void AudioInputBusService::wireDeviceObservers()
{
    AudioInputDeviceService &devices = m_neighbours.devices;
    // Only the last route event of a burst counts; its values are not needed.
    m_observers.append(connect(&devices, &AudioInputDeviceService::routeChanged, this, [this] {
        // The handler gets no event data and compares the route as it stands when the timer fires.
        schedule(m_routeDebounce, Timing::routeDebounceMs, [this] { handleRouteChanged(); });
    }));
    // Not debounced, unlike the route events: an engine bound to a lost device has nothing to wait
    // for.
    m_observers.append(connect(&devices, &AudioInputDeviceService::deviceDisappeared, this,
                               [this](const QString &uid) { handleDeviceDisappeared(uid); }));
    m_observers.append(connect(&devices, &AudioInputDeviceService::pinChanged, this, [this](const PinChange &change) {
        // Pins of other modes do not concern the bus and are dropped here.
        if (change.mode == DeviceMode::global || change.mode == DeviceMode::primary || change.mode == DeviceMode::secondary)
            handlePinChanged(change);
    }));
    // Output-route changes only concern the voice-processing engine, which is never brought up.
    SleepWakeMonitor &power = m_neighbours.power;
    m_observers.append(connect(&power, &SleepWakeMonitor::willSleep, this, [this] { handleSystemWillSleep(); }));
    m_observers.append(connect(&power, &SleepWakeMonitor::didWake, this, [this] { handleSystemDidWake(); }));
    m_observers.append(connect(&power, &SleepWakeMonitor::screensDidWake, this, [this] { handleSystemDidWake(); }));
    m_configChanges.watch(m_primaryEngine.get());
    m_liveness.start();
}

void AudioInputBusService::handleRouteChanged()
{
    // An engine that never started has no running capture to move to the new route.
    if (!m_primaryEngineEverStarted)
        return;
    // A route event does not prove that the input changed. Rebuilding for an unchanged input would
    // interrupt every subscriber for nothing.
    if (primaryRouteStillMatchesCurrentInput()) {
        m_log.log(EventKind::perfStep, u"Route change skipped — primary input route already current"_s, QString(),
                  {{u"step"_s, u"bus_route_change_noop"_s},
                   {u"input_uid"_s, m_currentRouteContext ? m_currentRouteContext->inputUID : QString()}});
        return;
    }
    info(u"Route changed — rebuilding bus engine + taps"_s);
    // The reason names the input being left, so it is read before the rebuild can replace the
    // route context. With no context it carries no UID rather than an empty one.
    rebuildPrimaryEngine(BusInvalidationReason::routeChanged(
        m_currentRouteContext ? std::optional(m_currentRouteContext->inputUID) : std::nullopt));
}

void AudioInputBusService::handleDeviceDisappeared(const QString &uid)
{
    if (!m_primaryEngineEverStarted)
        return;
    // Only the loss of the bound input matters: when the bus records from A, unplugging B changes
    // nothing.
    if (!m_currentRouteContext || m_currentRouteContext->inputUID != uid)
        return;
    qCCritical(lcInputBus).noquote() << u"Bus's bound input device %1 disappeared — rebuilding immediately"_s.arg(uid);
    rebuildPrimaryEngine(BusInvalidationReason::deviceDisappeared(uid));
}

void AudioInputBusService::handlePinChanged(const PinChange &change)
{
    const QString mode = DeviceModes::rawValue(change.mode);
    m_log.log(EventKind::perfStep, u"Bus: pin change → rebuild primary"_s, QString(),
              {{u"step"_s, u"bus_pin_rebuild_triggered"_s},
               {u"mode"_s, mode},
               {u"previous_uid"_s, change.previousUID.value_or(u"nil"_s)},
               {u"current_uid"_s, change.currentUID.value_or(u"nil"_s)}});
    // A secondary pin would only tear down the voice-processing engine, which never runs.
    if (change.mode == DeviceMode::global || change.mode == DeviceMode::primary)
        rebuildPrimaryEngine(BusInvalidationReason::routeChanged(change.previousUID));
}

void AudioInputBusService::handleSystemWillSleep()
{
    // The flag stays set through the wake settle and is cleared only in finishWakeSettle(); until
    // then mayLook and mayRebuild both answer false.
    m_isPausedForSleep = true;
    // Saved now because finishWakeSettle() restarts the buffer clock before it judges how long the
    // sleep was.
    m_preSleepLastBufferAt = m_liveness.lastBufferAt();
    // A settle still pending from an earlier wake would otherwise clear the paused flag during
    // this sleep, and a pending retry could rebuild in it.
    cancelTimer(m_wakeSettle);
    cancelTimer(m_pendingRebuildRetry);
    info(u"System will sleep — bus marked paused"_s);
    m_log.log(EventKind::perfStep, u"AudioInputBusService paused for system sleep"_s, QString(),
              {{u"step"_s, u"bus_paused_for_sleep"_s}});
}

// Both the system's wake and the screens' wake lead here, so one sleep can ask for a settle twice;
// the spacing check in finishWakeSettle() keeps the second from rebuilding again too soon.
void AudioInputBusService::handleSystemDidWake()
{
    const double settleSeconds = double(Timing::wakeSettleMs) / 1000.0;
    info(u"System did wake — settling for %1s before rebuild"_s.arg(settleSeconds));
    m_log.log(EventKind::perfStep, u"AudioInputBusService wake settle started"_s, QString(),
              {{u"step"_s, u"bus_wake_settle_started"_s}, {u"settle_seconds"_s, settleSeconds}});
    // Devices may still be coming back right after a wake, so the route is not judged until the
    // delay has passed.
    schedule(m_wakeSettle, Timing::wakeSettleMs, [this] { finishWakeSettle(); });
}

void AudioInputBusService::finishWakeSettle()
{
    m_isPausedForSleep = false;
    // The pause ends even for a disabled session, but the pending rebuild is dropped, so a later
    // wake does not act on it.
    if (isSessionDisabled()) {
        m_rebuildPendingAfterWake = false;
        qCCritical(lcInputBus) << "Bus wake skipped — session disabled (circuit breaker tripped)";
        m_log.log(EventKind::perfStep, u"Bus wake skipped — session disabled"_s, QString(),
                  {{u"step"_s, u"bus_wake_skipped_session_disabled"_s}});
        return;
    }
    const qint64 at = now();
    // Without a fresh start, the time spent asleep would count as time without buffers.
    m_liveness.restartBufferClock(at);
    // Refreshed before the route is compared below, as devices may have come or gone during the
    // sleep.
    m_neighbours.devices.refresh();

    const bool hadPrimarySubscribers = hasPrimaryLaneSubscribers();
    // Copied before the rebuild, so that both the invalidation reason and the closing log name the
    // input used before the wake.
    const QString preWakeUID = m_currentRouteContext ? m_currentRouteContext->inputUID : QString();
    const bool routeStillMatches = primaryRouteStillMatchesCurrentInput();
    const bool engineRunning = primaryEngineIsRunning();
    // The engine may be kept only when everything speaks for it: same route, still running, last
    // buffer before the sleep recent enough, and a known input that is not Bluetooth. The time
    // measured includes the settle delay.
    const bool routeIdentical = routeStillMatches && engineRunning
        && isWithin(m_preSleepLastBufferAt, at, Timing::shortSleepMs) && m_currentRouteContext
        && !m_currentRouteContext->isInputBluetooth;
    // Reads and clears the request in one step; it is set again below if this wake does not serve
    // it.
    const bool pending = std::exchange(m_rebuildPendingAfterWake, false);
    // A pending request rebuilds even without subscribers or with an identical route. Without one,
    // subscribers must exist and the route must differ: with subscribers and an identical route
    // this is true && (false || (true && false)), so nothing is rebuilt.
    const bool wanted = m_primaryEngineEverStarted && (pending || (hadPrimarySubscribers && !routeIdentical));
    // Measured from the last rebuild made after a wake, not from rebuilds for other reasons.
    const bool deduped = isWithin(m_lastWakeRebuildAt, at, Timing::wakeRebuildSpacingMs);

    bool rebuilt = false;
    if (wanted && !m_isPausedForSleep && !deduped) {
        // Stamped before the rebuild, so the spacing counts from its start and whatever its
        // outcome.
        m_lastWakeRebuildAt = at;
        rebuildPrimaryEngine(BusInvalidationReason::routeChanged(
            m_currentRouteContext ? std::optional(preWakeUID) : std::nullopt));
        info(u"Bus rebuilt after wake (route still matches=%1 pending=%2)"_s.arg(routeStillMatches).arg(pending));
        rebuilt = true;
    } else {
        if (!deduped)
            info(u"Bus wake-rebuild skipped — subs=%1 routeIdentical=%2"_s.arg(hadPrimarySubscribers).arg(routeIdentical));
        else
            info(u"Bus wake-rebuild deduped — %1s since last wake-rebuild"_s.arg(double(at - *m_lastWakeRebuildAt) / 1000.0));
        // A request that was not served, for example because of the spacing, waits for the next
        // wake instead of being lost.
        if (pending)
            m_rebuildPendingAfterWake = true;
    }
    // Logged on both paths, with the values the decision was made from rather than the state after
    // a rebuild.
    m_log.log(EventKind::perfStep, u"AudioInputBusService post-wake completed"_s, QString(),
              {{u"step"_s, u"bus_post_wake_completed"_s},
               {u"rebuilt"_s, rebuilt},
               {u"had_primary_subs"_s, hadPrimarySubscribers},
               {u"route_identical"_s, routeIdentical},
               {u"must_rebuild_from_pending"_s, pending},
               {u"deduped_by_recency"_s, deduped},
               {u"route_still_matches"_s, routeStillMatches},
               {u"pre_wake_uid"_s, preWakeUID}});
}

// Gives the configuration-change recovery its view of the bus as callbacks. They capture this and
// read the members at each call, so they follow later engine and route changes, and the bus must
// outlive them.
BusConfigChangeRecovery::Peers AudioInputBusService::configChangePeers()
{
    const auto currentInputUID = [this] { return m_currentRouteContext ? m_currentRouteContext->inputUID : QString(); };
    return {
        .isCurrentEngine =
            [this](const AudioEngine *engine) { return !m_isShutdownInProgress && engine == m_primaryEngine.get(); },
        .mayLook =
            [this] {
                // Looking needs just one sign of use, while rebuilding below needs all of them.
                // With subscribers but no physical tap installed, a change may be looked at but
                // not answered with a rebuild.
                return !m_isShutdownInProgress && !m_isPausedForSleep
                    && (m_primaryEngineEverStarted || m_primaryPhysicalTapInstalled || hasPrimaryLaneSubscribers());
            },
        .mayRebuild =
            [this] {
                // The m_isRebuilding check keeps a configuration change raised during a rebuild
                // from starting another one inside it.
                return !m_isShutdownInProgress && !m_isPausedForSleep && !m_isRebuilding && m_primaryEngineEverStarted
                    && m_primaryPhysicalTapInstalled && hasPrimaryLaneSubscribers();
            },
        .routeUnchanged = [this] { return primaryRouteStillMatchesCurrentInput() && primaryEngineIsRunning(); },
        .inputUID = currentInputUID,
        .inputIsBluetooth = [this] { return m_neighbours.devices.queries().effectiveCurrentInputIsBluetooth(); },
        .rebuild =
            [this] {
                // An absent route context is passed on as no UID, whereas inputUID above reports
                // it as an empty string.
                rebuildPrimaryEngine(BusInvalidationReason::routeChanged(
                    m_currentRouteContext ? std::optional(m_currentRouteContext->inputUID) : std::nullopt));
            },
    };
}
