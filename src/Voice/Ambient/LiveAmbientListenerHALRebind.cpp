// Moving the hardware-layer capture to another device in place: the route handling that picks the
// device, the rebind with its outcomes, the deferred and format-waiting retries, and what every
// move of the source resets and announces to the consumers of the stream.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Voice/Ambient/CommonFormatNumber.h"
#include "Voice/BuiltInMicCaptureService.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/Devices/AudioInputDeviceService.h"
#include "Voice/SoundClassifier.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
// Causes that rebind even to the device already bound.
bool reasonForcesRebind(const QString &reason)
{
    // Matched anywhere in the reason, because retries add suffixes: "system_wake_deferred" still
    // forces a rebind, while "route_changed_deferred" does not. Renaming a reason, or adding a
    // suffix that contains one of these words, changes the behaviour here.
    static const QStringList forcing{u"manual_restart"_s, u"audio_liveness"_s, u"display_wake"_s, u"system_wake"_s,
                                     u"hfp_ready"_s,      u"liveness_stall"_s, u"fallback_release"_s};
    return std::any_of(forcing.cbegin(), forcing.cend(), [&](const QString &cause) { return reason.contains(cause); });
}
}

// Decides whether a route event moves the capture. The checks run from leaving Bluetooth
// altogether, through finding a target, to the reasons for dropping or delaying the move;
// performHALRebind is reached only when all of them let the event pass.
void LiveAmbientListener::handleHALRouteChange(const QString &reason, bool force)
{
    if (!m_usingHALCaptureSource || !m_peers.halCapture)
        return;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const bool disappeared = reason.startsWith(u"device_disappeared"_s);
    if (disappeared)
        m_headsetProbe.stop(u"device_disappeared"_s);
    // Nothing on the route is Bluetooth any more: the other paths take over.
    if (!shouldUseHALCaptureSource()) {
        logHAL(EventKind::perfStep, u"ambient_hal_route_left_bluetooth"_s,
               u"HAL capture: route no longer Bluetooth — restarting on normal capture"_s, {{u"reason"_s, reason}});
        // The hardware-layer source is stopped first, so the new start chooses its road from the
        // present route.
        stopHALCaptureSource(reason);
        start(0, false);
        return;
    }
    const std::optional<AudioDeviceID> target = resolvedHALCaptureDeviceID();
    // With no device to bind, the present binding is left as it is, unless its device has gone.
    if (!target) {
        if (disappeared)
            restartOnRemainingDefault(reason);
        return;
    }
    const QDateTime now = m_clock.now();
    const bool sameDevice = *target == m_peers.halCapture->boundDeviceID();
    // The caller's flag and a forcing word in the reason count alike. Either one passes the quiet
    // period after our own rebind and the same-device check, but not the dead-headset or spacing
    // checks below.
    const bool forced = force || reasonForcesRebind(reason);
    // commitHALRebind sets this period so that the route events following a rebind do not start
    // the next one. The loss of a device is still handled within it.
    if (!forced && !disappeared && now < m_halRebindSelfIgnoreUntil)
        return;
    if (sameDevice && !forced)
        return;
    const auto targetUID = queries.deviceUID(*target);
    // Holds for forced causes as well. The comparison is by UID, and a match means the target has
    // one, so reading its value in the log is sound.
    if (m_recentlyDeadHeadsetUID && targetUID == m_recentlyDeadHeadsetUID && m_recentlyDeadHeadsetAt
        && m_recentlyDeadHeadsetAt->msecsTo(now) < deadHeadsetAvoidMs) {
        logHAL(EventKind::gateDrop, u"ambient_hal_dead_headset_skip"_s,
               u"HAL capture: not rebinding to a headset found dead moments ago"_s,
               {{u"reason"_s, reason}, {u"headset_uid"_s, *targetUID}});
        return;
    }
    // The delay is a full spacing counted from now, not what is left of the current one. A
    // vanished device does not wait, since its capture is already dead.
    if (!disappeared && m_lastHALRebindAt && m_lastHALRebindAt->msecsTo(now) < halRebindSpacingMs) {
        scheduleDeferredHALRebind(reason, halRebindSpacingMs);
        return;
    }
    // Reaching this point with the same device means the move was forced, so that fact is passed
    // on as the force flag; otherwise the rebind could be answered as unchanged.
    performHALRebind(*target, reason, sameDevice);
}

// The device went and the hardware layer has none to move to: waiting for the stall watchdog
// would leave the listener deaf for its whole window, so capture starts again at once on whatever
// input the sound server now makes the default, through the listener's own engine.
void LiveAmbientListener::restartOnRemainingDefault(const QString &reason)
{
    const QString cause = u"device_disappeared_no_fallback"_s;
    logHAL(EventKind::gateDrop, u"ambient_hal_device_gone_no_target"_s,
           u"HAL capture: its device went and no other can be bound — restarting on the default input"_s,
           {{u"reason"_s, reason}});
    // Set before the stop and the start, so that the new start does not go back to the hardware
    // layer.
    m_halCaptureSourceSuppressed = true;
    stopHALCaptureSource(cause + u" ("_s + reason + u")"_s);
    start(0, false);
    if (m_peers.reconcileLeases)
        m_peers.reconcileLeases(cause);
    scheduleFallbackFailureVerify(cause);
}

// On the engine road a change is handled at once. On the hardware-layer road every new event
// restarts the delay, so a burst of changes leads to one pass after the last of them.
void LiveAmbientListener::deviceRouteChanged()
{
    if (!m_usingHALCaptureSource) {
        handleInputRouteChange(u"AudioInputDeviceService.routeChanged"_s, false);
        return;
    }
    cancelTimer(m_halRouteChangeDebounceTimer);
    m_halRouteChangeDebounceTimer = m_clock.schedule(halRouteChangeDebounceMs, this, [this] {
        // The handle is dropped as the timer fires, and the state is checked again because
        // listening may have ended during the delay.
        m_halRouteChangeDebounceTimer.reset();
        if (m_state.kind() == AmbientListenerState::Kind::listening)
            handleHALRouteChange(u"route_changed"_s, false);
    });
}

// Acts only for the headset that was marked dead. The mark has to be cleared before the route is
// handled, or the dead-headset check there would skip this same device.
void LiveAmbientListener::handleHeadsetInputStreamReady(const QString &uid)
{
    if (!m_usingHALCaptureSource || m_state.kind() != AmbientListenerState::Kind::listening
        || m_recentlyDeadHeadsetUID != uid)
        return;
    m_recentlyDeadHeadsetUID.reset();
    m_recentlyDeadHeadsetAt.reset();
    logHAL(EventKind::gateDrop, u"ambient_hal_dead_headset_retry"_s,
           u"Headset input stream ready (hands-free up) — retrying headset mic after dead-stream fallback"_s,
           {{u"headset_uid"_s, uid}});
    handleHALRouteChange(u"input_stream_ready_retry"_s, false);
}

// Carries out one move and deals with its four outcomes. The force flag is handed to the capture
// service and also decides, with the change of device, whether the stream's continuity is reset.
void LiveAmbientListener::performHALRebind(AudioDeviceID target, const QString &reason, bool force)
{
    if (!m_peers.halCapture)
        return;
    BuiltInMicCaptureService &capture = *m_peers.halCapture;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    // Only a move to another device waits for a freshly connected headset to settle; the device
    // already bound can be bound again at once.
    if (target != capture.boundDeviceID()) {
        if (const auto remaining = bluetoothConnectQuarantineRemainingMs(target)) {
            logHAL(EventKind::gateDrop, u"ambient_hal_bt_connect_quarantine_rebind"_s,
                   u"Ambient HAL rebind deferred — Bluetooth device just connected, letting its output route settle"_s,
                   {{u"reason"_s, reason}, {u"remaining_ms"_s, *remaining}, {u"device_id"_s, target}});
            scheduleDeferredHALRebind(reason + u"_bt_connect_quarantine"_s, *remaining);
            return;
        }
    }
    // Cancels a running wait for the headset's format through its shared token, since this rebind
    // replaces it.
    if (m_hfpReadyTask)
        *m_hfpReadyTask = true;
    // While this is set, ensureReadyForCapture keeps waiting, so no recording opens in the middle
    // of a move.
    m_halRebindInFlight = true;
    // Kept aside because commitHALRebind overwrites both members, and the old device is still
    // needed for the comparison, the release and the log.
    const AudioDeviceID previousID = m_halBoundDeviceID;
    const std::optional<QString> previousUID = m_halBoundDeviceUID;
    claimHeadsetMicrophone(target, reason);
    switch (capture.rebind(target, reason, force)) {
    case BuiltInMicCaptureService::RebindResult::unchanged:
        break;
    case BuiltInMicCaptureService::RebindResult::rebound: {
        const auto nextUID = queries.inputDeviceUID(target);
        // The UID counts as well as the number: if 71 named one microphone before and names
        // another now, the samples come from a new source and continuity has to be reset.
        const bool changed = target != previousID || nextUID != previousUID;
        commitHALRebind(target, reason, changed || force, force, true, previousID, previousUID);
        logHAL(EventKind::gateDrop, u"ambient_hal_rebound"_s, u"Ambient HAL source re-bound to current device"_s,
               {{u"reason"_s, reason}, {u"device_id"_s, target}, {u"force"_s, force}});
        break;
    }
    case BuiltInMicCaptureService::RebindResult::formatNotReady:
        // No target is passed, so the wait looks up the device anew on each round and follows a
        // route that changes meanwhile.
        scheduleHFPFormatReadyThenRebind(std::nullopt, reason);
        break;
    case BuiltInMicCaptureService::RebindResult::failed: {
        if (queries.deviceLooksBluetooth(target)) {
            // A headset often fails while it changes profile: try it again rather than pin the built-in one.
            logHAL(EventKind::gateDrop, u"ambient_hal_bt_rebind_failed_retry"_s,
                   u"Ambient HAL source Bluetooth rebind failed transiently — retrying instead of pinning built-in"_s,
                   {{u"reason"_s, reason}});
            scheduleDeferredHALRebind(reason + u"_failed_retry"_s, halRebindSpacingMs);
            break;
        }
        const QString fallbackReason = reason + u"_fallback_builtin"_s;
        const auto builtIn = queries.builtInInputDeviceID();
        // The built-in microphone is tried only if it is not the device that has just failed. Its
        // commit leaves the quiet period alone, so a following route event can move the capture
        // away again without waiting for one to end.
        if (builtIn && *builtIn != target
            && capture.rebind(*builtIn, fallbackReason, false) == BuiltInMicCaptureService::RebindResult::rebound) {
            commitHALRebind(*builtIn, fallbackReason, true, true, false, previousID, previousUID);
            break;
        }
        m_halCaptureSourceSuppressed = true;
        stopHALCaptureSource(reason + u"_rebind_failed"_s);
        // Runs from the event loop after this method has returned, when the in-flight flag below
        // has been cleared.
        m_clock.schedule(0, this, [this] { start(0, false); });
        scheduleFallbackFailureVerify(reason + u"_rebind_failed"_s);
        break;
    }
    }
    m_halRebindInFlight = false;
}

// Records a move that has succeeded. The bound device is updated first, because the reset and its
// log read it from the members; the consumers are told last, when the state already describes the
// new device.
void LiveAmbientListener::commitHALRebind(AudioDeviceID device, const QString &reason, bool resetContinuity, bool force,
                                          bool selfIgnore, AudioDeviceID previousID,
                                          const std::optional<QString> &previousUID)
{
    const QDateTime now = m_clock.now();
    m_halBoundDeviceID = device;
    m_halBoundDeviceUID = m_peers.devices.queries().inputDeviceUID(device);
    m_lastHALRebindAt = now;
    if (selfIgnore)
        m_halRebindSelfIgnoreUntil = now.addMSecs(halRebindSelfIgnoreMs);
    // The headset left behind goes back to stereo.
    if (previousID != device)
        releaseHeadsetMicrophone(previousID, reason);
    if (resetContinuity)
        resetHALContinuityAfterRebind(reason, previousID, previousUID, device, m_halBoundDeviceUID, force);
    // Announced even when the reset was skipped, because the samples now come from a fresh stream
    // in either case.
    publishAudioSourceDiscontinuity(reason);
    // Counts as a frame, so the time spent moving is not taken for silence of the new device.
    m_lastTapFrameProcessedAt = now;
    scheduleHALCaptureSelfVerify(m_ambientBusSessionGeneration);
}

void LiveAmbientListener::resetHALContinuityAfterRebind(const QString &reason, AudioDeviceID previousDeviceID,
                                                        const std::optional<QString> &previousUID,
                                                        AudioDeviceID nextDeviceID,
                                                        const std::optional<QString> &nextUID, bool force)
{
    // Clearing the ring or the voiced run now would disturb a recording in progress, so the whole
    // reset is skipped and not made up for later.
    if (hasActiveUtteranceCapture()) {
        // The utterance being written keeps its audio and its gate state.
        logHAL(EventKind::perfStep, u"ambient_hal_rebind_capture_preserved"_s,
               u"HAL rebind during active utterance — preserving capture (continuity reset skipped)"_s,
               {{u"reason"_s, reason},
                {u"force"_s, force},
                {u"previous_device_id"_s, previousDeviceID},
                {u"next_device_id"_s, nextDeviceID}});
        return;
    }
    m_gateStates.cancelSileroEndDeferredClose();
    // Samples from the old microphone would otherwise open the next recording as its pre-roll.
    m_captureRing.clear();
    if (m_peers.resetSpeculativeVerifier)
        m_peers.resetSpeculativeVerifier(u"hal_rebind_"_s + reason);
    m_gateEvaluator.resetLocalBluetoothGate();
    m_gateEvaluator.resetDiagnostics();
    publishSpeechGate(SpeechGateSource::off, 0, std::nullopt);
    // The noise floor was learned from the old microphone, so it returns to its resting value and
    // is learned again from zero samples.
    m_adaptiveNoiseFloorDb = SpeechGateLevels::restingDbFS;
    m_adaptiveNoiseSampleCount = 0;
    m_gateStates.resetRuns();
    publishLevel(0, SpeechGateLevels::restingDbFS);
    m_classifierSupervisor.forgetStart();
    // Sets the time until which audio from the new device is held in quarantine, measured from
    // this reset.
    m_halRebindAudioQuarantineUntil = m_clock.now().addMSecs(halRebindAudioQuarantineMs);
    // Stopped before it is engaged again, so the classifier begins anew on the new source in the
    // fixed 16 kHz mono format.
    m_peers.classifier.stop();
    m_classifierSupervisor.engageOnHardwareLayer(BuiltInMicCaptureService::format16kMono(), u"hal_rebind_"_s + reason);
    logHAL(EventKind::gateDrop, u"ambient_hal_rebind_continuity_reset"_s, u"HAL rebind reset ambient verifier continuity"_s,
           {{u"reason"_s, reason},
            {u"force"_s, force},
            {u"was_capturing"_s, false},
            {u"previous_device_id"_s, previousDeviceID},
            {u"next_device_id"_s, nextDeviceID},
            {u"previous_uid"_s, previousUID.value_or(QString())},
            {u"next_uid"_s, nextUID.value_or(QString())},
            {u"quarantine_ms"_s, halRebindAudioQuarantineMs}});
}

void LiveAmbientListener::publishAudioSourceDiscontinuity(const QString &reason)
{
    // Before a first format is known, the hardware layer's own format is reported. The revision
    // rises with every announcement, which lets a consumer tell two breaks apart even if their
    // reason and format are equal.
    const AudioFormat format = m_captureRing.format().value_or(BuiltInMicCaptureService::format16kMono());
    const AmbientAudioSourceDiscontinuity record{++m_audioSourceDiscontinuityRevision, reason, format.sampleRate(),
                                                 int(format.channelCount()), commonFormatNumber(format.sampleType())};
    Q_EMIT audioSourceDiscontinuity(record);
}

// At most one retry is pending: a later request replaces the earlier one, with its reason and
// delay. A negative delay is taken as zero.
void LiveAmbientListener::scheduleDeferredHALRebind(const QString &reason, qint64 delayMs)
{
    cancelTimer(m_deferredHALRebindTimer);
    m_deferredHALRebindTimer = m_clock.schedule(std::max<qint64>(delayMs, 0), this, [this, reason] {
        m_deferredHALRebindTimer.reset();
        // Runs the whole route handling again instead of binding a remembered device, so the
        // target and all checks reflect the route at that time. Forcing carries over only through
        // a word in the reason.
        handleHALRouteChange(reason + u"_deferred"_s, false);
    });
}

void LiveAmbientListener::scheduleHFPFormatReadyThenRebind(std::optional<AudioDeviceID> target, const QString &reason)
{
    // Replaces the token of an earlier wait, so one wait at a time is the current one.
    TaskToken token = renewTask(m_hfpReadyTask);
    runHFPFormatReadyThenRebind(token, target, reason, m_ambientBusSessionGeneration);
}

// Polls until the headset's input format is ready, then rebinds; if the time runs out, falls back
// to the built-in microphone. The reason is taken by value because the coroutine outlives the call
// that started it.
QCoro::Task<> LiveAmbientListener::runHFPFormatReadyThenRebind(TaskToken token, std::optional<AudioDeviceID> target,
                                                               QString reason, quint64 generation)
{
    QPointer<LiveAmbientListener> self(this);
    const QDateTime deadline = m_clock.now().addMSecs(hfpWaitMs);
    // Reads members of the listener, so after each suspension the guarded pointer has to be
    // checked before this is called.
    const auto sessionGone = [&] { return !m_usingHALCaptureSource || m_ambientBusSessionGeneration != generation; };
    while (!*token && m_clock.now() < deadline) {
        if (sessionGone())
            co_return;
        if (const auto device = target ? target : resolvedHALCaptureDeviceID()) {
            const bool ready = co_await inputFormatReady(*device);
            // The listener, the token and the session may all have changed while the answer was
            // awaited.
            if (!self || *token || sessionGone())
                co_return;
            if (ready) {
                // The token is let go before performHALRebind, which cancels whatever wait is
                // still stored. The comparison keeps a newer wait from being dropped by an older
                // one.
                if (m_hfpReadyTask == token)
                    m_hfpReadyTask.reset();
                performHALRebind(*device, reason + u"_hfp_ready"_s, false);
                co_return;
            }
        }
        co_await sleepFor(m_clock, hfpPollMs, this);
        if (!self)
            co_return;
    }
    // The loop also ends on cancellation, which must not lead to the fallback below.
    if (*token || sessionGone())
        co_return;
    if (m_hfpReadyTask == token)
        m_hfpReadyTask.reset();
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const auto builtIn = queries.builtInInputDeviceID();
    const auto builtInUID = builtIn ? queries.deviceUID(*builtIn) : std::nullopt;
    // The fallback is identified by its UID, so without a built-in microphone that has one the
    // wait ends with nothing changed.
    if (!builtInUID)
        co_return;
    // Asked for before the fallback is activated, then used twice: by the fallback itself and by
    // the timed attempt to reclaim the headset.
    const std::optional<QString> releaseTarget = m_recoveryLadder.fallbackReleaseTargetUID(*builtInUID);
    m_recoveryLadder.activateEmergencyBuiltInFallback(
        reason + u"_hfp_timeout"_s, MicRebuildFallbackMode::automaticDeadCarrier, *builtInUID, releaseTarget);
    scheduleDeadHeadsetTimedReclaim(releaseTarget);
}

// Tries at once to take back the microphone of a Bluetooth output that has returned. It is forced
// and schedules no retry of its own; true means the capture is now bound to that device, and any
// other result is false.
bool LiveAmbientListener::attemptHALRebindToReturnedOutput(AudioDeviceID device, const QString &reason)
{
    // Clears what earlier attempts left behind: the wait for a format, the wait for a lease and
    // the block on the hardware layer. They stay cleared even if the rebind below fails.
    cancelTask(m_hfpReadyTask);
    m_hfpStartAwaitingLease = false;
    m_halCaptureSourceSuppressed = false;
    const AudioDeviceID previousID = m_halBoundDeviceID;
    const std::optional<QString> previousUID = m_halBoundDeviceUID;
    m_halRebindInFlight = true;
    claimHeadsetMicrophone(device, reason);
    // A missing capture service is treated as a failed rebind, so the claim made just above is
    // still released at the end.
    const auto result = m_peers.halCapture ? m_peers.halCapture->rebind(device, reason, true)
                                           : BuiltInMicCaptureService::RebindResult::failed;
    m_halRebindInFlight = false;
    switch (result) {
    case BuiltInMicCaptureService::RebindResult::rebound:
        commitHALRebind(device, reason, true, true, true, previousID, previousUID);
        logHAL(EventKind::gateDrop, u"ambient_hal_rebound_output_return_attempt"_s,
               u"Ambient HAL source restored to returned Bluetooth output"_s,
               {{u"reason"_s, reason}, {u"device_id"_s, device}});
        return true;
    case BuiltInMicCaptureService::RebindResult::formatNotReady:
        logHAL(EventKind::perfStep, u"ambient_hal_output_return_format_not_ready"_s,
               u"Returned Bluetooth output mic format is not ready"_s, {{u"reason"_s, reason}, {u"device_id"_s, device}});
        break;
    case BuiltInMicCaptureService::RebindResult::unchanged:
    case BuiltInMicCaptureService::RebindResult::failed:
        break;
    }
    // The format case has its own entry above, so a single attempt is not logged twice.
    if (result != BuiltInMicCaptureService::RebindResult::formatNotReady)
        logHAL(EventKind::gateDrop, u"ambient_hal_output_return_rebind_failed"_s, u"Returned Bluetooth output mic rebind failed"_s,
               {{u"reason"_s, reason}, {u"device_id"_s, device}});
    // The claim that did not land is let go: the headset returns to stereo.
    if (!m_peers.halCapture || m_peers.halCapture->boundDeviceID() != device)
        releaseHeadsetMicrophone(device, reason);
    return false;
}
