/*
 * Folds many inputs into one DictationReadiness and stores it in AppState. Each change ends in
 * recompute, which passes the result of derive to apply; apply holds back a fall from ready to
 * warming for a grace period, and commit does the actual write. Beside that path,
 * updateAmbientParkedTracking times how long the listener stays off and sets a flag that derive
 * reads. Source changes are followed only after bind, and both timers run on the Clock passed in.
 */
#include "App/State/DictationReadinessBinding.h"

#include "AppState/AppState.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

namespace
{
bool isAmbientWarmup(const DictationReadiness &readiness)
{
    return readiness.kind() == DictationReadiness::Kind::Warming
        && readiness.warmingReason() == WarmingReason::AmbientSoundAnalysisWarmup;
}
}

DictationReadinessBinding::DictationReadinessBinding(AppState &state, Sources sources, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_sources(std::move(sources))
    , m_clock(clock)
    , m_lastAmbientListening(state.isAmbientListening())
{
    // These two hold from the start, bound or not: callers may ask for a derivation at any time,
    // and the listener's stores are tracked from the first one.
    connect(&m_state, &AppState::dictationReadinessRecomputeRequested, this, &DictationReadinessBinding::recompute);
    connect(&m_state, &AppState::isAmbientListeningChanged, this, &DictationReadinessBinding::ambientListeningStored);
}

DictationReadinessBinding::~DictationReadinessBinding()
{
    cancelGraceTimer();
    if (m_parkedArmTimer)
        m_clock.cancel(*m_parkedArmTimer);
}

void DictationReadinessBinding::bind()
{
    // Without a completed first refresh, the derivation below would judge permissions that were
    // never read.
    if (!m_sources.permissions.hasCompletedInitialRefresh())
        m_sources.permissions.forceRefresh();
    // Connecting a second time would run every handler twice per change, so later calls skip to
    // the recompute.
    if (!m_bound) {
        m_bound = true;
        // Every source is taken on a later turn of the event loop, never inside the emitter's
        // own change, the way a published value reaches a subscriber on the main run loop.
        const auto queued = Qt::QueuedConnection;
        const auto rederive = [this] { recompute(); };
        // The mode is copied first because derive reads it from AppState, not from the controller.
        const auto modeMoved = [this] {
            synchronizeMode();
            recompute();
        };
        connect(&m_sources.health, &ServiceHealthCoordinator::snapshotsChanged, this, rederive, queued);
        connect(&m_sources.modes, &DictationModeController::effectiveModeChanged, this, modeMoved, queued);
        connect(&m_sources.modes, &DictationModeController::pausedChanged, this, modeMoved, queued);
        connect(&m_sources.permissions, &PermissionWatcherService::snapshotChanged, this, rederive, queued);
        connect(&m_state, &AppState::persistentStoreFailedChanged, this, rederive, queued);
        connect(&m_sources.verifier, &SpeakerVerifierService::enrolledChanged, this, rederive, queued);
        // Each source's current value arrives once right after subscribing; the liveness flag's
        // first delivery is what can arm the parked confirmation at launch.
        QMetaObject::invokeMethod(this, rederive, queued);
        QMetaObject::invokeMethod(this, modeMoved, queued);
        QMetaObject::invokeMethod(this, &DictationReadinessBinding::inputStuckDelivered, queued);
        // Set at once rather than left to the queued modeMoved, so the recompute below already
        // uses the right mode.
        m_state.setCurrentListenMode(m_sources.modes.permissionMode());
    }
    recompute();
}

// Tracking comes first, since a stuck input rules out parking and the derivation should see the
// flag already updated.
void DictationReadinessBinding::inputStuckDelivered()
{
    updateAmbientParkedTracking();
    recompute();
}

void DictationReadinessBinding::inputDevicesChanged()
{
    recompute();
}

void DictationReadinessBinding::synchronizeMode()
{
    const AlwaysListenMode mode = m_sources.modes.permissionMode();
    if (mode != m_state.currentListenMode())
        m_state.setCurrentListenMode(mode);
}

void DictationReadinessBinding::ambientListeningStored()
{
    const bool listening = m_state.isAmbientListening();
    // A repeated value is no transition. The constructor seeds the last value from the state, so
    // the first signal is compared with something real.
    if (listening == m_lastAmbientListening)
        return;
    m_lastAmbientListening = listening;
    updateAmbientParkedTracking();
}

// Only the first missing permission is reported, so the order of the list decides which block the
// user sees; the next one surfaces once that is granted.
std::optional<DictationReadiness> DictationReadinessBinding::permissionBlock() const
{
    const QList<Permission> missing = m_sources.permissions.runtimeMissingRequiredPermissions(m_state.currentListenMode());
    if (missing.isEmpty())
        return std::nullopt;
    const Permission first = missing.first();
    const bool denied = m_sources.permissions.runtimeStatus(first) == PermissionStatus::Denied;
    const FixAction settings = FixAction::openSystemSettings(first);
    switch (first) {
    case Permission::Microphone:
        switch (m_sources.permissions.microphonePermissionService().currentState()) {
        case MicrophonePermissionState::Denied:
            return DictationReadiness::unavailable(BlockReason::MicDenied, settings);
        case MicrophonePermissionState::NotDetermined:
            return DictationReadiness::unavailable(BlockReason::MicPermissionRequired, settings);
        case MicrophonePermissionState::Authorized:
        case MicrophonePermissionState::Unknown:
            // Granted on paper but not reachable: nothing in the settings would fix it.
            return DictationReadiness::unavailable(BlockReason::MicrophoneUnavailable);
        }
        break;
    case Permission::SpeechRecognition:
        return DictationReadiness::unavailable(
            denied ? BlockReason::SpeechRecognitionDenied : BlockReason::SpeechRecognitionPermissionRequired, settings);
    case Permission::Accessibility:
        return DictationReadiness::unavailable(
            denied ? BlockReason::AccessibilityDenied : BlockReason::AccessibilityPermissionRequired, settings);
    case Permission::InputMonitoring:
        return DictationReadiness::unavailable(
            denied ? BlockReason::InputMonitoringDenied : BlockReason::InputMonitoringPermissionRequired, settings);
    }
    return DictationReadiness::unavailable(BlockReason::MicrophoneUnavailable);
}

// The order is the priority: the first matching block wins and hides the later ones. With a failed
// store and a missing voiceprint, for example, only PersistentStoreFailed is reported.
DictationReadiness DictationReadinessBinding::derive() const
{
    if (m_state.persistentStoreFailed())
        return DictationReadiness::unavailable(BlockReason::PersistentStoreFailed);
    if (auto blocked = permissionBlock())
        return *blocked;
    if (m_sources.modes.isBackgroundAmbientSafetySuspended())
        return DictationReadiness::unavailable(BlockReason::AudioRouteSuspended,
                                               FixAction::toggleListenMode(rawValue(AlwaysListenMode::Keyboard)));
    const AlwaysListenMode mode = m_state.currentListenMode();
    if (mode == AlwaysListenMode::AlwaysOn && !m_sources.verifier.isEnrolled())
        return DictationReadiness::unavailable(BlockReason::VoiceprintMissing, FixAction::openVoiceEnrollment());
    DictationReadiness fromHealth = m_sources.health.readinessForMode(mode);
    const auto kind = fromHealth.kind();
    // Parking may replace only these milder states; any other kind from the health services is
    // kept, as it tells more than a stopped listener.
    const bool softer = kind == DictationReadiness::Kind::Warming || kind == DictationReadiness::Kind::Degraded
        || kind == DictationReadiness::Kind::Ready;
    // The expectation is checked again because a pause or mode change does not run the parked
    // tracking, so the confirmed flag alone may be out of date.
    if (m_ambientParkedConfirmed && expectsAmbientButNotListening() && softer)
        return DictationReadiness::unavailable(BlockReason::ListeningStopped, FixAction::restartListening());
    return fromHealth;
}

void DictationReadinessBinding::recompute()
{
    apply(derive());
}

// Anything but Warming is published at once and ends a running grace. Say the state is Ready and
// Warming arrives at 0 ms: nothing is written and a timer is set for 500 ms. If Ready is derived
// at 300 ms, the blip was never seen. If the timer still finds Warming, it is published, or held
// until 1000 ms when the extension applies.
void DictationReadinessBinding::apply(const DictationReadiness &next)
{
    const bool wasReady = m_state.dictationReadiness().kind() == DictationReadiness::Kind::Ready;
    if (next.kind() != DictationReadiness::Kind::Warming) {
        commit(next);
        return;
    }
    if (!m_inTransientGrace) {
        // Only a fall from ready is worth hiding; from any other state the warm-up is news and
        // shows directly.
        if (!wasReady) {
            commit(next);
            return;
        }
        m_inTransientGrace = true;
        m_graceExtended = false;
        startGraceTimer();
        return;
    }
    // Only the sound analysis warming up while the recognizer keeps hearing speech earns one
    // more period: that blip is the classifier's, not the listening's.
    if (m_graceExtended || !isAmbientWarmup(next) || !recognizerIsAlive()) {
        commit(next);
        return;
    }
    m_graceExtended = true;
    startGraceTimer();
}

void DictationReadinessBinding::commit(const DictationReadiness &next)
{
    // The grace ends even when the value is unchanged, so a return to ready also clears the
    // pending timer and the next blip starts with a full period.
    m_inTransientGrace = false;
    m_graceExtended = false;
    cancelGraceTimer();
    if (next == m_state.dictationReadiness())
        return;
    m_state.setDictationReadiness(next);
}

void DictationReadinessBinding::startGraceTimer()
{
    cancelGraceTimer();
    m_graceTimer = m_clock.schedule(transientGraceMs, this, [this] {
        // The timer has fired, so its id is dropped before recompute, which may start the next
        // one.
        m_graceTimer.reset();
        recompute();
    });
}

void DictationReadinessBinding::cancelGraceTimer()
{
    if (m_graceTimer)
        m_clock.cancel(*m_graceTimer);
    m_graceTimer.reset();
}

bool DictationReadinessBinding::recognizerIsAlive() const
{
    // Listening alone is not enough: at least one partial result must have been counted.
    return m_sources.wakeWord.state().kind == WakeWordDetectorService::State::Kind::listening
        && m_sources.wakeWord.partialCount() > 0;
}

bool DictationReadinessBinding::expectsAmbientButNotListening() const
{
    // An unset callback counts as not authorized, whereas an unset isInputStuck below counts as
    // not stuck.
    if (!m_sources.isAuthorized || !m_sources.isAuthorized())
        return false;
    if (m_sources.isInputStuck && m_sources.isInputStuck())
        return false;
    if (!requiresAmbientCapture(m_state.currentListenMode()))
        return false;
    if (m_sources.modes.isPaused() || m_sources.modes.isBackgroundAmbientSafetySuspended())
        return false;
    return !m_state.isAmbientListening();
}

void DictationReadinessBinding::updateAmbientParkedTracking()
{
    if (expectsAmbientButNotListening()) {
        // Already confirmed or already counting: starting over would push the confirmation back
        // with each further signal.
        if (m_ambientParkedConfirmed || m_parkedArmTimer)
            return;
        m_parkedArmTimer = m_clock.schedule(parkedConfirmationMs, this, [this] {
            m_parkedArmTimer.reset();
            // Conditions may have changed in the 12 seconds without cancelling the timer, so they
            // are tested again before confirming.
            if (!expectsAmbientButNotListening())
                return;
            m_ambientParkedConfirmed = true;
            recompute();
        });
        return;
    }
    // The listener is back or no longer expected: a pending count is dropped, and the next stop
    // waits the full 12 seconds again.
    if (m_parkedArmTimer) {
        m_clock.cancel(*m_parkedArmTimer);
        m_parkedArmTimer.reset();
    }
    // Recomputing only when the flag was set withdraws the stopped-listening state without
    // needless derivations.
    if (m_ambientParkedConfirmed) {
        m_ambientParkedConfirmed = false;
        recompute();
    }
}
