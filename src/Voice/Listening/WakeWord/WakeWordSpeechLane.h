// The detector's speech-recognition lane over the ambient stream: its request and task, the feed
// from the capture thread, hot swaps without a gap in the audio, the re-arm after a match or a
// source change (after an error through its recovery), the fall back from strict on-device
// recognition, and the watchdogs and recycles that keep the live request fresh. Owns the loop's
// request, task, subscription, timers and counters; the detector's published state and producer
// generations stay the detector's.
#pragma once

#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Listening/WakeWord/WakeWordBufferFeed.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorNeighbours.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Listening/WakeWord/WakeWordError.h"
#include "Voice/Listening/WakeWord/WakeWordMatchCommitter.h"
#include "Voice/Listening/WakeWord/WakeWordRequestRecycle.h"
#include "Voice/Listening/WakeWord/WakeWordRequestSlot.h"
#include "Voice/Listening/WakeWord/WakeWordSpeechLanePeers.h"
#include "Voice/Listening/WakeWord/WakeWordSpeechLaneRecovery.h"
#include "Voice/Listening/WakeWord/WakeWordTextProducerLifecycle.h"
#include "Voice/Listening/WakeWord/WakeWordUtteranceRecognitionTracker.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Speech/SpeechRecognizer.h"

#include <QDateTime>
#include <QObject>
#include <QUuid>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class SettingsStore;

class WakeWordSpeechLane final : public QObject
{
public:
    using State = WakeWordDetectorService::State;

    using Peers = WakeWordSpeechLanePeers;

    static constexpr int maximumConsecutiveErrors = WakeWordSpeechLaneRecovery::maximumConsecutiveErrors;

    WakeWordSpeechLane(Peers peers, const WakeWordDetectorNeighbours &neighbours, AmbientListenerService &listener,
                       WakeWordMatchCommitter &commits, SettingsStore &settings, Clock &clock);
    ~WakeWordSpeechLane() override;

    // A start: the session's network preference, and the counters of the last session forgotten.
    void beginSession(bool inputIsBluetooth);
    void resetSessionCounters();
    // A stop: the rest of the session's flags.
    void endSession();
    // The capture thread must find no request: before the detector goes.
    void detach();

    // Installs a fresh loop for the active setup; the error when it could not.
    [[nodiscard]] std::optional<WakeWordError> install();
    // Ends the loop after a failure, its producer generation with it.
    void tearDown();
    // Replaces the running request and task without a gap in the audio; the error when it could not.
    std::optional<WakeWordError> hotSwap(const QString &previousLoopID);
    void scheduleRearm(const QString &setupID, double delaySeconds, const QString &reason)
    {
        m_recovery.scheduleRearm(setupID, delaySeconds, reason);
    }
    void installSilenceBoundaryRecycle(const QString &setupID) { m_recycle.installSilenceBoundary(setupID); }
    void scheduleDurationCapRecycle(const QString &setupID) { m_recycle.scheduleDurationCap(setupID); }
    // A stop, in its order: the re-arm, then the timers, then the loop itself.
    void cancelRearm() { m_recovery.cancelRearm(); }
    void cancelTimers();
    void release();
    // Forgets the loop and its producer generation, as a reset of the producers does.
    void forgetLoop();
    // The route is suspended for speech; also what the feed reads on the capture thread.
    [[nodiscard]] bool shouldSuspendForBluetoothRoute();

    [[nodiscard]] bool isOperational() const;
    [[nodiscard]] bool hasLoop() const { return m_task || m_request || m_subscription; }
    [[nodiscard]] bool isSubscribed() const { return bool(m_subscription); }
    [[nodiscard]] bool rearmScheduled() const { return m_recovery.rearmScheduled(); }
    [[nodiscard]] std::optional<QString> loopID() const { return m_loopID; }
    [[nodiscard]] std::optional<WakeWordTextProducerGeneration> generation() const { return m_generation; }
    [[nodiscard]] int consecutiveErrors() const { return m_recovery.consecutiveErrors(); }
    [[nodiscard]] quint64 textFeedBufferCount() const { return m_feed->textFeedBuffers.load(); }
    [[nodiscard]] quint64 appendFailStreak() const { return m_feed->appendFailStreak.load(); }
    [[nodiscard]] QDateTime lastPartialAt() const { return m_lastPartialAt; }
    [[nodiscard]] bool forcesNetworkRecognition() const { return m_forceNetworkRecognition; }
    [[nodiscard]] bool usingCustomizedLanguageModel() const { return m_usingCustomizedLanguageModel; }

private:
    std::shared_ptr<SpeechRecognitionRequest> makeRequest();
    std::unique_ptr<SpeechRecognitionTask> startTask(const std::shared_ptr<SpeechRecognitionRequest> &request,
                                                     const QString &loopID,
                                                     const WakeWordTextProducerGeneration &generation,
                                                     bool fromHotSwap);
    void handleCallback(const QString &loopID, const WakeWordTextProducerGeneration &generation,
                        const std::optional<SpeechRecognitionResult> &result, const SpeechRecognitionError &error,
                        bool fromHotSwap);
    void handleRecognition(const SpeechRecognitionResult &result, const WakeWordTextProducerGeneration &generation);
    void rearmAfterMatch();
    void switchToNetworkRecognition(const QString &reason, const std::optional<QString> &error);
    // A strict on-device request that has been fed for a while, said nothing and took none of
    // its audio: its recogniser is not running.
    [[nodiscard]] bool recognizerFailedSilently() const;
    [[nodiscard]] QVariantMap bluetoothRoutePayload() const;
    void resetLoopCounters();
    void unsubscribe();
    // Ends the task and the request; the capture thread finds no request after it.
    void endRequest();
    void reportFeedProgress(quint64 bufferCount);
    void handleFormatChange(const AudioFormat &format);
    void scheduleWarmingWatchdog(const QString &loopID);
    void scheduleNoPartialWatchdog(const std::optional<QString> &setupID, const QString &loopID);
    [[nodiscard]] WakeWordRequestRecycle::Peers recyclePeers();
    [[nodiscard]] WakeWordSpeechLaneRecovery::Lane recoveryLane();
    void cancelTimer(std::optional<Clock::TimerId> &timer);
    void log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra = {});
    void log(const QString &step, const QString &message, const QVariantMap &extra = {});

    Peers m_peers;
    const WakeWordDetectorNeighbours &m_neighbours;
    AmbientListenerService &m_listener;
    WakeWordMatchCommitter &m_commits;
    SettingsStore &m_settings;
    Clock &m_clock;

    bool m_usingCustomizedLanguageModel = false;
    bool m_forceNetworkRecognition = false;
    bool m_preferNetworkRecognitionForSession = false;
    // Read by the buffer feed on the capture thread.
    std::shared_ptr<std::atomic<bool>> m_routeSuspended = std::make_shared<std::atomic<bool>>(false);
    QString m_lastDebugLoggedPartial;
    std::optional<WakeWordTextProducerGeneration> m_generation;

    std::shared_ptr<WakeWordRequestSlot> m_slot = std::make_shared<WakeWordRequestSlot>();
    std::shared_ptr<SpeechRecognitionRequest> m_request;
    std::unique_ptr<SpeechRecognitionTask> m_task;
    std::optional<QString> m_loopID;
    std::optional<QString> m_firstBufferLoggedLoopID;
    std::unique_ptr<TapSubscription> m_subscription;
    QMetaObject::Connection m_formatChangedSubscription;
    std::optional<AudioFormat> m_currentFormat;
    QDateTime m_lastInstallAt;
    QDateTime m_lastHotSwapAt;
    QDateTime m_lastPartialAt;
    std::shared_ptr<WakeWordFeedCounters> m_feed = std::make_shared<WakeWordFeedCounters>();
    WakeWordUtteranceRecognitionTracker m_utterances;
    std::optional<Clock::TimerId> m_warmingWatchdogTask;
    std::optional<Clock::TimerId> m_noPartialWatchdogTask;
    WakeWordRequestRecycle m_recycle;
    WakeWordSpeechLaneRecovery m_recovery;
};
