// The events the bus follows: the device service's route, device and pin events, sleep and wake,
// and configuration changes of its own primary engine; each decides whether to rebuild.
#include "Voice/Input/InputBus/AudioInputBusService.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Platform/Power/SleepWakeMonitor.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/InputBus/InputBusLogging.h"

using namespace Qt::StringLiterals;

// Route events wait for a debounce, while a lost device and a changed pin are handled at once. The
// connections are collected in m_observers.
void AudioInputBusService::wireDeviceObservers()
{
    AudioInputDeviceService &devices = m_neighbours.devices;
    // Only the last route event of a burst counts; its values are not needed.
    m_observers.append(connect(&devices, &AudioInputDeviceService::routeChanged, this, [this] {
        schedule(m_routeDebounce, Timing::routeDebounceMs, [this] { handleRouteChanged(); });
    }));
    m_observers.append(connect(&devices, &AudioInputDeviceService::deviceDisappeared, this,
                               [this](const QString &uid) { handleDeviceDisappeared(uid); }));
    m_observers.append(connect(&devices, &AudioInputDeviceService::pinChanged, this, [this](const PinChange &change) {
        // Pins for the ambient, hotkey, dualStream and ambientHardwareLayer uses do not concern
        // this engine and are ignored.
        if (change.mode == DeviceMode::global || change.mode == DeviceMode::primary
            || change.mode == DeviceMode::secondary)
            handlePinChanged(change);
    }));
    // Output-route changes only concern the voice-processing engine, which is never brought up.
    SleepWakeMonitor &power = m_neighbours.power;
    m_observers.append(connect(&power, &SleepWakeMonitor::willSleep, this, [this] { handleSystemWillSleep(); }));
    m_observers.append(connect(&power, &SleepWakeMonitor::didWake, this, [this] { m_sleep.didWake(); }));
    // Waking the system and waking the screens lead to the same call, so one sleep may be followed
    // by two of them.
    m_observers.append(connect(&power, &SleepWakeMonitor::screensDidWake, this, [this] { m_sleep.didWake(); }));
    m_configChanges.watch(m_primaryEngine.get());
    m_liveness.start();
}

void AudioInputBusService::handleRouteChanged()
{
    if (!m_primaryEngineEverStarted)
        return;
    // A burst may end on the input already in use. When the bound microphone is unplugged, for
    // example, handleDeviceDisappeared rebuilds at once, and the delayed route event can then find
    // nothing left to do; without this check the audio would be interrupted twice.
    if (primaryRouteStillMatchesCurrentInput()) {
        m_log.log(EventKind::perfStep, u"Route change skipped — primary input route already current"_s, QString(),
                  {{u"step"_s, u"bus_route_change_noop"_s},
                   {u"input_uid"_s, m_currentRouteContext ? m_currentRouteContext->inputUID : QString()}});
        return;
    }
    info(u"Route changed — rebuilding bus engine + taps"_s);
    // The UID is read before the rebuild, which may replace the route context, so the reason names
    // the input being left.
    rebuildPrimaryEngine(BusInvalidationReason::routeChanged(
        m_currentRouteContext ? std::optional(m_currentRouteContext->inputUID) : std::nullopt));
}

void AudioInputBusService::handleDeviceDisappeared(const QString &uid)
{
    if (!m_primaryEngineEverStarted)
        return;
    // Losing a device that the bus is not bound to leaves the audio undisturbed.
    if (!m_currentRouteContext || m_currentRouteContext->inputUID != uid)
        return;
    qCCritical(lcInputBus).noquote() << u"Bus's bound input device %1 disappeared — rebuilding immediately"_s.arg(uid);
    rebuildPrimaryEngine(BusInvalidationReason::deviceDisappeared(uid));
}

// Unlike handleRouteChanged, this does not compare the route first, so a global or primary pin
// asks for a rebuild even if it names the device already in use. The reason carries the previous
// pin, which may be none, rather than the bound input.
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
    // The sleep cycle is given the time of the last buffer, as it stood before the pause.
    m_sleep.willSleep(m_liveness.lastBufferAt());
    // A retry left pending could otherwise fire while the bus is paused; what to rebuild is
    // decided again on waking.
    cancelTimer(m_pendingRebuildRetry);
    info(u"System will sleep — bus marked paused"_s);
    m_log.log(EventKind::perfStep, u"AudioInputBusService paused for system sleep"_s, QString(),
              {{u"step"_s, u"bus_paused_for_sleep"_s}});
}

// The sleep cycle reaches the bus through these functions, which read its state when called rather
// than when built. They capture this, so they must not be called after the bus is gone.
BusSleepWakeCycle::Peers AudioInputBusService::sleepWakePeers()
{
    return {
        .isSessionDisabled = [this] { return isSessionDisabled(); },
        .refreshAfterWake =
            [this](qint64 at) {
                // The clock restarts first, so that time spent asleep is not taken for silence by
                // anything the refresh sets off through the device signals.
                m_liveness.restartBufferClock(at);
                m_neighbours.devices.refresh();
            },
        .hasPrimaryLaneSubscribers = [this] { return hasPrimaryLaneSubscribers(); },
        .currentRoute = [this] { return m_currentRouteContext; },
        .routeStillMatches = [this] { return primaryRouteStillMatchesCurrentInput(); },
        .engineRunning = [this] { return primaryEngineIsRunning(); },
        .engineEverStarted = [this] { return m_primaryEngineEverStarted; },
        .rebuild =
            [this](std::optional<QString> previousUID) {
                rebuildPrimaryEngine(BusInvalidationReason::routeChanged(std::move(previousUID)));
            },
    };
}

// Gives the recovery its view of the bus. A late report from an engine that has been replaced
// fails the pointer comparison in isCurrentEngine. routeUnchanged asks for a running engine as
// well as the same input, because a configuration change can stop the engine while the microphone
// stays the same.
BusConfigChangeRecovery::Peers AudioInputBusService::configChangePeers()
{
    const auto currentInputUID = [this] { return m_currentRouteContext ? m_currentRouteContext->inputUID : QString(); };
    return {
        .isCurrentEngine =
            [this](const AudioEngine *engine) { return !m_isShutdownInProgress && engine == m_primaryEngine.get(); },
        .mayLook =
            [this] {
                // Any one sign of use is enough to look into a change: an engine once started, a
                // tap installed or a subscriber waiting.
                return !m_isShutdownInProgress && !m_sleep.isPaused()
                    && (m_primaryEngineEverStarted || m_primaryPhysicalTapInstalled || hasPrimaryLaneSubscribers());
            },
        .mayRebuild =
            [this] {
                // Rebuilding needs all of these together. A subscriber whose tap is not installed
                // yet passes mayLook but not this, and a rebuild already under way is not started
                // a second time.
                return !m_isShutdownInProgress && !m_sleep.isPaused() && !m_isRebuilding && m_primaryEngineEverStarted
                    && m_primaryPhysicalTapInstalled && hasPrimaryLaneSubscribers();
            },
        .routeUnchanged = [this] { return primaryRouteStillMatchesCurrentInput() && primaryEngineIsRunning(); },
        .inputUID = currentInputUID,
        .inputIsBluetooth = [this] { return m_neighbours.devices.queries().effectiveCurrentInputIsBluetooth(); },
        .rebuild =
            [this] {
                // Reported as a route change even when the input is the same and only the engine
                // has stopped; the previous UID is then also the current one.
                rebuildPrimaryEngine(BusInvalidationReason::routeChanged(
                    m_currentRouteContext ? std::optional(m_currentRouteContext->inputUID) : std::nullopt));
            },
    };
}
