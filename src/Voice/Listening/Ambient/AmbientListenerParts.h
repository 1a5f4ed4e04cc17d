// The ambient listener's parts: each built with its view of the others and of the listener, in the
// order those views need, and shut down in the order their threads and timers need; the stream's
// times and the publications several parts share.
#pragma once

#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Listening/Ambient/AmbientBufferIntake.h"
#include "Voice/Listening/Ambient/AmbientBusAttachment.h"
#include "Voice/Listening/Ambient/AmbientEngineRestart.h"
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

#include <functional>
#include <memory>
#include <optional>

class AudioEngineFactory;
class EngineCallPool;
class EventLog;
class SettingsStore;

class AmbientListenerParts final
{
public:
    using Activity = AmbientListenerService::Activity;

    // What the parts ask of the listener that holds them.
    struct Listener {
        std::function<void(quint64 startDelayNanoseconds, bool forceLegacy)> start;
        std::function<void()> stop;
        // The listener's announcements.
        AmbientReadings::Announce readings;
        std::function<void()> speechGateChanged;
        std::function<void(const AudioFormat &format)> audioFormatChanged;
        std::function<void(const AudioPcmBuffer &buffer)> audioBufferCaptured;
        std::function<void(const AudioPcmBuffer &buffer)> audioBufferArrived;
        std::function<void(const AmbientAudioSourceDiscontinuity &record)> audioSourceDiscontinuity;
    };

    // `owner` is the listener: the context of the parts' timers, connections and posted work.
    AmbientListenerParts(Listener listener, AmbientListenerNeighbours &neighbours,
                         std::unique_ptr<AudioEngineFactory> engines, EngineCallPool &calls, SettingsStore &settings,
                         Clock &clock, EventLog &log, QObject *owner);
    ~AmbientListenerParts();
    AmbientListenerParts(const AmbientListenerParts &) = delete;
    AmbientListenerParts &operator=(const AmbientListenerParts &) = delete;

    [[nodiscard]] AmbientReadings &readings() { return m_readings; }
    [[nodiscard]] const AmbientReadings &readings() const { return m_readings; }
    [[nodiscard]] UtteranceCaptureRing &captureRing() { return m_captureRing; }
    [[nodiscard]] const UtteranceCaptureRing &captureRing() const { return m_captureRing; }
    [[nodiscard]] AmbientOwnEngine &ownEngine() { return m_ownEngine; }
    [[nodiscard]] EngineStartAttempts &attempts() { return m_attempts; }
    [[nodiscard]] const EngineStartAttempts &attempts() const { return m_attempts; }
    [[nodiscard]] AmbientBusAttachment &bus() { return m_bus; }
    [[nodiscard]] ClassifierSilencePath &classifierSilence() { return m_classifierSilence; }
    [[nodiscard]] const ClassifierSilencePath &classifierSilence() const { return m_classifierSilence; }
    [[nodiscard]] SpeechGateStateMachine &gateStates() { return m_gateStates; }
    [[nodiscard]] const SpeechGateStateMachine &gateStates() const { return m_gateStates; }
    [[nodiscard]] PulseSourceCapture &source() { return m_source; }
    [[nodiscard]] const PulseSourceCapture &source() const { return m_source; }
    [[nodiscard]] HeadsetMicReclaim &reclaim() { return m_reclaim; }
    [[nodiscard]] const HeadsetMicReclaim &reclaim() const { return m_reclaim; }
    [[nodiscard]] RouteChangeHandler &routes() { return m_routes; }
    [[nodiscard]] const RouteChangeHandler &routes() const { return m_routes; }
    [[nodiscard]] MicRecoveryLadder &recoveryLadder() { return m_recoveryLadder; }
    [[nodiscard]] const MicRecoveryLadder &recoveryLadder() const { return m_recoveryLadder; }
    [[nodiscard]] TapLivenessWatchdog &livenessWatchdog() { return m_livenessWatchdog; }
    [[nodiscard]] const TapLivenessWatchdog &livenessWatchdog() const { return m_livenessWatchdog; }
    [[nodiscard]] SoundClassifierSupervisor &classifierSupervisor() { return m_classifierSupervisor; }
    [[nodiscard]] const SoundClassifierSupervisor &classifierSupervisor() const { return m_classifierSupervisor; }
    [[nodiscard]] SpeechGateEvaluator &gateEvaluator() { return m_gateEvaluator; }
    [[nodiscard]] const SpeechGateEvaluator &gateEvaluator() const { return m_gateEvaluator; }
    [[nodiscard]] SpeechGatePublication &gatePublication() { return m_gatePublication; }
    [[nodiscard]] const SpeechGatePublication &gatePublication() const { return m_gatePublication; }
    [[nodiscard]] const AmbientBufferIntake &intake() const { return m_intake; }
    [[nodiscard]] OwnEngineStart &ownEngineStart() { return m_start; }
    [[nodiscard]] AmbientRouteEvents &routeEvents() { return m_routeEvents; }
    [[nodiscard]] const AmbientMicReport &micReport() const { return m_micReport; }
    [[nodiscard]] AmbientUtteranceCapture &utterance() { return m_utterance; }
    [[nodiscard]] AmbientStreamReset &streamReset() { return m_streamReset; }

    // When the current stream last delivered a frame.
    [[nodiscard]] const QDateTime &lastTapFrameAt() const { return m_lastTapFrameProcessedAt; }
    // The capture stopped: no stream is listening since any time.
    void forgetListeningStart() { m_listeningStartedAt.reset(); }
    [[nodiscard]] quint64 audioSourceDiscontinuityRevision() const { return m_audioSourceDiscontinuityRevision; }

    // Loads the neural detector once; whatever the load ends with, it is not retried.
    void enableSileroIfNeeded();

private:
    [[nodiscard]] bool isListening() const { return m_readings.isListening(); }
    // Listening on the engine of `generation`.
    [[nodiscard]] bool listensOn(quint64 generation) const
    {
        return isListening() && m_ownEngine.isCurrentGeneration(generation);
    }
    [[nodiscard]] bool routeUsesBluetooth() const;
    void installObservers();
    void refreshUserDefaultsCache();

    // Each part's view of the others and of the listener (AmbientListenerPartsHosts.cpp).
    [[nodiscard]] EngineStartAttempts::Host startAttemptsHost();
    [[nodiscard]] AmbientBusAttachment::Host busAttachmentHost();
    [[nodiscard]] PulseSourceCapture::Host sourceCaptureHost();
    [[nodiscard]] HeadsetMicReclaim::Host headsetReclaimHost();
    [[nodiscard]] RouteChangeHandler::Host routeChangeHandlerHost();
    [[nodiscard]] MicRecoveryLadder::Host recoveryLadderHost();
    [[nodiscard]] TapLivenessWatchdog::Host livenessWatchdogHost();
    [[nodiscard]] SoundClassifierSupervisor::Host classifierSupervisorHost();
    [[nodiscard]] SpeechGateEvaluator::Host speechGateEvaluatorHost();
    [[nodiscard]] AmbientBufferIntake::Host intakeHost();
    [[nodiscard]] OwnEngineStart::Host ownEngineStartHost();
    [[nodiscard]] AmbientRouteEvents::Host routeEventsHost();

    // What several parts publish alike.
    // The listener shows `message` as its error and no longer listens.
    void publishErrorState(const QString &message);
    // The capture closed, whichever source it was: the listener no longer listens.
    void publishSourceDetached();
    // A stream's format, published and adopted by the ring.
    void publishStreamFormat(const AudioFormat &format);
    void publishAudioSourceDiscontinuity(const QString &reason);
    // The engine's input format now; a read that raised is reported and reads as none.
    [[nodiscard]] RouteChangeHandler::EngineFormat readEngineInputFormat(const QString &trigger);
    // A raw result of the classifier ended speech; called on the classifier's thread.
    void onClassifierSilenceFired(const OffMainClassifierVADState::Fire &fire);

    Listener m_listener;
    AmbientListenerNeighbours &m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    QObject *m_owner;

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

    // Shut down first by the destructor: its fires post to the listener.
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
    AmbientEngineRestart m_restart;
};
