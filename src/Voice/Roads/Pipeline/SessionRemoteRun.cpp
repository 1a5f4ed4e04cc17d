/*
 * Carries one checked recording through transcription, clean-up, command routing, polish and
 * delivery, each stage a coroutine whose answer says whether the next one runs. The flow and the
 * dictation being delivered live in coroutine frames; the object keeps plain pointers to them so
 * that unfinished work can be saved at quit. A session that is live but no longer owns the phase
 * still delivers its text, yet must not change what is on screen. Hence the separate tests for a
 * cancelled task, a live session and phase ownership after the waits.
 */
#include "Voice/Roads/Pipeline/SessionRemoteRun.h"

#include "AppState/AppState.h"
#include "Networking/AIService.h"
#include "Voice/Roads/Delivery/DictationDelivery.h"
#include "Voice/Roads/Pipeline/CaptureMessages.h"
#include "Voice/Roads/Pipeline/DeliveredResultDisplay.h"
#include "Voice/Roads/Pipeline/DictationRemoteFlow.h"
#include "Voice/Roads/Pipeline/DictationSession.h"
#include "Voice/Roads/Pipeline/HeadlessSessions.h"
#include "Voice/Roads/Pipeline/MicConflictSnapshot.h"
#include "Voice/Roads/Pipeline/RemoteFlow.h"
#include "Voice/Roads/Pipeline/SessionDelays.h"
#include "Voice/Roads/Pipeline/SessionWatchdogs.h"

#include <QFile>
#include <QPointer>

#include <algorithm>

SessionRemoteRun::SessionRemoteRun(Peers peers)
    : m_peers(std::move(peers))
{
}

// Every road ends by deleting the recording files.
QCoro::Task<> SessionRemoteRun::run(CaptureCheck check, std::optional<NormalizedAudio> preNormalized,
                                    std::optional<NormalizedAudio> preNormalizedInMemory, std::shared_ptr<Task> task)
{
    // Each wait may outlive this object, so the guard is read again before a member is used.
    QPointer<SessionRemoteRun> self(this);
    RemoteFlow flow;
    flow.token = check.token;
    flow.sessionID = check.sessionID;
    flow.sessionHost = check.host;
    flow.sessionWindow = check.window;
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
    // For a short clip gained in memory this stays the original recording; its samples travel
    // separately.
    flow.uploadFile = preNormalized ? preNormalized->url : flow.audioURL;
    // The pointer stays valid across the waits because the flow lives in this coroutine's frame;
    // it must leave the list before the frame ends.
    m_running.append(&flow);

    QCoro::Task<> settling = m_peers.remoteFlow.settle(flow);
    co_await std::move(settling);
    // A long recording was gained on disk during the checks; a short one travels as its samples.
    if (self && preNormalized)
        m_peers.remoteFlow.logAudioGain(flow, *preNormalized);

    // A pipeline gone meanwhile still leaves no recording behind: every road ends below.
    bool carryOn = self && !task->cancelled;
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
    // The deletions need only the flow, so they also run when this object is gone.
    if (flow.normalizedCopy)
        QFile::remove(flow.normalizedCopy->toLocalFile());
    QFile::remove(flow.audioURL.toLocalFile());
    if (self) {
        // The flow leaves the list before the signal, so a listener never finds a finished run
        // among the running ones. The headless entry is dropped here too, for runs that ended
        // before delivery.
        m_running.removeOne(&flow);
        m_peers.headless.forget(flow.token);
        Q_EMIT runEnded();
    }
}

// Works without waiting, as the coroutines may not get to their own ends at quit. What is to be
// kept is handed over first, and the files are deleted only afterwards.
void SessionRemoteRun::keepUnfinishedForRetry()
{
    for (RemoteFlow *flow : std::as_const(m_running)) {
        const auto delivering = std::find_if(
            m_delivering.cbegin(), m_delivering.cend(),
            [flow](const FinalizedDictation *d) { return d->sessionToken == flow->token; });
        // A text already on its way is kept as text; before that, the recording is what is left.
        if (delivering != m_delivering.cend())
            m_peers.delivery.keepUndeliveredAtQuit(**delivering);
        else
            m_peers.remoteFlow.keepUndeliveredAtQuit(*flow);
        if (flow->normalizedCopy)
            QFile::remove(flow->normalizedCopy->toLocalFile());
        QFile::remove(flow->audioURL.toLocalFile());
    }
}

// True only when a transcript arrived for a session that is still live and not cancelled;
// otherwise the run goes straight to its file deletion.
QCoro::Task<bool> SessionRemoteRun::transcribeRecording(RemoteFlow &flow, std::optional<NormalizedAudio> inMemory,
                                                        std::shared_ptr<Task> task)
{
    QPointer<SessionRemoteRun> self(this);
    // The watchdog never cuts a transcription short of its own budget, and leaves the polish the
    // room it has after the shortest one.
    const qint64 budgetMs = DictationRemoteFlow::transcriptionBudgetMs(flow);
    // If the shortest budget were 10 s and this recording's 25 s, the cover would be 25 + 30 - 10
    // = 45 s, leaving the same 20 s for the later steps.
    extendProcessingWatchdog(flow.token,
                             budgetMs + SessionDelays::processingWatchdogMs - AIService::transcriptionBudgetMs(0));

    QCoro::Task<DictationRemoteFlow::Transcription> request = m_peers.remoteFlow.transcribe(
        flow, std::move(inMemory), m_peers.session.postTriggerHint());
    const DictationRemoteFlow::Transcription answer = co_await std::move(request);
    if (!self || answer.gone)
        co_return false;
    // Tested before the error, so a request that failed because it was cancelled is not reported
    // as a failure.
    if (task->cancelled) {
        m_peers.remoteFlow.keepCancelledTranscription(flow);
        co_return false;
    }
    if (answer.error) {
        failTranscribe(flow, answer.error);
        co_return false;
    }
    if (!m_peers.session.isLive(flow.token))
        co_return false;
    m_peers.remoteFlow.noteTranscribed(flow);
    co_return true;
}

void SessionRemoteRun::failTranscribe(const RemoteFlow &flow, const std::exception_ptr &error)
{
    // A demoted session still reports its failure and keeps its recording; only the phase is not its own.
    if (!m_peers.session.isLive(flow.token))
        return;
    // Read before the report, so the choice to show the failure rests on who owned the phase when
    // it happened.
    const bool owns = m_peers.session.ownsPhase(flow.token);
    const DictationRemoteFlow::TranscribeFailure failure = m_peers.remoteFlow.reportTranscribeFailure(flow, error);
    if (!owns)
        return;
    // A quiet microphone ends in the idle phase with no error message.
    if (failure.quietMic) {
        m_peers.session.setPhase(DictationPhase::idle());
        return;
    }
    showError(failure.description);
}

void SessionRemoteRun::showNoSpeechNotice(const QUuid &token, const MicConflictSnapshot &snapshot)
{
    if (!m_peers.session.ownsPhase(token))
        return;
    showError(snapshot.isKnownMicGrabber ? CaptureMessages::micGrabbed(snapshot.frontmostName)
                                         : CaptureMessages::noSpeech());
}

// A headless session has its own time limit, extended first; otherwise the shared watchdog is
// rearmed, and only for the current session.
void SessionRemoteRun::extendProcessingWatchdog(const QUuid &token, qint64 coverMs)
{
    if (m_peers.headless.extend(token, coverMs))
        return;
    if (!m_peers.watchdogs.isProcessingArmed() || !m_peers.session.isCurrent(token))
        return;
    // The time left only ever grows: with 28 s remaining, a cover of 45 s rearms the watchdog and
    // one of 20 s changes nothing.
    if (coverMs > m_peers.watchdogs.processingRemainingMs())
        m_peers.watchdogs.armProcessing(token, coverMs);
}

// True means the text still needs polishing. False covers the other endings, including the text
// that was delivered here unpolished.
QCoro::Task<bool> SessionRemoteRun::cleanUpAndRoute(RemoteFlow &flow, std::shared_ptr<Task> task)
{
    QPointer<SessionRemoteRun> self(this);
    DictationSession &session = m_peers.session;
    const DictationRemoteFlow::CleanUp cleaned = m_peers.remoteFlow.cleanUp(flow, session.postTriggerHint(),
                                                                            session.matchedEndWord());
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
    session.clearPostTriggerHint();
    // Routing comes before the plan, so a spoken command is carried out and never polished or
    // delivered as dictation.
    QCoro::Task<bool> routing = routeVoiceCommand(flow, cleaned.dispatchText, task);
    const bool routed = co_await std::move(routing);
    if (!self || routed)
        co_return false;

    const DictationRemoteFlow::Plan plan = m_peers.remoteFlow.plan(flow, session.matchedEndWord());
    switch (plan.next) {
    // Nothing is left to deliver, so the session returns to idle without an error.
    case DictationRemoteFlow::Plan::Next::empty:
        session.clearPostTriggerHint();
        if (!task->cancelled && session.ownsPhase(flow.token))
            session.setPhase(DictationPhase::idle());
        co_return false;
    case DictationRemoteFlow::Plan::Next::polish:
        co_return true;
    case DictationRemoteFlow::Plan::Next::deliverUnpolished:
        break;
    }
    QCoro::Task<> delivering = deliverDictation(flow, plan.text, false);
    co_await std::move(delivering);
    co_return false;
}

// True ends the run: the command was consumed or failed, or the session is cancelled or gone.
// False lets the text go on as ordinary dictation.
QCoro::Task<bool> SessionRemoteRun::routeVoiceCommand(RemoteFlow &flow, QString dispatchText,
                                                      std::shared_ptr<Task> task)
{
    QPointer<SessionRemoteRun> self(this);
    using Kind = VoiceCommandRouter::RouteResult::Kind;
    QCoro::Task<DictationRemoteFlow::CommandRouting> routing = m_peers.remoteFlow.routeVoiceCommand(flow, dispatchText);
    const DictationRemoteFlow::CommandRouting routed = co_await std::move(routing);
    // Read before the guard, which is fine because no member is used; the caller checks for itself
    // whether this object still exists.
    if (routed.skipped)
        co_return false;
    // A session demoted by a newer start still delivers, headless; only the phase is not its own.
    if (!self || routed.gone || task->cancelled || !m_peers.session.isLive(flow.token))
        co_return true;
    // A failure outranks the result kind: a failed command is shown as an error and its text is
    // not delivered as dictation.
    if (!routed.failure && routed.result.kind == Kind::notConsumed)
        co_return false;
    // The command has been handled, so the run still ends here; only its result stays off the
    // screen.
    if (!m_peers.session.ownsPhase(flow.token))
        co_return true;
    if (routed.failure) {
        showError(*routed.failure);
    } else if (routed.result.kind == Kind::consumedWithText) {
        m_peers.resultOwner.publishOnboardingSandboxResult(dispatchText, routed.result.text);
        m_peers.session.setPhase(DictationPhase::result(dispatchText, routed.result.text));
        m_peers.watchdogs.scheduleFade(SessionDelays::errorFadeMs);
    } else {
        m_peers.session.setPhase(DictationPhase::idle());
    }
    co_return true;
}

void SessionRemoteRun::endDroppedSession(const RemoteFlow &flow, const Task &task)
{
    if (task.cancelled || !m_peers.session.ownsPhase(flow.token))
        return;
    // The watchdog is stopped before the idle phase, since it could otherwise fire on a session
    // that has already ended.
    m_peers.watchdogs.cancelProcessing();
    m_peers.session.setPhase(DictationPhase::idle());
}

QCoro::Task<> SessionRemoteRun::polishAndDeliver(RemoteFlow &flow, std::shared_ptr<Task> task)
{
    QPointer<SessionRemoteRun> self(this);
    QCoro::Task<std::optional<DictationRemoteFlow::Polished>> polishing = m_peers.remoteFlow.polish(flow, task);
    const std::optional<DictationRemoteFlow::Polished> polished = co_await std::move(polishing);
    // Without a polished value nothing is delivered, and the run goes on to delete its files.
    if (!self || !polished)
        co_return;
    QCoro::Task<> delivering = deliverDictation(flow, polished->text, polished->polishEnabled);
    co_await std::move(delivering);
}

QCoro::Task<> SessionRemoteRun::deliverDictation(const RemoteFlow &flow, QString polished, bool polishEnabled)
{
    QPointer<SessionRemoteRun> self(this);
    // Taken before the wait, because a newer session may take the phase while the text is being
    // delivered.
    const bool headless = !m_peers.session.ownsPhase(flow.token);
    FinalizedDictation dictation = flow.finalized(flow.cleanTranscript, polished);
    dictation.polishEnabled = polishEnabled;
    // A demoted session's text goes out headless, and the session leaves the demoted ones.
    dictation.superseded = m_peers.headless.forget(flow.token);
    const QUuid token = flow.token;
    // The token is copied so the callback does not depend on the flow, and a deleted object counts
    // as a lost phase.
    std::function<bool()> phaseLost = [self, token] { return !self || self->m_peers.phaseLost(token); };
    // While listed, the dictation is kept as text if the application quits; before this point only
    // the recording would be kept.
    m_delivering.append(&dictation);
    QCoro::Task<DeliveryOutcome> finalizing = m_peers.delivery.finalizeDictation(dictation, std::move(phaseLost));
    const DeliveryOutcome outcome = co_await std::move(finalizing);
    if (!self)
        co_return;
    // Delivery is over, so the pointer goes before the result is shown; left in the list, it would
    // outlive the dictation it points to.
    m_delivering.removeOne(&dictation);
    const bool practice = DeliveredResultDisplay::isPractice(dictation, m_peers.settings);
    DeliveredResultDisplay::show(dictation, outcome, practice, m_peers.resultOwner, m_peers.appState, m_peers.eventLog);
    m_peers.delivered(flow.sessionID, polished, headless);
}

// Does not test phase ownership itself; callers do that first, or a demoted session's error would
// replace the newer session's phase.
void SessionRemoteRun::showError(const QString &message)
{
    m_peers.session.setPhase(DictationPhase::error(message));
    m_peers.watchdogs.scheduleFade(SessionDelays::errorFadeMs);
}
