#include "Voice/Pipeline/VoicePipeline.h"

#include "AppState/AppState.h"
#include "Voice/Pipeline/RemoteFlow.h"

#include <QPointer>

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

QCoro::Task<> VoicePipeline::deliverDictation(const RemoteFlow &flow, QString polished, bool polishEnabled)
{
    QPointer<VoicePipeline> self(this);
    const bool headless = !ownsPhase(flow.token);
    FinalizedDictation dictation;
    dictation.transcript = flow.cleanTranscript;
    dictation.polished = polished;
    dictation.tone = flow.toneKey;
    dictation.language = flow.detectedLanguage;
    dictation.host = flow.sessionHost;
    dictation.durationSeconds = flow.durationSeconds;
    dictation.polishEnabled = polishEnabled;
    dictation.sessionToken = flow.token;
    dictation.activationSource = flow.activationSource;
    dictation.isSandboxedTryIt = flow.isSandboxedTryIt;
    QCoro::Task<> finalizing = m_peers.delivery.finalizeDictation(dictation, *this);
    co_await std::move(finalizing);
    if (self)
        Q_EMIT dictationDelivered(flow.sessionID, polished, headless);
}
