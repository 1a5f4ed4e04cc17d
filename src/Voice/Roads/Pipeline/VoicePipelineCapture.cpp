/*
 * Closes a dictation capture and carries its recording through the checks to the remote run.
 * Stopping the recorder gives either a recording or a failure: a failure ends the session at once,
 * while a recording is packed with the session's values into a CaptureCheck. The checks run in a
 * detached coroutine, and their outcome drops the work, ends the session or hands the recording
 * on. The token follows the work throughout, because a newer session can take over while it is
 * suspended, and only the session that owns the phase may change the phase, the fade or the
 * processing watchdog.
 */
#include "Voice/Roads/Pipeline/VoicePipeline.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Capture/CaptureFailure.h"
#include "Voice/Input/Capture/HotkeyCaptureService.h"
#include "Voice/Roads/Pipeline/OnboardingSampleSink.h"
#include "Voice/Roads/Pipeline/SessionToken.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// Also called by prepareForNewSession for a session it has just demoted, so the token may no
// longer own the phase while m_session still holds that session's values.
void VoicePipeline::continueStopAfterProcessingHandoff(const QUuid &token)
{
    std::optional<CapturedRecording> recording;
    std::optional<CaptureFailure> failure;
    try {
        recording = m_peers.recorder.stop();
    } catch (const CaptureFailure &error) {
        failure = error;
    } catch (const std::exception &error) {
        failure = CaptureFailure(u"std::exception"_s, QString::fromUtf8(error.what()));
    }
    // The end-word watcher goes with the capture, whatever the recorder did.
    m_watchers.stopEndWordWatcherIfNeeded();
    if (failure) {
        const QString description = failure->description();
        // Read before the token leaves the demoted list: a demoted session's failure is not shown.
        const bool owns = m_session.ownsPhase(token);
        m_headless.forget(token);
        if (!owns) {
            // Not shown to the user, who has moved on to the new session, but never silent.
            log(EventKind::error, u"Superseded session's recorder stop failed: "_s + description, m_session.host(),
                {{u"step"_s, u"superseded_recorder_stop_failed"_s},
                 {u"error"_s, description},
                 {u"session_id"_s, sessionTokenText(token)}});
            // The phase, the watchdogs and m_pipelineTask are left alone on this road, since the
            // token does not own the phase.
            m_peers.recorder.cancel();
            return;
        }
        m_pipelineTask.reset();
        m_watchdogs.cancelProcessing();
        m_peers.recorder.cancel();
        // Read after the cancel, so the log and the fault report both give the state the recorder
        // was left in, not the one in which stop() failed.
        const QString recorderState = m_peers.recorder.stateDescription();
        log(EventKind::error, u"Dictation recorder stop failed: "_s + description, m_session.host(),
            {{u"mode"_s, m_session.activationSource()},
             {u"error"_s, description},
             {u"recorder_state"_s, recorderState},
             {u"dictation_phase"_s, m_session.phase().description()}});
        m_faultReporter.capture(u"voice.recorder_stop_failed"_s,
                                Fault{failure->typeName(), u"VoicePipeline"_s, 0, description},
                                {{u"mode"_s, m_session.activationSource()},
                                 {u"stage"_s, u"recorder_stop"_s},
                                 {u"recorder_state"_s, recorderState}});
        m_session.setPhase(DictationPhase::error(description));
        scheduleFadeToIdle(errorFadeMs);
        return;
    }
    // With no failure set, stop() has returned and the recording holds a value. The session's
    // values are copied because start() may open another session in m_session while the checks are
    // suspended.
    CaptureCheck check;
    check.recording = *recording;
    check.host = m_session.host();
    check.window = m_session.window();
    check.sessionID = sessionTokenText(token);
    check.mode = m_session.activationSource();
    check.token = token;
    check.keywordBoundaryAvailable = m_session.wakeWordKeywordEndedAt().has_value();
    check.timedOutWithoutFreshSpeech = m_speech.timedOutWithoutContinuation();
    check.postTriggerHintIsEmpty = m_session.postTriggerHint().trimmed().isEmpty();
    // Depends on check.host, so the host must be filled in first.
    check.historyOnly = !m_session.pastesExternally(check.host);
    check.isSandboxedTryIt = m_session.isSandboxedTryIt();
    check.wakeWordMatchedWord = m_session.wakeWordMatchedWord();
    check.wakeWordMatchOrigin = m_session.wakeWordMatchOrigin();
    check.wakeWordKeywordEndedAt = m_session.wakeWordKeywordEndedAt();
    auto task = std::make_shared<Task>();
    // Stored before the checks begin, since a QCoro coroutine runs at once up to its first
    // suspension. The member and the coroutine share one Task, so a cancelled flag set through
    // either is seen by both.
    m_pipelineTask = task;
    QCoro::Task<> checks = runCaptureChecks(std::move(check), task);
    // Dropping the QCoro task does not stop the coroutine. It runs on detached and may outlive the
    // pipeline, hence the QPointer inside it.
    Q_UNUSED(checks);
}

QCoro::Task<> VoicePipeline::runCaptureChecks(CaptureCheck check, std::shared_ptr<Task> task)
{
    QPointer<VoicePipeline> self(this);
    QCoro::Task<RecordingChecks::Outcome> checking = RecordingChecks::run(QPointer<RecordingChecks>(&m_checks), check,
                                                                          task);
    RecordingChecks::Outcome outcome = co_await std::move(checking);
    if (!self)
        co_return;
    switch (outcome.kind) {
    case RecordingChecks::Outcome::Kind::abandoned:
        co_return;
    case RecordingChecks::Outcome::Kind::ended:
        endCheckedSession(check, outcome.errorMessage);
        co_return;
    case RecordingChecks::Outcome::Kind::handedOff:
        break;
    }
    // A try-it recording doubles as a voice sample; the sink copies it before transcription.
    if (check.isSandboxedTryIt && m_onboardingSamples)
        m_onboardingSamples->capture(
            {check.recording.audioURL.toLocalFile(), check.mode, check.recording.durationSeconds, outcome.heardSpeech});
    // Must come before the run, which moves check away.
    Q_EMIT captureHandedOff(check.sessionID);
    QCoro::Task<> flow = m_remoteRun.run(std::move(check), std::move(outcome.onDisk), std::move(outcome.inMemory),
                                         task);
    // No member is touched after this wait, so the pipeline may be gone by the time it resumes.
    co_await std::move(flow);
}

void VoicePipeline::endCheckedSession(const CaptureCheck &check, const std::optional<QString> &errorMessage)
{
    // A demoted session's outcome never reaches the phase of the session that replaced it.
    const bool owns = m_session.ownsPhase(check.token);
    m_headless.forget(check.token);
    if (!owns)
        return;
    if (errorMessage) {
        // The processing watchdog stays armed: it finds the phase no longer processing.
        m_session.setPhase(DictationPhase::error(*errorMessage));
        scheduleFadeToIdle(errorFadeMs);
        return;
    }
    m_watchdogs.cancelProcessing();
    m_session.setPhase(DictationPhase::idle());
}
