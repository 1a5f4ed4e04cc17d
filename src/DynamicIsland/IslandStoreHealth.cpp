// The island store's health: the fix readiness offers, and the microphone that looks dead with its
// restart.
#include "DynamicIsland/IslandStore.h"

#include "AppState/AppState.h"
#include "Voice/Shared/DictationModeController.h"

bool IslandStore::expectsLiveSpeechGate() const
{
    const DictationModeController &modes = m_inputs.modes;
    return requiresAmbientCapture(modes.effectiveMode()) && !modes.isPaused()
           && !modes.isBackgroundAmbientSafetySuspended();
}

bool IslandStore::readinessHardBlocks() const
{
    return IslandReadinessFix::hardBlocks(m_inputs.appState.dictationReadiness());
}

QString IslandStore::micStuckMessage()
{
    return IslandMicWatch::stuckMessage();
}

void IslandStore::requestActiveReadinessFix()
{
    if (const std::optional<FixAction> &fix = m_readiness.fix())
        onReadinessFixRequested(*fix);
}

void IslandStore::handleMicStuckUpdate(bool stuck)
{
    // A stuck microphone shows its error at once, without a resolver pass. On recovery a pass
    // chooses the state again, but the awaited recapture is not cleared here; the level feed's
    // callback reports it once the microphone is live.
    if (stuck) {
        m_mic.setAwaitingRecapture(true);
        m_shown.render(IslandState::error(micStuckMessage()));
    } else {
        recomputeState(false);
    }
}

void IslandStore::requestErrorAction()
{
    // The microphone takes precedence over a readiness fix, and the early return keeps one tap
    // from starting both.
    if (m_mic.looksDead()) {
        onMicRestartRequested();
        recomputeState(false);
        return;
    }
    // With neither a dead microphone nor a fix on offer, the tap does nothing.
    if (const std::optional<FixAction> &fix = m_readiness.fix())
        onReadinessFixRequested(*fix);
}

void IslandStore::micModeSnapshotDelivered(const MicModeSnapshot &snapshot)
{
    m_advisory.snapshotDelivered(snapshot);
}
