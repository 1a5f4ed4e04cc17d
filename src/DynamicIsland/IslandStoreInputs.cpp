// What the island store does with each change of what it follows: the dictation phase, sign-in,
// the listening mode, the frontmost application and the always-on capture.
#include "DynamicIsland/IslandStore.h"

#include "AppState/AppState.h"
#include "DynamicIsland/IslandContinuousCapture.h"
#include "DynamicIsland/IslandText.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/DictationModeController.h"

IslandInputDeliveries::Reactions IslandStore::deliveryReactions()
{
    const auto recompute = [this] { recomputeState(false); };
    return {
        .phase = [this](const DictationPhase &phase) { handleDictationPhaseUpdate(phase); },
        .suppressed = recompute,
        .readiness = recompute,
        .ambientListening = [this] { m_mic.update(); },
        .onboardingContext =
            [this] {
                recomputeModeOptions();
                recomputeState(false);
            },
        .listeningMode = [this] { handleListeningModeUpdate(); },
        .paused =
            [this] {
                m_speechGate.update(m_inputs.speechGateSource(), false);
                recomputeState(false);
            },
        .frontmost = [this](const std::optional<QString> &id) { handleFrontmostApplicationUpdate(id); },
        .displayName =
            [this](const std::optional<QString> &name) {
                m_appNames.nameChanged(name, m_inputs.focusedApp.hostApplicationID());
            },
        .warming = recompute,
        .capturing = [this](bool capturing) { handleCapturingUpdate(capturing); },
        .hotkeyLevel = [this] { m_levelFeed.hotkeyLevelDelivered(); },
        .ambientLevel = [this](float level) { m_levelFeed.ambientLevelDelivered(level); },
        .signedIn = [this](bool signedIn) { handleSignedInUpdate(signedIn); },
        .micStuck = [this](bool stuck) { handleMicStuckUpdate(stuck); },
        .gateSource = [this](SpeechGateSource source) { m_speechGate.update(source, true); },
    };
}

void IslandStore::handleDictationPhaseUpdate(const DictationPhase &phase)
{
    // A new dictation closes the polish editor of the answer before it: the island follows the
    // recording and its polish rather than holding a draft of text about to be replaced.
    const DictationPhase held = m_inputs.appState.dictationPhase();
    if (m_editor.draft() && (held.is(DictationPhase::Kind::listening) || held.is(DictationPhase::Kind::processing)))
        m_editor.close();
    if (!phase.is(DictationPhase::Kind::listening)) {
        recomputeState(false);
        return;
    }
    // The delivery is late: what counts is the phase held now.
    const DictationPhase now = m_inputs.appState.dictationPhase();
    if (!now.is(DictationPhase::Kind::listening)) {
        if (m_shown.state().is(IslandState::Kind::listening))
            recomputeState(false);
        return;
    }
    m_levels->updateListening(now.elapsed(), std::max(now.level(), m_levelFeed.ambientLevel()));
    if (m_inputs.appState.dictationPanelSuppressed() || m_shown.state().is(IslandState::Kind::listening))
        return;
    recomputeState(false);
}

void IslandStore::handleSignedInUpdate(bool signedIn)
{
    if (!signedIn)
        m_mic.signedOut();
    m_mic.update();
    // What the island may show depends on a signed-in user in both directions.
    recomputeState(false);
}

void IslandStore::handleListeningModeUpdate()
{
    recomputeModeOptions();
    if (!requiresAmbientCapture(m_inputs.modes.effectiveMode()))
        m_mic.setAwaitingRecapture(false);
    m_speechGate.update(m_inputs.speechGateSource(), false);
    recomputeState(false);
}

void IslandStore::inputDeviceChanged()
{
    m_speechGate.update(m_inputs.speechGateSource(), false);
    recomputeState(false);
}

void IslandStore::handleFrontmostApplicationUpdate(const std::optional<QString> &bundleID)
{
    const std::optional<QString> pastedHost = m_answer.pastedHostBundleID();
    if (m_shown.state().is(IslandState::Kind::answer) && pastedHost && bundleID && *bundleID != *pastedHost)
        onDismissResultRequested();
    m_appNames.frontmostChanged(bundleID, m_inputs.focusedApp.hostDisplayName());
    recomputeModeOptions();
    recomputeState(false);
}

void IslandStore::handleCapturingUpdate(bool capturing)
{
    if (capturing) {
        m_mic.setAwaitingRecapture(false);
        // The capture is reported once its speech is already under way.
        m_continuousCaptureStartedAt = m_clock.now().addMSecs(-1800);
        m_pipeline.hide();
        recomputeState(false);
        return;
    }
    m_continuousCaptureStartedAt.reset();
    if (m_shown.state().is(IslandState::Kind::listening)
        && m_inputs.appState.dictationPhase().is(DictationPhase::Kind::idle) && alwaysOnLive())
        m_pipeline.set(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Processing")), std::nullopt);
    recomputeState(false);
}

void IslandStore::applicationActiveChanged(bool active)
{
    if (m_isAppActive == active)
        return;
    m_isAppActive = active;
    Q_EMIT isAppActiveChanged();
}
