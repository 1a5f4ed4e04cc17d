// The recorder's own-engine capture: the hotkey device on a fresh engine, one tap that writes
// mono samples through the writer queue and meters them on the main thread.
#include "Voice/Recording/AudioRecorderService.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionStatusReader.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/AmbientMicLeaseController.h"
#include "Voice/AudioInputDeviceService.h"
#include "Voice/Recording/RecorderSettings.h"
#include "Voice/Recording/RecorderSink.h"
#include "Voice/SoundClassifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>

#include <cmath>
#include <exception>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace
{
// Free functions have no `tr()`, so the translation context is given by name.
QString translated(const char *text)
{
    return QCoreApplication::translate("AudioRecorderService", text);
}

// The name and reason of whatever the audio layer threw.
std::pair<QString, QString> describe(const std::exception_ptr &raised)
{
    try {
        std::rethrow_exception(raised);
    } catch (const std::exception &error) {
        // `typeid` on the reference gives the type actually thrown, not `std::exception`; the
        // spelling of the name depends on the compiler.
        return {QString::fromLatin1(typeid(error).name()), QString::fromLocal8Bit(error.what())};
    } catch (...) {
        return {u"unknown"_s, QString()};
    }
}
}

// Returns nothing on success. The order matters: the ambient listener is suspended before the
// input is touched, the device is chosen before the format is read, and the writer exists before
// the tap that writes through it. The engine starts last. Failures after the suspension go through
// `failStart`, which undoes the steps taken so far.
std::optional<AudioRecorderError> AudioRecorderService::beginOwnEngineRecording(bool feedClassifier,
                                                                                const QString &stage)
{
    QElapsedTimer startup;
    startup.start();
    resetStatistics();
    setAudioLevel(0);
    setElapsedSeconds(0);
    m_silenceRunStart.reset();
    m_floorDbOverride.reset();
    m_voicedFloorDbOverride.reset();
    resetAudioGraphForFreshStart();
    m_shouldResumeAmbientAfterStop = false;
    m_filePath.reset();
    m_startedAt.reset();

    const auto url = makeRecordingURL();
    // Returned directly, without `failStart`: the ambient listener has not been suspended yet and
    // no file has been opened.
    if (!url)
        return url.error();
    const QString filePath = url.value();

    // The microphone is taken from the ambient listener in every case; from here on every
    // failure hands it back.
    m_collaborators.ambientLease.suspendUnderlyingAmbientForExclusiveRecorder(
        u"fast hotkey recorder needs exclusive input"_s, QString());
    // Set once the listener is really suspended; `failStart` reads it to decide whether there is
    // something to resume.
    m_shouldResumeAmbientAfterStop = true;

    AudioInputNode &input = m_engine->inputNode();
    // Clears bus 0 so that the later `installTap` finds it free.
    input.removeTap(0);
    if (const auto device = m_collaborators.devices.resolvedDeviceID(DeviceMode::hotkey); device && input.hasAudioUnit()) {
        // A refused device does not fail the start. The recording continues on the system default
        // and the status goes to the log.
        const AudioStatus status = input.setCurrentDevice(*device);
        if (!status.ok()) {
            log(EventKind::gateDrop,
                u"Fast hotkey audio input device override failed (status %1) — using system default"_s.arg(status.code),
                {{u"mode"_s, u"hotkey"_s},
                 {u"step"_s, u"fast_hotkey_audio_input_device_override"_s},
                 {u"status"_s, status.code}});
        } else {
            log(EventKind::perfStep, u"Pin bind: mode=hotkey device_id=%1"_s.arg(*device),
                {{u"step"_s, u"pin_bind"_s}, {u"mode"_s, u"hotkey"_s}, {u"device_id"_s, qint64(*device)}});
        }
    }

    // Read after the device is set, since a different device can bring a different format. Writer,
    // classifier and tap all use this one value and must agree on it.
    AudioFormat format;
    try {
        format = input.outputFormat(0);
    } catch (...) {
        logRaised(u"Fast hotkey tap format read raised %1 — aborting start"_s, u"fast_hotkey_tap_format_read_exception"_s);
        return failStart(AudioRecorderError::startFailed(
                             translated("Input audio format unavailable (read raised on torn-down route).")),
                         filePath);
    }
    if (const auto refused = validateTapFormat(format, stage))
        return failStart(*refused, filePath);

    QString openError;
    // The file is mono at the device's own rate, so a 48000 Hz input gives a 48000 Hz file; no
    // resampling is done here.
    auto writer = WAVStreamWriter::create(filePath, format.sampleRate(), 1, WAVStreamWriter::SampleFormat::Float32,
                                          &openError);
    if (!writer)
        return failStart(AudioRecorderError::startFailed(openError), filePath);
    // Each recording gets a new sink. The tap and the queued writes share ownership of it, so the
    // writer outlives `m_sink` being replaced while writes are still waiting.
    m_sink = std::make_shared<RecorderSink>();
    m_sink->writer = std::move(writer);
    m_sink->path = filePath;
    m_filePath = filePath;
    m_sampleRate = int(std::lround(format.sampleRate()));

    m_soundClassifierActiveForSession = false;
    if (feedClassifier) {
        // The forced suspension stops the classifier even if it was already running. Otherwise the
        // flag takes the result of `start`, so a classifier that refused the format is not fed by
        // the tap.
        if (m_settings.get(RecorderSettings::forceSuspendSoundAnalysis))
            m_collaborators.soundClassifier.stop();
        else
            m_soundClassifierActiveForSession = m_collaborators.soundClassifier.start(format);
    }

    try {
        installTap(format, m_soundClassifierActiveForSession);
    } catch (...) {
        const auto [name, reason] = describe(std::current_exception());
        return failStart(AudioRecorderError::startFailed(u"installTap raised %1: %2"_s.arg(name, reason)), filePath);
    }

    // Checked before the engine starts, so without permission no audio runs; `failStart` takes the
    // tap down again.
    if (m_collaborators.permissions.runtimeStatus(Permission::Microphone) != PermissionStatus::Granted)
        return failStart(AudioRecorderError::startFailed(translated("Microphone permission not granted")), filePath);

    AudioStatus started;
    try {
        m_engine->prepare();
    } catch (...) {
        // A failed prepare shows again in start.
    }
    try {
        started = m_engine->start();
    } catch (...) {
        const auto [name, reason] = logRaised(u"Fast hotkey engine.start raised %1 — converting to start error"_s,
                                              u"fast_hotkey_engine_start_exception"_s);
        // A raised exception is turned into a failed status, so that it and an ordinary error code
        // meet in the one check below.
        started = AudioStatus{-1, u"engine.start() raised %1: %2"_s.arg(name, reason)};
    }
    if (!started.ok())
        return failStart(AudioRecorderError::startFailed(started.text), filePath);

    // Set before the state changes, so that whoever reacts to the recording state already finds a
    // start time.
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

// Must be called from inside a catch block: outside one there is no current exception, and
// `describe` may not rethrow an empty pointer. `message` needs a `%1` for the exception's name.
std::pair<QString, QString> AudioRecorderService::logRaised(const QString &message, const QString &step)
{
    const auto raised = describe(std::current_exception());
    log(EventKind::error, message.arg(raised.first),
        {{u"mode"_s, u"hotkey"_s}, {u"step"_s, step}, {u"exception"_s, raised.first}, {u"reason"_s, raised.second}});
    return raised;
}

// Undoes a start that went wrong after the ambient listener was suspended and returns the error to
// report. The graph is reset before the listener is resumed, so the two don't compete for the
// microphone.
AudioRecorderError AudioRecorderService::failStart(const AudioRecorderError &error, const QString &filePath)
{
    resetAudioGraphForFreshStart();
    // The exchange clears the flag as it is read, so a later stop does not resume the listener a
    // second time.
    if (std::exchange(m_shouldResumeAmbientAfterStop, false)) {
        m_collaborators.ambientLease.resumeUnderlyingAmbientAfterExclusiveRecorder(
            u"fast hotkey recorder start failed"_s, QString());
    }
    m_filePath.reset();
    // Also called when no file has been created yet; removing a missing file merely returns false.
    QFile::remove(filePath);
    // Other kinds are rewrapped with their description kept, so that failed starts reach the
    // caller as `startFailed`.
    const AudioRecorderError thrown = error.kind() == AudioRecorderError::Kind::startFailed
        ? error
        : AudioRecorderError::startFailed(error.description());
    setState(State::failed(thrown.description()));
    return thrown;
}

void AudioRecorderService::installTap(const AudioFormat &format, bool feedClassifier)
{
    // Copied into locals on the calling thread, because the tap must not read these fields itself.
    const quint64 generation = m_generation;
    const std::shared_ptr<RecorderSink> sink = m_sink;
    SoundClassifier *classifier = feedClassifier ? &m_collaborators.soundClassifier : nullptr;
    SerialQueue *queue = &m_writerQueue;
    AudioRecorderService *recorder = this;
    // Runs on the audio thread: it touches no field of the recorder, only the sink, the queue and
    // a main-thread hop that checks the generation. The recorder removes the tap before it dies.
    m_engine->inputNode().installTap(
        0, tapBufferFrames, format,
        [generation, sink, classifier, queue, recorder](const AudioPcmBuffer &buffer, qint64) {
            if (classifier)
                classifier->pushBuffer(buffer);
            // Shared ownership lets the samples outlive this callback, which returns before the
            // queued write has run.
            auto mono = std::make_shared<std::vector<float>>(extractMonoSamples(buffer));
            if (mono->empty())
                return;
            const float powerDb = computeRMSdB(*mono);
            // Writing happens on the serial queue, so the audio thread doesn't wait for the disk
            // and the buffers stay in order.
            queue->dispatch([sink, mono, recorder, generation] {
                sink->writer->append(*mono);
                // The exchange lets the first failure through and mutes the rest; otherwise a full
                // disk would send one report per buffer.
                if (sink->writer->hasFailed() && !sink->failureReported.exchange(true)) {
                    const QString failure = sink->writer->failure();
                    QMetaObject::invokeMethod(
                        recorder, [recorder, generation, failure] { recorder->handleWriteFailure(generation, failure); },
                        Qt::QueuedConnection);
                }
            });
            // Sent apart from the write, so the level display and silence detection don't depend
            // on how fast the disk is.
            recorder->deliverToMainThread(generation, powerDb);
        });
}

// Queues the level for the recorder's own thread. The generation is compared when the call runs,
// not when it is posted, so a level left over from an earlier recording is dropped. With `this` as
// context, Qt discards calls still pending when the recorder is destroyed.
void AudioRecorderService::deliverToMainThread(quint64 generation, float powerDb)
{
    QMetaObject::invokeMethod(
        this,
        [this, generation, powerDb] {
            if (m_generation == generation)
                processSample(powerDb);
        },
        Qt::QueuedConnection);
}
