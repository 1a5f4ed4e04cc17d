// The wake-word detector that really listens: one long-lived service whose start passes the
// sign-in, permission and speech-suspension gates and brings the speech-recognition lane up over
// the ambient stream; whose state follows its lanes; which retries itself out of an error, swaps
// recognition requests without losing audio and re-arms a failed lane a bounded number of times.
// Every decision is one debug event carrying a snapshot of the whole detector. Its lane setup
// (with the recogniser it makes), text producers' generations, speech lane, commit path, fallback
// watchdog, source-change re-arm and second-language lane are owned parts.
#pragma once

#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Listening/WakeWord/AcousticV2WakeService.h"
#include "Voice/Listening/WakeWord/WakeWordAcousticLaneState.h"
#include "Voice/Listening/WakeWord/SecondLanguageWakeProducer.h"
#include "Voice/Listening/WakeWord/WakeWordDetection.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorNeighbours.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Listening/WakeWord/WakeWordError.h"
#include "Voice/Listening/WakeWord/WakeWordFallbackWatchdog.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzyCadencePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordKeywordTiming.h"
#include "Voice/Listening/WakeWord/WakeWordLaneSetup.h"
#include "Voice/Listening/WakeWord/WakeWordMatch.h"
#include "Voice/Listening/WakeWord/WakeWordMatchCommitter.h"
#include "Voice/Listening/WakeWord/WakeWordRequestSlot.h"
#include "Voice/Listening/WakeWord/WakeWordSecondLanguageLane.h"
#include "Voice/Listening/WakeWord/WakeWordSourceRearm.h"
#include "Voice/Listening/WakeWord/WakeWordSpeechLane.h"
#include "Voice/Listening/WakeWord/WakeWordTextProducers.h"
#include "Voice/Listening/WakeWord/WakeWordUtteranceRecognitionTracker.h"

#include "Core/Clock.h"
#include "Health/PermissionSnapshot.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Speech/SpeechRecognizerFactory.h"
#include "Voice/Shared/AmbientListenerService.h"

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
    using AcousticLaneState = WakeWordAcousticLaneState;

    using AudioRouteFacts = WakeWordAudioRouteFacts;
    using Neighbours = WakeWordDetectorNeighbours;

    using Match = WakeWordDetection;
    using PendingTextCandidate = WakeWordMatchCommitter::PendingTextCandidate;
    using RecentMatch = WakeWordMatchCommitter::RecentMatch;

    static constexpr int fallbackWatchdogMaximumAttempts = WakeWordFallbackWatchdog::maximumAttempts;
    static constexpr int maximumConsecutiveErrors = WakeWordSpeechLane::maximumConsecutiveErrors;
    static constexpr int recentMatchLimit = WakeWordMatchCommitter::recentMatchLimit;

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
    [[nodiscard]] bool isSpeechLaneOperational() const override;
    [[nodiscard]] bool hasActiveTextRecognizerLane() const override
    {
        return isPrimaryAIProducerOperational() || isSpeechLaneOperational();
    }
    [[nodiscard]] bool hasReadyWakeLane() const override;
    [[nodiscard]] bool hasPendingLaneRecovery() const override;
    [[nodiscard]] bool hasPendingFallbackRecovery() const;
    [[nodiscard]] qint64 recognizerProgressCount() const override;
    [[nodiscard]] QString wakeWordPathLabel() const override;
    [[nodiscard]] int fallbackWatchdogAttempts() const { return m_fallbackWatchdog.attempts(); }
    [[nodiscard]] int consecutiveErrors() const { return m_speech.consecutiveErrors(); }
    [[nodiscard]] quint64 textProducerGenerationRevision() const { return m_textProducers.revision(); }
    [[nodiscard]] quint64 textFeedBufferCount() const { return m_speech.textFeedBufferCount(); }
    [[nodiscard]] quint64 speechAppendFailStreak() const { return m_speech.appendFailStreak(); }
    [[nodiscard]] std::optional<QString> activeSetupID() const { return m_activeSetupID; }
    [[nodiscard]] std::optional<QString> activeRecognitionLoopID() const { return m_speech.loopID(); }
    [[nodiscard]] std::optional<WakeWordTextProducerGeneration> speechProducerGeneration() const
    {
        return m_speech.generation();
    }
    [[nodiscard]] int speechFireCount() const { return m_commits.speechFireCount(); }
    [[nodiscard]] int acousticFireCount() const { return m_commits.acousticFireCount(); }
    [[nodiscard]] QString lastFirePath() const { return m_commits.lastFirePath(); }
    [[nodiscard]] quint64 textInputProgressCount() const override { return textFeedBufferCount(); }
    [[nodiscard]] quint64 textInputGenerationRevision() const override { return m_textProducers.revision(); }
    [[nodiscard]] quint64 speechLaneStarvationStreak() const override { return speechAppendFailStreak(); }
    [[nodiscard]] QDateTime lastPartialAt() const override { return m_speech.lastPartialAt(); }
    [[nodiscard]] bool forcesNetworkRecognition() const { return m_speech.forcesNetworkRecognition(); }
    [[nodiscard]] bool usingCustomizedLanguageModel() const { return m_speech.usingCustomizedLanguageModel(); }
    [[nodiscard]] QList<RecentMatch> recentMatches() const { return m_commits.recentMatches(); }
    // The acoustic keyword lane once a start has made it; null before.
    [[nodiscard]] const AcousticV2WakeService *acousticV2Lane() const { return m_setup.acousticLane(); }

    // The text-match commit path: holds `candidate` and runs the generation gate on it.
    void holdTextCandidate(const PendingTextCandidate &candidate) { m_commits.holdTextCandidate(candidate); }
    // The acoustic keyword lane's fire, for the setup it was started in.
    void commitAcousticV2Match(float score, const QString &setupID) { m_commits.commitAcousticMatch(score, setupID); }
    // A second-language lane's match for the setup it was started in, with the start of the audio
    // of the request that heard it: committed at once, on the debounce clock every lane shares.
    void commitSecondLanguageMatch(const SecondLanguageWakeProducer::Candidate &candidate,
                                   const std::optional<QDateTime> &audioStartedAt, const QString &setupID)
    {
        m_commits.commitSecondLanguageMatch(candidate, audioStartedAt, setupID);
    }
    // The second-language lane while one runs or has parked; null when off.
    [[nodiscard]] const SecondLanguageWakeProducer *secondLanguageProducer() const
    {
        return m_secondLanguage.producer();
    }
    // The ambient source changed without a format change: re-arms the running text lanes, the
    // newest change of a burst only.
    void scheduleTextEnsembleRearm(const AmbientAudioSourceDiscontinuity &discontinuity)
    {
        m_sourceRearm.schedule(discontinuity);
    }

    // When the phrase ended in the audio: the start of the request's audio plus the latest end of
    // the words of `transcription` that overlap the match; none without a start or an overlap.
    [[nodiscard]] static std::optional<QDateTime> keywordEndedAt(const SpeechTranscription &transcription,
                                                                 const WakeWordRange &matchRangeInLowered,
                                                                 const QString &loweredText,
                                                                 const std::optional<QDateTime> &audioStartedAt)
    {
        return WakeWordKeywordTiming::keywordEndedAt(transcription, matchRangeInLowered, loweredText, audioStartedAt);
    }
    // Replaces the running request and task without a gap in the audio; the error when it could not.
    std::optional<WakeWordError> hotSwapRequest(const QString &loopID) { return m_speech.hotSwap(loopID); }

    // The sound classifier's music advisory: noted in the log; the text lanes stay fed through music.
    void noteMusicClassification(bool classified);
    // Any thread.
    [[nodiscard]] bool musicClassified() const { return m_musicClassified.load(); }
    [[nodiscard]] bool musicClassifierSuppressing() const override { return musicClassified(); }

    // The text the no-audio watchdog puts into its error; the coordinator recovers that one itself.
    [[nodiscard]] static QString noAmbientBufferWarmupErrorMessage();

Q_SIGNALS:
    void acousticLaneStateChanged();
    void recentMatchesChanged();

private:
    void assignState(const State &state);
    void setAcousticLaneState(AcousticLaneState state);
    [[nodiscard]] WakeWordFallbackWatchdog::Peers fallbackWatchdogPeers();

    void runSetup(const QString &setupID);
    void clearSetupIfOwned(const QString &setupID);
    [[nodiscard]] WakeWordLaneSetup::Peers setupPeers();
    void resetTextProducers();
    void cancelTimer(std::optional<Clock::TimerId> &timer);

    // Text lanes.
    void refreshPublishedLaneState();
    void markTextLaneFailure(const QString &reason);
    [[nodiscard]] WakeWordTextProducers::Peers textProducerPeers();
    [[nodiscard]] WakeWordMatchCommitter::Peers commitPeers();
    [[nodiscard]] WakeWordSecondLanguageLane::Peers secondLanguagePeers();
    [[nodiscard]] WakeWordSpeechLane::Peers speechLanePeers();
    [[nodiscard]] std::optional<WakeWordMatch> findWakeWordMatch(const QString &text, WakeWordFuzzyMatchScope scope,
                                                                 qsizetype utteranceStartToken) const;
    [[nodiscard]] WakeWordSourceRearm::Peers sourceRearmPeers();

    // Diagnostics.
    [[nodiscard]] QString recognizerLocale() const;
    void log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra = {});
    void log(const QString &step, const QString &message, const QVariantMap &extra = {});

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
    // Before the lanes: the recogniser outlives the requests they made with it.
    WakeWordLaneSetup m_setup;
    WakeWordSecondLanguageLane m_secondLanguage;
    WakeWordFallbackWatchdog m_fallbackWatchdog;
    std::atomic<bool> m_musicClassified{false};

    // Text producers.
    WakeWordTextProducers m_textProducers;
    WakeWordMatchCommitter m_commits;
    WakeWordSpeechLane m_speech;
    WakeWordSourceRearm m_sourceRearm;
};
