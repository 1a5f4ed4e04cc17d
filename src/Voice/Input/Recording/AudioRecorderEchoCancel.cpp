// The echo-cancelling start: the recorder's own engine on the hotkey device, echo cancellation of
// what the speakers play when it can help, the ambient listener's last moments as pre-roll, the
// sound classifier fed, and one retry without echo cancellation when the engine refuses to start
// with it.
#include "Voice/Input/Recording/AudioRecorderService.h"
#include "Voice/Input/Recording/AudioRecorderText.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionStatusReader.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Input/Recording/RecorderPreRoll.h"
#include "Voice/Input/Recording/RecorderSink.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
const QString resumeReason = u"legacy hotkey recorder start failed"_s;

// Start failures of a voice-processing input that a plain input may not have.
bool allowsRetryWithoutVoiceProcessing(int code)
{
    // Asked only when voice processing was on for the failed start. Code 35 then leads to the
    // retry, while the same code on a plain input ends the start.
    return code == AudioStatusCodes::voiceProcessingInitFailed || code == AudioStatusCodes::voiceProcessingFormatRefused
        || code == 35;
}
}

// Runs without suspending, after prepareStart has set the preparing state and advanced the
// generation. The order is fixed by what each step needs: device, echo cancellation, format,
// writer, pre-roll, tap, engine.
std::optional<AudioRecorderError> AudioRecorderService::beginRecording(int preRollMs)
{
    bool ambientWasActive = false;
    // The true applies the environment overrides, which the fast path leaves out.
    const auto url = beginOwnEngineStart(true, u"legacy hotkey recorder needs exclusive input"_s, ambientWasActive);
    if (!url)
        return url.error();
    const QString filePath = url.value();
    if (ambientWasActive) {
        log(EventKind::perfStep, u"Hotkey suspended ambient listener before recorder start"_s,
            {{u"mode"_s, u"hotkey"_s}, {u"step"_s, u"hotkey_suspend_ambient"_s}});
    }

    AudioInputNode &input = m_engines.engine()->inputNode();
    const auto [binding, inputIsBluetooth] = bindHotkeyInput(
        input, u"Hotkey audio input device override failed (status %1) — using system default"_s,
        u"audio_input_device_override"_s);
    // Comes after the bind, whose result it takes, and before the format read, because voice
    // processing can change the format the input delivers. The result also decides whether a
    // failed engine start may be retried.
    const bool voiceProcessing = m_echoCancel.apply(input, preRollMs, binding, inputIsBluetooth);

    const auto format = m_inputSteps.readTapFormat(input,
                                                   u"Hotkey primary tap format read raised %1 — aborting start"_s,
                                                   u"hotkey_primary_tap_format_read_exception"_s);
    if (!format)
        return failStart(format.error(), filePath, resumeReason);
    if (const auto refused = m_inputSteps.validateTapFormat(format.value(), u"hotkey primary tap"_s))
        return failStart(*refused, filePath, resumeReason);
    if (const auto refused = openWriter(filePath, format.value()))
        return failStart(*refused, filePath, resumeReason);
    // Sits between opening the writer and installing the tap, so the earlier audio enters the sink
    // ahead of the first live buffer. A preRollMs of zero or less adds nothing.
    if (preRollMs >= 1)
        RecorderPreRoll::inject(m_collaborators.ambient, m_files, m_sink, preRollMs, format.value(), m_log);
    // Must precede the tap: feeding() tells installTapGuarded whether to pass the classifier on,
    // and it is asked only after the run has been set up for this format.
    m_classifierRun.startFor(format.value());
    if (const auto refused = installTapGuarded(format.value(), m_classifierRun.feeding()))
        return failStart(*refused, filePath, resumeReason);

    if (inputIsBluetooth) {
        QThread::msleep(ulong(bluetoothWarmUpMs));
        log(EventKind::perfStep, u"Legacy AEC recorder: Bluetooth HFP warm-up applied"_s,
            {{u"mode"_s, u"hotkey"_s}, {u"step"_s, u"legacy_aec_bluetooth_warmup"_s}, {u"warmup_ms"_s, int(bluetoothWarmUpMs)}});
    }

    // A second look after prepareStart's check, since the status may have changed during the setup
    // and the warm-up. failStart then closes and removes the file that was already opened.
    if (m_collaborators.permissions.runtimeStatus(Permission::Microphone) != PermissionStatus::Granted) {
        log(EventKind::perfStep, u"engine.start deferred — mic permission not granted yet"_s,
            {{u"step"_s, u"engine_start_deferred_no_mic_permission"_s}, {u"site"_s, u"recorder_hotkey"_s}});
        return failStart(AudioRecorderError::startFailed(AudioRecorderTexts::tr("Microphone permission not granted")),
                         filePath, resumeReason);
    }

    const AudioStatus started = m_inputSteps.startEngine(
        *m_engines.engine(), u"Hotkey AEC engine.start raised %1 — converting to start error"_s,
        u"legacy_aec_engine_start_exception"_s);
    if (!started.ok()) {
        // Both conditions must hold for a retry. Without voice processing a second attempt would
        // repeat the same setup, so the first error is final.
        if (!voiceProcessing || !allowsRetryWithoutVoiceProcessing(started.code))
            return failStart(AudioRecorderError::startFailed(started.text), filePath, resumeReason);
        log(EventKind::gateDrop,
            u"Hotkey AEC engine.start failed (%1) — retrying without voice processing"_s.arg(started.code),
            {{u"mode"_s, u"hotkey"_s},
             {u"step"_s, u"voice_processing_retry"_s},
             {u"error_code"_s, started.code},
             {u"error"_s, started.text}});
        // The retry reports its errors without undoing anything; failStart here does that for both
        // attempts.
        if (const auto refused = retryWithoutVoiceProcessing(binding, filePath))
            return failStart(*refused, filePath, resumeReason);
    }

    // Taken after a possible retry, so the time counts from the engine that is really recording.
    m_startedAt = m_clock.now();
    setState(State::recording());
    scheduleMaxDuration();
    return std::nullopt;
}

// Builds the graph a second time on a plain input, under the same generation and file path. The
// ambient listener stays suspended between the attempts, because resetting the graph does not
// touch m_shouldResumeAmbientAfterStop. On success m_sink and the engine belong to this attempt.
std::optional<AudioRecorderError> AudioRecorderService::retryWithoutVoiceProcessing(const DeviceBinding &binding,
                                                                                    const QString &filePath)
{
    // Gives the first attempt's sink to the finaliser and brings in a new engine, so the
    // echo-cancel step is simply not applied to this one.
    resetAudioGraphForFreshStart();
    AudioInputNode &input = m_engines.engine()->inputNode();
    // The replacement engine has not been bound to the pinned device, so the first attempt's
    // device is bound again. The result is not looked at: a failed bind does not stop the retry,
    // which goes on with the system default.
    if (binding.device && input.hasAudioUnit()) {
        m_inputSteps.bindDevice(input, binding.device,
                                {u"Hotkey fallback input device override failed (status %1) — using system default"_s,
                                 u"Pin bind: mode=hotkey fallback device_id=%1"_s,
                                 u"fallback_audio_input_device_override"_s, u"fallback_audio_input_device_override"_s,
                                 true});
    }
    // Read again, as the plain input may differ from the voice-processed one in rate or channels;
    // the first format must not be reused for the new writer and tap.
    const auto format = m_inputSteps.readTapFormat(input,
                                                   u"Hotkey fallback tap format read raised %1 — aborting start"_s,
                                                   u"hotkey_fallback_tap_format_read_exception"_s);
    if (!format)
        return format.error();
    if (const auto refused = m_inputSteps.validateTapFormat(format.value(), u"hotkey fallback tap"_s))
        return refused;
    // The first attempt's file went with its writer; whatever it held is dropped once it is closed.
    m_files.waitUntilIdle();
    QFile::remove(filePath);
    // The pre-roll is not injected again, so the fallback file begins with live audio.
    if (const auto refused = openWriter(filePath, format.value()))
        return refused;
    // Resetting the graph dropped the classifier's recording, so it is started anew for the new
    // format.
    m_classifierRun.startFor(format.value());
    if (const auto refused = installTapGuarded(format.value(), m_classifierRun.feeding()))
        return refused;
    if (m_collaborators.permissions.runtimeStatus(Permission::Microphone) != PermissionStatus::Granted)
        return AudioRecorderError::startFailed(AudioRecorderTexts::tr("Microphone permission not granted"));
    // The last attempt: a failure here is returned whatever its code, so one call starts the
    // engine at most twice.
    const AudioStatus started = m_inputSteps.startEngine(
        *m_engines.engine(), u"Hotkey AEC fallback engine.start raised %1 — converting to start error"_s,
        u"legacy_aec_fallback_engine_start_exception"_s);
    if (!started.ok())
        return AudioRecorderError::startFailed(started.text);
    return std::nullopt;
}
