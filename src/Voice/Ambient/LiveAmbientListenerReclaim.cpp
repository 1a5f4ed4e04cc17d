// The headset's way back after its microphone died under the listener: timed re-claims 10, 30 and
// 90 s after each failure, held off during an utterance, with a wedged output repaired once first;
// the check that the path that replaced the hardware-layer source delivers; and the return of the
// headset's output while the emergency built-in fallback is in force, tried three times.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Voice/BuiltInMicCaptureService.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/Devices/AudioInputDeviceService.h"
#include "Voice/SystemAudioOutputMonitorService.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>

#include <cmath>

using namespace Qt::StringLiterals;

// Runs two recoveries that both end in the headset microphone being captured again. In the first,
// scheduleDeadHeadsetTimedReclaim picks a delay from the attempt counter, deferDeadHeadsetReclaim
// arms the timer, and attemptDeadHeadsetReclaim rebinds, books the next delay, repairs the output
// or gives up. In the second, a returning output starts a coroutine that retries the restore and
// tells the recovery ladder how it ended. Each has one slot for its pending work, so a new timer
// or task takes the place of the old one, and each resumed step checks that the listener still
// exists and its token is not set.
void LiveAmbientListener::resetDeadHeadsetReclaim(const QString &reason)
{
    // With nothing pending and no attempt counted there is nothing to undo, and returning here
    // keeps empty resets out of the log.
    if (!m_deadHeadsetReclaimTimer && !m_deadHeadsetRepairTask && m_deadHeadsetReclaimAttempt == 0)
        return;
    cancelTimer(m_deadHeadsetReclaimTimer);
    cancelTask(m_deadHeadsetRepairTask);
    // Zeroes the counter and keeps the old value for the log, so the next failure starts again at
    // the first delay. The record of which headset had its output repaired is left as it is.
    const int attempts = std::exchange(m_deadHeadsetReclaimAttempt, 0);
    logHAL(EventKind::perfStep, u"ambient_hal_dead_headset_reclaim_reset"_s, u"Dead-headset re-claim schedule reset"_s,
           {{u"reason"_s, reason}, {u"attempts"_s, attempts}});
}

// Books one attempt per call. With delays of 10, 30 and 90 s, a call that finds the counter at 1
// takes the 30 s entry, logs attempt 2/3 and leaves the counter at 2.
void LiveAmbientListener::scheduleDeadHeadsetTimedReclaim(const std::optional<QString> &deadUID)
{
    if (!deadUID || deadUID->isEmpty())
        return;
    const int scheduled = m_deadHeadsetReclaimAttempt;
    // The counter stays at the table size once the delays are used up, so further failures also
    // stop here until resetDeadHeadsetReclaim sets it back to 0. The test also keeps the index
    // below within the table.
    if (scheduled >= int(deadHeadsetReclaimDelaysMs.size())) {
        logHAL(EventKind::gateDrop, u"ambient_hal_dead_headset_reclaim_exhausted"_s,
               u"Dead-headset re-claim schedule exhausted — staying on built-in mic"_s,
               {{u"headset_uid"_s, *deadUID}, {u"attempts"_s, scheduled}});
        return;
    }
    const qint64 delayMs = deadHeadsetReclaimDelaysMs[size_t(scheduled)];
    // Counted when the timer is booked, not when it fires, so attemptDeadHeadsetReclaim can read
    // the counter as the number of the attempt it is running.
    m_deadHeadsetReclaimAttempt = scheduled + 1;
    logHAL(EventKind::gateDrop, u"ambient_hal_dead_headset_reclaim_scheduled"_s,
           u"Scheduling dead-headset mic re-claim attempt %1/%2 in %3s"_s.arg(scheduled + 1)
               .arg(deadHeadsetReclaimDelaysMs.size())
               .arg(delayMs / 1000),
           {{u"headset_uid"_s, *deadUID}, {u"attempt"_s, scheduled + 1}, {u"delay_sec"_s, double(delayMs) / 1000.0}});
    deferDeadHeadsetReclaim(*deadUID, delayMs);
}

// Arms the timer without touching the counter. That lets a hold-off during an utterance repeat the
// same attempt instead of using up one of the scheduled ones.
void LiveAmbientListener::deferDeadHeadsetReclaim(const QString &deadUID, qint64 delayMs)
{
    cancelTimer(m_deadHeadsetReclaimTimer);
    cancelTask(m_deadHeadsetRepairTask);
    m_deadHeadsetReclaimTimer = m_clock.schedule(delayMs, this, [this, deadUID] {
        // Emptied before the attempt runs, because the attempt may arm a new timer in this same
        // slot and a later reset would lose its handle.
        m_deadHeadsetReclaimTimer.reset();
        attemptDeadHeadsetReclaim(deadUID);
    });
}

// Looks at the situation afresh each time it runs, since the user's choice, the output or the
// listener's state may have changed during the wait. The order matters: reasons to end the
// schedule come first, then the utterance, then the wedged output, and the claim itself comes
// last.
void LiveAmbientListener::attemptDeadHeadsetReclaim(const QString &deadUID)
{
    if (m_state.kind() != AmbientListenerState::Kind::listening)
        return;
    const int attempt = m_deadHeadsetReclaimAttempt;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    if (m_peers.devices.selectedInputIsBuiltIn()) {
        resetDeadHeadsetReclaim(u"user_pinned_builtin"_s);
        return;
    }
    const auto output = queries.defaultBluetoothOutputDeviceID();
    if (!queries.effectiveCurrentOutputIsBluetooth() || !output) {
        resetDeadHeadsetReclaim(u"headset_left_output"_s);
        return;
    }
    // A rebind now would change the microphone in the middle of an utterance. The attempt is put
    // off under its old number and all the checks above run again when it fires.
    if (hasActiveUtteranceCapture()) {
        deferDeadHeadsetReclaim(deadUID, reclaimCaptureDeferMs);
        return;
    }
    if (queries.defaultBluetoothOutputIsWedged()) {
        // A repair is tried for a headset whose UID is not on record yet. If the output is found
        // wedged again after that, the schedule ends instead of claiming the microphone on a bad
        // link.
        if (m_outputRepairAttemptedForUID != deadUID) {
            logHAL(EventKind::gateDrop, u"ambient_hal_dead_headset_output_repair"_s,
                   u"Headset output wedged in telephony profile — repairing A2DP before re-claiming the mic"_s,
                   {{u"headset_uid"_s, deadUID}, {u"attempt"_s, attempt}});
            cancelTimer(m_deadHeadsetReclaimTimer);
            repairThenReclaim(renewTask(m_deadHeadsetRepairTask), deadUID);
            return;
        }
        logHAL(EventKind::gateDrop, u"ambient_hal_dead_headset_reclaim_abandoned_wedged"_s,
               u"Headset output still wedged after repair — stopping mic re-claims to protect the headset (reconnect it to recover)"_s,
               {{u"headset_uid"_s, deadUID}});
        resetDeadHeadsetReclaim(u"output_wedged_after_repair"_s);
        return;
    }
    // The mark of a recently dead headset is lifted while its microphone is being claimed. If the
    // rebind fails, both fields are set again below with the present time.
    m_recentlyDeadHeadsetUID.reset();
    m_recentlyDeadHeadsetAt.reset();
    logHAL(EventKind::perfStep, u"ambient_hal_dead_headset_reclaim_attempt"_s,
           u"Re-claiming dead headset mic (timed attempt %1) — holding the claim lets HFP negotiate"_s.arg(attempt),
           {{u"headset_uid"_s, deadUID}, {u"attempt"_s, attempt}});
    // A running hardware-layer capture can be moved to the headset in place, and the result is
    // known at once. A failure therefore books the next delay right here.
    if (m_usingHALCaptureSource) {
        if (attemptHALRebindToReturnedOutput(*output, u"dead_headset_timed_reclaim_%1"_s.arg(attempt))) {
            m_recoveryLadder.completeEmergencyBuiltInFallbackRelease(u"dead_headset_timed_reclaim"_s, deadUID, attempt);
            return;
        }
        m_recentlyDeadHeadsetUID = deadUID;
        m_recentlyDeadHeadsetAt = m_clock.now();
        scheduleDeadHeadsetTimedReclaim(deadUID);
        return;
    }
    logHAL(EventKind::perfStep, u"ambient_hal_dead_headset_reclaim_route_refresh"_s,
           u"Re-claiming dead headset mic via route refresh (engine fallback was active)"_s,
           {{u"headset_uid"_s, deadUID}, {u"attempt"_s, attempt}});
    // The bar has to go before the refresh, because while it stands the route policy allows only
    // the listener's own engine as a source.
    m_halCaptureSourceSuppressed = false;
    m_recoveryLadder.completeEmergencyBuiltInFallbackRelease(u"dead_headset_timed_reclaim"_s, deadUID, attempt);
    // Forced, so that handleInputRouteChange skips its settle window and its same-route checks and
    // goes on to a restart.
    scheduleRouteChange(u"dead_headset_timed_reclaim_post_repair"_s, true);
}

// Takes the token and the UID by value because both are used after a suspension, when the caller's
// variables may be gone. It does not claim the microphone itself but goes back through
// attemptDeadHeadsetReclaim, which looks at the output again.
QCoro::Task<> LiveAmbientListener::repairThenReclaim(TaskToken token, QString deadUID)
{
    QPointer<LiveAmbientListener> self(this);
    std::optional<bool> repaired;
    if (m_peers.repairWedgedBluetoothOutput)
        repaired = co_await m_peers.repairWedgedBluetoothOutput(u"dead_headset_pre_reclaim"_s);
    // The listener may have been destroyed or the task cancelled during the repair. The pointer is
    // tested before any member is touched; the token belongs to the coroutine and can be read
    // either way.
    if (!self || *token)
        co_return;
    // Attempted counts, whatever came of it: a second wedged finding gives the headset up.
    if (repaired)
        m_outputRepairAttemptedForUID = deadUID;
    co_await sleepFor(m_clock, reclaimCaptureDeferMs, this);
    if (!self || *token)
        co_return;
    // The slot is given up before the attempt, which may cancel whatever is in it or put a new
    // repair there. The comparison leaves a newer task alone.
    if (m_deadHeadsetRepairTask == token)
        m_deadHeadsetRepairTask.reset();
    attemptDeadHeadsetReclaim(deadUID);
}

// A second call replaces the pending check, so the waiting time counts from the latest rebuild.
void LiveAmbientListener::scheduleFallbackFailureVerify(const QString &reason)
{
    cancelTimer(m_fallbackFailureVerifyTimer);
    m_fallbackFailureVerifyTimer = m_clock.schedule(fallbackVerifyDelayMs, this, [this, reason] {
        m_fallbackFailureVerifyTimer.reset();
        const QDateTime now = m_clock.now();
        // The frame must be younger than the delay itself. An older stamp dates from before the
        // timer was armed and would only show that the former source had worked.
        if (m_state.kind() == AmbientListenerState::Kind::listening && m_lastTapFrameProcessedAt.isValid()
            && m_lastTapFrameProcessedAt.msecsTo(now) < fallbackVerifyDelayMs)
            return;
        // When nothing asks for ambient audio, a silent microphone is no failure to show to the
        // user.
        if (!m_peers.expectsAmbientAudio || !m_peers.expectsAmbientAudio())
            return;
        publishState(AmbientListenerState::error(
            QCoreApplication::translate("AmbientListener", "Microphone stopped — tap to restart")));
        m_peers.setAmbientListening(false);
        if (m_peers.forceLivenessUnrecoverable)
            m_peers.forceLivenessUnrecoverable(u"fallback_rebuild_unrecovered"_s);
        logHAL(EventKind::gateDrop, u"ambient_fallback_unrecovered_error"_s,
               u"Mic fallback rebuild did not recover — surfacing reload affordance"_s, {{u"reason"_s, reason}});
    });
}

// Returns false when the monitor is missing, stopped or has no samples for the window. A lookback
// of 0.5 s reads from 500 ms before now up to now.
bool LiveAmbientListener::hasAudibleSystemOutput(const SystemAudioOutputMonitorService *monitor,
                                                 double lookbackSeconds, const QDateTime &now)
{
    if (!monitor || !monitor->isRunning())
        return false;
    const std::vector<float> samples = monitor->samples(now.addMSecs(-qint64(lookbackSeconds * 1000.0)), now);
    if (samples.empty())
        return false;
    double sumSquares = 0;
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        sumSquares += double(sample) * double(sample);
    }
    // A peak above 0.002 decides alone; below that the mean level does. A steady tone with a peak
    // of 0.0015 has an RMS of about 0.00106 and counts as audible, while one such sample among
    // 1000 silent ones gives about 0.00005 and does not.
    if (peak > 0.002f)
        return true;
    return std::sqrt(sumSquares / double(samples.size())) > 0.0008;
}

// Acts only while the built-in microphone is pinned by the fallback, so a returning headset does
// not undo a choice that came from elsewhere.
void LiveAmbientListener::handleOutputRouteReturnedForFallbackRelease(const std::optional<QString> &outputUID)
{
    if (!outputUID || outputUID->isEmpty() || !m_recoveryLadder.didFallbackPinBuiltIn())
        return;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const auto output = queries.defaultBluetoothOutputDeviceID();
    if (!output)
        return;
    // With no recorded target, or one with the same UID, the restore goes ahead. It also does when
    // the target differs but is Bluetooth or no longer present.
    const std::optional<QString> releaseTarget = m_recoveryLadder.pinnedFallbackReleaseTargetUID();
    if (releaseTarget && *releaseTarget != *outputUID) {
        // A wired or USB microphone the fallback replaced is still there: a headset's return is not its return.
        const auto target = queries.inputDeviceID(*releaseTarget);
        if (target && !queries.deviceLooksBluetooth(*target)) {
            // The limiter governs the log entry alone; the return below it happens either way.
            if (m_recoveryLadder.fallbackIgnoredLogDue(m_clock.now())) {
                logHAL(EventKind::gateDrop, u"fallback_release_ignored_output_uid"_s,
                       u"Bluetooth output route returned but did not match fallback release target"_s,
                       {{u"output_matches_target"_s, false}, {u"has_release_target"_s, true}});
            }
            return;
        }
    }
    scheduleOutputReturnMicRestore(*output, *outputUID);
}

void LiveAmbientListener::scheduleOutputReturnMicRestore(AudioDeviceID outputID, const QString &outputUID)
{
    restoreReturnedBluetoothMicAfterOutputReturn(renewTask(m_fallbackReleaseTask), outputID, outputUID);
}

// Each round ends in success, in an abort because the output left or changed, or in a wait before
// the next one. When the rounds run out, the ladder is told to keep the built-in microphone.
QCoro::Task<> LiveAmbientListener::restoreReturnedBluetoothMicAfterOutputReturn(TaskToken token, AudioDeviceID outputID,
                                                                                QString outputUID)
{
    QPointer<LiveAmbientListener> self(this);
    // However the restore ends, its slot is cleared on the way out.
    const auto finished = qScopeGuard([&] {
        // The token is compared because a newer restore may already own the slot, and clearing it
        // then would lose the handle to that one.
        if (self && m_fallbackReleaseTask == token)
            m_fallbackReleaseTask.reset();
    });
    // Also true once the fallback's pin is gone, since there is then nothing left to restore. The
    // listener is tested first, so the ladder is not reached through a dead object.
    const auto ended = [&] { return !self || *token || !m_recoveryLadder.didFallbackPinBuiltIn(); };
    logHAL(EventKind::gateDrop, u"output_route_returned_restore_started"_s,
           u"Bluetooth output returned — attempting to restore headset mic"_s,
           {{u"output_device_id"_s, outputID},
            {u"output_uid_present"_s, !outputUID.isEmpty()},
            {u"max_attempts"_s, outputReturnAttempts}});
    for (int attempt = 1; attempt <= outputReturnAttempts; ++attempt) {
        if (ended())
            co_return;
        const AudioDeviceQueries &queries = m_peers.devices.queries();
        // Read again in each round, because the device may have changed while the coroutine was
        // waiting. The id passed in serves the first log entry.
        const auto output = queries.defaultBluetoothOutputDeviceID();
        if (!output) {
            logOutputReturnRestoreAborted(u"output_route_returned_restore_output_left"_s, outputUID, attempt);
            co_return;
        }
        // Another output may have taken over in the meantime; its microphone is not the one this
        // restore was started for.
        if (queries.effectiveCurrentOutputUID() != outputUID) {
            logOutputReturnRestoreAborted(u"output_route_returned_restore_output_changed"_s, outputUID, attempt);
            co_return;
        }
        const bool ready = co_await inputFormatReady(*output);
        if (ended())
            co_return;
        const QString reason = u"output_route_returned_restore_attempt_%1"_s.arg(attempt);
        if (ready && m_usingHALCaptureSource) {
            if (attemptHALRebindToReturnedOutput(*output, reason)) {
                m_recoveryLadder.completeEmergencyBuiltInFallbackRelease(u"output_route_returned_restore_succeeded"_s,
                                                                         outputUID, attempt);
                co_return;
            }
        } else if (ready) {
            // The bar, the pending headset start and the runtime override are cleared before the
            // refresh, so that the forced restart does not begin under them.
            m_halCaptureSourceSuppressed = false;
            cancelTask(m_hfpReadyTask);
            m_hfpStartAwaitingLease = false;
            m_peers.devices.clearRuntimeOverride();
            requestRouteRefresh(reason, true);
            // The refresh restarts the engine with a delay and returns no result, so the outcome
            // can only be judged after a wait, by asking whether the headset delivers.
            co_await sleepFor(m_clock, outputReturnLiveCheckMs, this);
            if (ended())
                co_return;
            if (returnedBluetoothMicIsLive(*output)) {
                m_recoveryLadder.completeEmergencyBuiltInFallbackRelease(u"output_route_returned_restore_succeeded"_s,
                                                                         outputUID, attempt);
                co_return;
            }
        }
        logHAL(EventKind::perfStep, u"output_route_returned_restore_attempt_failed"_s,
               u"Bluetooth output returned but headset mic is not ready yet"_s,
               {{u"attempt"_s, attempt}, {u"format_ready"_s, ready}, {u"using_hal_capture_source"_s, m_usingHALCaptureSource}});
        // No wait follows the last round. Testing the listener alone is enough here, since the
        // next round opens with the full check.
        if (attempt < outputReturnAttempts) {
            co_await sleepFor(m_clock, outputReturnRetryMs, this);
            if (!self)
                co_return;
        }
    }
    // A cancelled restore, or one whose pin has been released by now, must not report a failure
    // that renews the fallback.
    if (ended())
        co_return;
    m_recoveryLadder.keepEmergencyBuiltInFallbackAfterFailedOutputReturn(outputUID);
}

// Being bound is not enough: frames must have arrived since the last bind, so those of the
// previous device do not count as proof.
bool LiveAmbientListener::returnedBluetoothMicIsLive(AudioDeviceID device) const
{
    return m_usingHALCaptureSource && m_peers.halCapture && m_peers.halCapture->boundDeviceID() == device
        && m_peers.halCapture->framesDeliveredSinceLastBind() > 0;
}

void LiveAmbientListener::logOutputReturnRestoreAborted(const QString &step, const QString &outputUID, int attempt)
{
    // Shares its limiter with the entry for a mismatched output, so one of them can silence the
    // other for a while. The restore is aborted by the caller in any case.
    if (!m_recoveryLadder.fallbackIgnoredLogDue(m_clock.now()))
        return;
    logHAL(EventKind::gateDrop, step, u"Bluetooth output route no longer matches fallback release target"_s,
           {{u"attempt"_s, attempt}, {u"output_uid_present"_s, !outputUID.isEmpty()}});
}
