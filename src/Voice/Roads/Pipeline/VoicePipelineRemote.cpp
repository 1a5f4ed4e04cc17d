// The session's side of the remote flow: it calls the flow's stages in turn, awaits each, and
// alone turns their outcomes into the dictation phase, the fades and the watchdogs.
#include "Voice/Roads/Pipeline/VoicePipeline.h"

#include "AppState/AppState.h"
#include "Networking/AIService.h"
#include "Voice/Roads/Pipeline/CaptureMessages.h"
#include "Voice/Roads/Pipeline/DictationRemoteFlow.h"
#include "Voice/Roads/Pipeline/MicConflictSnapshot.h"
#include "Voice/Roads/Pipeline/RemoteFlow.h"

#include <QFile>
#include <QPointer>

// One checked recording to delivered text: the session values, the loudness, the transcription,
// the clean-up and routing, then the polish. Every road ends by deleting the recording files.
QCoro::Task<> VoicePipeline::runRemoteFlow(CaptureCheck check, std::optional<NormalizedAudio> preNormalized,
                                           std::optional<NormalizedAudio> preNormalizedInMemory,
                                           std::shared_ptr<Task> task)
{
    // The pipeline can be destroyed during any wait below. Each stage is therefore entered only
    // after self is tested again, and the clean-up at the end works from locals.
    QPointer<VoicePipeline> self(this);
    // Lives in this coroutine's frame. The stages take it by reference across their own waits,
    // which holds only because each one is awaited here before the next begins.
    RemoteFlow flow;
    flow.token = check.token;
    flow.sessionID = check.sessionID;
    flow.sessionHost = check.host;
    flow.sessionWindow = check.window;
    // Left empty for a history-only session, while sessionHost keeps the real host.
    flow.contextHost = check.historyOnly ? QString() : check.host;
    flow.activationSource = check.mode;
    flow.audioURL = check.recording.audioURL;
    flow.durationSeconds = check.recording.durationSeconds;
    flow.historyOnly = check.historyOnly;
    flow.isSandboxedTryIt = check.isSandboxedTryIt;
    flow.matchedWakeWord = check.wakeWordMatchedWord;
    flow.wakeOrigin = check.wakeWordMatchOrigin;
    flow.keywordEndedAt = check.wakeWordKeywordEndedAt;
    if (preNormalized)
        flow.normalizedCopy = preNormalized->url;
    // The upload prefers the gained copy on disk. Without one it names the original recording,
    // even when the samples are also held in memory.
    flow.uploadFile = preNormalized ? preNormalized->url : flow.audioURL;

    QCoro::Task<> settling = m_peers.remoteFlow.settle(flow);
    co_await std::move(settling);
    // A long recording was gained on disk during the checks; a short one travels as its samples.
    if (self && preNormalized)
        m_peers.remoteFlow.logAudioGain(flow, *preNormalized);

    // A pipeline gone meanwhile still leaves no recording behind: every road ends below.
    bool carryOn = self && !task->cancelled;
    // From here on carryOn means that the next stage has work to do. A stage that has failed,
    // delivered or dropped the session returns false, and the flow falls through to the file
    // removal.
    if (carryOn) {
        QCoro::Task<bool> transcribing = transcribeRecording(flow, std::move(preNormalizedInMemory), task);
        carryOn = co_await std::move(transcribing);
    }
    if (self && carryOn) {
        QCoro::Task<bool> cleaning = cleanUpAndRoute(flow, task);
        carryOn = co_await std::move(cleaning);
    }
    if (self && carryOn) {
        QCoro::Task<> polishing = polishAndDeliver(flow, task);
        co_await std::move(polishing);
    }
    // Removed only after the stages have ended, because uploadFile may point at this copy. Neither
    // removal needs the pipeline, so both also run when it is gone.
    if (flow.normalizedCopy)
        QFile::remove(flow.normalizedCopy->toLocalFile());
    QFile::remove(flow.audioURL.toLocalFile());
    if (self)
        finishSession(flow.token);
}

// Returns true only when there is a transcription to clean up and the session is still live.
QCoro::Task<bool> VoicePipeline::transcribeRecording(RemoteFlow &flow, std::optional<NormalizedAudio> inMemory,
                                                     std::shared_ptr<Task> task)
{
    QPointer<VoicePipeline> self(this);
    // The watchdog never cuts a transcription short of its own budget, and leaves the polish the
    // room it has after the shortest one.
    const qint64 budgetMs = DictationRemoteFlow::transcriptionBudgetMs(flow);
    // Replaces the shortest transcription budget inside the normal deadline with this recording's
    // own. Say the watchdog is 60 s, the shortest budget 15 s and this budget 40 s: the sum is 40
    // + 60 - 15 = 85 s, which leaves 45 s after the transcription, just as 60 - 15 does.
    extendProcessingWatchdog(flow.token, budgetMs + processingWatchdogMs - AIService::transcriptionBudgetMs(0));

    QCoro::Task<DictationRemoteFlow::Transcription> request =
        m_peers.remoteFlow.transcribe(flow, std::move(inMemory), m_postTriggerHint);
    const DictationRemoteFlow::Transcription answer = co_await std::move(request);
    if (!self || answer.gone)
        co_return false;
    // Tested before the error, so a cancelled request that also failed is not shown as a failure.
    if (task->cancelled) {
        m_peers.remoteFlow.keepCancelledTranscription(flow);
        co_return false;
    }
    if (answer.error) {
        failTranscribe(flow, answer.error);
        co_return false;
    }
    if (!isLive(flow.token))
        co_return false;
    m_peers.remoteFlow.noteTranscribed(flow);
    co_return true;
}

void VoicePipeline::failTranscribe(const RemoteFlow &flow, const std::exception_ptr &error)
{
    // A demoted session still reports its failure and keeps its recording; only the phase is not its own.
    if (!isLive(flow.token))
        return;
    const bool owns = ownsPhase(flow.token);
    const DictationRemoteFlow::TranscribeFailure failure = m_peers.remoteFlow.reportTranscribeFailure(flow, error);
    if (!owns)
        return;
    // A quiet microphone goes straight back to idle, with no message and no fade.
    if (failure.quietMic) {
        setPhase(DictationPhase::idle());
        return;
    }
    setPhase(DictationPhase::error(failure.description));
    scheduleFadeToIdle(errorFadeMs);
}

void VoicePipeline::showNoSpeechNotice(const QUuid &token, const MicConflictSnapshot &snapshot)
{
    if (!ownsPhase(token))
        return;
    // The frontmost application is named only when the snapshot marks it as a known microphone
    // grabber; otherwise the general no-speech message is used.
    const QString message =
        snapshot.isKnownMicGrabber ? CaptureMessages::micGrabbed(snapshot.frontmostName) : CaptureMessages::noSpeech();
    setPhase(DictationPhase::error(message));
    scheduleFadeToIdle(errorFadeMs);
}

// Returns true only when the text still has to be polished. On false the session has already been
// ended, routed or delivered here, or its pipeline is gone.
QCoro::Task<bool> VoicePipeline::cleanUpAndRoute(RemoteFlow &flow, std::shared_ptr<Task> task)
{
    QPointer<VoicePipeline> self(this);
    const DictationRemoteFlow::CleanUp cleaned = m_peers.remoteFlow.cleanUp(flow, m_postTriggerHint, m_matchedEndWord);
    switch (cleaned.ending) {
    case DictationRemoteFlow::CleanUp::Ending::noSpeech:
        if (!task->cancelled)
            showNoSpeechNotice(flow.token, cleaned.conflict);
        co_return false;
    case DictationRemoteFlow::CleanUp::Ending::dropped:
        endDroppedSession(flow, *task);
        co_return false;
    case DictationRemoteFlow::CleanUp::Ending::carryOn:
        break;
    }

    // The hint is joined once.
    m_postTriggerHint.clear();
    QCoro::Task<bool> routing = routeVoiceCommand(flow, cleaned.dispatchText, task);
    const bool routed = co_await std::move(routing);
    if (!self || routed)
        co_return false;

    const DictationRemoteFlow::Plan plan = m_peers.remoteFlow.plan(flow, m_matchedEndWord);
    // The router has declined the text, so the plan decides between ending on nothing, polishing,
    // and delivering the text as it is.
    switch (plan.next) {
    case DictationRemoteFlow::Plan::Next::empty:
        m_postTriggerHint.clear();
        if (!task->cancelled && ownsPhase(flow.token))
            setPhase(DictationPhase::idle());
        co_return false;
    case DictationRemoteFlow::Plan::Next::polish:
        co_return true;
    case DictationRemoteFlow::Plan::Next::deliverUnpolished:
        break;
    }
    // Delivered here and answered with false, so that runRemoteFlow does not go on to polish and
    // deliver the same text again.
    QCoro::Task<> delivering = deliverDictation(flow, plan.text, false);
    co_await std::move(delivering);
    co_return false;
}

// Returns true when the ordinary delivery must not follow: the command was consumed or failed, or
// the session was cancelled or is no longer live. False sends the text on to the plan.
QCoro::Task<bool> VoicePipeline::routeVoiceCommand(RemoteFlow &flow, QString dispatchText, std::shared_ptr<Task> task)
{
    QPointer<VoicePipeline> self(this);
    using Kind = VoiceCommandRouter::RouteResult::Kind;
    QCoro::Task<DictationRemoteFlow::CommandRouting> routing = m_peers.remoteFlow.routeVoiceCommand(flow, dispatchText);
    const DictationRemoteFlow::CommandRouting routed = co_await std::move(routing);
    // Needs no test of self, as no member is read and the caller tests its own pointer before
    // going on.
    if (routed.skipped)
        co_return false;
    // A session demoted by a newer start still delivers, headless; only the phase is not its own.
    if (!self || routed.gone || task->cancelled || !isLive(flow.token))
        co_return true;
    if (!routed.failure && routed.result.kind == Kind::notConsumed)
        co_return false;
    // A demoted session's command has been dealt with by now, so true still stops the delivery;
    // only the display is left out.
    if (!ownsPhase(flow.token))
        co_return true;
    if (routed.failure) {
        setPhase(DictationPhase::error(*routed.failure));
        scheduleFadeToIdle(errorFadeMs);
    } else if (routed.result.kind == Kind::consumedWithText) {
        // Both calls get the dispatched text as the transcript and the router's answer as the
        // polished text.
        publishOnboardingSandboxResult(dispatchText, routed.result.text);
        setPhase(DictationPhase::result(dispatchText, routed.result.text));
        scheduleFadeToIdle(errorFadeMs);
    } else {
        setPhase(DictationPhase::idle());
    }
    co_return true;
}

void VoicePipeline::endDroppedSession(const RemoteFlow &flow, const Task &task)
{
    // A cancelled task or a demoted session leaves the phase and the watchdog as they are, since
    // the watchdog goes with whichever session holds the phase.
    if (task.cancelled || !ownsPhase(flow.token))
        return;
    m_watchdogs.cancelProcessing();
    setPhase(DictationPhase::idle());
}

QCoro::Task<> VoicePipeline::polishAndDeliver(RemoteFlow &flow, std::shared_ptr<Task> task)
{
    QPointer<VoicePipeline> self(this);
    QCoro::Task<std::optional<DictationRemoteFlow::Polished>> polishing = m_peers.remoteFlow.polish(flow, task);
    const std::optional<DictationRemoteFlow::Polished> polished = co_await std::move(polishing);
    // No polished value means there is nothing to deliver; runRemoteFlow still removes the files
    // and finishes the session.
    if (!self || !polished)
        co_return;
    QCoro::Task<> delivering = deliverDictation(flow, polished->text, polished->polishEnabled);
    co_await std::move(delivering);
}

void VoicePipeline::finishSession(const QUuid &token)
{
    // Runs last because a demoted session counts as live only while it is on this list, and the
    // stages test isLive after their waits. Forgetting it earlier would make them give up before
    // delivery.
    m_headless.forget(token);
}
