/*
 * Applies per-app recording limits and ends sessions on events other than a direct stop request:
 * an end word, ambient silence, a wake phrase with nothing after it, or a lost permission. Most of
 * these end in `stop`, while permission loss aborts. `handleAmbientActivity` and the wake probe
 * work on the same session flags, so whichever first sees speech after the wake phrase settles the
 * question for both. Delayed callbacks carry the session token and check it, which keeps a late
 * timer from touching the next session.
 */
#include "Voice/Pipeline/VoicePipeline.h"

#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/DeliveryDrop.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Pipeline/CaptureMessages.h"
#include "Voice/EndWord/EndWordWatcherService.h"
#include "Voice/Capture/HotkeyCaptureService.h"
#include "Voice/Capture/SilencePauseSettings.h"
#include "Voice/VAD/SileroVADService.h"
#include "Voice/Recording/UtteranceRecorder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Starts from the global delay and replaces it when the session pastes into another application
// that has a delay of its own. Zero or a negative value means no override. The recorder takes
// seconds, so 1500 ms is passed as 1.5.
void VoicePipeline::applyPerAppSilenceOverride()
{
    qint64 milliseconds = m_settings.get(SilencePauseSettings::silenceHysteresisMs);
    if (shouldPasteExternally(m_sessionHostApplicationID)) {
        // An application's own delay is passed on unclamped; the recorder bounds it.
        const qint64 override = m_peers.perAppSettings.settings(m_sessionHostApplicationID).silenceHysteresisMsOverride;
        if (override >= 1)
            milliseconds = override;
    }
    m_peers.recorder.setSilenceAutoStopSeconds(double(milliseconds) / 1000.0);
}

// Sets or clears the per-app limit. Without an override of at least 1 the limit stays empty, and
// passing that on removes whatever an earlier session's application had set.
void VoicePipeline::applyPerAppMaxDurationOverride()
{
    std::optional<double> limit;
    if (shouldPasteExternally(m_sessionHostApplicationID)) {
        const qint64 override = m_peers.perAppSettings.settings(m_sessionHostApplicationID).maxDictationSecOverride;
        // Unlike the silence delay, this value is clamped here: a too small override is raised to
        // the minimum and a too large one cut to the maximum.
        if (override >= 1)
            limit = double(std::clamp(override, perAppMaxDurationMinSec, perAppMaxDurationMaxSec));
    }
    HotkeyCaptureService &recorder = m_peers.recorder;
    // Both recorders get the limit, so it holds whichever of them does the capture.
    recorder.setMaxDurationOverrideSec(limit);
    recorder.fallback().setMaxDurationOverrideSec(limit);
    // The capture under way takes the new limit too.
    if (recorder.hasAmbientMaxDurationTimer()) {
        recorder.invalidateAmbientMaxDurationTimer();
        recorder.scheduleAmbientMaxDuration();
    }
}

// Depends on `m_endWordWatcherActive` having been set beforehand. The signal is connected before
// `start()` so that an early match is not missed.
void VoicePipeline::armEndWordWatcherIfNeeded()
{
    if (!m_endWordWatcherActive)
        return;
    m_endWordConnection = connect(&m_peers.endWordWatcher, &EndWordWatcherService::didMatchEndWord, this,
                                  [this](const QString &word) {
                                      // Stored before `stop`, so the word is already in place when
                                      // the stop path runs.
                                      m_matchedEndWord = word;
                                      stop(StopTrigger::autoClose);
                                  });
    m_peers.endWordWatcher.start();
}

// Clearing the flag turns a second call into a no-op, and the watcher stays off until the flag is
// set again.
void VoicePipeline::stopEndWordWatcherIfNeeded()
{
    if (!m_endWordWatcherActive)
        return;
    m_peers.endWordWatcher.stop();
    m_endWordWatcherActive = false;
}

// Decides whether ambient activity marks speech or closes the session. Calls with `endOfUtterance`
// false are ignored, voiced ones included. Voiced activity records that speech was heard; other
// activity closes the session once speech has been heard and the wake grace, if there is one, is
// over.
void VoicePipeline::handleAmbientActivity(AmbientListenerService::Activity activity, bool endOfUtterance, bool aligned, bool wakeSession,
                                          qint64 sessionStartMs)
{
    if (!endOfUtterance)
        return;
    if (activity == AmbientListenerService::Activity::voiced) {
        if (aligned) {
            // In an aligned session voiced activity counts only after a pause has armed the probe
            // and while the VAD reports live speech. Otherwise the wake phrase itself could pass
            // for the dictation.
            if (!m_wakeContinuationArmed || !m_peers.vad.isSpeechActive())
                return;
            m_wakeContinuationObserved = true;
            // Speech has followed the wake phrase, so the pending probe must not end the session
            // when its grace runs out.
            if (m_wakeWordGraceTask)
                cancelTask(m_wakeWordGraceTask);
        }
        m_sessionSawVoiced = true;
        return;
    }
    if (aligned && !m_wakeContinuationObserved) {
        // A pause after the wake phrase arms the probe.
        m_wakeContinuationArmed = true;
        return;
    }
    // Silence before any speech does not close the session; the user may not have begun yet.
    if (!m_sessionSawVoiced)
        return;
    const double elapsed = secondsSinceMs(sessionStartMs);
    if (wakeSession) {
        // With a grace of 3 s, silence at 2 s is ignored because 3 > 2, while silence at exactly 3
        // s goes on to close the session.
        if (resolvedWakeWordSilenceGraceSeconds(m_settings) > elapsed)
            return;
        log(EventKind::perfStep, u"Phase D: pipeline close triggered by ambient .silent"_s, QString(),
            {{u"step"_s, u"phase_d_unified_close"_s},
             {u"mode"_s, u"wake_word"_s},
             {u"elapsed_since_session_start_sec"_s, elapsed}});
    }
    if (m_isStartingRecorder) {
        log(EventKind::perfStep, u"Wake-word ambient .silent ignored while recorder is still starting"_s, QString(),
            {{u"step"_s, u"wake_word_silent_ignored_during_recorder_start"_s},
             {u"elapsed_since_session_start_sec"_s, elapsed}});
        return;
    }
    stop(StopTrigger::autoClose);
}

// Schedules the first of a chain of single timers that look for speech after the wake phrase. The
// grace period is counted from this call, not from the start of the session.
void VoicePipeline::startWakeContinuationProbe(const QUuid &token, bool aligned, double graceSeconds)
{
    auto task = std::make_shared<Task>();
    m_wakeWordGraceTask = task;
    const qint64 probeStartMs = m_clock.monotonicMs();
    task->timer = m_clock.schedule(wakeProbeIntervalMs, this, [this, task, token, aligned, graceSeconds, probeStartMs] {
        // Dropped before the tick runs, because the tick may store the next timer in the same
        // task; a reset afterwards would discard that one.
        task->timer.reset();
        if (!task->cancelled)
            wakeContinuationProbeTick(token, aligned, graceSeconds, probeStartMs);
    });
}

// Has three outcomes: speech confirms the continuation, an unfinished grace schedules another
// tick, and an expired one ends the probe. With a grace of 2 s, a tick at 1.9 s schedules again
// and one at 2 s or later does not.
void VoicePipeline::wakeContinuationProbeTick(const QUuid &token, bool aligned, double graceSeconds, qint64 probeStartMs)
{
    // Stops the chain when the session has changed, when `handleAmbientActivity` has already seen
    // the continuation, or when the task is gone.
    if (!isCurrent(token) || m_wakeContinuationObserved || !m_wakeWordGraceTask)
        return;
    const double elapsed = secondsSinceMs(probeStartMs);
    // Speech reported earlier than the minimum is not accepted, since it can still be the tail of
    // the wake phrase.
    if (elapsed >= wakeProbeMinimumSeconds && m_peers.vad.isSpeechActive()) {
        m_wakeContinuationObserved = true;
        m_sessionSawVoiced = true;
        m_wakeWordGraceTask.reset();
        log(EventKind::perfStep, u"Wake continuation confirmed by live-speech probe"_s, QString(),
            {{u"step"_s, u"aligned_wake_continuation_probe"_s}, {u"elapsed_sec"_s, elapsed}, {u"aligned"_s, aligned}});
        return;
    }
    if (elapsed < graceSeconds) {
        const std::shared_ptr<Task> task = m_wakeWordGraceTask;
        task->timer = m_clock.schedule(wakeProbeIntervalMs, this, [this, task, token, aligned, graceSeconds, probeStartMs] {
            task->timer.reset();
            if (!task->cancelled)
                wakeContinuationProbeTick(token, aligned, graceSeconds, probeStartMs);
        });
        return;
    }
    m_wakeWordGraceTask.reset();
    // Without alignment an expired grace proves nothing, so the session simply carries on.
    if (!aligned)
        return;
    // Set before `stop`, so the stop path can tell this ending from an ordinary automatic close.
    m_wakeTimedOutWithoutContinuation = true;
    log(EventKind::gateDrop, u"Temporally aligned wake grace ended without post-wake speech"_s, m_sessionHostApplicationID,
        {{DeliveryDrop::endsDeliveryKey(), true},
         {u"step"_s, u"aligned_wake_no_continuation"_s}, {u"mode"_s, u"wake_word"_s}, {u"grace_seconds"_s, graceSeconds}});
    stop(StopTrigger::autoClose);
}

// Acts during listening alone. The checks form one chain, so if several permissions are lost at
// once the session is aborted a single time, with the message of the first in this order.
void VoicePipeline::handlePermissionSnapshot()
{
    if (!phase().is(DictationPhase::Kind::listening))
        return;
    const PermissionSnapshot live = m_peers.permissions.runtimeSnapshot();
    // Apart from the microphone, a missing permission matters only when this session listed it as
    // required.
    const auto revoked = [&](Permission permission) {
        return m_sessionRequiredPermissions.contains(permission) && live.status(permission) != PermissionStatus::Granted;
    };
    // The microphone counts for every session, listed or not.
    if (live.microphone != PermissionStatus::Granted)
        abortActiveCaptureForPermissionLoss(CaptureMessages::microphoneRevoked());
    else if (revoked(Permission::SpeechRecognition))
        abortActiveCaptureForPermissionLoss(CaptureMessages::speechRecognitionRevoked());
    else if (revoked(Permission::Accessibility))
        abortActiveCaptureForPermissionLoss(CaptureMessages::accessibilityRevoked());
    else if (revoked(Permission::InputMonitoring))
        abortActiveCaptureForPermissionLoss(CaptureMessages::inputMonitoringRevoked());
}

// Delays a stop that came too early until the minimum capture length is reached. If the minimum
// were 500 ms and 200 ms had been recorded, the stop would follow 300 ms later. A capture already
// long enough gives a negative remainder, which becomes zero. The token check keeps the timer from
// stopping a later session.
void VoicePipeline::startDeferredStop(const QUuid &token)
{
    const double remainingMs = double(minimumCaptureMs) - m_peers.recorder.elapsedSeconds() * 1000.0;
    m_clock.schedule(qint64(std::max(0.0, remainingMs)), this, [this, token] {
        if (isCurrent(token))
            stop(StopTrigger::manual);
    });
}
