// The wake-word detector that really listens: one long-lived service whose start passes the
// sign-in, permission and speech-suspension gates and brings the speech-recognition lane up over
// the ambient stream; whose state follows its lanes; which retries itself out of an error, swaps
// recognition requests without losing audio and re-arms a failed lane a bounded number of times.
// Every decision is one debug event carrying a snapshot of the whole detector.
#pragma once

#include "Voice/InputBus/AudioInputBusService.h"
#include "Voice/WakeWord/WakeWordDetectorService.h"
#include "Voice/WakeWord/WakeWordError.h"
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
class TapSubscription;

class WakeWordDetector final : public WakeWordDetectorService
{
    Q_OBJECT

public:
    enum class AcousticLaneState { idle, loading, ready, unavailable };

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
    };

    // A text match held back until its producer is confirmed and its hold window has passed.
    struct PendingTextCandidate {
        QUuid id = QUuid::createUuid();
        QString word;
        QDateTime detectedAt;
        QDateTime commitNotBefore;
        QString setupID;
        WakeWordTextProducerGeneration producerGeneration;
        bool producerWasReadyAtDetection = false;
        bool admittedForIntentionalHandoff = false;
    };

    struct RecentMatch {
        QUuid id;
        QString word;
        QString path;
        QDateTime at;
        bool operator==(const RecentMatch &) const = default;
    };

    static constexpr int fallbackWatchdogMaximumAttempts = 3;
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
    [[nodiscard]] bool isSFSpeechProducerOperational() const;
    [[nodiscard]] bool hasActiveTextRecognizerLane() const { return isSFSpeechProducerOperational(); }
    [[nodiscard]] bool hasReadyWakeLane() const;
    [[nodiscard]] bool hasPendingLaneRecovery() const;
    [[nodiscard]] bool hasPendingFallbackRecovery() const;
    [[nodiscard]] qint64 recognizerProgressCount() const;
    [[nodiscard]] QString wakeWordPathLabel() const;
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
    [[nodiscard]] QList<RecentMatch> recentMatches() const { return m_recentMatches; }

    // The text-match commit path: holds `candidate` and runs the generation gate on it.
    void holdTextCandidate(const PendingTextCandidate &candidate);
    // Replaces the running request and task without a gap in the audio; the error when it could not.
    std::optional<WakeWordError> hotSwapRequest(const QString &loopID);

    // The text the no-audio watchdog puts into its error; the coordinator recovers that one itself.
    [[nodiscard]] static QString noAmbientBufferWarmupErrorMessage();

Q_SIGNALS:
    void acousticLaneStateChanged();
    void recentMatchesChanged();
    // One accepted wake-phrase detection.
    void didTrigger(const QString &word);

private:
    struct RequestSlot;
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

    // Recognition loop.
    [[nodiscard]] std::optional<WakeWordError> installRecognitionLoop();
    void cleanupRecognitionLoopAfterFailure();
    std::shared_ptr<SpeechRecognitionRequest> makeRequest();
    std::unique_ptr<SpeechRecognitionTask> startRecognitionTask(const std::shared_ptr<SpeechRecognitionRequest> &request,
                                                                const QString &loopID,
                                                                const WakeWordTextProducerGeneration &generation);
    void handleCallback(const QString &loopID, const WakeWordTextProducerGeneration &generation,
                        const std::optional<SpeechRecognitionResult> &result, const QString &error);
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
    bool m_cachedSupportsOnDeviceRecognition = false;
    bool m_forceNetworkRecognition = false;
    bool m_preferNetworkRecognitionForSession = false;
    // Read by the buffer feed on the capture thread.
    std::shared_ptr<std::atomic<bool>> m_btRouteSuspended = std::make_shared<std::atomic<bool>>(false);
    bool m_inWatchdogRetry = false;
    std::optional<Clock::TimerId> m_fallbackWatchdogTask;
    int m_fallbackWatchdogAttempts = 0;
    int m_consecutiveErrors = 0;
    QString m_lastDebugLoggedPartial;

    // Text producers.
    WakeWordTextProducerLifecycle m_textProducerLifecycle;
    quint64 m_textProducerGenerationRevision = 0;
    std::optional<WakeWordTextProducerGeneration> m_sfProducerGeneration;
    std::optional<PendingTextCandidate> m_pendingTextCandidate;
    std::optional<Clock::TimerId> m_pendingTextFireTask;
    QDateTime m_lastFiredAt;
    int m_sfFireCount = 0;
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
    std::optional<Clock::TimerId> m_sfRearmTask;
    std::optional<QUuid> m_sfRearmID;
    int m_sfRearmAttempts = 0;
};
