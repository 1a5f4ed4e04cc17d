#include "Voice/Pipeline/VoicePipeline.h"

#include "AppState/AppState.h"

void VoicePipeline::revealPresentation()
{
    m_peers.appState.setDictationPanelSuppressed(false);
}

bool VoicePipeline::phaseMutationCancelled(const QUuid &sessionToken) const
{
    return !isCurrent(sessionToken) || (m_pipelineTask && m_pipelineTask->cancelled);
}

bool VoicePipeline::takeHeadlessDeliveryToken(const QUuid &sessionToken)
{
    return forgetHeadless(sessionToken);
}

void VoicePipeline::cancelProcessingWatchdog()
{
    cancelTimer(m_processingWatchdogTask);
}

// Onboarding's sample store arrives with the onboarding flow; until then a try-it result stays
// with the phase alone.
void VoicePipeline::publishOnboardingSandboxResult(const QString &transcript, const QString &polished)
{
    Q_UNUSED(transcript);
    Q_UNUSED(polished);
}
