// The hardware-layer source: while a Bluetooth device is the input or the output, ambient capture
// runs at 16 kHz mono through the capture service on another microphone, normally the built-in
// one, so that the headset keeps its stereo profile. Around the capture: the device choice, the
// deferral after a headset connected, the wait for a headset's format, the retries of a failed
// built-in start, the check 1.2 s after a start, the liveness watchdog and the stop.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Voice/BuiltInMicCaptureService.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/Devices/AudioInputDeviceService.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

LiveAmbientListener::TaskToken LiveAmbientListener::renewTask(TaskToken &slot)
{
    cancelTask(slot);
    slot = std::make_shared<bool>(false);
    return slot;
}

void LiveAmbientListener::cancelTask(TaskToken &slot)
{
    if (slot)
        *slot = true;
    slot.reset();
}

void LiveAmbientListener::cancelTimer(std::optional<Clock::TimerId> &timer)
{
    if (timer)
        m_clock.cancel(*std::exchange(timer, std::nullopt));
}

void LiveAmbientListener::logHAL(EventKind kind, const QString &step, const QString &message,
                                 const QVariantMap &payload)
{
    QVariantMap entry = payload;
    entry.insert(u"step"_s, step);
    m_log.log(kind, message, {}, entry);
}

void LiveAmbientListener::claimHeadsetMicrophone(AudioDeviceID device, const QString &reason)
{
    AudioHardware &hardware = m_peers.devices.queries().hardware();
    if (!m_peers.devices.queries().deviceLooksBluetooth(device)
        || hardware.bluetoothProfile(device) == BluetoothProfile::headset)
        return;
    const AudioStatus status = hardware.setBluetoothProfile(device, BluetoothProfile::headset);
    if (!status.ok())
        logHAL(EventKind::error, u"ambient_hal_headset_claim_refused"_s,
               u"Headset refused its two-way profile — its microphone stays closed"_s,
               {{u"reason"_s, reason}, {u"device_id"_s, device}, {u"os_status"_s, status.code}});
}

void LiveAmbientListener::releaseHeadsetMicrophone(AudioDeviceID device, const QString &reason)
{
    AudioHardware &hardware = m_peers.devices.queries().hardware();
    if (device == 0 || !m_peers.devices.queries().deviceLooksBluetooth(device)
        || hardware.bluetoothProfile(device) != BluetoothProfile::headset)
        return;
    const AudioStatus status = hardware.setBluetoothProfile(device, BluetoothProfile::highQuality);
    if (!status.ok())
        logHAL(EventKind::error, u"ambient_hal_headset_release_refused"_s,
               u"Headset refused its stereo profile after its microphone was released"_s,
               {{u"reason"_s, reason}, {u"device_id"_s, device}, {u"os_status"_s, status.code}});
}

QCoro::Task<bool> LiveAmbientListener::inputFormatReady(AudioDeviceID device)
{
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    // A headset shows a usable microphone only in its two-way profile.
    if (queries.deviceLooksBluetooth(device) && queries.hardware().bluetoothProfile(device) != BluetoothProfile::headset)
        co_return false;
    co_return co_await queries.inputStreamFormatReadyForCapture(device, formatProbeTimeoutMs);
}

std::optional<qint64> LiveAmbientListener::bluetoothConnectQuarantineRemainingMs(AudioDeviceID device) const
{
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    if (!queries.deviceLooksBluetooth(device))
        return std::nullopt;
    const auto uid = queries.deviceUID(device);
    if (!uid)
        return std::nullopt;
    const auto since = m_peers.devices.timeSinceDeviceArrival(*uid);
    if (!since)
        return std::nullopt;
    const qint64 remaining = btConnectQuarantineMs - qint64(*since * 1000.0);
    return remaining > 0 ? std::optional(remaining) : std::nullopt;
}

std::optional<AudioDeviceID> LiveAmbientListener::resolvedHALCaptureDeviceID() const
{
    const AudioInputDeviceService &devices = m_peers.devices;
    const AudioDeviceQueries &queries = devices.queries();
    if (queries.effectiveCurrentOutputIsBluetooth()) {
        const auto builtIn = queries.builtInInputDeviceID();
        if (devices.selectedInputIsBuiltIn() && builtIn)
            return builtIn;
        // In wake-word mode the headset's microphone is taken only once the probe found it live.
        if (GlobalListenMode::current(m_settings) == AlwaysListenMode::WakeWord
            && !devices.pinnedUID(DeviceMode::ambient) && !m_headsetProbe.headsetLive() && builtIn)
            return builtIn;
    }
    return devices.resolvedHALCaptureDeviceID();
}

void LiveAmbientListener::startWithHALCaptureSource()
{
    if (m_usingHALCaptureSource)
        return;
    if (!m_peers.halCapture) {
        // No hardware-layer capture here: the other paths take over.
        m_halCaptureSourceSuppressed = true;
        start(0, false);
        return;
    }
    m_hfpStartAwaitingLease = false;
    m_adaptiveNoiseFloorDb = SpeechGateLevels::restingDbFS;
    m_adaptiveNoiseSampleCount = 0;
    m_gateStates.forgetRuns();
    const quint64 generation = ++m_ambientBusSessionGeneration;
    const AudioFormat &format = BuiltInMicCaptureService::format16kMono();
    publishFormatFacts(format.sampleRate(), int(format.channelCount()));
    m_captureRing.adoptFormat(format);

    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const std::optional<AudioDeviceID> device = resolvedHALCaptureDeviceID();
    if (!device) {
        m_halCaptureSourceSuppressed = true;
        publishState(AmbientListenerState::error(QCoreApplication::translate("AmbientListener", "No audio input device")));
        m_peers.setAmbientListening(false);
        logHAL(EventKind::gateDrop, u"ambient_hal_no_device"_s, u"HAL capture: no input device to bind"_s);
        return;
    }
    if (const auto remaining = bluetoothConnectQuarantineRemainingMs(*device)) {
        logHAL(EventKind::gateDrop, u"ambient_hal_bt_connect_quarantine_start"_s,
               u"HAL capture: Bluetooth device just connected — deferring input claim until its output route settles"_s,
               {{u"remaining_ms"_s, *remaining}, {u"device_id"_s, *device}});
        cancelTimer(m_btConnectQuarantineStartTimer);
        m_btConnectQuarantineStartTimer = m_clock.schedule(*remaining, this, [this] {
            m_btConnectQuarantineStartTimer.reset();
            if (m_state.kind() != AmbientListenerState::Kind::listening)
                start(0, false);
        });
        return;
    }
    m_halBoundDeviceID = *device;
    m_halBoundDeviceUID = queries.deviceUID(*device);
    claimHeadsetMicrophone(*device, u"ambient_follow_device"_s);
    const bool started = m_peers.halCapture->start(
        u"ambient_follow_device"_s, *device, [self = QPointer(this), generation](const AudioPcmBuffer &chunk) {
            if (self)
                self->feedExternalBuffer(chunk, generation);
        });
    if (!started) {
        if (queries.deviceLooksBluetooth(*device)) {
            m_peers.halCapture->stop(u"ambient_hal_start_format_not_ready"_s);
            logHAL(EventKind::gateDrop, u"ambient_hal_start_waiting_for_hfp"_s,
                   u"HAL capture: Bluetooth input format not ready — waiting for HFP before fallback"_s);
            scheduleHFPFormatReadyThenStart(u"ambient_hal_start_format_not_ready"_s);
        } else {
            scheduleBuiltInStartRetry(u"ambient_builtin_mic_start_failed"_s);
        }
        return;
    }
    const QDateTime now = m_clock.now();
    m_usingHALCaptureSource = true;
    publishState(AmbientListenerState::listening());
    m_peers.setAmbientListening(true);
    m_listeningStartedAt = now;
    cancelTimer(m_builtInStartRetryTimer);
    m_builtInStartRetryCount = 0;
    Q_EMIT audioFormatChanged(format);
    m_classifierSupervisor.engageOnHardwareLayer(format, u"hal_capture_source"_s);
    enableSileroIfNeeded();
    m_lastTapFrameProcessedAt = now;
    logHAL(EventKind::perfStep, u"ambient_builtin_mic_started"_s,
           u"Ambient listener started on built-in mic (Bluetooth output kept stereo)"_s);
    scheduleHALCaptureSelfVerify(generation);
    scheduleHALLivenessWatchdog();
}

void LiveAmbientListener::scheduleHFPFormatReadyThenStart(const QString &reason)
{
    TaskToken token = renewTask(m_hfpReadyTask);
    m_hfpStartAwaitingLease = true;
    runHFPFormatReadyThenStart(token, reason, m_ambientBusSessionGeneration, m_clock.now());
}

QCoro::Task<> LiveAmbientListener::runHFPFormatReadyThenStart(TaskToken token, QString reason, quint64 generation,
                                                              QDateTime beganAt)
{
    QPointer<LiveAmbientListener> self(this);
    const QDateTime deadline = beganAt.addMSecs(hfpWaitMs);
    const auto contextGone = [&] {
        return *token || m_state.kind() == AmbientListenerState::Kind::listening
            || m_ambientBusSessionGeneration != generation || !m_hfpStartAwaitingLease;
    };
    // A newer wait owns the slot and the flag once this one was replaced.
    const auto endWait = [&] {
        if (m_hfpReadyTask != token)
            return;
        m_hfpReadyTask.reset();
        m_hfpStartAwaitingLease = false;
    };
    const auto elapsed = [&] { return beganAt.msecsTo(m_clock.now()); };
    const auto wantsAudio = [&] { return m_peers.expectsAmbientAudio && m_peers.expectsAmbientAudio(); };
    while (!*token && m_clock.now() < deadline) {
        if (contextGone()) {
            endWait();
            logHAL(EventKind::gateDrop, u"ambient_hal_hfp_wait_aborted"_s,
                   u"HAL capture: HFP wait aborted — ambient context no longer relevant"_s,
                   {{u"reason"_s, reason},
                    {u"elapsed_ms"_s, elapsed()},
                    {u"is_listening"_s, m_state.kind() == AmbientListenerState::Kind::listening}});
            co_return;
        }
        if (wantsAudio()) {
            if (const auto device = resolvedHALCaptureDeviceID()) {
                const bool ready = co_await inputFormatReady(*device);
                if (!self)
                    co_return;
                if (contextGone()) {
                    endWait();
                    co_return;
                }
                if (ready) {
                    endWait();
                    startWithHALCaptureSource();
                    co_return;
                }
            }
        }
        co_await sleepFor(m_clock, hfpPollMs, this);
        if (!self)
            co_return;
    }
    if (contextGone()) {
        endWait();
        co_return;
    }
    endWait();
    if (!wantsAudio()) {
        logHAL(EventKind::gateDrop, u"ambient_hal_hfp_timeout_deferred_no_lease"_s,
               u"HAL capture: HFP wait timed out while lease paused — deferring to lease reconcile"_s,
               {{u"reason"_s, reason},
                {u"took_fallback"_s, false},
                {u"lease_expects_ambient"_s, false},
                {u"elapsed_ms"_s, elapsed()}});
        co_return;
    }
    m_halCaptureSourceSuppressed = true;
    logHAL(EventKind::gateDrop, u"ambient_hal_start_hfp_timeout"_s,
           u"HAL capture: Bluetooth input format did not become ready — falling back to engine path"_s,
           {{u"reason"_s, reason}, {u"took_fallback"_s, true}, {u"lease_expects_ambient"_s, true}, {u"elapsed_ms"_s, elapsed()}});
    start(0, false);
    const QString outputUID = m_peers.devices.queries().effectiveCurrentOutputUID();
    if (!outputUID.isEmpty())
        scheduleDeadHeadsetTimedReclaim(outputUID);
}

void LiveAmbientListener::scheduleBuiltInStartRetry(const QString &reason)
{
    cancelTimer(m_builtInStartRetryTimer);
    const int attempt = ++m_builtInStartRetryCount;
    const quint64 generation = m_ambientBusSessionGeneration;
    if (attempt > builtInStartRetries) {
        m_builtInStartRetryCount = 0;
        m_halCaptureSourceSuppressed = true;
        logHAL(EventKind::gateDrop, u"ambient_builtin_mic_start_retry_exhausted"_s,
               u"Built-in mic start retries exhausted — falling back to normal capture"_s,
               {{u"reason"_s, reason}, {u"attempts"_s, builtInStartRetries}});
        start(0, false);
        return;
    }
    logHAL(EventKind::gateDrop, u"ambient_builtin_mic_start_retry"_s,
           u"Built-in mic start failed — retrying (%1/%2)"_s.arg(attempt).arg(builtInStartRetries),
           {{u"reason"_s, reason}, {u"attempt"_s, attempt}});
    m_builtInStartRetryTimer = m_clock.schedule(builtInStartRetryDelayMs, this, [this, generation] {
        m_builtInStartRetryTimer.reset();
        if (generation == m_ambientBusSessionGeneration && m_state.kind() != AmbientListenerState::Kind::listening
            && m_peers.expectsAmbientAudio && m_peers.expectsAmbientAudio())
            startWithHALCaptureSource();
        else
            m_builtInStartRetryCount = 0;
    });
}

void LiveAmbientListener::scheduleHALCaptureSelfVerify(quint64 sessionGeneration)
{
    cancelTimer(m_halCaptureSelfVerifyTimer);
    m_halCaptureSelfVerifyTimer = m_clock.schedule(halSelfVerifyDelayMs, this, [this, sessionGeneration] {
        m_halCaptureSelfVerifyTimer.reset();
        if (!m_usingHALCaptureSource || m_ambientBusSessionGeneration != sessionGeneration)
            return;
        const qint64 frames = m_peers.halCapture->framesDeliveredSinceLastBind();
        if (frames >= 1) {
            logHAL(EventKind::perfStep, u"ambient_builtin_mic_self_verify_ok"_s, u"Built-in mic source self-verify passed"_s,
                   {{u"frames"_s, frames}});
            return;
        }
        m_halCaptureSourceSuppressed = true;
        logHAL(EventKind::gateDrop, u"ambient_builtin_mic_self_verify_failed"_s,
               u"Built-in mic source delivered no frames — falling back to normal capture"_s);
        stopHALCaptureSource(u"self_verify_no_frames"_s);
        start(0, false);
    });
}

void LiveAmbientListener::scheduleHALLivenessWatchdog()
{
    cancelTimer(m_halLivenessTimer);
    const quint64 generation = m_ambientBusSessionGeneration;
    m_halLivenessProgressAt = m_clock.now();
    m_halLivenessFrames = m_peers.halCapture->framesDelivered();
    m_halLivenessTimer = m_clock.scheduleRepeating(halLivenessPollMs, this,
                                                   [this, generation] { halLivenessTick(generation); });
}

void LiveAmbientListener::halLivenessTick(quint64 generation)
{
    if (!m_usingHALCaptureSource || m_state.kind() != AmbientListenerState::Kind::listening
        || m_ambientBusSessionGeneration != generation) {
        cancelTimer(m_halLivenessTimer);
        return;
    }
    const QDateTime now = m_clock.now();
    BuiltInMicCaptureService &capture = *m_peers.halCapture;
    // A rebind moves the capture on purpose: never judged as a stall.
    if (m_halRebindInFlight) {
        m_halLivenessProgressAt = now;
        return;
    }
    const qint64 frames = capture.framesDelivered();
    if (frames > m_halLivenessFrames) {
        m_halLivenessProgressAt = now;
        m_halLivenessFrames = frames;
        return;
    }
    if (m_halLivenessProgressAt.msecsTo(now) < halLivenessStallMs)
        return;
    logHAL(EventKind::gateDrop, u"ambient_hal_liveness_stall"_s, u"HAL source liveness stall — forcing rebind"_s,
           {{u"raw_ioproc_callbacks"_s, capture.rawIOProcCallbacks()},
            {u"frames_delivered"_s, frames},
            {u"frames_since_bind"_s, capture.framesDeliveredSinceLastBind()},
            {u"mic_is_running"_s, capture.isRunning()},
            {u"bound_device_id"_s, capture.boundDeviceID()},
            {u"feed_calls"_s, m_halFeedCalls},
            {u"feed_processed"_s, m_halFeedProcessed},
            {u"feed_drop_state"_s, m_halFeedDropState},
            {u"feed_drop_generation"_s, m_halFeedDropGeneration},
            {u"feed_drop_quarantine"_s, m_halFeedDropQuarantine},
            {u"last_tap_frame_age_ms"_s,
             m_lastTapFrameProcessedAt.isValid() ? m_lastTapFrameProcessedAt.msecsTo(now) : qint64(-1)}});
    m_halFeedCalls = m_halFeedProcessed = m_halFeedDropState = m_halFeedDropGeneration = m_halFeedDropQuarantine = 0;
    if (m_peers.devices.queries().deviceLooksBluetooth(m_halBoundDeviceID))
        handleHALDeadStreamDetected();
    else
        handleHALRouteChange(u"liveness_stall"_s, false);
    m_halLivenessProgressAt = m_clock.now();
    m_halLivenessFrames = capture.framesDelivered();
}

void LiveAmbientListener::stopHALCaptureSource(const QString &reason)
{
    cancelTimer(m_halCaptureSelfVerifyTimer);
    cancelTimer(m_deferredHALRebindTimer);
    cancelTimer(m_halRouteChangeDebounceTimer);
    cancelTask(m_hfpReadyTask);
    m_hfpStartAwaitingLease = false;
    cancelTimer(m_fallbackFailureVerifyTimer);
    cancelTimer(m_halLivenessTimer);
    ++m_ambientBusSessionGeneration;
    const AudioDeviceID bound = m_halBoundDeviceID;
    if (m_peers.halCapture)
        m_peers.halCapture->stop(reason);
    releaseHeadsetMicrophone(bound, reason);
    m_usingHALCaptureSource = false;
    m_halBoundDeviceID = 0;
    m_halBoundDeviceUID.reset();
    m_lastHALRebindAt.reset();
    m_halRebindSelfIgnoreUntil = QDateTime();
    m_halRebindInFlight = false;
    m_halSilenceRunStartedAt.reset();
    m_recentlyDeadHeadsetUID.reset();
    m_recentlyDeadHeadsetAt.reset();
    resetDeadHeadsetReclaim(u"hal_source_stopped"_s);
    m_outputRepairAttemptedForUID.reset();
    m_headsetProbe.reset(u"hal_source_stopped"_s);
    if (m_state.kind() == AmbientListenerState::Kind::listening)
        publishState(AmbientListenerState::idle());
    m_peers.setAmbientListening(false);
    m_listeningStartedAt.reset();
    setTapHasDeliveredFrame(false);
    setFirstTapWatchdogExhausted(false);
    m_livenessWatchdog.resetNoFirstTapRestarts();
    logHAL(EventKind::perfStep, u"ambient_builtin_mic_stopped"_s, u"Ambient listener stopped HAL capture source"_s,
           {{u"reason"_s, reason}});
}

void LiveAmbientListener::handleHALDeadStreamDetected()
{
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    if (!m_usingHALCaptureSource || m_state.kind() != AmbientListenerState::Kind::listening
        || !queries.deviceLooksBluetooth(m_halBoundDeviceID))
        return;
    const auto builtIn = queries.builtInInputDeviceID();
    if (!builtIn || *builtIn == m_halBoundDeviceID)
        return;
    m_recentlyDeadHeadsetUID = m_halBoundDeviceUID;
    m_recentlyDeadHeadsetAt = m_clock.now();
    const bool outputIsBluetooth = queries.effectiveCurrentOutputIsBluetooth();
    logHAL(EventKind::gateDrop, u"ambient_hal_dead_stream_fallback"_s,
           outputIsBluetooth
               ? u"Bluetooth HAL stream is digital-silence (HFP never negotiated) — falling back to built-in"_s
               : u"Bluetooth headset handed off (output left Mac) — releasing mic claim so the handoff completes, switching to built-in"_s,
           {{u"dead_headset_uid"_s, m_halBoundDeviceUID.value_or(QString())},
            {u"is_handoff"_s, !outputIsBluetooth},
            {u"output_is_bluetooth"_s, outputIsBluetooth}});
    const std::optional<QString> deadUID = m_halBoundDeviceUID;
    performHALRebind(*builtIn, u"dead_a2dp_stream_fallback"_s, true);
    if (outputIsBluetooth)
        scheduleDeadHeadsetTimedReclaim(deadUID);
}

QString LiveAmbientListener::activeMicrophoneLabel() const
{
    if (m_state.kind() != AmbientListenerState::Kind::listening)
        return u"idle"_s;
    const auto nameOf = [this](const std::optional<QString> &uid) {
        if (!uid || uid->isEmpty())
            return u"none"_s;
        for (const auto &device : m_peers.devices.devices()) {
            if (device.id == *uid)
                return device.name;
        }
        return *uid;
    };
    if (m_usingHALCaptureSource) {
        const AudioDeviceID bound = m_peers.halCapture ? m_peers.halCapture->boundDeviceID() : 0;
        return nameOf(bound ? m_peers.devices.queries().deviceUID(bound) : std::nullopt) + u"/HAL"_s;
    }
    return nameOf(m_peers.devices.queries().effectiveCurrentUID()) + u"/engine"_s;
}
