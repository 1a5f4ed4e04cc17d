// The recorder's own-engine capture: the pieces both own-engine paths share (the hotkey device,
// the tap format, the writer, the running recording's tap, the guarded engine start, the undo of a
// failed start) and the fast path built from them.
#include "Voice/Input/Recording/AudioRecorderService.h"
#include "Voice/Input/Recording/AudioRecorderText.h"

#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionStatusReader.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Input/Recording/RecorderSink.h"
#include "Voice/Shared/SoundClassifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cmath>
#include <exception>
#include <typeinfo>

using namespace Qt::StringLiterals;

// Puts the input on the hotkey device and says whether a warm-up is due. A failed pin counts as
// Bluetooth without asking the device queries, so the wait is spent rather than skipped by
// mistake. With no device in the binding, the answer comes from the input currently in effect.
AudioRecorderService::HotkeyInput AudioRecorderService::bindHotkeyInput(AudioInputNode &input,
                                                                        const QString &failureMessage,
                                                                        const QString &failureStep)
{
    input.removeTap(0);
    const auto device = m_collaborators.devices.resolvedDeviceID(DeviceMode::hotkey);
    const DeviceBinding binding = m_inputSteps.bindDevice(
        input, device, {failureMessage, u"Pin bind: mode=hotkey device_id=%1"_s, failureStep, u"pin_bind"_s, false});
    const AudioDeviceQueries &queries = m_collaborators.devices.queries();
    const bool isBluetooth = binding.pinFailed
        || (binding.device ? queries.inputDeviceIDIsBluetooth(*binding.device)
                           : queries.effectiveCurrentInputIsBluetooth());
    return {binding, isBluetooth};
}

// Every failure after beginOwnEngineStart succeeds goes through failStart, because by then the
// microphone is taken and a graph may be half built. An empty result means the engine is running
// and the state is recording.
std::optional<AudioRecorderError> AudioRecorderService::beginFastHotkeyRecording()
{
    // The bus's sleep pause means the audio system is mid-wake: an engine of our own would fail too.
    if (m_collaborators.bus.isPausedForSleep())
        return AudioRecorderError::audioSystemWaking();

    // Runs from before the graph reset, so the startup_ms logged at the end includes the Bluetooth
    // sleep when there was one.
    QElapsedTimer startup;
    startup.start();
    // The microphone is taken from the ambient listener in every case; from here on every
    // failure hands it back.
    bool ambientWasActive = false;
    // An error here is returned as it is, not through failStart: no path was made and the ambient
    // listener still has the microphone.
    const auto url = beginOwnEngineStart(false, u"fast hotkey recorder needs exclusive input"_s, ambientWasActive);
    if (!url)
        return url.error();
    const QString filePath = url.value();
    if (ambientWasActive) {
        log(EventKind::perfStep, u"Fast hotkey suspended ambient listener before recorder start"_s,
            {{u"mode"_s, u"hotkey"_s},
             {u"step"_s, u"fast_hotkey_suspend_ambient"_s},
             {u"ambient_start_in_flight"_s, m_collaborators.ambient.isStartInFlight()}});
    }
    const QString resumeReason = u"fast hotkey recorder start failed"_s;

    // Fetched only after beginOwnEngineStart, which replaces the engine; a reference taken earlier
    // would belong to the old one.
    AudioInputNode &input = m_engines.engine()->inputNode();
    const auto [binding, warmUp] = bindHotkeyInput(
        input, u"Fast hotkey audio input device override failed (status %1) — using system default"_s,
        u"fast_hotkey_audio_input_device_override"_s);

    // Read after the bind so that it describes the device now in use. The same format then opens
    // the writer and installs the tap, which keeps the two in agreement.
    const auto format = m_inputSteps.readTapFormat(input, u"Fast hotkey tap format read raised %1 — aborting start"_s,
                                                   u"fast_hotkey_tap_format_read_exception"_s);
    if (!format)
        return failStart(format.error(), filePath, resumeReason);
    if (const auto refused = m_inputSteps.validateTapFormat(format.value(), u"fast hotkey tap"_s))
        return failStart(*refused, filePath, resumeReason);
    // Must come before the tap, which is handed m_sink when it is installed.
    if (const auto refused = openWriter(filePath, format.value()))
        return failStart(*refused, filePath, resumeReason);
    m_classifierRun.leaveOut();
    if (const auto refused = installTapGuarded(format.value(), false))
        return failStart(*refused, filePath, resumeReason);

    // Blocks the calling thread, and the engine start waits behind it.
    if (warmUp) {
        // A headset's call profile needs a moment before its first buffers are worth keeping.
        QThread::msleep(ulong(bluetoothWarmUpMs));
        log(EventKind::perfStep, u"Fast hotkey recorder: Bluetooth HFP warm-up applied"_s,
            {{u"mode"_s, u"hotkey"_s},
             {u"step"_s, u"fast_hotkey_bluetooth_warmup"_s},
             {u"pin_bind_failed"_s, binding.pinFailed},
             {u"warmup_ms"_s, int(bluetoothWarmUpMs)}});
    }

    // prepareStart checked the permission before the device work and the possible sleep, so it is
    // refreshed and read once more right before the engine starts. A refusal here is reported as
    // startFailed, not permissionDenied, since there is now a start to undo.
    if (m_collaborators.refreshPermissions)
        m_collaborators.refreshPermissions();
    if (m_collaborators.permissions.runtimeStatus(Permission::Microphone) != PermissionStatus::Granted)
        return failStart(AudioRecorderError::startFailed(AudioRecorderTexts::tr("Microphone permission not granted")),
                         filePath, resumeReason);

    const AudioStatus started = m_inputSteps.startEngine(
        *m_engines.engine(), u"Fast hotkey engine.start raised %1 — converting to start error"_s,
        u"fast_hotkey_engine_start_exception"_s);
    if (!started.ok())
        return failStart(AudioRecorderError::startFailed(started.text), filePath, resumeReason);

    // Set only once the engine runs, so the elapsed time leaves out setup and warm-up. It also
    // precedes setState, whose signal may reach a listener that calls stop(), and stop() needs
    // both m_startedAt and m_filePath.
    m_startedAt = m_clock.now();
    setState(State::recording());
    scheduleMaxDuration();
    log(EventKind::perfStep, u"Fast hotkey recorder started"_s,
        {{u"mode"_s, u"hotkey"_s},
         {u"step"_s, u"fast_hotkey_recorder_started"_s},
         {u"startup_ms"_s, startup.elapsed()},
         {u"sample_rate"_s, m_sampleRate}});
    return std::nullopt;
}

// Clears what the last recording left, then takes the microphone. ambientWasActive is written only
// after the path is made; on an error the caller's value stands.
RecorderResult<QString> AudioRecorderService::beginOwnEngineStart(bool applyEnvironment, const QString &suspendReason,
                                                                  bool &ambientWasActive)
{
    resetMeteringForStart();
    resetAudioGraphForFreshStart();
    m_shouldResumeAmbientAfterStop = false;
    m_filePath.reset();
    m_startedAt.reset();
    if (applyEnvironment)
        applyEnvironmentOverrides();
    // A folder that cannot be made stops the start before the ambient listener is touched.
    auto url = makeRecordingURL();
    if (!url)
        return url;
    const AmbientListenerService &ambient = m_collaborators.ambient;
    // Read before the suspension, which may change it. A start in flight counts as active even
    // while the state still says idle.
    ambientWasActive = ambient.state().kind() != AmbientListenerState::Kind::idle || ambient.isStartInFlight();
    m_collaborators.ambientLease.suspendUnderlyingAmbientForExclusiveRecorder(suspendReason, QString());
    // Set even if the listener was idle. failStart, teardownEngine and endRecording each take the
    // flag with an exchange, so one suspension is matched by one resume, whichever of them comes
    // first.
    m_shouldResumeAmbientAfterStop = true;
    return url;
}

std::optional<AudioRecorderError> AudioRecorderService::openWriter(const QString &filePath, const AudioFormat &format)
{
    // The members change only after the open succeeds, so a refused file leaves m_sink and
    // m_filePath as they were.
    auto sink = RecordingFileWriter::open(filePath, format);
    if (!sink)
        return sink.error();
    m_sink = std::move(sink).value();
    m_filePath = filePath;
    // Rounded, not cut: 47999.6 becomes 48000.
    m_sampleRate = int(std::lround(format.sampleRate()));
    return std::nullopt;
}

std::optional<AudioRecorderError> AudioRecorderService::installTapGuarded(const AudioFormat &format, bool feedClassifier)
{
    // The tap carries the current generation, by which handleWriteFailure later tells this
    // recording from an older one. A null classifier means that the tap feeds none.
    return m_tapFeed.install(m_engines.engine()->inputNode(), format, m_sink, m_generation,
                             feedClassifier ? &m_classifierRun.classifier() : nullptr);
}

AudioRecorderError AudioRecorderService::failStart(const AudioRecorderError &error, const QString &filePath,
                                                   const QString &resumeReason)
{
    // Hands the sink, if one was opened, to the finaliser and replaces the engine before the
    // microphone goes back to the ambient listener.
    resetAudioGraphForFreshStart();
    if (std::exchange(m_shouldResumeAmbientAfterStop, false))
        m_collaborators.ambientLease.resumeUnderlyingAmbientAfterExclusiveRecorder(resumeReason, QString());
    m_filePath.reset();
    QFile::remove(filePath);
    // Other kinds are wrapped so that callers see one kind of start failure, while a startFailed
    // passes unchanged and its prefix is not doubled. For example, writeFailed("disk full")
    // becomes "Couldn’t start recording: Couldn’t save the recording: disk full".
    const AudioRecorderError thrown = error.kind() == AudioRecorderError::Kind::startFailed
        ? error
        : AudioRecorderError::startFailed(error.description());
    setState(State::failed(thrown.description()));
    return thrown;
}
