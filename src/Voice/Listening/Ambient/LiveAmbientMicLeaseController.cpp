#include "Voice/Listening/Ambient/LiveAmbientMicLeaseController.h"

#include "Core/EventLog.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Input/Secondary/DualStreamSecondaryService.h"

using namespace Qt::StringLiterals;

LiveAmbientMicLeaseController::LiveAmbientMicLeaseController(Neighbours neighbours, Clock &clock, EventLog &log,
                                                             QObject *parent)
    : QObject(parent)
    , m_peers(std::move(neighbours))
    , m_clock(clock)
    , m_log(log)
{
    // Both reconcile on a later turn, once the device service has finished announcing the change.
    connect(&m_peers.devices, &AudioInputDeviceService::didChange, this, [this] {
        reconcile(u"audio_route_changed"_s, std::nullopt, u"AudioInputDeviceService.didChange"_s, QString());
    }, Qt::QueuedConnection);
    connect(&m_peers.devices, &AudioInputDeviceService::outputRouteChanged, this, [this] { onOutputRouteChanged(); },
            Qt::QueuedConnection);
}

LiveAmbientMicLeaseController::~LiveAmbientMicLeaseController()
{
    cancelDelayedKeyboardReleaseReconcile();
    if (m_outputRouteDebounce)
        m_clock.cancel(*m_outputRouteDebounce);
}

void LiveAmbientMicLeaseController::followBackgroundSafety(DictationModeController &modes)
{
    m_modes = &modes;
    connect(&modes, &DictationModeController::backgroundAmbientSafetySuspendedChanged, this,
            [this] { reconcile(u"background ambient safety suspension changed"_s, QString()); });
}

QList<AmbientLease> LiveAmbientMicLeaseController::activeLeases() const
{
    return QList<AmbientLease>(m_leases.begin(), m_leases.end());
}

bool LiveAmbientMicLeaseController::currentShouldListen() const
{
    if (!m_peers.isAuthorized() || m_leases.empty() || m_exclusiveSuspensionCount > 0)
        return false;
    return !(m_modes && m_modes->isBackgroundAmbientSafetySuspended());
}

quint64 LiveAmbientMicLeaseController::advanceTransition()
{
    return ++m_transitionGeneration;
}

void LiveAmbientMicLeaseController::markTransition()
{
    m_lastTransitionAt = m_clock.now();
    Q_EMIT lastTransitionAtChanged();
}

void LiveAmbientMicLeaseController::setLeases(std::set<AmbientLease> leases)
{
    if (leases == m_leases)
        return;
    m_leases = std::move(leases);
    Q_EMIT activeLeasesChanged();
}

void LiveAmbientMicLeaseController::acquire(AmbientLease lease, const QString &reason, const QString &host)
{
    if (m_leases.contains(lease)) {
        reconcile(u"acquire_noop"_s, lease, reason, host);
        return;
    }
    std::set<AmbientLease> leases = m_leases;
    leases.insert(lease);
    setLeases(std::move(leases));
    advanceTransition();
    cancelDelayedKeyboardReleaseReconcile();
    markTransition();
    reconcile(u"acquire"_s, lease, reason, host);
}

void LiveAmbientMicLeaseController::release(AmbientLease lease, const QString &reason, const QString &host)
{
    if (!m_leases.contains(lease)) {
        // A repeated release leaves the pending delayed stop to do the stopping.
        if (m_delayedKeyboardReleaseTimer
            && m_peers.ambient.state().kind() == AmbientListenerState::Kind::listening && !currentShouldListen()) {
            log(u"release_noop_deferred_stop"_s, lease, reason, host, false);
            return;
        }
        reconcile(u"release_noop"_s, lease, reason, host);
        return;
    }
    std::set<AmbientLease> leases = m_leases;
    leases.erase(lease);
    setLeases(std::move(leases));
    const quint64 generation = advanceTransition();
    markTransition();
    if (lease == AmbientLease::foregroundKeyboard
        && m_peers.ambient.state().kind() == AmbientListenerState::Kind::listening) {
        if (currentShouldListen())
            cancelDelayedKeyboardReleaseReconcile();
        else
            scheduleDelayedKeyboardReleaseReconcile(generation, reason, host);
        return;
    }
    cancelDelayedKeyboardReleaseReconcile();
    reconcile(u"release"_s, lease, reason, host);
}

void LiveAmbientMicLeaseController::releaseBackgroundLeases(const QString &reason, const QString &host)
{
    std::set<AmbientLease> leases = m_leases;
    const bool held = leases.erase(AmbientLease::backgroundAlwaysOn) + leases.erase(AmbientLease::backgroundWakeWord) > 0;
    if (!held) {
        reconcile(u"release_background_noop"_s, std::nullopt, reason, host);
        return;
    }
    setLeases(std::move(leases));
    advanceTransition();
    cancelDelayedKeyboardReleaseReconcile();
    markTransition();
    reconcile(u"release_background"_s, std::nullopt, reason, host);
}

void LiveAmbientMicLeaseController::reconcile(const QString &reason, const QString &host)
{
    advanceTransition();
    cancelDelayedKeyboardReleaseReconcile();
    reconcile(u"reconcile"_s, std::nullopt, reason, host);
}

void LiveAmbientMicLeaseController::suspendUnderlyingAmbientForExclusiveRecorder(const QString &reason,
                                                                                  const QString &host)
{
    advanceTransition();
    cancelDelayedKeyboardReleaseReconcile();
    ++m_exclusiveSuspensionCount;
    DualStreamSecondaryService &secondary = m_peers.secondary();
    if (secondary.isRunning() || secondary.isCapturing())
        secondary.stop(reason + u"; exclusive recorder suspending shared mic"_s);
    m_peers.ambient.stop();
    log(u"suspend_underlying"_s, std::nullopt, reason, host, !m_leases.empty());
}

void LiveAmbientMicLeaseController::resumeUnderlyingAmbientAfterExclusiveRecorder(const QString &reason,
                                                                                   const QString &host)
{
    advanceTransition();
    cancelDelayedKeyboardReleaseReconcile();
    m_exclusiveSuspensionCount = std::max(0, m_exclusiveSuspensionCount - 1);
    reconcile(u"resume_underlying"_s, std::nullopt, reason, host);
}

void LiveAmbientMicLeaseController::reconcile(const QString &action, std::optional<AmbientLease> lease,
                                              const QString &reason, const QString &host)
{
    const bool shouldListen = currentShouldListen();
    AmbientListenerService &ambient = m_peers.ambient;
    switch (ambient.state().kind()) {
    case AmbientListenerState::Kind::idle:
        if (shouldListen)
            ambient.start(0, false);
        else if (ambient.isStartInFlight())
            ambient.stop();
        break;
    case AmbientListenerState::Kind::error:
        if (shouldListen)
            ambient.start(0, false);
        else
            ambient.stop();
        break;
    case AmbientListenerState::Kind::listening:
        if (!shouldListen) {
            ambient.stop();
        } else if (ambient.activeCaptureSourceMatchesPolicy()) {
            ambient.requestSourceCaptureRebind(u"lease_reconcile_"_s + action);
        } else {
            // Back on the source that the route now calls for.
            ambient.stop();
            ambient.start(0, false);
        }
        break;
    }
    log(action, lease, reason, host, shouldListen);
}

void LiveAmbientMicLeaseController::scheduleDelayedKeyboardReleaseReconcile(quint64 generation, const QString &reason,
                                                                            const QString &host)
{
    cancelDelayedKeyboardReleaseReconcile();
    m_delayedKeyboardReleaseGeneration = generation;
    m_delayedKeyboardReleaseTimer = m_clock.schedule(keyboardReleaseDelayMs, this, [this, generation, reason, host] {
        // A transition since, or a newer deferred stop, decides instead.
        if (m_transitionGeneration != generation || m_delayedKeyboardReleaseGeneration != generation)
            return;
        m_delayedKeyboardReleaseTimer.reset();
        m_delayedKeyboardReleaseGeneration.reset();
        reconcile(u"release_deferred"_s, AmbientLease::foregroundKeyboard,
                  reason + u"; deferred past keyboard release animation"_s, host);
    });
}

void LiveAmbientMicLeaseController::cancelDelayedKeyboardReleaseReconcile()
{
    if (m_delayedKeyboardReleaseTimer)
        m_clock.cancel(*m_delayedKeyboardReleaseTimer);
    m_delayedKeyboardReleaseTimer.reset();
    m_delayedKeyboardReleaseGeneration.reset();
}

void LiveAmbientMicLeaseController::onOutputRouteChanged()
{
    // A burst of output changes reconciles once, after it has been quiet for 250 ms.
    if (m_outputRouteDebounce)
        m_clock.cancel(*m_outputRouteDebounce);
    m_outputRouteDebounce = m_clock.schedule(outputRouteDebounceMs, this, [this] {
        m_outputRouteDebounce.reset();
        reconcile(u"audio_output_route_changed"_s, std::nullopt,
                  u"AudioInputDeviceService.outputRouteChanged (debounced)"_s, QString());
    });
}

void LiveAmbientMicLeaseController::log(const QString &action, std::optional<AmbientLease> lease,
                                        const QString &reason, const QString &host, std::optional<bool> shouldListen)
{
    const AmbientListenerService &ambient = m_peers.ambient;
    const AmbientListenerState state = ambient.state();
    const QString stateLabel =
        state.kind() == AmbientListenerState::Kind::error ? u"error: "_s + state.message() : state.label();
    QVariantMap payload{
        {u"step"_s, u"ambient_mic_lease"_s},
        {u"action"_s, action},
        {u"active_leases"_s, leaseLabels()},
        {u"active_lease_count"_s, qint64(m_leases.size())},
        {u"ambient_state"_s, stateLabel},
        {u"ambient_start_in_flight"_s, ambient.isStartInFlight()},
        {u"exclusive_suspension_count"_s, m_exclusiveSuspensionCount},
        {u"global_mode"_s, rawValue(m_peers.globalMode())},
        {u"reason"_s, reason},
    };
    const AmbientListenerService::StartDebugSnapshot start = ambient.startDebugSnapshot();
    if (start.isInFlight) {
        payload.insert(u"ambient_start_id"_s, start.startID);
        payload.insert(u"ambient_start_stage"_s, start.stage);
        payload.insert(u"ambient_start_age_ms"_s, start.ageMs);
    }
    if (lease)
        payload.insert(u"lease"_s, rawValue(*lease));
    if (shouldListen)
        payload.insert(u"should_listen"_s, *shouldListen);
    m_log.log(EventKind::perfStep,
              u"Ambient mic lease %1: %2"_s.arg(action, lease ? rawValue(*lease) : u"all"_s), host, payload);
}
