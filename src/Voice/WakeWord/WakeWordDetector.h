// The wake-word detector that really listens: one long-lived service whose start passes the
// sign-in, permission and speech-suspension gates and brings the speech-recognition lane up over
// the ambient stream; whose state follows its lanes; which retries itself out of an error, swaps
// recognition requests without losing audio and re-arms a failed lane a bounded number of times.
// Every decision is one debug event carrying a snapshot of the whole detector.
#pragma once

#include "Voice/InputBus/AudioInputBusService.h"
#include "Voice/WakeWord/AcousticV2WakeService.h"
#include "Voice/WakeWord/SecondLanguageWakeProducer.h"
#include "Voice/WakeWord/WakeWordDetection.h"
#include "Voice/WakeWord/WakeWordDetectorService.h"
#include "Voice/WakeWord/WakeWordError.h"
#include "Voice/WakeWord/WakeWordFuzzyCadencePolicy.h"
#include "Voice/WakeWord/WakeWordMatch.h"
#include "Voice/WakeWord/WakeWordRequestSlot.h"
#include "Voice/WakeWord/WakeWordTextProducerLifecycle.h"
#include "Voice/WakeWord/WakeWordUtteranceRecognitionTracker.h"

#include "Core/Clock.h"
#include "Health/PermissionSnapshot.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Speech/SpeechRecognizerFactory.h"
#include "Voice/AmbientListenerService.h"

#include <QDateTime>
#include <QList>
#include <QUuid>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class EventLog;
class SettingsStore;
class SystemAudioOutputMonitorService;
class TapSubscription;

class WakeWordDetector final : public WakeWordDetectorService
{
    Q_OBJECT

public:
    enum class AcousticLaneState { idle, loading, ready, unavailable };

    struct AudioRouteFacts {
        bool outputIsBluetooth = false;
        // The devices' transport types; 0 when unknown.
        quint32 inputTransport = 0;
        quint32 outputTransport = 0;
    };

    // What the detector asks of the rest of the system.
    struct Neighbours {
        // The sign-in gate, asked with the activation source "wake_word".
        std::function<bool(const QString &)> allowOrDeny;
        std::function<void()> refreshPermissions;
        std::function<PermissionSnapshot()> permissions;
        std::function<bool()> inputIsBluetooth;
        // 0…1; none when the input has no volume control.
        std::function<std::optional<float>()> inputVolumeScalar;
        // Tells the user their input is too quiet to be heard reliably.
        std::function<void()> warnLowInputVolume;
        // Starts (true) or stops (false) following whether the speakers play.
        std::function<void(bool)> trackOutputActivity;
        // Empty when no application is frontmost.
        std::function<QString()> frontmostApplicationID;
        // The locale the recogniser should listen in.
        std::function<QString()> recognizerLocale;
        // The ambient stream at 16 kHz mono, delivered until the subscription goes.
        std::function<std::unique_ptr<TapSubscription>(AudioInputBusService::TapHandler)> subscribeBuffers;
        // Why the ambient listener is degraded (still bringing the microphone up); none otherwise.
        std::function<std::optional<QString>()> ambientDegradedReason;
        // Whether the speakers play; may be null, and then their activity is unknown.
        SystemAudioOutputMonitorService *outputMonitor = nullptr;
        // A current wake phrase in `text`, searched with the fuzzy scope from the word where the
        // utterance starts; when empty, only exact occurrences of the current phrases count.
        std::function<std::optional<WakeWordMatch>(const QString &text, WakeWordFuzzyMatchScope scope,
                                                   qsizetype utteranceStartToken)>
            findWakeWordMatch;
        // The wake phrases as a custom language model for the locale; none when it cannot be had.
        std::function<std::optional<SpeechLanguageModelConfiguration>(const QString &locale, const QStringList &phrases)>
            languageModelConfiguration;
        // A new acoustic keyword lane, made at the first start that finds it switched on; may be
        // null, and then the detector has none.
        std::function<std::unique_ptr<AcousticV2WakeService>()> makeAcousticV2Lane;
        // The output side of the route and both devices' transports, for the route fields of the
        // detector's events; may be null, and then only the input's Bluetooth flag is known.
        std::function<AudioRouteFacts()> audioRoute;
        // The user's stored spoken languages and the languages of the enabled keyboard layouts, as
        // language codes: where the second-language lane looks for its language. Either may be
        // null, and then gives none.
        std::function<QStringList()> spokenLanguages;
        std::function<QStringList()> keyboardInputLanguages;
    };

    using Match = WakeWordDetection;

    // A text match held back until its producer is confirmed and its hold window has passed.
    struct PendingTextCandidate {
        QUuid id = QUuid::createUuid();
        Match match;
        QDateTime detectedAt;
        QDateTime commitNotBefore;
        QString setupID;
        WakeWordTextProducerGeneration producerGeneration;
        bool producerWasReadyAtDetection = false;
        bool admittedForIntentionalHandoff = false;
        // Held for the acoustic lane's confirmation of the brand phrase.
        bool canFuseWithAcousticBrand = false;
    };

    struct RecentMatch {
        QUuid id;
        QString word;
        QString path;
        QDateTime at;
        bool operator==(const RecentMatch &) const = default;
    };

    static constexpr int fallbackWatchdogMaximumAttempts = 3;
    static constexpr int maximumConsecutiveErrors = 3;
    static constexpr int recentMatchLimit = 5;

    // `phraseLists` answers the phrase lists; `log` may be null, and then no detector event is written.
    WakeWordDetector(Neighbours neighbours, std::unique_ptr<SpeechRecognizerFactory> recognizers,
                     std::unique_ptr<WakeWordDetectorService> phraseLists, AmbientListenerService &listener,
                     SettingsStore &settings, Clock &clock, EventLog *log, QObject *parent = nullptr);
    ~WakeWordDetector() override;

    [[nodiscard]] QStringList currentWakeWords() const override;
    [[nodiscard]] QStringList defaultWakeWords() const override;
    [[nodiscard]] QStringList extendedBrandWakeWords() const override;
    [[nodiscard]] QStringList loadPerAppWakeWords(const QString &applicationID) const override;

    // Lifecycle.
    void start() override;
    void stop() override;
    void prepareForShutdown() override;
    void restartForLocaleChange(const QString &newPrimary);
    void restartAfterInputRouteChange();

    // Published state and readiness.
    [[nodiscard]] AcousticLaneState acousticLaneState() const { return m_acousticLaneState; }
    [[nodiscard]] static QString label(AcousticLaneState state);
    using WakeWordDetectorService::label;
    [[nodiscard]] QString stateLabel() const { return label(state()); }
    [[nodiscard]] bool isSFSpeechProducerOperational() const override;
    [[nodiscard]] bool hasActiveTextRecognizerLane() const override
    {
        return isPrimaryAIProducerOperational() || isSFSpeechProducerOperational();
    }
    [[nodiscard]] bool hasReadyWakeLane() const override;
    [[nodiscard]] bool hasPendingLaneRecovery() const override;
    [[nodiscard]] bool hasPendingFallbackRecovery() const;
    [[nodiscard]] qint64 recognizerProgressCount() const override;
    [[nodiscard]] QString wakeWordPathLabel() const override;
    [[nodiscard]] int fallbackWatchdogAttempts() const { return m_fallbackWatchdogAttempts; }
    [[nodiscard]] int consecutiveErrors() const { return m_consecutiveErrors; }
    [[nodiscard]] quint64 textProducerGenerationRevision() const { return m_textProducerGenerationRevision; }
    [[nodiscard]] quint64 textFeedBufferCount() const { return m_feed->textFeedBuffers.load(); }
    [[nodiscard]] quint64 sfAppendFailStreak() const { return m_feed->appendFailStreak.load(); }
    [[nodiscard]] std::optional<QString> activeSetupID() const { return m_activeSetupID; }
    [[nodiscard]] std::optional<QString> activeRecognitionLoopID() const { return m_activeRecognitionLoopID; }
    [[nodiscard]] std::optional<WakeWordTextProducerGeneration> sfProducerGeneration() const
    {
        return m_sfProducerGeneration;
    }
    [[nodiscard]] int sfFireCount() const { return m_sfFireCount; }
    [[nodiscard]] int acousticFireCount() const { return m_acousticFireCount; }
    [[nodiscard]] QString lastFirePath() const { return m_lastFirePath; }
    [[nodiscard]] quint64 textInputProgressCount() const override { return textFeedBufferCount(); }
    [[nodiscard]] quint64 textInputGenerationRevision() const override { return m_textProducerGenerationRevision; }
    [[nodiscard]] quint64 sfSlotStarvationStreak() const override { return sfAppendFailStreak(); }
    [[nodiscard]] QDateTime lastPartialAt() const override { return m_lastPartialAt; }
    [[nodiscard]] bool forcesNetworkRecognition() const { return m_forceNetworkRecognition; }
    [[nodiscard]] bool usingCustomizedLanguageModel() const { return m_usingCustomizedLanguageModel; }
    [[nodiscard]] QList<RecentMatch> recentMatches() const { return m_recentMatches; }
    // The acoustic keyword lane once a start has made it; null before.
    [[nodiscard]] const AcousticV2WakeService *acousticV2Lane() const { return m_acousticV2Service.get(); }

    // The text-match commit path: holds `candidate` and runs the generation gate on it.
    void holdTextCandidate(const PendingTextCandidate &candidate);
    // A text lane's match from `generation`: arbitrated against the acoustic lane, then held.
    void scheduleTextWakeWordCommit(const Match &match, const WakeWordTextProducerGeneration &generation);
    // Lets the held candidate of `generation` commit though its lane re-arms right after.
    void admitPendingCandidateForIntentionalHandoff(const WakeWordTextProducerGeneration &generation);
    // The acoustic keyword lane's fire, for the setup it was started in.
    void commitAcousticV2Match(float score, const QString &setupID);
    // A second-language lane's match for the setup it was started in, with the start of the audio
    // of the request that heard it: committed at once, on the debounce clock every lane shares.
    void commitSecondarySFMatch(const SecondLanguageWakeProducer::Candidate &candidate,
                                const std::optional<QDateTime> &audioStartedAt, const QString &setupID);
    // The second-language lane while one runs or has parked; null when off.
    [[nodiscard]] const SecondLanguageWakeProducer *secondarySFProducer() const { return m_secondarySFProducer.get(); }
    // The ambient source changed without a format change: re-arms the running text lanes, the
    // newest change of a burst only.
    void scheduleTextEnsembleRearm(const AmbientAudioSourceDiscontinuity &discontinuity);

    // When the phrase ended in the audio: the start of the request's audio plus the latest end of
    // the words of `transcription` that overlap the match; none without a start or an overlap.
    [[nodiscard]] static std::optional<QDateTime> keywordEndedAt(const SpeechTranscription &transcription,
                                                                 const WakeWordRange &matchRangeInLowered,
                                                                 const QString &loweredText,
                                                                 const std::optional<QDateTime> &audioStartedAt);
    // Replaces the running request and task without a gap in the audio; the error when it could not.
    std::optional<WakeWordError> hotSwapRequest(const QString &loopID);

    // The sound classifier's music advisory: noted in the log; the text lanes stay fed through music.
    void noteMusicClassification(bool classified);
    // Any thread.
    [[nodiscard]] bool musicClassified() const { return m_musicClassified.load(); }

    // The text the no-audio watchdog puts into its error; the coordinator recovers that one itself.
    [[nodiscard]] static QString noAmbientBufferWarmupErrorMessage();

Q_SIGNALS:
    void acousticLaneStateChanged();
    void recentMatchesChanged();

private:
    using RequestSlot = WakeWordRequestSlot;
    // The feed's counters, shared with the capture thread so they outlive a late buffer.
    struct FeedCounters {
        std::atomic<quint64> sfBuffers{0};
        std::atomic<quint64> textFeedBuffers{0};
        std::atomic<quint64> appendFailStreak{0};
    };

    void assignState(const State &state);
    void noteStateChange(const State &previous, const State &current);
    void setAcousticLaneState(AcousticLaneState state);
    void scheduleFallbackWatchdogIfNeeded();
    void runFallbackWatchdog(int attemptIndex);

    void runSetup(const QString &setupID);
    [[nodiscard]] std::optional<WakeWordError> ensurePermissions();
    [[nodiscard]] bool shouldSuspendForBluetoothRoute();
    [[nodiscard]] SpeechRecognizer *makeRecognizerIfNeeded();
    void clearSetupIfOwned(const QString &setupID);
    void startAcousticV2IfEnabled(const QString &setupID);
    void resetTextProducers();
    void cancelTimer(std::optional<Clock::TimerId> &timer);

    // Text lanes.
    WakeWordTextProducerGeneration beginTextProducer(const QString &setupID);
    void activateTextProducer(const WakeWordTextProducerGeneration &generation);
    void cancelTextProducer(const WakeWordTextProducerGeneration &generation);
    void noteTextProducerActiveSetChange(const QSet<WakeWordTextProducerGeneration> &before);
    void refreshPublishedLaneState();
    void markTextLaneFailure(const QString &reason);
    void attemptPendingTextCandidate(const QUuid &id);
    void commitTextCandidate(const PendingTextCandidate &candidate);
    [[nodiscard]] bool withinDebounce() const;
    // Outside the debounce: stamps the fire, its path and the recent match, and answers true.
    bool claimFire(const QString &firePath, const QString &word, const QString &recentPath);
    void startSecondarySFIfSensible(const QString &setupID);
    void stopSecondarySF();

    // Recognition loop.
    [[nodiscard]] std::optional<WakeWordError> installRecognitionLoop();
    void cleanupRecognitionLoopAfterFailure();
    std::shared_ptr<SpeechRecognitionRequest> makeRequest();
    std::unique_ptr<SpeechRecognitionTask> startRecognitionTask(const std::shared_ptr<SpeechRecognitionRequest> &request,
                                                                const QString &loopID,
                                                                const WakeWordTextProducerGeneration &generation,
                                                                bool fromHotSwap);
    void handleCallback(const QString &loopID, const WakeWordTextProducerGeneration &generation,
                        const std::optional<SpeechRecognitionResult> &result, const SpeechRecognitionError &error,
                        bool fromHotSwap);
    void handleRecognition(const SpeechRecognitionResult &result, const WakeWordTextProducerGeneration &generation);
    void handleRecognitionError(const SpeechRecognitionError &error, const WakeWordTextProducerGeneration &generation);
    void rearmAfterMatch();
    [[nodiscard]] std::optional<QDateTime> requestAudioStartedAt() const;
    void switchToNetworkRecognition(const QString &reason, const std::optional<QString> &error);
    // A strict on-device request that has been fed for a while, said nothing and took none of
    // its audio: its recogniser is not running.
    [[nodiscard]] bool recognizerFailedSilently() const;
    [[nodiscard]] std::optional<WakeWordMatch> findWakeWordMatch(const QString &text, WakeWordFuzzyMatchScope scope,
                                                                 qsizetype utteranceStartToken) const;
    [[nodiscard]] QVariantMap bluetoothRoutePayload() const;
    void scheduleNoPartialWatchdog(const std::optional<QString> &setupID, const QString &loopID);
    void scheduleSFDurationCapRecycle(const QString &setupID);
    void runSFDurationCapRecycle(const QString &setupID);
    void runTextEnsembleRearm(const QUuid &rearmID, const QString &setupID);
    bool textReplayGuardAllows(const QDateTime &detectedAt, const QString &setupID, Match::Origin origin);
    void resetLoopCounters();
    void reportFeedProgress(quint64 sfBufferCount);
    void handleFormatChange(const AudioFormat &format);
    void scheduleSFSpeechRearm(const QString &setupID, double delaySeconds, const QString &reason);
    void runSFSpeechRearm(const QUuid &rearmID, const QString &setupID, const QString &reason);
    void installSilenceBoundaryRecycle(const QString &setupID);
    void handleSilenceBoundary(const QString &setupID, AmbientListenerService::Activity activity);
    void scheduleWarmingWatchdog(const QString &loopID);

    // Diagnostics.
    void log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra = {});
    void log(const QString &step, const QString &message, const QVariantMap &extra = {});
    void appendRecentMatch(const QString &word, const QString &path);

    Neighbours m_neighbours;
    std::unique_ptr<SpeechRecognizerFactory> m_recognizers;
    std::unique_ptr<WakeWordDetectorService> m_phraseLists;
    AmbientListenerService &m_listener;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog *m_log;

    // Lifecycle.
    AcousticLaneState m_acousticLaneState = AcousticLaneState::idle;
    std::optional<Clock::TimerId> m_setupTask;
    std::optional<QString> m_activeSetupID;
    std::unique_ptr<SpeechRecognizer> m_recognizer;
    std::unique_ptr<AcousticV2WakeService> m_acousticV2Service;
    std::unique_ptr<SecondLanguageWakeProducer> m_secondarySFProducer;
    bool m_cachedSupportsOnDeviceRecognition = false;
    std::optional<SpeechLanguageModelConfiguration> m_wakeWordLanguageModelConfiguration;
    bool m_usingCustomizedLanguageModel = false;
    bool m_forceNetworkRecognition = false;
    bool m_preferNetworkRecognitionForSession = false;
    // Read by the buffer feed on the capture thread.
    std::shared_ptr<std::atomic<bool>> m_btRouteSuspended = std::make_shared<std::atomic<bool>>(false);
    bool m_inWatchdogRetry = false;
    std::optional<Clock::TimerId> m_fallbackWatchdogTask;
    int m_fallbackWatchdogAttempts = 0;
    int m_consecutiveErrors = 0;
    QString m_lastDebugLoggedPartial;
    std::atomic<bool> m_musicClassified{false};

    // Text producers.
    WakeWordTextProducerLifecycle m_textProducerLifecycle;
    quint64 m_textProducerGenerationRevision = 0;
    std::optional<WakeWordTextProducerGeneration> m_sfProducerGeneration;
    std::optional<PendingTextCandidate> m_pendingTextCandidate;
    std::optional<Clock::TimerId> m_pendingTextFireTask;
    QDateTime m_lastFiredAt;
    int m_sfFireCount = 0;
    int m_acousticFireCount = 0;
    QString m_lastFirePath;
    QList<RecentMatch> m_recentMatches;

    // Recognition loop.
    std::shared_ptr<RequestSlot> m_requestSlot;
    std::shared_ptr<SpeechRecognitionRequest> m_recognitionRequest;
    std::unique_ptr<SpeechRecognitionTask> m_recognitionTask;
    std::optional<QString> m_activeRecognitionLoopID;
    std::optional<QString> m_firstBufferLoggedLoopID;
    std::unique_ptr<TapSubscription> m_bufferSubscription;
    QMetaObject::Connection m_formatChangedSubscription;
    QMetaObject::Connection m_silenceRecycleSubscription;
    std::optional<AudioFormat> m_currentRecognitionFormat;
    QDateTime m_lastSFInstallAt;
    QDateTime m_lastHotSwapAt;
    QDateTime m_lastPartialAt;
    std::shared_ptr<FeedCounters> m_feed = std::make_shared<FeedCounters>();
    WakeWordUtteranceRecognitionTracker m_sfUtteranceRecognitionTracker;
    std::optional<Clock::TimerId> m_warmingWatchdogTask;
    std::optional<Clock::TimerId> m_noPartialWatchdogTask;
    std::optional<Clock::TimerId> m_sfDurationCapTask;
    int m_fastBenignRejectStreak = 0;
    std::optional<Clock::TimerId> m_sfRearmTask;
    std::optional<QUuid> m_sfRearmID;
    int m_sfRearmAttempts = 0;

    // Source-change re-arm.
    QMetaObject::Connection m_discontinuitySubscription;
    quint64 m_latestAudioSourceDiscontinuityRevision = 0;
    std::optional<AmbientAudioSourceDiscontinuity> m_latestAudioSourceDiscontinuity;
    std::optional<Clock::TimerId> m_audioSourceDiscontinuityRearmTask;
    std::optional<QUuid> m_audioSourceDiscontinuityRearmID;
    bool m_audioSourceDiscontinuityRearmInProgress = false;
};
