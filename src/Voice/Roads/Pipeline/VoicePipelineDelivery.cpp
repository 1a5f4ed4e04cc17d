#include "Voice/Roads/Pipeline/VoicePipeline.h"

#include "AppState/AppState.h"
#include "Voice/Roads/Pipeline/DeliveredResultDisplay.h"
#include "Voice/Roads/Pipeline/OnboardingSampleSink.h"

void VoicePipeline::revealPresentation()
{
    m_session.setPanelSuppressed(false);
}

bool VoicePipeline::phaseMutationCancelled(const QUuid &sessionToken) const
{
    return !isCurrent(sessionToken) || (m_pipelineTask && m_pipelineTask->cancelled);
}

void VoicePipeline::cancelProcessingWatchdog()
{
    // Called as the session's delivered result goes on show.
    m_session.processingEnded();
    m_watchdogs.cancelProcessing();
}

void VoicePipeline::publishOnboardingSandboxResult(const QString &transcript, const QString &polished)
{
    if (m_onboardingSamples)
        m_onboardingSamples->captureResult(transcript, polished, m_session.activationSource());
}

bool VoicePipeline::dictationUnderWay() const
{
    const DictationPhase current = m_session.phase();
    return m_session.isCapturing() || m_session.isProcessing() || current.is(DictationPhase::Kind::listening)
        || current.is(DictationPhase::Kind::processing);
}

namespace
{
// A retried result has no processing watchdog and no try-it of its own; only its fade is the session's.
class RetriedResult final : public DeliveredResultOwner
{
public:
    explicit RetriedResult(std::function<void(qint64)> fade)
        : m_fade(std::move(fade))
    {
    }
    void cancelProcessingWatchdog() override {}
    void scheduleFadeToIdle(qint64 delayMs) override { m_fade(delayMs); }
    void publishOnboardingSandboxResult(const QString &, const QString &) override {}

private:
    std::function<void(qint64)> m_fade;
};
}

void VoicePipeline::showRetriedResult(const FinalizedDictation &dictation, const DeliveryOutcome &outcome)
{
    // A dictation that started while the retry was pasting keeps the screen.
    if (dictationUnderWay())
        return;
    RetriedResult owner([this](qint64 delayMs) { scheduleFadeToIdle(delayMs); });
    DeliveredResultDisplay::show(dictation, outcome, false, owner, m_peers.appState, m_eventLog);
}
