// The push-to-talk recorder: one utterance at a time into a mono float WAV in the private
// recordings folder, metered as it arrives, announced on silence, stopped at its length cap, and
// handed back only once its file is whole. Sets the ambient microphone aside while it records.
#pragma once

#include "Core/Clock.h"
#include "Health/ManagedService.h"
#include "Platform/Audio/AudioTypes.h"
#include "Voice/Input/Recording/UtteranceRecorder.h"
#include "Voice/Input/Recording/AudioRecorderError.h"
#include "Voice/Input/Recording/AudioRecorderState.h"
#include "Voice/Input/Recording/RecordedFile.h"
#include "Voice/Input/Recording/RecorderBusLane.h"
#include "Voice/Input/Recording/RecorderClassifierRun.h"
#include "Voice/Input/Recording/RecorderCollaborators.h"
#include "Voice/Input/Recording/RecorderEchoCancelChoice.h"
#include "Voice/Input/Recording/RecorderEngineKeeper.h"
#include "Voice/Input/Recording/RecorderInputSteps.h"
#include "Voice/Input/Recording/RecorderLevels.h"
#include "Voice/Input/Recording/RecorderResult.h"
#include "Voice/Input/Recording/RecorderTapFeed.h"
#include "Voice/Input/Recording/RecordingFileWriter.h"
#include "Voice/Input/Recording/RecordingFinalizer.h"
#include "Voice/Input/Recording/RecordingLengthLimit.h"
#include "Voice/Input/Recording/RecordingMeter.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class AudioEngine;
class AudioFormat;
class AudioInputNode;
class AudioPcmBuffer;
class EventLog;
class FaultReporter;
class PendingWork;
struct RecorderSink;
class SettingsStore;
class WAVStreamWriter;
enum class EventKind;
struct PinChange;

class AudioRecorderService final : public ManagedService, public UtteranceRecorder
{
    Q_OBJECT
    Q_PROPERTY(float audioLevel READ audioLevel NOTIFY audioLevelChanged)
    Q_PROPERTY(double elapsedSeconds READ elapsedSeconds NOTIFY elapsedSecondsChanged)

public:
    using State = AudioRecorderState;

    static constexpr double defaultFloorDb = RecorderLevels::defaultFloorDb;
    static constexpr double silenceMinSeconds = RecordingMeter::silenceMinSeconds;
    static constexpr double silenceMaxSeconds = RecordingMeter::silenceMaxSeconds;
    static constexpr quint32 tapBufferFrames = RecorderTapFeed::bufferFrames;
    // How long a headset's call profile is given to settle before its first buffers count.
    static constexpr qint64 bluetoothWarmUpMs = 200;
    // Hand-back of the microphone and engine rebuild after a stop or a cancel.
    static constexpr qint64 stopHandBackDelayMs = RecordingFinalizer::stopHandBackDelayMs;
    static constexpr qint64 cancelHandBackDelayMs = RecordingFinalizer::cancelHandBackDelayMs;
    static constexpr qint64 stopRebuildDelayMs = 850;
    static constexpr qint64 cancelRebuildDelayMs = 250;
    // Route recovery while idle.
    static constexpr qint64 routeChangeDebounceMs = RecorderEngineKeeper::routeChangeDebounceMs;
    static constexpr qint64 configChangeDebounceMs = RecorderEngineKeeper::configChangeDebounceMs;
    static constexpr qint64 routeRebuildSpacingMs = RecorderEngineKeeper::routeRebuildSpacingMs;
    static constexpr qint64 configChangeIgnoreMs = RecorderEngineKeeper::configChangeIgnoreMs;

    AudioRecorderService(RecorderCollaborators collaborators, SettingsStore &settings, Clock &clock, EventLog &log,
                         FaultReporter &faults, QObject *parent = nullptr);
    ~AudioRecorderService() override;

    [[nodiscard]] QString serviceID() const override;
    // Cancels whatever runs and leaves a fresh engine.
    QCoro::Task<> restart() override;

    // Starts a recording that may carry ambient pre-roll and feeds the sound classifier.
    // Nothing on success; the refusal otherwise (the state is then idle again).
    QCoro::Task<std::optional<AudioRecorderError>> start(int preRollMs);
    // Starts a recording at once, without the classifier or pre-roll: on the shared input bus when
    // that is enabled and `forceLegacy` is false, else on the recorder's own engine.
    QCoro::Task<std::optional<AudioRecorderError>> startFastHotkey(bool forceLegacy);
    // Ends the recording and returns its file and wall-clock length; the file is closed in the
    // background (see awaitFileClosed). A second stop returns the same file.
    RecorderResult<RecordedFile> stop();
    // Ends any recording and deletes its file in the background; never fails.
    void cancel();
    // Waits until the last stopped, capped or cancelled recording's file is closed. Nothing when
    // it is whole; the write error when the disk refused part of it (the file is then removed).
    QCoro::Task<std::optional<AudioRecorderError>> awaitFileClosed();
    // Waits until the last stop's or cancel's engine clean-up is done (not the delayed hand-back).
    QCoro::Task<> awaitPendingFinalization();

    [[nodiscard]] const State &state() const { return m_state; }
    [[nodiscard]] float audioLevel() const { return m_audioLevel; }
    [[nodiscard]] double elapsedSeconds() const { return m_elapsedSeconds; }

    // Recording settings, set before a start.
    [[nodiscard]] double silenceAutoStopSeconds() const { return m_meter.silenceAutoStopSeconds(); }
    // Held to 0.2…8 s.
    void setSilenceAutoStopSeconds(double seconds) { m_meter.setSilenceAutoStopSeconds(seconds); }
    [[nodiscard]] bool silenceAutoStopEnabled() const { return m_meter.silenceAutoStopEnabled(); }
    // Switching it off also forgets the current silent run.
    void setSilenceAutoStopEnabled(bool enabled) { m_meter.setSilenceAutoStopEnabled(enabled); }
    [[nodiscard]] std::optional<double> maxDurationOverrideSec() const override { return m_lengthLimit.overrideSec(); }
    void setMaxDurationOverrideSec(std::optional<double> seconds) override { m_lengthLimit.setOverrideSec(seconds); }
    // The length cap of the next recording in seconds: a positive override, else the setting.
    [[nodiscard]] double maxDuration() const { return m_lengthLimit.seconds(); }
    [[nodiscard]] static double effectiveMaxDurationSec(const SettingsStore &settings)
    {
        return RecordingLengthLimit::settingSeconds(settings);
    }

    // Statistics of the last recording: kept by stop, reset by cancel and by the next start.
    [[nodiscard]] bool everAudible() const { return m_meter.everAudible(); }
    [[nodiscard]] qint64 voicedSampleCount() const { return m_meter.voicedSampleCount(); }
    [[nodiscard]] qint64 meterSampleCount() const { return m_meter.meterSampleCount(); }
    [[nodiscard]] float peakLevel() const { return m_meter.peakLevel(); }
    [[nodiscard]] float speechConfidenceMean() const { return m_meter.speechConfidenceMean(); }
    [[nodiscard]] float speechConfidenceMin() const { return m_meter.speechConfidenceMin(); }
    [[nodiscard]] int speechClassifierTickCount() const { return m_meter.speechClassifierTickCount(); }
    // Whether this recording fed the classifier; without that its tick count says nothing.
    [[nodiscard]] bool speechClassifierListened() const { return m_meter.speechClassifierListened(); }
    [[nodiscard]] int sampleRate() const { return m_sampleRate; }
    [[nodiscard]] bool containsLikelySpeech() const { return m_meter.containsLikelySpeech(); }
    [[nodiscard]] bool containsNonTrivialSpeech() const { return m_meter.containsNonTrivialSpeech(); }

    // Metering, shared with every capture path.
    [[nodiscard]] static std::vector<float> extractMonoSamples(const AudioPcmBuffer &buffer)
    {
        return RecorderLevels::extractMonoSamples(buffer);
    }
    [[nodiscard]] static float computeRMSdB(std::span<const float> samples)
    {
        return RecorderLevels::computeRMSdB(samples);
    }
    [[nodiscard]] static float normalisePower(float powerDb) { return RecorderLevels::normalisePower(powerDb); }
    [[nodiscard]] static float userPreferredVoicedFloorDb(const SettingsStore &settings)
    {
        return RecorderLevels::userPreferredVoicedFloorDb(settings);
    }
    [[nodiscard]] float effectiveVoicedFloorDb() const { return m_meter.effectiveVoicedFloorDb(); }
    [[nodiscard]] float effectiveFloorDb() const { return m_meter.effectiveFloorDb(); }
    // Every echo-cancelling start applies the floors of away mode.
    void applyEnvironmentOverrides() { m_meter.applyEnvironmentOverrides(); }
    [[nodiscard]] std::optional<float> floorDbOverride() const { return m_meter.floorDbOverride(); }
    [[nodiscard]] std::optional<float> voicedFloorDbOverride() const { return m_meter.voicedFloorDbOverride(); }
    // The running recording comes from the shared input bus.
    [[nodiscard]] bool usingBusPath() const { return m_busLane.active(); }

Q_SIGNALS:
    void stateChanged(const AudioRecorderState &state);
    void audioLevelChanged(float level);
    void elapsedSecondsChanged(double seconds);
    // Silence, the length cap or a lost recording ended it: the owner now calls stop().
    void silenceAutoStop();

private:
    using EndedRecording = RecordingFinalizer::EndedRecording;

    // Start and stop (AudioRecorderService.cpp).
    EndedRecording endRecording();
    // What both starts do before a path is chosen: refuse a second start, wait for the last
    // recording's clean-up, check the permission and move the generation on.
    QCoro::Task<std::optional<AudioRecorderError>> prepareStart();
    [[nodiscard]] std::optional<AudioRecorderError> finishStart(const std::optional<AudioRecorderError> &failure);
    [[nodiscard]] std::optional<AudioRecorderError> ensurePermission() const;
    [[nodiscard]] RecorderResult<QString> makeRecordingURL() const;
    void captureSpeechClassifierStats(const QDateTime &from, const QDateTime &to);
    // Statistics, level, elapsed time, silence run and floor overrides back to a fresh recording's.
    void resetMeteringForStart();
    void handleWriteFailure(quint64 generation, const QString &detail);
    void handlePinChange(const PinChange &change);

    // Pieces the own-engine paths share (AudioRecorderCapture.cpp).
    using DeviceBinding = RecorderInputSteps::DeviceBinding;
    // The opening both own-engine starts share: fresh statistics and graph (and, when asked, the
    // floors of away mode), the recording's file name, and the microphone taken from the ambient
    // listener, noting whether it was active.
    [[nodiscard]] RecorderResult<QString> beginOwnEngineStart(bool applyEnvironment, const QString &suspendReason,
                                                              bool &ambientWasActive);
    [[nodiscard]] std::optional<AudioRecorderError> openWriter(const QString &filePath, const AudioFormat &format);
    // The hotkey device pinned on the fresh engine's input, its old tap removed first, and whether
    // that input is Bluetooth: a pin that failed counts as one, since the system default it fell
    // back to may well be the headset.
    struct HotkeyInput {
        DeviceBinding binding;
        bool isBluetooth = false;
    };
    [[nodiscard]] HotkeyInput bindHotkeyInput(AudioInputNode &input, const QString &failureMessage,
                                              const QString &failureStep);
    // Undoes a start that failed after its file was made and hands the microphone back with
    // `resumeReason`.
    [[nodiscard]] AudioRecorderError failStart(const AudioRecorderError &error, const QString &filePath,
                                               const QString &resumeReason);
    // The tap feed on the engine's input for the running recording.
    [[nodiscard]] std::optional<AudioRecorderError> installTapGuarded(const AudioFormat &format, bool feedClassifier);
    // The own-engine fast path.
    [[nodiscard]] std::optional<AudioRecorderError> beginFastHotkeyRecording();

    // The echo-cancelling path (AudioRecorderEchoCancel.cpp).
    [[nodiscard]] std::optional<AudioRecorderError> beginRecording(int preRollMs);
    [[nodiscard]] std::optional<AudioRecorderError> retryWithoutVoiceProcessing(const DeviceBinding &binding,
                                                                                const QString &filePath);

    // The shared-bus fast path (AudioRecorderBus.cpp).
    [[nodiscard]] std::optional<AudioRecorderError> beginFastHotkey(bool forceLegacy);
    [[nodiscard]] std::optional<RecorderBusLane::Refusal> beginFastHotkeyRecordingViaBus();

    // Metering and the length limit (AudioRecorderMetering.cpp).
    void processSample(float powerDb);
    void scheduleMaxDuration()
    {
        m_lengthLimit.schedule([this] { handleMaxDurationReached(); });
    }
    void handleMaxDurationReached();

    // A fresh graph on a fresh engine, and the teardown that ends a capped or failed recording
    // (AudioRecorderEngine.cpp).
    void resetAudioGraphForFreshStart();
    void teardownEngine();

    void setState(const State &state);
    void setAudioLevel(float level);
    void setElapsedSeconds(double seconds);
    void log(EventKind kind, const QString &message, const QVariantMap &payload);

    RecorderCollaborators m_collaborators;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;

    State m_state;
    float m_audioLevel = 0;
    double m_elapsedSeconds = 0;
    RecordingMeter m_meter;
    RecordingLengthLimit m_lengthLimit;

    RecorderEngineKeeper m_engines;
    RecorderInputSteps m_inputSteps;
    RecorderEchoCancelChoice m_echoCancel;
    RecorderClassifierRun m_classifierRun;
    RecorderBusLane m_busLane;
    RecordingFinalizer m_finalizer;
    RecorderTapFeed m_tapFeed;
    std::shared_ptr<RecorderSink> m_sink;
    std::optional<QString> m_filePath;
    std::optional<QDateTime> m_startedAt;
    bool m_shouldResumeAmbientAfterStop = false;
    quint64 m_generation = 0;
    // Moved on by every start and cancel, so a start that waited can tell it was called off.
    quint64 m_startAttempt = 0;
    int m_sampleRate = 16000;
    // Set when the disk refused the running recording; the next stop reports it.
    std::optional<AudioRecorderError> m_writeFailure;

    // Declared last so it is destroyed first: its jobs finish while everything they touch exists.
    RecordingFileWriter m_files;
};
