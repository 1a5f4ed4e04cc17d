/*
 * Keeps one primary engine running for many subscribers and ties its life to theirs. A
 * subscription passes the sleep and rebuild checks, starts the engine if needed, installs the
 * lane's tap and only then records the handler. Its handle leads back through the lifeline, which
 * queues the unsubscription on the bus's thread. The last primary subscriber to leave takes the
 * physical tap off, but the engine stays up. Subscriptions, installed lanes and the current route
 * are separate state, shared with the rebuild, which may clear the last two while keeping the
 * first.
 */
#include "Voice/Input/InputBus/AudioInputBusService.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/InputBus/BusFallbackBudget.h"
#include "Voice/Input/InputBus/BusLifeline.h"
#include "Voice/Input/InputBus/InputBusLogging.h"
#include "Voice/Shared/InputBusSettings.h"
#include "Voice/Input/InputBus/PrimaryTapBufferPool.h"

using namespace Qt::StringLiterals;

// The lock is held across the null check and the queueing, so detach() can't slip in between and
// leave a dangling pointer. The job itself runs later, from the bus's event loop, without this
// lock.
void BusLifeline::post(std::function<void(AudioInputBusService &)> job)
{
    std::lock_guard locker(m_lock);
    if (!m_bus)
        return;
    // The bus is the context: a job still queued when it is destroyed is discarded with it.
    QMetaObject::invokeMethod(
        m_bus, [bus = m_bus, job = std::move(job)] { job(*bus); }, Qt::QueuedConnection);
}

// Waits for a post() in progress; once it returns, no later post() reaches the bus.
void BusLifeline::detach()
{
    std::lock_guard locker(m_lock);
    m_bus = nullptr;
}

// Members are initialised in declaration order, which matters here: m_binding and m_primaryEngine
// read the members, since the parameters have been moved from, and the peers helpers run before
// later members exist, so they must only capture `this`.
AudioInputBusService::AudioInputBusService(Neighbours neighbours, std::unique_ptr<AudioEngineFactory> engines,
                                           SettingsStore &settings, Clock &clock, EventLog &log, FaultReporter &faults,
                                           QObject *parent)
    : QObject(parent)
    , m_neighbours(std::move(neighbours))
    , m_engines(std::move(engines))
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_faults(faults)
    , m_lifeline(std::make_shared<BusLifeline>(this))
    , m_binding(m_neighbours.devices, log)
    , m_configChanges(configChangePeers(), clock, log, *this)
    , m_poolTelemetry(clock, log)
    , m_liveness(livenessPeers(), clock, log, *this)
    , m_sleep(sleepWakePeers(), clock, log, *this)
    , m_primaryEngine(m_engines->createEngine())
{
    wireDeviceObservers();
    info(u"AudioInputBusService initialised — primary engine ready, not started until first subscription"_s);
}

AudioInputBusService::~AudioInputBusService()
{
    // Comes first so that no handle dropped from now on can queue work on a bus that is being
    // destroyed. Unlike shutdown(), the destructor emits no invalidation.
    m_lifeline->detach();
    for (PendingTimer *timer : {&m_routeDebounce, &m_pendingRebuildRetry})
        cancelTimer(*timer);
    m_sleep.cancelSettle();
    m_liveness.stop();
    m_configChanges.cancelPending();
    for (const auto &connection : std::as_const(m_observers))
        disconnect(connection);
    m_configChanges.stopWatching();
    if (m_primaryEngine) {
        // A tap callback may still be running on the engine's thread: take the tap off first.
        m_primaryEngine->inputNode().removeTap(0);
        m_primaryEngine->stop();
    }
}

// The setting is read anew on each call. subscribe() does not consult this answer, so a consumer
// has to ask before it subscribes.
bool AudioInputBusService::isEnabled() const
{
    return m_settings.get(InputBusSettings::singleBus) && !isSessionDisabled();
}

bool AudioInputBusService::isSessionDisabled() const
{
    return m_neighbours.fallbacks.isSessionDisabled();
}

void AudioInputBusService::recordBusFallback(const QString &reason)
{
    m_neighbours.fallbacks.recordBusFallback(reason);
}

// Counts subscriptions, not installed taps: a lane left without a tap by a deferred rebuild still
// counts.
bool AudioInputBusService::hasPrimaryLaneSubscribers() const
{
    const auto &lanes = TapIDs::primaryLanes();
    return std::any_of(lanes.begin(), lanes.end(), [this](TapID tap) { return subscriberCount(tap) > 0; });
}

std::optional<AudioFormat> AudioInputBusService::currentBusFormat() const
{
    if (!m_currentRouteContext)
        return std::nullopt;
    return m_currentRouteContext->format;
}

// The handler is stored only after engine and tap are in place, so a failed call leaves no
// subscription behind.
BusResult<std::unique_ptr<TapSubscription>> AudioInputBusService::subscribe(TapID tap, TapHandler handler)
{
    const QString lane = TapIDs::description(tap);
    if (m_sleep.isPaused())
        return BusError::busPausedForSleep();
    if (m_isRebuilding) {
        m_log.log(EventKind::gateDrop, u"AudioInputBusService subscribe refused — primary engine rebuild in flight"_s,
                  QString(), {{u"step"_s, u"bus_subscribe_refused_for_rebuild"_s}, {u"tap"_s, lane}});
        // The same refusal as during sleep: the hotkey recorder falls back without counting it.
        return BusError::busPausedForSleep();
    }
    if (TapIDs::engineLane(tap) == BusEngineLane::secondary) {
        // No consumer asks for the voice-processing engine, so no lease is ever granted.
        return BusErrors::wrapped(5, u"Secondary-lane tap "_s + lane
                                         + u" requires an active BusLease — call acquireVPIOLease first."_s);
    }

    // Remembers whether this call started the engine, because only then may a failed tap
    // installation stop it; otherwise it may be serving other lanes.
    bool startedHere = false;
    if (!m_primaryEngineEverStarted) {
        auto started = startPrimaryEngine();
        if (!started)
            return started.failure();
        m_primaryEngineEverStarted = true;
        startedHere = true;
    }
    // Further subscribers to the same lane share its tap and are merely added to the list.
    if (!m_installedTaps.contains(tap)) {
        auto installed = installTap(tap);
        if (!installed) {
            if (startedHere) {
                const auto raised = AudioEngineGuard::safeStop(&m_log, [this] { return toFault(m_primaryEngine->stop()); });
                if (raised)
                    m_log.log(EventKind::gateDrop,
                              u"bus primary stop raised "_s + raised->name
                                  + u" — swallowed (rewind path keeps engine flagged for restart)"_s,
                              QString(), {{u"step"_s, u"bus_primary_stop_exception"_s}, {u"exception"_s, raised->name}});
                // Cleared even if the stop raised. The next subscribe() then enters
                // startPrimaryEngine(), which accepts an engine that is still running and starts a
                // stopped one.
                m_primaryEngineEverStarted = false;
            }
            return installed.failure();
        }
    }

    const QUuid id = QUuid::createUuid();
    m_subscriptions[tap].append(Subscription{id, std::move(handler)});
    qCDebug(lcInputBus).noquote() << u"Subscribed to tap %1 — id=%2, total=%3"_s.arg(
        lane, id.toString(QUuid::WithoutBraces).left(8), QString::number(subscriberCount(tap)));

    // A weak reference lets the handle outlive the bus: cancelling it then does nothing. While the
    // bus lives, the handler stays registered until the queued job runs, so leaving from inside a
    // handler does not alter the list at that moment.
    std::weak_ptr<BusLifeline> lifeline = m_lifeline;
    return std::make_unique<TapSubscription>(id, tap, [lifeline](const QUuid &subscriptionID, TapID lane) {
        if (const auto alive = lifeline.lock())
            alive->post([subscriptionID, lane](AudioInputBusService &bus) { bus.unsubscribe(subscriptionID, lane); });
    });
}

void AudioInputBusService::unsubscribe(const QUuid &id, TapID tap)
{
    // The lane may be gone after a shutdown or failed rebuild. Checking first also keeps
    // operator[] from inserting an empty entry.
    if (!m_subscriptions.contains(tap))
        return;
    // This reference is used down to the last log line, so nothing called in between may remove
    // entries from m_subscriptions. An emptied list stays in the map and counts as zero
    // subscribers.
    QList<Subscription> &list = m_subscriptions[tap];
    const qsizetype before = list.size();
    list.removeIf([&](const Subscription &subscription) { return subscription.id == id; });
    const QString lane = TapIDs::description(tap);

    // Going from two subscribers to one changes nothing but the list; from one to none, the lane
    // is uninstalled. A lane that had no tap skips this block.
    if (list.isEmpty() && m_installedTaps.contains(tap)) {
        m_installedTaps.remove(tap);
        if (tap == TapID::classifier)
            m_classifierCutter.reset();
        // The physical tap serves all primary lanes: if the classifier lane empties while
        // ambient16k still has a subscriber, it has to stay.
        if (!hasPrimaryLaneSubscribers()) {
            if (m_primaryPhysicalTapInstalled) {
                m_primaryEngine->inputNode().removeTap(0);
                dropPhysicalTapState();
                info(u"Removed primary physical tap — no primary-lane subscribers remain"_s);
            }
            markPrimaryEngineIdle(u"no_primary_lane_subscribers"_s);
        }
        info(u"Uninstalled tap %1 — last subscriber removed"_s.arg(lane));
    }
    qCDebug(lcInputBus).noquote() << u"Unsubscribed from %1: %2 → %3"_s.arg(lane).arg(before).arg(list.size());
}

// Clears the bookkeeping only; the caller removes the tap from the engine or replaces the engine.
// The converter, window cutter and 16 kHz context belong to that tap's stream.
// m_currentRouteContext stays, since the engine can run on without a tap.
void AudioInputBusService::dropPhysicalTapState()
{
    m_primaryPhysicalTapInstalled = false;
    m_primaryPhysicalTapFormat.reset();
    m_ambient16kConverter.reset();
    m_classifierCutter.reset();
    m_currentRouteContext16k.reset();
}

// Leaves the engine running with a route context set, or returns the reason it could not. Setting
// m_primaryEngineEverStarted is left to subscribe().
BusResult<BusDone> AudioInputBusService::startPrimaryEngine()
{
    if (m_primaryEngine->isRunning()) {
        // A rebuild before the first subscription (a pin change, say) leaves a running engine
        // without a route; without one every buffer would be dropped.
        if (!m_currentRouteContext) {
            // A zero device ID means no known device and is passed on as an empty optional.
            const AudioDeviceID bound = m_primaryEngine->inputNode().currentDevice();
            m_currentRouteContext = m_binding.makeRouteContext(*m_primaryEngine,
                                                               bound ? std::optional(bound) : std::nullopt);
            setRouteEpoch(m_currentRouteContext->epoch);
        }
        return BusDone{};
    }
    // Asked only when an engine must really be started; one that already runs has returned above.
    // An unset callback is a refusal.
    if (!m_neighbours.canStartAudioEngine || !m_neighbours.canStartAudioEngine())
        return m_binding.micPermissionDeferredError(u"primary_start_preflight"_s);
    auto bound = m_binding.applySelectedInputDevice(m_primaryEngine->inputNode(), DeviceMode::primary);
    if (!bound)
        return bound.failure();
    // Opened before the start, as rebuildPrimaryEngine() also does before it swaps and starts an
    // engine.
    m_configChanges.openQuietWindow();
    if (auto error = startEngine(*m_primaryEngine, false))
        return *error;
    m_currentRouteContext = m_binding.makeRouteContext(*m_primaryEngine, bound.value());
    // Direct listeners to routeEpochChanged run here, inside subscribe(), before the lane's
    // handler has been recorded.
    setRouteEpoch(m_currentRouteContext->epoch);
    info(u"Primary engine started — inputUID=%1 bt=%2"_s.arg(m_currentRouteContext->inputUID)
             .arg(m_currentRouteContext->isInputBluetooth));
    return BusDone{};
}

// An empty result means the engine started. A failed status and a raised fault both come back as
// an AudioEngineError, so callers handle a single kind of failure. duringRebuild changes only the
// logged text.
std::optional<AudioEngineError> AudioInputBusService::startEngine(AudioEngine &engine, bool duringRebuild)
{
    AudioEngineGuard::safePrepare(&m_log, [&engine] { engine.prepare(); });
    return AudioEngineGuard::safeStart(
        &m_log,
        [&engine]() -> std::optional<AudioEngineError> {
            const AudioStatus status = engine.start();
            if (status.ok())
                return std::nullopt;
            return AudioEngineError{u"AudioEngine"_s, status.code, status.text};
        },
        [this, duringRebuild](const EngineFault &fault) {
            const QString during = duringRebuild ? u" during rebuild"_s : QString();
            m_log.log(EventKind::error,
                      u"AudioInputBusService primary engine.start raised "_s + fault.name + during
                          + u" — converting to start error"_s,
                      QString(),
                      {{u"step"_s, duringRebuild ? u"bus_primary_engine_rebuild_start_exception"_s
                                                 : u"bus_primary_engine_start_exception"_s},
                       {u"exception"_s, fault.name},
                       {u"reason"_s, fault.reason}});
        });
}

// Puts a stop status into the form safeStop() expects from its callable: empty for success, a
// fault otherwise.
std::optional<EngineFault> AudioInputBusService::toFault(const AudioStatus &status)
{
    if (status.ok())
        return std::nullopt;
    return EngineFault::fromStatus(status.code, status.text);
}

// The watch ends and the tap comes off while the old engine is still in place. The caller must
// start the new engine and, if wanted, watch it.
void AudioInputBusService::replacePrimaryEngine()
{
    m_configChanges.stopWatching();
    m_primaryEngine->inputNode().removeTap(0);
    // The new engine is created before the exchange, so m_primaryEngine is never null in between,
    // and the old one is handed to the teardown service instead of being destroyed here.
    std::unique_ptr<AudioEngine> old = std::exchange(m_primaryEngine, m_engines->createEngine());
    m_neighbours.teardown.deferred(std::move(old), false);
}

void AudioInputBusService::shutdown(bool forAppTermination)
{
    // Also stops a second entry from a slot that calls shutdown() during the events below.
    if (m_isShutdownInProgress)
        return;
    m_isShutdownInProgress = true;
    for (PendingTimer *timer : {&m_routeDebounce, &m_pendingRebuildRetry})
        cancelTimer(*timer);
    m_sleep.cancelSettle();
    m_liveness.stop();
    m_configChanges.cancelPending();
    for (const auto &connection : std::as_const(m_observers))
        disconnect(connection);
    m_observers.clear();

    // Sent while the formats and the route context still exist, since the events carry both. No
    // tapRestored follows.
    for (auto it = m_installedTaps.cbegin(); it != m_installedTaps.cend(); ++it) {
        if (TapIDs::engineLane(it.key()) == BusEngineLane::primary)
            Q_EMIT tapInvalidated(TapInvalidated{it.key(), BusInvalidationReason::shutdown(), it.value(),
                                                 m_currentRouteContext});
    }
    m_installedTaps.clear();
    // Handles still held by consumers now refer to nothing, and unsubscribe() ignores them.
    m_subscriptions.clear();

    // Installs a fresh, unstarted engine even here, so later calls can use m_primaryEngine without
    // a null check.
    replacePrimaryEngine();
    m_primaryEngineEverStarted = false;
    m_currentRouteContext.reset();
    dropPhysicalTapState();
    m_primaryTapBufferPool.reset();
    m_liveness.reset();
    m_sleep.reset();
    info(u"AudioInputBusService shutdown complete"_s);
    // At termination the flag stays set, which keeps rebuilds, retries and liveness checks refused
    // for good.
    if (!forAppTermination) {
        m_isShutdownInProgress = false;
        // After a sign-out the next session's bus must still follow routes, sleep and stalls.
        wireDeviceObservers();
    }
}

// Only writes the log: the engine keeps running and m_primaryEngineEverStarted stays true, so the
// next subscriber needs a tap but no engine start.
void AudioInputBusService::markPrimaryEngineIdle(const QString &reason)
{
    if (hasPrimaryLaneSubscribers() || !m_primaryEngineEverStarted)
        return;
    info(u"Primary engine kept warm — no primary-lane subscribers remain"_s);
    m_log.log(EventKind::perfStep, u"AudioInputBusService primary engine kept warm after last primary subscriber"_s,
              QString(), {{u"step"_s, u"bus_primary_engine_kept_warm_idle"_s}, {u"reason"_s, reason}});
}

// Emits only on a change: 7 after 7 is silent, 8 after 7 is announced. The value is stored first,
// so a slot calling routeEpoch() reads the new one.
void AudioInputBusService::setRouteEpoch(quint64 epoch)
{
    if (m_routeEpoch == epoch)
        return;
    m_routeEpoch = epoch;
    Q_EMIT routeEpochChanged(epoch);
}

void AudioInputBusService::info(const QString &line) const
{
    qCInfo(lcInputBus).noquote() << line;
}

qint64 AudioInputBusService::now() const
{
    return m_clock.monotonicMs();
}

// Harmless on a timer that has fired or was never set, as its id is then empty.
void AudioInputBusService::cancelTimer(PendingTimer &timer)
{
    if (timer.id)
        m_clock.cancel(*timer.id);
    timer.id.reset();
}

// The lambda keeps a reference to the timer, so pass a member of the bus, never a local.
void AudioInputBusService::schedule(PendingTimer &timer, qint64 delayMs, std::function<void()> callback)
{
    cancelTimer(timer);
    timer.id = m_clock.schedule(delayMs, this, [&timer, callback = std::move(callback)] {
        // Cleared before the callback, which may schedule the same timer again: a retry that fails
        // ends in failRebuild(), which sets m_pendingRebuildRetry anew. Clearing afterwards would
        // wipe the new id, and cancelTimer() could no longer reach that timer.
        timer.id.reset();
        callback();
    });
}
