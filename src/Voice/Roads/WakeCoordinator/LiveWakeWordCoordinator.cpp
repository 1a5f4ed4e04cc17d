#include "Voice/Roads/WakeCoordinator/LiveWakeWordCoordinator.h"

#include "AppState/AppState.h"
#include "Core/SettingsStore.h"
#include "Health/ManagedService.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Roads/Routing/SpeechSafety.h"
#include "Voice/Listening/WakeWord/WakeWordGainStage.h"

using namespace Qt::StringLiterals;

namespace
{
using DetectorKind = WakeWordDetectorService::State::Kind;
}

LiveWakeWordCoordinator::LiveWakeWordCoordinator(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                                                 QObject *parent)
    : m_peers(std::move(peers))
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_triggerGate(triggerGatePeers(), settings, clock)
    , m_liveness(livenessPeers(), settings, clock)
    , m_noAudio(noAudioPeers(), clock)
{
    setParent(parent);
}

WakeWordTriggerGate::Peers LiveWakeWordCoordinator::triggerGatePeers()
{
    return {m_peers.detector,
            m_peers.ambient,
            m_peers.appState,
            m_peers.ai,
            m_peers.focused,
            m_peers.modes,
            m_peers.devices,
            m_peers.isAuthorized,
            m_peers.hasCurrentUser,
            m_peers.ownerVoice,
            m_peers.isBrandGarble,
            m_peers.startPipeline,
            [this] { return m_engagedAt; },
            [this](const QString &step, const QString &message, const WakeWordDetection &match, TriggerSource source,
                   EventKind kind,
                   const QVariantMap &extra) { logTrigger(step, message, match, source, kind, extra); }};
}

WakeWordNoAudioRecovery::Peers LiveWakeWordCoordinator::noAudioPeers()
{
    return {m_peers.detector,
            m_peers.ambient,
            m_peers.ambientHealth,
            m_peers.leases,
            [this] { return m_engaged && !m_pausedForDictation; },
            [this] { return m_lifecycleGeneration; },
            [this](const QString &reason) {
                m_engagedAt = m_clock.now();
                reconcileDetectorForCurrentRoute(reason, false);
            },
            [this](const QString &step, const QString &message, EventKind kind, const QVariantMap &extra) {
                logLifecycle(step, message, kind, extra);
            }};
}

WakeWordRecognizerLivenessWatchdog::Peers LiveWakeWordCoordinator::livenessPeers()
{
    return {m_peers.detector,
            m_peers.ambient,
            m_peers.outputMonitor,
            [this] { return m_engaged && !m_pausedForDictation; },
            [this] { return recoveryIsOwned(); },
            [this] {
                const WakeWordDetectorService &detector = m_peers.detector;
                return m_engaged && m_peers.isAuthorized() && missingPermissions(false).isEmpty()
                    && speechFeaturesAvailable() && detector.hasReadyWakeLane()
                    && detector.hasActiveTextRecognizerLane() && ambientOperational()
                    && m_peers.leases.expectsAmbientAudio();
            },
            [this](const QString &reason, const QDateTime &now) {
                m_peers.detector.stop();
                m_engagedAt = now;
                reconcileDetectorForCurrentRoute(reason, false);
            },
            [this](const QString &step, const QString &message, EventKind kind, const QVariantMap &extra) {
                logLifecycle(step, message, kind, extra);
            }};
}

LiveWakeWordCoordinator::~LiveWakeWordCoordinator()
{
    unsubscribe();
    if (m_heartbeat)
        m_clock.cancel(*m_heartbeat);
    m_liveness.stop();
    m_noAudio.cancelDeferral();
    m_triggerGate.cancelRelevance();
}

QString LiveWakeWordCoordinator::label(TriggerSource source)
{
    return ::label(source);
}

QString LiveWakeWordCoordinator::reasonCode(RecognizerRecoverySource source)
{
    return WakeWordRecognizerLivenessWatchdog::reasonCode(source);
}

// --- Engagement.

void LiveWakeWordCoordinator::enable()
{
    if (m_engaged) {
        logLifecycle(u"wake_word_coordinator_enable_noop"_s, u"Wake-word coordinator enable noop — already engaged"_s,
                     EventKind::wakeWord);
        return;
    }
    if (!m_peers.isAuthorized()) {
        logLifecycle(u"wake_word_enable_deferred_unauthorized"_s,
                     u"Wake-word coordinator enable deferred — no authorized session"_s, EventKind::gateDrop);
        return;
    }
    const QList<Permission> missing = missingPermissions(true);
    if (!missing.isEmpty()) {
        QStringList names;
        for (const Permission permission : missing)
            names.append(rawValue(permission));
        m_eventLog.log(EventKind::perfStep, u"WakeWordCoordinator.enable deferred — required permission missing"_s,
                       QString(),
                       {{u"step"_s, u"wake_word_enable_deferred_missing_permission"_s},
                        {u"missing"_s, names.join(u',')}});
        return;
    }
    ++m_lifecycleGeneration;
    m_noAudio.reset();
    logLifecycle(u"wake_word_coordinator_enable_begin"_s, u"Wake-word coordinator enable begin"_s, EventKind::wakeWord);
    subscribe();
    m_peers.leases.acquire(AmbientLease::backgroundWakeWord, u"wake-word coordinator enabled"_s, QString());
    m_engaged = true;
    m_engagedAt = m_clock.now();
    Q_EMIT engagedChanged();
    reconcileDetectorForCurrentRoute(u"wake-word coordinator enabled"_s, true);
    startHeartbeat();
    m_liveness.start();
    logLifecycle(u"wake_word_coordinator_enable_end"_s, u"Wake-word coordinator enable end"_s, EventKind::wakeWord);
}

void LiveWakeWordCoordinator::disable()
{
    if (!m_engaged) {
        logLifecycle(u"wake_word_coordinator_disable_noop"_s, u"Wake-word coordinator disable noop — already idle"_s,
                     EventKind::wakeWord);
        return;
    }
    logLifecycle(u"wake_word_coordinator_disable_begin"_s, u"Wake-word coordinator disable begin"_s,
                 EventKind::wakeWord);
    unsubscribe();
    m_triggerGate.cancelRelevance();
    m_liveness.stop();
    const quint64 generation = ++m_lifecycleGeneration;
    m_noAudio.reset();
    // The stop waits for a later turn so that an enable() right after keeps the detector running.
    QPointer<LiveWakeWordCoordinator> self(this);
    m_clock.schedule(0, this, [self, generation] {
        if (self && self->m_lifecycleGeneration == generation && !self->m_engaged)
            self->m_peers.detector.stop();
    });
    m_peers.leases.release(AmbientLease::backgroundWakeWord, u"wake-word coordinator disabled"_s, QString());
    m_pausedForDictation = false;
    m_engaged = false;
    m_engagedAt.reset();
    if (m_heartbeat) {
        m_clock.cancel(*m_heartbeat);
        m_heartbeat.reset();
    }
    Q_EMIT engagedChanged();
    logLifecycle(u"wake_word_coordinator_disable_end"_s, u"Wake-word coordinator disable end"_s, EventKind::wakeWord);
}

void LiveWakeWordCoordinator::subscribe()
{
    unsubscribe();
    WakeWordDetectorService &detector = m_peers.detector;
    m_previousAmbientState = m_peers.ambient.state();
    m_lastPhaseWasListening = false;
    m_subscriptions = {
        connect(&detector, &WakeWordDetectorService::didTrigger, this,
                [this](const WakeWordDetection &match) { m_triggerGate.handle(match, triggerSourceOf(match.origin)); }),
        connect(&detector, &WakeWordDetectorService::stateChanged, this, [this] { detectorStateDelivered(); }),
        connect(&m_peers.ambient, &AmbientListenerService::stateChanged, this,
                [this](const AmbientListenerState &state) { ambientStateDelivered(state); }),
        connect(&m_peers.ambient, &AmbientListenerService::activity, this,
                [this](AmbientListenerService::Activity activity) { activityDelivered(activity); }),
        connect(&m_peers.appState, &AppState::dictationPhaseChanged, this,
                [this](const DictationPhase &phase) { phaseDelivered(phase); }),
        connect(&m_peers.devices, &AudioInputDeviceService::routeChanged, this,
                [this] { reconcileDetectorForCurrentRoute(u"audio input route changed"_s, false); }),
    };
}

void LiveWakeWordCoordinator::unsubscribe()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_subscriptions))
        disconnect(connection);
    m_subscriptions.clear();
}

// --- Status and repair.

QList<Permission> LiveWakeWordCoordinator::missingPermissions(bool refresh) const
{
    if (refresh)
        m_peers.permissions.forceRefresh();
    return m_peers.permissions.runtimeMissingAudioPermissions(AlwaysListenMode::WakeWord);
}

bool LiveWakeWordCoordinator::ambientOperational() const
{
    const auto kind = m_peers.ambientHealth.currentHealth().kind();
    return kind == ServiceHealth::Kind::Running || kind == ServiceHealth::Kind::Degraded;
}

bool LiveWakeWordCoordinator::detectorListeningWithReadyLane() const
{
    return m_peers.detector.state().kind == DetectorKind::listening && m_peers.detector.hasReadyWakeLane();
}

bool LiveWakeWordCoordinator::wakeLeaseHeld() const
{
    return m_peers.leases.activeLeases().contains(AmbientLease::backgroundWakeWord);
}

bool LiveWakeWordCoordinator::speechFeaturesAvailable() const
{
    return !SpeechSafety::shouldSuspendBackgroundAmbientCapture(m_settings, m_peers.devices.queries())
        && !SpeechSafety::shouldSuspendCoreSpeech(m_settings);
}

bool LiveWakeWordCoordinator::recoveryIsOwned() const
{
    return m_noAudio.inFlight() || m_peers.detector.hasPendingLaneRecovery() || m_peers.ambient.isStartInFlight();
}

WakeWordRuntimeStatus LiveWakeWordCoordinator::runtimeStatusForCurrentRoute() const
{
    const bool owned = m_noAudio.inFlight() || m_peers.detector.hasPendingLaneRecovery();
    return WakeWordRuntimeHealthPolicy::status(m_engaged, m_pausedForDictation, owned, detectorListeningWithReadyLane(),
                                               ambientOperational(), wakeLeaseHeld(),
                                               m_peers.leases.expectsAmbientAudio(), m_liveness.recoveryExhausted());
}

void LiveWakeWordCoordinator::ensureListeningForCurrentRoute(const QString &reason)
{
    if (!m_engaged || m_pausedForDictation)
        return;
    if (!m_peers.isAuthorized()) {
        logLifecycle(u"wake_word_repair_disengage_unauthorized"_s,
                     u"Wake-word repair disengaged an unauthorized coordinator"_s, EventKind::gateDrop,
                     {{u"reason"_s, reason}});
        disable();
        return;
    }
    m_noAudio.dropOwnership();
    m_noAudio.cancelDeferral();
    const bool wasExhausted = m_liveness.takeExhaustedRecovery();
    const auto health = m_peers.ambientHealth.currentHealth().kind();
    const bool ambientFailed = health == ServiceHealth::Kind::Failed || health == ServiceHealth::Kind::Fatal;
    const auto state = m_peers.detector.state().kind;
    if (WakeWordExplicitRepairPolicy::shouldRestartDetector(state == DetectorKind::listening,
                                                            state == DetectorKind::error
                                                                || state == DetectorKind::blocked,
                                                            ambientFailed, wasExhausted))
        m_peers.detector.stop();
    if (ambientFailed)
        m_peers.ambient.requestRouteRefresh(u"wake-word route self-heal: "_s + reason, false);
    if (wakeLeaseHeld())
        m_peers.leases.reconcile(u"wake-word route self-heal: "_s + reason, QString());
    else
        m_peers.leases.acquire(AmbientLease::backgroundWakeWord,
                               u"wake-word route self-heal restored missing lease: "_s + reason, QString());
    reconcileDetectorForCurrentRoute(reason, false);
    m_liveness.start();
}

// --- Per-route reconcile.

void LiveWakeWordCoordinator::stopUnlessIdle()
{
    if (m_peers.detector.state().kind != DetectorKind::idle)
        m_peers.detector.stop();
}

void LiveWakeWordCoordinator::reconcileDetectorForCurrentRoute(const QString &reason, bool forceRestartFromError)
{
    if (!m_engaged || m_pausedForDictation)
        return;
    const QList<Permission> missing = missingPermissions(true);
    if (!missing.isEmpty()) {
        stopUnlessIdle();
        QStringList names;
        for (const Permission permission : missing)
            names.append(rawValue(permission));
        logLifecycle(u"wake_word_detector_route_deferred_missing_permission"_s,
                     u"Wake-word detector route deferred — required permission missing"_s, EventKind::wakeWord,
                     {{u"reason"_s, reason}, {u"missing"_s, names.join(u',')}});
        return;
    }
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const bool backgroundSuspended = SpeechSafety::shouldSuspendBackgroundAmbientCapture(m_settings, queries);
    const bool expects = m_peers.leases.expectsAmbientAudio();
    if (backgroundSuspended || !expects) {
        stopUnlessIdle();
        QVariantMap extra = routePayload(reason);
        extra.insert(u"background_ambient_suspended"_s, backgroundSuspended);
        extra.insert(u"expects_ambient_audio"_s, expects);
        extra.insert(u"safe_ambient_input_available"_s,
                     queries.explicitNonBluetoothBackgroundAmbientInputDeviceID().has_value());
        logLifecycle(u"wake_word_detector_route_suspended_background_ambient"_s,
                     u"Wake-word detector suspended because background ambient audio is unavailable on this route"_s,
                     EventKind::wakeWord, extra);
        return;
    }
    if (SpeechSafety::shouldSuspendCoreSpeech(m_settings)) {
        stopUnlessIdle();
        logLifecycle(u"wake_word_route_suspended_no_lane"_s,
                     u"Wake-word route suspended because no qualified production lane is available"_s,
                     EventKind::wakeWord,
                     {{u"reason"_s, reason},
                      {u"core_speech_enabled"_s, !m_settings.get(AudioSafetySettings::forceSuspendCoreSpeech)},
                      {u"core_speech_suspended"_s, true},
                      {u"qualified_acoustic_only_lane"_s, false},
                      {u"route_uses_bluetooth"_s, queries.effectiveCurrentRouteUsesBluetooth()}});
        return;
    }
    WakeWordDetectorService &detector = m_peers.detector;
    switch (WakeWordDetectorReconcilePolicy::action(m_noAudio.inFlight(), detector.state().kind == DetectorKind::error,
                                                    detector.hasPendingLaneRecovery(), detectorListeningWithReadyLane(),
                                                    forceRestartFromError)) {
    case WakeWordDetectorReconcileAction::skipCoordinatorRecovery:
        logLifecycle(u"wake_word_detector_route_skip_coordinator_recovery"_s,
                     u"Wake-word route reconcile deferred to coordinator-owned recovery"_s, EventKind::wakeWord,
                     {{u"reason"_s, reason}});
        return;
    case WakeWordDetectorReconcileAction::skipDetectorRecovery:
        logLifecycle(u"wake_word_detector_route_skip_detector_recovery"_s,
                     u"Wake-word route reconcile deferred to detector-owned fallback"_s, EventKind::wakeWord,
                     {{u"reason"_s, reason}});
        return;
    case WakeWordDetectorReconcileAction::keep:
        return;
    case WakeWordDetectorReconcileAction::restart:
        detector.stop();
        detector.start();
        break;
    case WakeWordDetectorReconcileAction::start:
        detector.start();
        break;
    }
    logLifecycle(u"wake_word_detector_route_started"_s, u"Wake-word detector started for current ambient route"_s,
                 EventKind::wakeWord, routePayload(reason));
}

// --- Subscriptions.

void LiveWakeWordCoordinator::detectorStateDelivered()
{
    // Each change is judged on the state it left behind: an error already replaced is stale.
    const WakeWordDetectorService::State state = m_peers.detector.state();
    if (state.kind != DetectorKind::error)
        return;
    if (m_noAudio.isNoAudioError(state.detail)) {
        m_noAudio.recover(state.detail);
        return;
    }
    logLifecycle(u"wake_word_detector_error_owned_by_detector_watchdog"_s,
                 u"Wake-word detector error retained for detector-owned fallback recovery"_s, EventKind::wakeWord,
                 {{u"error"_s, state.detail}});
}

void LiveWakeWordCoordinator::ambientStateDelivered(const AmbientListenerState &state)
{
    const AmbientListenerState previous = m_previousAmbientState;
    m_previousAmbientState = state;
    if (previous.kind() == AmbientListenerState::Kind::listening
        || state.kind() != AmbientListenerState::Kind::listening || !m_engaged)
        return;
    const QDateTime now = m_clock.now();
    m_engagedAt = now;
    m_liveness.rebaselineAfterAmbientRecovery(now);
    logLifecycle(u"wake_word_coordinator_engaged_at_reset_on_ambient_recovery"_s,
                 u"Wake-word coordinator reset engagedAt warm-up baseline on ambient recovery"_s, EventKind::wakeWord);
    if (!m_noAudio.takeRevivalAfterAmbientRecovery())
        return;
    reconcileDetectorForCurrentRoute(u"ambient recovered after deferred no-buffer recovery"_s, true);
}

void LiveWakeWordCoordinator::activityDelivered(AmbientListenerService::Activity activity)
{
    const bool voiced = activity == AmbientListenerService::Activity::voiced;
    // The wake lanes' gain stage tracks the peak of speech only.
    WakeWordGainStage::setVoicedActive(voiced);
    m_liveness.noteActivity(voiced, m_clock.now());
}

void LiveWakeWordCoordinator::phaseDelivered(const DictationPhase &phase)
{
    const bool listening = phase.is(DictationPhase::Kind::listening);
    if (listening && !m_lastPhaseWasListening) {
        m_lastPhaseWasListening = true;
        pauseForDictation();
    } else if (!listening && m_lastPhaseWasListening) {
        m_lastPhaseWasListening = false;
        resumeAfterDictation();
    }
}

void LiveWakeWordCoordinator::pauseForDictation()
{
    if (!m_engaged || m_pausedForDictation)
        return;
    m_noAudio.dropOwnership();
    logLifecycle(u"wake_word_coordinator_pause_for_dictation"_s,
                 u"Wake-word coordinator pauses detector for active dictation"_s, EventKind::wakeWord);
    m_peers.detector.stop();
    m_liveness.stop();
    m_pausedForDictation = true;
}

void LiveWakeWordCoordinator::resumeAfterDictation()
{
    if (!m_engaged || !m_pausedForDictation)
        return;
    logLifecycle(u"wake_word_coordinator_resume_after_dictation"_s,
                 u"Wake-word coordinator resumes detector after dictation"_s, EventKind::wakeWord);
    m_pausedForDictation = false;
    m_engagedAt = m_clock.now();
    reconcileDetectorForCurrentRoute(u"dictation ended"_s, false);
    m_liveness.start();
}
