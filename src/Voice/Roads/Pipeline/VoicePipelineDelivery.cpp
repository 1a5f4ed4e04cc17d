#include "Voice/Roads/Pipeline/VoicePipeline.h"

#include "AppState/AppState.h"
#include "Voice/Roads/Pipeline/DeliveredResultDisplay.h"
#include "Voice/Roads/Pipeline/OnboardingSampleSink.h"
#include "Voice/Roads/Pipeline/RemoteFlow.h"

#include <QPointer>

void VoicePipeline::revealPresentation()
{
    m_peers.appState.setDictationPanelSuppressed(false);
}

bool VoicePipeline::phaseMutationCancelled(const QUuid &sessionToken) const
{
    return !isCurrent(sessionToken) || (m_pipelineTask && m_pipelineTask->cancelled);
}

void VoicePipeline::cancelProcessingWatchdog()
{
    m_watchdogs.cancelProcessing();
}

void VoicePipeline::publishOnboardingSandboxResult(const QString &transcript, const QString &polished)
{
    if (m_onboardingSamples)
        m_onboardingSamples->captureResult(transcript, polished, m_sessionActivationSource);
}

bool VoicePipeline::dictationUnderWay() const
{
    const DictationPhase current = phase();
    return current.is(DictationPhase::Kind::listening) || current.is(DictationPhase::Kind::processing);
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
    dictation.window = flow.sessionWindow;
    dictation.durationSeconds = flow.durationSeconds;
    dictation.polishEnabled = polishEnabled;
    dictation.sessionToken = flow.token;
    dictation.activationSource = flow.activationSource;
    dictation.isSandboxedTryIt = flow.isSandboxedTryIt;
    // A demoted session's text goes out headless, and the session leaves the demoted ones.
    dictation.superseded = m_headless.forget(flow.token);
    const QUuid token = flow.token;
    std::function<bool()> phaseLost = [self, token] { return !self || self->phaseMutationCancelled(token); };
    QCoro::Task<DeliveryOutcome> finalizing = m_peers.delivery.finalizeDictation(dictation, std::move(phaseLost));
    const DeliveryOutcome outcome = co_await std::move(finalizing);
    if (!self)
        co_return;
    const bool practice = DeliveredResultDisplay::isPractice(dictation, m_settings);
    DeliveredResultDisplay::show(dictation, outcome, practice, *this, m_peers.appState, m_eventLog);
    Q_EMIT dictationDelivered(flow.sessionID, polished, headless);
}
