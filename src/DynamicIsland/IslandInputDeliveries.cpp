/*
 * Takes a copy of each compared input at construction, then ties the services' change signals to
 * the reactions through one queued helper. Most slots read the value when they run, not when the
 * signal was emitted, so several signals in one turn end in at most one reaction. Inputs that are
 * plain functions have no signal to connect: signedInChanged(), micStuckChanged() and
 * speechGateSourceChanged() have to be called for them, and these compare and react at once,
 * within the caller's turn.
 */
#include "DynamicIsland/IslandInputDeliveries.h"

#include "AppState/AppState.h"
#include "DynamicIsland/IslandContinuousCapture.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Input/Capture/HotkeyCaptureService.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"

namespace
{
// Keeps `now` and tells whether it differs from what was delivered last.
template <typename T>
bool differs(T &delivered, const T &now)
{
    if (delivered == now)
        return false;
    // Stored before the caller runs its reaction, so a reaction that asks gateSource() or
    // micStuck() already gets the new value.
    delivered = now;
    return true;
}
}

IslandInputDeliveries::IslandInputDeliveries(const IslandInputs &inputs, Reactions reactions, QObject *parent)
    : QObject(parent)
    , m_inputs(inputs)
    , m_reactions(std::move(reactions))
{
    // The copies are filled before anything is connected: the starting values cause no reaction,
    // and the first signal is compared with real values instead of the members' defaults.
    AppState &app = m_inputs.appState;
    m_phase = app.dictationPhase();
    m_suppressed = app.dictationPanelSuppressed();
    m_readiness = app.dictationReadiness();
    m_ambientListening = app.isAmbientListening();
    m_signedIn = signedIn();
    m_paused = m_inputs.modes.isPaused();
    m_hostID = m_inputs.focusedApp.hostApplicationID();
    m_hostName = m_inputs.focusedApp.hostDisplayName();
    m_warming = m_inputs.continuous.isWarming();
    m_capturing = m_inputs.continuous.isCapturing();
    // An unset function counts as the gate being off, and below as a microphone that is not stuck.
    m_gateSource = m_inputs.speechGateSource ? m_inputs.speechGateSource() : SpeechGateSource::off;
    m_stuck = m_inputs.isMicStuck && m_inputs.isMicStuck();

    // Queued: every change reaches the island a turn later, as the published values it follows do.
    const auto follow = [this](const auto *sender, auto signal, auto reaction) {
        // With `this` as the context object, the connections end when the deliveries are
        // destroyed, and a call still queued then is dropped.
        connect(sender, signal, this, std::move(reaction), Qt::QueuedConnection);
    };
    // The phase travels with the signal instead of being read again, so idle, listening, idle
    // within one turn gives two reactions: the short phase in between is not lost.
    follow(&app, &AppState::dictationPhaseChanged, [this](const DictationPhase &phase) {
        if (differs(m_phase, phase))
            m_reactions.phase(phase);
    });
    follow(&app, &AppState::dictationPanelSuppressedChanged, [this] {
        // A value that went from false to true and back before this runs equals the copy again, so
        // no reaction follows.
        if (differs(m_suppressed, m_inputs.appState.dictationPanelSuppressed()))
            m_reactions.suppressed();
    });
    follow(&app, &AppState::dictationReadinessChanged, [this] {
        if (differs(m_readiness, m_inputs.appState.dictationReadiness()))
            m_reactions.readiness();
    });
    follow(&app, &AppState::isAmbientListeningChanged, [this] {
        if (differs(m_ambientListening, m_inputs.appState.isAmbientListening()))
            m_reactions.ambientListening();
    });
    // No copy is kept for this one, so every signal is passed on.
    follow(&m_inputs.listenModes, &AlwaysListenModeResolver::onboardingContextDidChange,
           [this] { m_reactions.onboardingContext(); });
    follow(&m_inputs.modes, &DictationModeController::effectiveModeChanged, [this] { m_reactions.listeningMode(); });
    follow(&m_inputs.modes, &DictationModeController::pausedChanged, [this] {
        if (differs(m_paused, m_inputs.modes.isPaused()))
            m_reactions.paused();
    });
    follow(&m_inputs.focusedApp, &FocusedAppService::hostApplicationIDChanged, [this] {
        // Hands over the copy just updated, so the reaction gets the very value that was compared.
        if (differs(m_hostID, m_inputs.focusedApp.hostApplicationID()))
            m_reactions.frontmost(m_hostID);
    });
    follow(&m_inputs.focusedApp, &FocusedAppService::hostDisplayNameChanged, [this] {
        if (differs(m_hostName, m_inputs.focusedApp.hostDisplayName()))
            m_reactions.displayName(m_hostName);
    });
    follow(&m_inputs.continuous, &IslandContinuousCapture::isWarmingChanged, [this] {
        if (differs(m_warming, m_inputs.continuous.isWarming()))
            m_reactions.warming();
    });
    follow(&m_inputs.continuous, &IslandContinuousCapture::isCapturingChanged, [this] {
        if (differs(m_capturing, m_inputs.continuous.isCapturing()))
            m_reactions.capturing(m_capturing);
    });
    // Level and elapsed time share a reaction that carries no value; when both change in one turn
    // it runs twice.
    follow(&m_inputs.hotkeyCapture, &HotkeyCaptureService::audioLevelChanged, [this] { m_reactions.hotkeyLevel(); });
    follow(&m_inputs.hotkeyCapture, &HotkeyCaptureService::elapsedSecondsChanged,
           [this] { m_reactions.hotkeyLevel(); });
    follow(&m_inputs.ambient, &AmbientListenerService::audioLevelChanged,
           [this](float level) { m_reactions.ambientLevel(level); });
}

bool IslandInputDeliveries::signedIn() const
{
    // Without a function to ask, nobody counts as signed in.
    return m_inputs.isSignedIn && m_inputs.isSignedIn();
}

void IslandInputDeliveries::signedInChanged()
{
    if (differs(m_signedIn, signedIn()))
        m_reactions.signedIn(m_signedIn);
}

void IslandInputDeliveries::micStuckChanged()
{
    // The parentheses of the call take the whole condition as one bool, so an unset function
    // compares as false.
    if (differs(m_stuck, m_inputs.isMicStuck && m_inputs.isMicStuck()))
        m_reactions.micStuck(m_stuck);
}

void IslandInputDeliveries::speechGateSourceChanged()
{
    if (differs(m_gateSource, m_inputs.speechGateSource()))
        m_reactions.gateSource(m_gateSource);
}
