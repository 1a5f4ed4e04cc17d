// The always-open ambient microphone: what starts, stops, resets and restarts it, and the wiring of
// the classes that do its jobs: its own engine and that engine's start attempts, the intake of every
// buffer, its published readings and the speech gate's, the device and power events, the
// route-change decisions, the bus attachment, the sound-server source capture, the headset's
// reclaim, the classifier's supervision, the capture ring and the utterance capture, the liveness
// watchdogs, the recovery ladder and the microphone's report.
#pragma once

#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Listening/Ambient/AmbientBufferIntake.h"
#include "Voice/Listening/Ambient/AmbientBusAttachment.h"
#include "Voice/Listening/Ambient/AmbientListenerNeighbours.h"
#include "Voice/Listening/Ambient/AmbientMicReport.h"
#include "Voice/Listening/Ambient/AmbientOwnEngine.h"
#include "Voice/Listening/Ambient/AmbientReadings.h"
#include "Voice/Listening/Ambient/AmbientRouteEvents.h"
#include "Voice/Listening/Ambient/AmbientStreamReset.h"
#include "Voice/Listening/Ambient/AmbientUtteranceCapture.h"
#include "Voice/Listening/Ambient/ClassifierSilencePath.h"
#include "Voice/Listening/Ambient/EngineStartAttempts.h"
#include "Voice/Listening/Ambient/HeadsetMicReclaim.h"
#include "Voice/Listening/Ambient/MicRecoveryLadder.h"
#include "Voice/Listening/Ambient/OffMainClassifierVADState.h"
#include "Voice/Listening/Ambient/OwnEngineStart.h"
#include "Voice/Listening/Ambient/PulseSourceCapture.h"
#include "Voice/Listening/Ambient/RouteChangeHandler.h"
#include "Voice/Listening/Ambient/SoundClassifierSupervisor.h"
#include "Voice/Listening/Ambient/SpeechGateEvaluator.h"
#include "Voice/Listening/Ambient/SpeechGatePublication.h"
#include "Voice/Listening/Ambient/SpeechGateStateMachine.h"
#include "Voice/Listening/Ambient/TapLivenessWatchdog.h"
#include "Voice/Listening/Ambient/UtteranceCaptureRing.h"

#include <memory>
#include <optional>
#include <vector>

class AudioEngineFactory;
class EngineCallPool;
class EventLog;
class SettingsStore;

class LiveAmbientListener final : public AmbientListenerService
{
    Q_OBJECT

public:
    // What the listener reads and drives besides its engines. Each outlives it.
    using Neighbours = AmbientListenerNeighbours;

    // One route-change request; merged requests join their triggers with "+".
    using RouteChangeRequest = RouteChangeHandler::Request;

    static constexpr quint32 tapBufferFrames = OwnEngineStart::tapBufferFrames;
    static constexpr qint64 memorySoftRestartGraceMs = 5000;

    LiveAmbientListener(Neighbours neighbours, std::unique_ptr<AudioEngineFactory> engines, EngineCallPool &calls,
                        SettingsStore &settings, Clock &clock, EventLog &log, QObject *parent = nullptr);
    ~LiveAmbientListener() override;

    // AmbientListenerService
    void start(quint64 startDelayNanoseconds = 0, bool forceLegacy = false) override;
    void stop() override;
    void requestSourceCaptureRebind(const QString &reason) override;
    [[nodiscard]] bool activeCaptureSourceMatchesPolicy() const override;
    [[nodiscard]] LivenessRouteContext currentLivenessRouteContext() const override;
    [[nodiscard]] bool isUsingSourceCapture() const override { return m_source.isActive(); }
    void performMicRebuildWithFallback(const QString &trigger, MicRebuildFallbackMode mode) override;
    void requestRouteRefresh(const QString &trigger, bool forceRestart) override;
    [[nodiscard]] AmbientListenerState state() const override { return m_readings.state(); }
    [[nodiscard]] bool hasInflightStartTask() const override { return m_attempts.inFlight(); }
    [[nodiscard]] bool hfpStartAwaitingLease() const override { return m_source.awaitsLease(); }
    [[nodiscard]] std::optional<AudioFormat> capturedInputFormat() const override { return m_captureRing.format(); }
    [[nodiscard]] double sampleRate() const override { return m_readings.sampleRate(); }
    [[nodiscard]] float audioLevel() const override { return m_readings.audioLevel(); }
    [[nodiscard]] float currentDbFS() const override { return m_readings.currentDbFS(); }
    [[nodiscard]] std::vector<float> snapshotRecentMonoSamples(int ms) const override;
    QCoro::Task<std::optional<QString>> ensureReadyForCapture(double timeoutSeconds) override;
    std::optional<QString> beginUtteranceCapture(const QString &filePath, int preRollMs,
                                                 bool preserveActivityState) override;
    QCoro::Task<> endUtteranceCaptureAsync() override;
    [[nodiscard]] bool hasActiveUtteranceCapture() const override { return m_captureRing.isRecording(); }
    [[nodiscard]] int silenceHysteresisOverrideMs() const override;
    void setSilenceHysteresisOverrideMs(int ms) override { m_gateStates.setSilenceHysteresisOverrideMs(ms); }
    void enableSileroIfNeeded() override;

    // Published values beyond the interface.
    [[nodiscard]] int inputChannelCount() const { return m_readings.inputChannelCount(); }
    [[nodiscard]] float speechGateConfidence() const { return m_gatePublication.confidence(); }
    [[nodiscard]] SpeechGateSource speechGateSource() const { return m_gatePublication.source(); }
    [[nodiscard]] std::optional<QString> speechGateTopNonSpeech() const { return m_gatePublication.topNonSpeech(); }
    [[nodiscard]] bool tapHasDeliveredFrameForCurrentRun() const { return m_readings.tapHasDeliveredFrame(); }
    [[nodiscard]] bool firstTapWatchdogExhausted() const { return m_readings.firstTapWatchdogExhausted(); }
    // Buffers published so far; any thread.
    [[nodiscard]] quint64 audioBufferSequence() const override { return m_intake.sequence(); }
    // What the ring of recent audio holds, in bytes.
    [[nodiscard]] qsizetype ringBufferBytes() const { return m_captureRing.bytes(); }

    // Health as the registry shows it, from the state and the two first-frame flags.
    [[nodiscard]] ServiceHealth currentHealth() const { return m_readings.currentHealth(); }
    // "idle", "listening" or "error: " and the message.
    [[nodiscard]] QString ambientStateDebugLabel() const { return m_readings.stateDebugLabel(); }
    [[nodiscard]] StartDebugSnapshot startDebugSnapshot() const override;
    [[nodiscard]] QString activeMicrophoneShortLabel() const { return m_micReport.shortLabel(); }
    // Fresh while listening with a known rate, else the last stored copy.
    [[nodiscard]] MicDiagnosticsSnapshot micDiagnosticsSnapshot() const { return m_micReport.snapshot(); }

    // The speech gate's settings as last read.
    [[nodiscard]] float voicedFloorDb() const { return m_intake.voicedFloorDb(); }
    [[nodiscard]] float adaptiveNoiseFloorDb() const { return m_intake.adaptiveNoiseFloorDb(); }
    // The voiced and silent state machine with the Silero fusion.
    [[nodiscard]] SpeechGateStateMachine &speechGateStateMachine() { return m_gateStates; }
    [[nodiscard]] const SpeechGateStateMachine &speechGateStateMachine() const { return m_gateStates; }
    // The voiced floor in force: the configured one moved by the room's learned noise.
    [[nodiscard]] float effectiveVoicedFloorDb() const { return m_intake.effectiveVoicedFloorDb(); }

    // The user's restart of voice detection (menu, island, health registry): passes the sign-in
    // gate, resets the classifier's recovery state and restarts the capture.
    void manuallyRestartSoundClassifier();
    // The user's restart of the microphone (the island): tells the liveness watchdog to hold off its
    // own recovery, then restarts cold, pinning the built-in microphone when another device was in use.
    void restartMicWithFallback();

    // Route, pin, configuration and wake handling (LiveAmbientListenerRoute.cpp): whether a change
    // restarts capture on a fresh engine, 0.2 s later, is the route-change handler's call.
    static constexpr quint64 routeRestartStartDelayNs = 200000000;
    static constexpr qint64 wakeDebounceMs = AmbientRouteEvents::wakeDebounceMs;
    void handleInputRouteChange(const QString &trigger, bool forceRestart);
    // Runs the change now, or merges it behind the one being handled and replays it next turn.
    void scheduleRouteChange(const QString &trigger, bool forceRestart);
    // Replays, next turn, the change deferred while an utterance was written.
    void flushDeferredRouteChangeAfterCapture(const QString &reason);
    // A system or display wake; one per 5 s is handled.
    void handleWake(const QString &trigger) { m_routeEvents.handleWake(trigger); }
    [[nodiscard]] std::optional<RouteChangeRequest> deferredRouteChangeAfterCapture() const;

    // The liveness watchdogs.
    [[nodiscard]] TapLivenessWatchdog &livenessWatchdog() { return m_livenessWatchdog; }
    [[nodiscard]] const TapLivenessWatchdog &livenessWatchdog() const { return m_livenessWatchdog; }

    // The recovery ladder.
    [[nodiscard]] MicRecoveryLadder &recoveryLadder() { return m_recoveryLadder; }
    [[nodiscard]] const MicRecoveryLadder &recoveryLadder() const { return m_recoveryLadder; }

    // The classifier's supervision.
    [[nodiscard]] SoundClassifierSupervisor &classifierSupervisor() { return m_classifierSupervisor; }
    [[nodiscard]] const SoundClassifierSupervisor &classifierSupervisor() const { return m_classifierSupervisor; }

    // The gate's publication: the published source, confidence (held to 0…1) and class change only
    // when one of them differs.
    void publishSpeechGate(SpeechGateSource source, float confidence, const std::optional<QString> &topNonSpeech);
    // The evaluation of each buffer and the gate's diagnostics.
    [[nodiscard]] SpeechGateEvaluator &speechGateEvaluator() { return m_gateEvaluator; }
    [[nodiscard]] const SpeechGateEvaluator &speechGateEvaluator() const { return m_gateEvaluator; }
    // The route the local Bluetooth gate is calibrated for.
    [[nodiscard]] QString localBluetoothSpeechRouteSignature() const;
    // After an audio route change: forgets the gate and ends a voiced run it reported; whether
    // there was anything to reset.
    bool resetLocalBluetoothSpeechGateForRouteChange(const QString &trigger);

    // The off-main silence path.
    [[nodiscard]] ClassifierSilencePath &classifierSilence() { return m_classifierSilence; }
    [[nodiscard]] const ClassifierSilencePath &classifierSilence() const { return m_classifierSilence; }
    // The memory watchdog's request: restarts a capture whose last buffer is over 5 s old.
    void onMemorySoftRestartRequested();

    // The capture straight from a sound-server source while a Bluetooth device is on the route.
    [[nodiscard]] PulseSourceCapture &sourceCapture() { return m_source; }
    [[nodiscard]] const PulseSourceCapture &sourceCapture() const { return m_source; }
    // "idle", or the captured device's name followed by "/HAL" or "/engine".
    [[nodiscard]] QString activeMicrophoneLabel() const { return m_micReport.label(); }
    [[nodiscard]] quint64 audioSourceDiscontinuityRevision() const override { return m_audioSourceDiscontinuityRevision; }

    // The headset's way back after its microphone died.
    [[nodiscard]] const HeadsetMicReclaim &headsetReclaim() const { return m_reclaim; }

    // The headset probe during an utterance.
    [[nodiscard]] const ScopedHeadsetProbe &headsetProbe() const { return m_source.headsetProbe(); }

Q_SIGNALS:
    void inputChannelCountChanged(int channels);
    void speechGateChanged();
    void tapHasDeliveredFrameForCurrentRunChanged(bool delivered);
    void firstTapWatchdogExhaustedChanged(bool exhausted);

private:
    using StartAttempt = EngineStartAttempts::Attempt;

    [[nodiscard]] bool isListening() const { return m_readings.isListening(); }
    // Listening on the engine of `generation`.
    [[nodiscard]] bool listensOn(quint64 generation) const
    {
        return isListening() && m_ownEngine.isCurrentGeneration(generation);
    }
    void installObservers();
    void refreshUserDefaultsCache();

    [[nodiscard]] EngineStartAttempts::Host startAttemptsHost();

    // Start and stop (LiveAmbientListenerStart.cpp).
    [[nodiscard]] bool routeUsesBluetooth() const;

    [[nodiscard]] OwnEngineStart::Host ownEngineStartHost();

    // Buffer intake (LiveAmbientListenerIntake.cpp).
    [[nodiscard]] AmbientBufferIntake::Host intakeHost();
    [[nodiscard]] AmbientBusAttachment::Host busAttachmentHost();
    // A stream's format, published and adopted by the ring.
    void publishStreamFormat(const AudioFormat &format);

    // Recovery after a failed or wedged start.
    void abandonAudioGraphAfterStartTimeout();
    void recoverFromWedgedStart(const QUuid &startID);

    // Route handling's pieces.
    // Tears the capture down and starts it again 0.2 s later on a fresh engine; `formats` holds the
    // previous and current input, rate and channels for its log.
    void restartOnFreshEngine(const QString &trigger, bool forceRestart, const QVariantMap &formats);
    void cancelRouteAndLivenessTimers();
    [[nodiscard]] RouteChangeHandler::Host routeChangeHandlerHost();
    // The engine's input format now; a read that raised is reported and reads as none.
    [[nodiscard]] RouteChangeHandler::EngineFormat readEngineInputFormat(const QString &trigger);
    [[nodiscard]] TapLivenessWatchdog::Host livenessWatchdogHost();
    [[nodiscard]] MicRecoveryLadder::Host recoveryLadderHost();
    [[nodiscard]] AmbientRouteEvents::Host routeEventsHost();

    // Joined by the classifier's supervision, the source capture and the speech gate
    // (LiveAmbientListenerPeers.cpp).
    [[nodiscard]] PulseSourceCapture::Host sourceCaptureHost();
    [[nodiscard]] HeadsetMicReclaim::Host headsetReclaimHost();
    // The listener shows `message` as its error and no longer listens.
    void publishErrorState(const QString &message);
    // The capture closed, whichever source it was: the listener no longer listens.
    void publishSourceDetached();

    void publishAudioSourceDiscontinuity(const QString &reason);

    [[nodiscard]] SpeechGateEvaluator::Host speechGateEvaluatorHost();

    [[nodiscard]] SoundClassifierSupervisor::Host classifierSupervisorHost();
    // A raw result of the classifier ended speech; called on the classifier-silence queue.
    void onClassifierSilenceFired(const OffMainClassifierVADState::Fire &fire);

    Neighbours m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;

    AmbientReadings m_readings;

    UtteranceCaptureRing m_captureRing;

    bool m_sileroEnableInFlight = false;

    // Engine and start attempts.
    AmbientOwnEngine m_ownEngine;
    QDateTime m_lastTapFrameProcessedAt;
    std::optional<QDateTime> m_listeningStartedAt;
    EngineStartAttempts m_attempts;

    // The session the bus attachment and the source capture share.
    quint64 m_ambientBusSessionGeneration = 0;
    AmbientBusAttachment m_bus;
    quint64 m_audioSourceDiscontinuityRevision = 0;

    // Shut down first by the destructor: its fires post to this listener.
    ClassifierSilencePath m_classifierSilence;
    SpeechGateStateMachine m_gateStates;
    PulseSourceCapture m_source;
    HeadsetMicReclaim m_reclaim;
    RouteChangeHandler m_routes;
    MicRecoveryLadder m_recoveryLadder;
    TapLivenessWatchdog m_livenessWatchdog;
    SoundClassifierSupervisor m_classifierSupervisor;
    SpeechGateEvaluator m_gateEvaluator;
    SpeechGatePublication m_gatePublication;
    AmbientBufferIntake m_intake;
    OwnEngineStart m_start;
    AmbientRouteEvents m_routeEvents;
    AmbientMicReport m_micReport;
    AmbientUtteranceCapture m_utterance;
    AmbientStreamReset m_streamReset;
};
