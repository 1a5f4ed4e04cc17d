// The always-open ambient microphone: what starts and stops it, and the interface its callers use;
// `AmbientListenerParts` builds, wires and holds the classes that do its jobs.
#pragma once

#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Listening/Ambient/AmbientListenerParts.h"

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
    [[nodiscard]] bool isUsingSourceCapture() const override { return m_parts.source().isActive(); }
    void performMicRebuildWithFallback(const QString &trigger, MicRebuildFallbackMode mode) override;
    void requestRouteRefresh(const QString &trigger, bool forceRestart) override;
    [[nodiscard]] AmbientListenerState state() const override { return m_parts.readings().state(); }
    [[nodiscard]] bool hasInflightStartTask() const override { return m_parts.attempts().inFlight(); }
    [[nodiscard]] bool hfpStartAwaitingLease() const override { return m_parts.source().awaitsLease(); }
    [[nodiscard]] std::optional<AudioFormat> capturedInputFormat() const override
    {
        return m_parts.captureRing().format();
    }
    [[nodiscard]] double sampleRate() const override { return m_parts.readings().sampleRate(); }
    [[nodiscard]] float audioLevel() const override { return m_parts.readings().audioLevel(); }
    [[nodiscard]] float currentDbFS() const override { return m_parts.readings().currentDbFS(); }
    [[nodiscard]] std::vector<float> snapshotRecentMonoSamples(int ms) const override;
    QCoro::Task<std::optional<QString>> ensureReadyForCapture(double timeoutSeconds) override;
    std::optional<QString> beginUtteranceCapture(const QString &filePath, int preRollMs,
                                                 bool preserveActivityState) override;
    QCoro::Task<> endUtteranceCaptureAsync() override;
    [[nodiscard]] bool hasActiveUtteranceCapture() const override { return m_parts.captureRing().isRecording(); }
    [[nodiscard]] int silenceHysteresisOverrideMs() const override;
    void setSilenceHysteresisOverrideMs(int ms) override { m_parts.gateStates().setSilenceHysteresisOverrideMs(ms); }
    void enableSileroIfNeeded() override;

    // Published values beyond the interface.
    [[nodiscard]] int inputChannelCount() const { return m_parts.readings().inputChannelCount(); }
    [[nodiscard]] float speechGateConfidence() const { return m_parts.gatePublication().confidence(); }
    [[nodiscard]] SpeechGateSource speechGateSource() const { return m_parts.gatePublication().source(); }
    [[nodiscard]] std::optional<QString> speechGateTopNonSpeech() const
    {
        return m_parts.gatePublication().topNonSpeech();
    }
    [[nodiscard]] bool tapHasDeliveredFrameForCurrentRun() const { return m_parts.readings().tapHasDeliveredFrame(); }
    [[nodiscard]] bool firstTapWatchdogExhausted() const { return m_parts.readings().firstTapWatchdogExhausted(); }
    // Buffers published so far; any thread.
    [[nodiscard]] quint64 audioBufferSequence() const override { return m_parts.intake().sequence(); }
    // What the ring of recent audio holds, in bytes.
    [[nodiscard]] qsizetype ringBufferBytes() const { return m_parts.captureRing().bytes(); }

    // Health as the registry shows it, from the state and the two first-frame flags.
    [[nodiscard]] ServiceHealth currentHealth() const { return m_parts.readings().currentHealth(); }
    // "idle", "listening" or "error: " and the message.
    [[nodiscard]] QString ambientStateDebugLabel() const { return m_parts.readings().stateDebugLabel(); }
    [[nodiscard]] StartDebugSnapshot startDebugSnapshot() const override;
    [[nodiscard]] QString activeMicrophoneShortLabel() const { return m_parts.micReport().shortLabel(); }
    // Fresh while listening with a known rate, else the last stored copy.
    [[nodiscard]] MicDiagnosticsSnapshot micDiagnosticsSnapshot() const { return m_parts.micReport().snapshot(); }

    // The speech gate's settings as last read.
    [[nodiscard]] float voicedFloorDb() const { return m_parts.intake().voicedFloorDb(); }
    [[nodiscard]] float adaptiveNoiseFloorDb() const { return m_parts.intake().adaptiveNoiseFloorDb(); }
    // The voiced and silent state machine with the Silero fusion.
    [[nodiscard]] SpeechGateStateMachine &speechGateStateMachine() { return m_parts.gateStates(); }
    [[nodiscard]] const SpeechGateStateMachine &speechGateStateMachine() const { return m_parts.gateStates(); }
    // The voiced floor in force: the configured one moved by the room's learned noise.
    [[nodiscard]] float effectiveVoicedFloorDb() const { return m_parts.intake().effectiveVoicedFloorDb(); }

    // The user's restart of voice detection (menu, island, health registry): passes the sign-in
    // gate, resets the classifier's recovery state and restarts the capture.
    void manuallyRestartSoundClassifier();
    // The user's restart of the microphone (the island): tells the liveness watchdog to hold off its
    // own recovery, then restarts cold, pinning the built-in microphone when another device was in use.
    void restartMicWithFallback();

    // Route, pin, configuration and wake handling: whether a change
    // restarts capture on a fresh engine, 0.2 s later, is the route-change handler's call.
    static constexpr quint64 routeRestartStartDelayNs = AmbientEngineRestart::routeRestartStartDelayNs;
    static constexpr qint64 wakeDebounceMs = AmbientRouteEvents::wakeDebounceMs;
    void handleInputRouteChange(const QString &trigger, bool forceRestart);
    // Runs the change now, or merges it behind the one being handled and replays it next turn.
    void scheduleRouteChange(const QString &trigger, bool forceRestart);
    // Replays, next turn, the change deferred while an utterance was written.
    void flushDeferredRouteChangeAfterCapture(const QString &reason);
    // A system or display wake; one per 5 s is handled.
    void handleWake(const QString &trigger) { m_parts.routeEvents().handleWake(trigger); }
    [[nodiscard]] std::optional<RouteChangeRequest> deferredRouteChangeAfterCapture() const;

    // The liveness watchdogs.
    [[nodiscard]] TapLivenessWatchdog &livenessWatchdog() { return m_parts.livenessWatchdog(); }
    [[nodiscard]] const TapLivenessWatchdog &livenessWatchdog() const { return m_parts.livenessWatchdog(); }

    // The recovery ladder.
    [[nodiscard]] MicRecoveryLadder &recoveryLadder() { return m_parts.recoveryLadder(); }
    [[nodiscard]] const MicRecoveryLadder &recoveryLadder() const { return m_parts.recoveryLadder(); }

    // The classifier's supervision.
    [[nodiscard]] SoundClassifierSupervisor &classifierSupervisor() { return m_parts.classifierSupervisor(); }
    [[nodiscard]] const SoundClassifierSupervisor &classifierSupervisor() const
    {
        return m_parts.classifierSupervisor();
    }

    // The gate's publication: the published source, confidence (held to 0…1) and class change only
    // when one of them differs.
    void publishSpeechGate(SpeechGateSource source, float confidence, const std::optional<QString> &topNonSpeech);
    // The evaluation of each buffer and the gate's diagnostics.
    [[nodiscard]] SpeechGateEvaluator &speechGateEvaluator() { return m_parts.gateEvaluator(); }
    [[nodiscard]] const SpeechGateEvaluator &speechGateEvaluator() const { return m_parts.gateEvaluator(); }
    // The route the local Bluetooth gate is calibrated for.
    [[nodiscard]] QString localBluetoothSpeechRouteSignature() const;
    // After an audio route change: forgets the gate and ends a voiced run it reported; whether
    // there was anything to reset.
    bool resetLocalBluetoothSpeechGateForRouteChange(const QString &trigger);

    // The off-main silence path.
    [[nodiscard]] ClassifierSilencePath &classifierSilence() { return m_parts.classifierSilence(); }
    [[nodiscard]] const ClassifierSilencePath &classifierSilence() const { return m_parts.classifierSilence(); }
    // The memory watchdog's request: restarts a capture whose last buffer is over 5 s old.
    void onMemorySoftRestartRequested();

    // The capture straight from a sound-server source while a Bluetooth device is on the route.
    [[nodiscard]] PulseSourceCapture &sourceCapture() { return m_parts.source(); }
    [[nodiscard]] const PulseSourceCapture &sourceCapture() const { return m_parts.source(); }
    // "idle", or the captured device's name followed by "/HAL" or "/engine".
    [[nodiscard]] QString activeMicrophoneLabel() const { return m_parts.micReport().label(); }
    [[nodiscard]] quint64 audioSourceDiscontinuityRevision() const override
    {
        return m_parts.audioSourceDiscontinuityRevision();
    }

    // The headset's way back after its microphone died.
    [[nodiscard]] const HeadsetMicReclaim &headsetReclaim() const { return m_parts.reclaim(); }

    // The headset probe during an utterance.
    [[nodiscard]] const ScopedHeadsetProbe &headsetProbe() const { return m_parts.source().headsetProbe(); }

Q_SIGNALS:
    void inputChannelCountChanged(int channels);
    void speechGateChanged();
    void tapHasDeliveredFrameForCurrentRunChanged(bool delivered);
    void firstTapWatchdogExhaustedChanged(bool exhausted);

private:
    using StartAttempt = EngineStartAttempts::Attempt;

    Neighbours m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    AmbientListenerParts m_parts;
};
