// What the island store follows: the subscriptions and their handlers, the frontmost application,
// the always-on capture and the two level streams.
#include "DynamicIsland/IslandStore.h"

#include "AppState/AppState.h"
#include "DynamicIsland/IslandContinuousCapture.h"
#include "DynamicIsland/IslandText.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/AmbientListenerService.h"
#include "Voice/Capture/HotkeyCaptureService.h"
#include "Voice/DictationModeController.h"
#include "Voice/Routing/AlwaysListenModeResolver.h"

void IslandStore::subscribe()
{
    AppState &app = m_inputs.appState;
    m_deliveredPhase = app.dictationPhase();
    m_deliveredSuppressed = app.dictationPanelSuppressed();
    m_deliveredReadiness = app.dictationReadiness();
    m_deliveredAmbientListening = app.isAmbientListening();
    m_deliveredSignedIn = isSignedIn();
    m_deliveredPaused = m_inputs.modes.isPaused();
    m_deliveredHostID = m_inputs.focusedApp.hostApplicationID();
    m_deliveredHostName = m_inputs.focusedApp.hostDisplayName();
    m_deliveredWarming = m_inputs.continuous.isWarming();
    m_deliveredCapturing = m_inputs.continuous.isCapturing();
    m_deliveredGateSource = m_inputs.speechGateSource ? m_inputs.speechGateSource() : SpeechGateSource::off;
    m_deliveredStuck = m_inputs.isMicStuck && m_inputs.isMicStuck();

    // Every delivery reaches the store a turn later, as the published values it follows do.
    const auto queued = Qt::QueuedConnection;
    connect(&app, &AppState::dictationPhaseChanged, this, [this](const DictationPhase &phase) {
        if (phase == m_deliveredPhase)
            return;
        m_deliveredPhase = phase;
        handleDictationPhaseUpdate(phase);
    }, queued);
    connect(&app, &AppState::dictationPanelSuppressedChanged, this, &IslandStore::handleSuppressedUpdate, queued);
    connect(&app, &AppState::dictationReadinessChanged, this, &IslandStore::handleReadinessUpdate, queued);
    connect(&app, &AppState::isAmbientListeningChanged, this, &IslandStore::handleAmbientListeningUpdate, queued);
    connect(&m_inputs.listenModes, &AlwaysListenModeResolver::onboardingContextDidChange, this, [this] {
        recomputeModeOptions();
        recomputeState(false);
    }, queued);
    connect(&m_inputs.modes, &DictationModeController::effectiveModeChanged, this,
            &IslandStore::handleListeningModeUpdate, queued);
    connect(&m_inputs.modes, &DictationModeController::pausedChanged, this, &IslandStore::handlePausedUpdate, queued);
    connect(&m_inputs.focusedApp, &FocusedAppService::hostApplicationIDChanged, this,
            &IslandStore::handleFrontmostApplicationUpdate, queued);
    connect(&m_inputs.focusedApp, &FocusedAppService::hostDisplayNameChanged, this,
            &IslandStore::handleDisplayNameUpdate, queued);
    connect(&m_inputs.continuous, &IslandContinuousCapture::isWarmingChanged, this, &IslandStore::handleWarmingUpdate,
            queued);
    connect(&m_inputs.continuous, &IslandContinuousCapture::isCapturingChanged, this,
            &IslandStore::handleCapturingUpdate, queued);
    connect(&m_inputs.hotkeyCapture, &HotkeyCaptureService::audioLevelChanged, this,
            &IslandStore::hotkeyLevelDelivered, queued);
    connect(&m_inputs.hotkeyCapture, &HotkeyCaptureService::elapsedSecondsChanged, this,
            &IslandStore::hotkeyLevelDelivered, queued);
    connect(&m_inputs.ambient, &AmbientListenerService::audioLevelChanged, this, &IslandStore::ambientLevelDelivered,
            queued);
}

void IslandStore::handleDictationPhaseUpdate(const DictationPhase &phase)
{
    if (!phase.is(DictationPhase::Kind::listening)) {
        recomputeState(false);
        return;
    }
    // The delivery is late: what counts is the phase held now.
    const DictationPhase now = m_inputs.appState.dictationPhase();
    if (!now.is(DictationPhase::Kind::listening)) {
        if (m_state.is(IslandState::Kind::listening))
            recomputeState(false);
        return;
    }
    m_levels->updateListening(now.elapsed(), std::max(now.level(), m_audioLevel));
    if (m_inputs.appState.dictationPanelSuppressed() || m_state.is(IslandState::Kind::listening))
        return;
    recomputeState(false);
}

void IslandStore::handleSuppressedUpdate()
{
    const bool suppressed = m_inputs.appState.dictationPanelSuppressed();
    if (suppressed == m_deliveredSuppressed)
        return;
    m_deliveredSuppressed = suppressed;
    recomputeState(false);
}

void IslandStore::handleReadinessUpdate()
{
    const DictationReadiness readiness = m_inputs.appState.dictationReadiness();
    if (readiness == m_deliveredReadiness)
        return;
    m_deliveredReadiness = readiness;
    recomputeState(false);
}

void IslandStore::handleAmbientListeningUpdate()
{
    const bool listening = m_inputs.appState.isAmbientListening();
    if (listening == m_deliveredAmbientListening)
        return;
    m_deliveredAmbientListening = listening;
    updateAmbientOffTracking();
}

void IslandStore::signedInChanged()
{
    const bool signedIn = isSignedIn();
    if (signedIn == m_deliveredSignedIn)
        return;
    m_deliveredSignedIn = signedIn;
    if (!signedIn) {
        cancelTimer(m_ambientOffArmTimer);
        setHealthFlag(m_awaitingMicRecapture, false);
        setHealthFlag(m_ambientOffConfirmed, false);
    }
    updateAmbientOffTracking();
    // What the island may show depends on a signed-in user in both directions.
    recomputeState(false);
}

void IslandStore::handleListeningModeUpdate()
{
    recomputeModeOptions();
    if (!requiresAmbientCapture(m_inputs.modes.effectiveMode()))
        setHealthFlag(m_awaitingMicRecapture, false);
    updateClassifierDegradedTracking(m_inputs.speechGateSource(), false);
    recomputeState(false);
}

void IslandStore::handlePausedUpdate()
{
    const bool paused = m_inputs.modes.isPaused();
    if (paused == m_deliveredPaused)
        return;
    m_deliveredPaused = paused;
    updateClassifierDegradedTracking(m_inputs.speechGateSource(), false);
    recomputeState(false);
}

void IslandStore::inputDeviceChanged()
{
    updateClassifierDegradedTracking(m_inputs.speechGateSource(), false);
    recomputeState(false);
}

void IslandStore::speechGateSourceChanged()
{
    const SpeechGateSource source = m_inputs.speechGateSource();
    if (source == m_deliveredGateSource)
        return;
    m_deliveredGateSource = source;
    updateClassifierDegradedTracking(source, true);
}

void IslandStore::handleFrontmostApplicationUpdate()
{
    const std::optional<QString> bundleID = m_inputs.focusedApp.hostApplicationID();
    if (bundleID == m_deliveredHostID)
        return;
    m_deliveredHostID = bundleID;
    if (m_state.is(IslandState::Kind::answer) && m_pastedHostBundleID && bundleID && *bundleID != *m_pastedHostBundleID)
        onDismissResultRequested();
    m_lastBundleID = bundleID;
    m_lastAppDisplayName = m_inputs.focusedApp.hostDisplayName();
    if (bundleID && m_lastAppDisplayName && !m_lastAppDisplayName->isEmpty())
        m_appDisplayNameCache.insert(*bundleID, *m_lastAppDisplayName);
    recomputeModeOptions();
    recomputeState(false);
}

void IslandStore::handleDisplayNameUpdate()
{
    const std::optional<QString> name = m_inputs.focusedApp.hostDisplayName();
    if (name == m_deliveredHostName)
        return;
    m_deliveredHostName = name;
    m_lastAppDisplayName = name;
    // The name of a new application arrives before its id: it belongs to the id the tracker holds
    // now, not to the one the store still remembers, and a cached name is never replaced.
    if (m_lastBundleID && name && !name->isEmpty() && m_inputs.focusedApp.hostApplicationID() == m_lastBundleID)
        m_appDisplayNameCache.insert(*m_lastBundleID, *name);
}

void IslandStore::handleWarmingUpdate()
{
    const bool warming = m_inputs.continuous.isWarming();
    if (warming == m_deliveredWarming)
        return;
    m_deliveredWarming = warming;
    recomputeState(false);
}

void IslandStore::handleCapturingUpdate()
{
    const bool capturing = m_inputs.continuous.isCapturing();
    if (capturing == m_deliveredCapturing)
        return;
    m_deliveredCapturing = capturing;
    if (capturing) {
        setHealthFlag(m_awaitingMicRecapture, false);
        // The capture is reported once its speech is already under way.
        m_continuousCaptureStartedAt = m_clock.now().addMSecs(-1800);
        m_pipelineActive = false;
        m_pipelineLabel.clear();
        recomputeState(false);
        return;
    }
    m_continuousCaptureStartedAt.reset();
    const DictationModeController &modes = m_inputs.modes;
    if (m_state.is(IslandState::Kind::listening) && m_inputs.appState.dictationPhase().is(DictationPhase::Kind::idle)
        && modes.effectiveMode() == AlwaysListenMode::AlwaysOn && !modes.isPaused()
        && !modes.isBackgroundAmbientSafetySuspended())
        setPipelineUI(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Processing")), std::nullopt);
    recomputeState(false);
}

void IslandStore::applicationActiveChanged(bool active)
{
    if (m_isAppActive == active)
        return;
    m_isAppActive = active;
    Q_EMIT isAppActiveChanged();
}

void IslandStore::hotkeyLevelDelivered()
{
    if (m_hotkeyLevelTimer.pending())
        return;
    m_hotkeyLevelTimer = scheduleTimer(hotkeyLevelThrottleMs, [this] {
        m_hotkeyLevelTimer = {};
        if (m_inputs.appState.dictationPhase().is(DictationPhase::Kind::listening))
            m_levels->updateListening(m_inputs.hotkeyCapture.elapsedSeconds(), m_inputs.hotkeyCapture.audioLevel());
    });
}

void IslandStore::ambientLevelDelivered(float level)
{
    m_pendingAmbientLevel = level;
    if (m_ambientLevelTimer.pending())
        return;
    m_ambientLevelTimer = scheduleTimer(ambientLevelThrottleMs, [this] {
        m_ambientLevelTimer = {};
        handleAmbientLevel(m_pendingAmbientLevel);
    });
}

void IslandStore::handleAmbientLevel(float level)
{
    if (m_awaitingMicRecapture && m_inputs.micIsCurrentlyLive && m_inputs.micIsCurrentlyLive()) {
        setHealthFlag(m_awaitingMicRecapture, false);
        setHealthFlag(m_ambientOffConfirmed, false);
        cancelTimer(m_ambientOffArmTimer);
        recomputeState(false);
    }
    m_audioLevel = level;
    if (m_inputs.continuous.isCapturing()) {
        if (!updateActiveListeningLevel(level))
            recomputeState(false);
        return;
    }
    if (m_state.is(IslandState::Kind::alwaysOnArmed))
        m_levels->updateArmed(level);
}

bool IslandStore::updateActiveListeningLevel(float level)
{
    if (!m_state.is(IslandState::Kind::listening))
        return false;
    const DictationPhase phase = m_inputs.appState.dictationPhase();
    if (phase.is(DictationPhase::Kind::listening)) {
        m_levels->updateListening(phase.elapsed(), std::max(phase.level(), level));
        return true;
    }
    if (phase.is(DictationPhase::Kind::idle) && m_inputs.continuous.isCapturing()) {
        m_levels->updateListening(secondsSinceContinuousCaptureStarted(), level);
        return true;
    }
    return false;
}
