#include "Voice/Roads/Pipeline/VoicePipeline.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Networking/AIService.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/TargetWindowTracker.h"
#include "Voice/Input/Capture/HotkeyCaptureService.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Roads/Pipeline/SessionToken.h"

using namespace Qt::StringLiterals;

namespace
{
// The sources whose capture keeps audio from before the start.
bool takesPreRoll(const QString &source)
{
    return source == u"wake_word"_s || source == u"onboarding_always_on"_s || source == u"onboarding_practice_always_on"_s;
}
}

bool VoicePipeline::startsInOwnWindow(const QString &activationSource)
{
    return activationSource == u"home_try_card"_s;
}

QString VoicePipeline::resolveSessionHost(const QString &activationSource, const QString &liveApplicationID,
                                          const QString &snapshotApplicationID, const QString &ourApplicationID)
{
    // A click into our window may reach us before the window manager says the window is in
    // front: the card's own sessions do not ask.
    if (startsInOwnWindow(activationSource))
        return ourApplicationID;
    const QString live = liveApplicationID.trimmed();
    if (!live.isEmpty())
        return live;
    return snapshotApplicationID.trimmed();
}

QString VoicePipeline::rawValue(CompletionPolicy policy)
{
    return policy == CompletionPolicy::endOfUtterance ? u"end_of_utterance"_s : u"manual_release_only"_s;
}

std::optional<VoicePipeline::CompletionPolicy> VoicePipeline::completionPolicyFromRaw(const QString &raw)
{
    if (raw == u"manual_release_only"_s)
        return CompletionPolicy::manualReleaseOnly;
    if (raw == u"end_of_utterance"_s)
        return CompletionPolicy::endOfUtterance;
    return std::nullopt;
}

bool VoicePipeline::start(const StartRequest &request)
{
    const QString source = request.activationSource;
    // Before onboarding is finished every session is a try-it session.
    const bool sandboxed = request.isSandboxedTryIt || !m_settings.get(PipelineSettings::onboardingCompleted);
    const std::optional<QList<Permission>> passed = m_startGate.check(
        {source, request.armEndWordWatcher, request.postTriggerHint, request.wakeWordMatchOrigin, sandboxed});
    if (!passed)
        return false;
    const QList<Permission> required = *passed;
    // Warms also for starts the next two checks refuse: the user is about to dictate anyway.
    QCoro::Task<> warming = m_peers.aiService.prewarmTransport();
    Q_UNUSED(warming);
    if (m_session.isStartingRecorder()) {
        logStartRefused(source, u"recorder_start_in_flight"_s);
        return false;
    }
    if (!prepareForNewSession()) {
        logStartRefused(source, u"active_phase"_s);
        return false;
    }

    m_watchdogs.cancelFade();
    m_speech.reset();
    m_session.open({request.sessionIDOverride.value_or(QUuid::createUuid()), source, sandboxed, request.postTriggerHint,
                    request.wakeWordMatchedWord, request.wakeWordMatchOrigin, request.wakeWordKeywordEndedAt});
    const QUuid token = m_session.token();
    m_watchdogs.armRecorderStart(token, recorderStartWatchdogMs);
    const qint64 sessionStartMs = m_clock.monotonicMs();

    const QString live = m_peers.focused.liveFrontmost();
    const QString snapshot = m_peers.focused.snapshot();
    const QString host = resolveSessionHost(source, live, snapshot, m_peers.ourApplicationID);
    m_session.setHost(live, snapshot, host, m_peers.focused.targetWindows().record(host));

    // Pipeline sessions close on ambient silence (end of utterance) instead of the recorder's own stop.
    m_peers.recorder.setSilenceAutoStopSeconds(double(m_settings.get(SilencePauseSettings::silenceHysteresisMs)) / 1000.0);
    m_peers.recorder.setSilenceAutoStopEnabled(false);

    const bool wakeSession = source == u"wake_word"_s;
    const bool aligned = wakeSession && m_session.wakeWordKeywordEndedAt().has_value();
    m_speech.prepare(aligned);

    m_watchers.watch({request.completionPolicy == CompletionPolicy::endOfUtterance, aligned, wakeSession,
                      sessionStartMs, required,
                      request.armEndWordWatcher || !request.postTriggerHint.trimmed().isEmpty()});
    if (wakeSession)
        m_speech.startProbe(token, aligned, resolvedWakeWordSilenceGraceSeconds(m_settings));

    m_session.setPanelSuppressed(request.presentation == Presentation::suppressed);
    m_session.setPhase(DictationPhase::listening(0, 0));

    SessionRecorderStart::Request recorderStart;
    recorderStart.token = token;
    if (takesPreRoll(source))
        recorderStart.preRollMs = m_settings.get(PipelineSettings::wakeWordPreRollMs);
    recorderStart.keywordEndedAt = m_session.wakeWordKeywordEndedAt();
    recorderStart.startedAtMs = sessionStartMs;
    recorderStart.liveApplicationID = live;
    recorderStart.snapshotApplicationID = snapshot;
    recorderStart.hint = m_session.postTriggerHint();
    recorderStart.closesOnAmbientSilence = request.completionPolicy == CompletionPolicy::endOfUtterance;
    recorderStart.completionPolicy = rawValue(request.completionPolicy);
    m_recorderStart.begin(std::move(recorderStart));
    return true;
}

bool VoicePipeline::prepareForNewSession()
{
    // A capture still recording under another phase shown is as busy as one shown listening, and
    // one handed on is still processed to its delivery when the island has shown a refusal or
    // reset its panel over it.
    if (m_session.isCapturing())
        return false;
    switch (m_session.isProcessing() ? DictationPhase::Kind::processing : m_session.phase().kind()) {
    case DictationPhase::Kind::listening:
        return false;
    case DictationPhase::Kind::idle:
        m_session.setPanelSuppressed(false);
        return true;
    case DictationPhase::Kind::processing: {
        const QUuid prior = m_session.token();
        m_headless.demote(prior);
        // Released within the hand-off delay: the earlier capture is closed now, while the session
        // fields are still its own and before the new recording starts.
        if (m_pipelineTask && m_pipelineTask->timer) {
            cancelTimer(m_pipelineTask->timer);
            continueStopAfterProcessingHandoff(prior);
        }
        // The earlier session's processing keeps running to its delivery: released here, not
        // cancelled, so the new session's stop cannot reach it; its own deadline bounds it.
        watchHeadless(prior, std::exchange(m_pipelineTask, {}));
        log(EventKind::perfStep, u"Prior session demoted to headless delivery — new session takes over"_s, QString(),
            {{u"step"_s, u"session_superseded_headless_delivery"_s}, {u"prior_session_id"_s, sessionTokenText(prior)}});
        m_session.setPanelSuppressed(false);
        m_session.setPhase(DictationPhase::idle());
        return true;
    }
    case DictationPhase::Kind::result:
    case DictationPhase::Kind::error:
        if (m_pipelineTask)
            cancelTask(m_pipelineTask);
        m_watchdogs.cancelProcessing();
        m_watchdogs.cancelRecorderStart();
        m_peers.recorder.cancel();
        m_session.setPanelSuppressed(false);
        m_session.setPhase(DictationPhase::idle());
        return true;
    }
    return false;
}

// Once demoted, a session has no watchdog of its own any more: the processing watchdog belongs to
// whichever session holds the phase. Without a deadline, a session whose work never ends would
// stay demoted, and count as live, for the rest of the run.
void VoicePipeline::watchHeadless(const QUuid &token, std::shared_ptr<Task> task)
{
    const qint64 left = m_watchdogs.isProcessingArmed() ? m_watchdogs.processingRemainingMs() : 0;
    m_headless.watch(token, std::move(task), left > 0 ? left : processingWatchdogMs);
}

void VoicePipeline::logStartRefused(const QString &activationSource, const QString &reason)
{
    m_startGate.refuse(reason);
    log(EventKind::gateDrop, u"Voice pipeline start refused: "_s + reason, m_peers.focused.liveFrontmost(),
        {{u"step"_s, u"voice_pipeline_start_refused"_s},
         {u"reason"_s, reason},
         {u"activation_source"_s, activationSource},
         {u"dictation_phase"_s, m_session.phase().description()},
         {u"recorder_state"_s, m_peers.recorder.stateDescription()},
         {u"is_starting_recorder"_s, m_session.isStartingRecorder()},
         {u"session_id"_s, sessionTokenText(m_session.token())}});
}
