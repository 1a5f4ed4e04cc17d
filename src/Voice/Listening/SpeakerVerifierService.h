// The owner's voiceprint: its voice templates, enrolment from recordings, their storage across
// restarts, tagging with the microphone, and the back-fill of second-model embeddings from the
// enrolment archive. Lives on the GUI thread; heavy work runs on the thread pool.
#pragma once

#include "Voice/Listening/AdaptiveTemplateLearner.h"
#include "Voice/Listening/Speaker/EnrolmentEnvSnapshot.h"
#include "Voice/Listening/Speaker/SpeculativeEcapaState.h"
#include "Voice/Shared/VerifierError.h"
#include "Voice/Listening/Speaker/VerifyResult.h"
#include "Voice/Listening/Speaker/VoiceTemplate.h"

#include <QObject>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

class Clock;
class CohortEmbeddingStoreService;
class EventLog;
class PersonalChannelStatsService;
class SettingsStore;
class SpeakerEmbedder;
class SpeakerLinearAdapter;
namespace UtteranceScoring
{
struct Inputs;
}

class SpeakerVerifierService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEnrolled READ isEnrolled NOTIFY enrolledChanged)
    Q_PROPERTY(int templateCount READ templateCount NOTIFY templateCountChanged)

public:
    struct Peers {
        SettingsStore &settings;
        EventLog &eventLog;
        Clock &clock;
        SpeakerEmbedder &ecapa;
        SpeakerEmbedder &wespeaker;
        // The input device in effect ("default" or empty when there is none to name).
        std::function<QString()> currentMicUID;
    };

    static constexpr int maximumTemplates = 60;
    static constexpr qint64 persistDebounceMs = 5000;
    // How alike two first-model embeddings must be for the archived recording to be the template's.
    static constexpr float backfillMatch = 0.97f;
    static constexpr char anonymousUserId[] = "_anonymous";

    // Loads the stored voiceprint.
    SpeakerVerifierService(Peers peers, QObject *parent = nullptr);

    // At least one owner voice template is held. Virtual so that a stand-in can answer it.
    [[nodiscard]] virtual bool isEnrolled() const;
    [[nodiscard]] int templateCount() const { return m_publishedCount; }
    // Virtual so that a stand-in can hold templates of its own.
    [[nodiscard]] virtual std::vector<VoiceTemplate> snapshotTemplatesForDiagnostics() const { return m_templates; }
    // Whether a speaker model can embed: without one a caller that needs the owner's voice
    // recognised must refuse or ask, never accept everyone. Virtual so that a stand-in can answer it.
    [[nodiscard]] virtual bool speakerModelAvailable() const;

    // Sets the user scope and runs that user's one-shot migrations; none means nobody signed in.
    void setCurrentUserId(const std::optional<QString> &userId);
    [[nodiscard]] QString currentBaselineUserId() const;
    [[nodiscard]] std::optional<QString> currentUserId() const { return m_userId; }

    // Replaces the voiceprint with one template per recording; nothing changes on an error.
    QCoro::Task<std::optional<VerifierError>> enrollAsync(QStringList audioFiles);
    // Adds one template per recording, keeping at most 60 (adaptive ones go first).
    QCoro::Task<std::optional<VerifierError>> enrollAppendingAsync(QStringList audioFiles);

    // Drops the held voiceprint without writing, as an erasure of the user's data asks: the
    // stored copy is removed by the eraser and must not come back with the next write.
    void forgetVoiceprint();
    // Writes the templates now; at quit so that a pending debounced write is not lost.
    void persistVoiceTemplatesNow();
    // Tags templates stored before per-microphone tagging with the device in effect.
    void migratePreLayer2aTemplatesIfNeeded();
    // Adds second-model embeddings from the archived enrolment recordings; the number updated.
    QCoro::Task<int> backfillWeSpeakerEmbeddings();

    // Sets the process-start time once; later calls keep the first.
    static void recordProcessLaunch(const Clock &clock);
    // The owner-voice threshold as stored values may hold it: finite values clamped to 0.70–0.95,
    // anything else 0.74.
    [[nodiscard]] static double sanitizedThreshold(double threshold);

    // The statistics services the scoring and adaptive learning use; each may stay unset, which
    // turns its step off. Set once by the container, before any verification.
    void setPersonalChannelStats(PersonalChannelStatsService *stats) { m_channelStats = stats; }
    void setSpeculativeEcapaState(SpeculativeEcapaState *slot) { m_speculative = slot; }
    void setCohortEmbeddingStore(CohortEmbeddingStoreService *cohort) { m_cohort = cohort; }
    void setLinearAdapter(SpeakerLinearAdapter *adapter) { m_linearAdapter = adapter; }
    // The event journal the personal baseline is back-filled from; empty for none.
    void setEventJournalPath(const QString &path) { m_journalPath = path; }
    void recomputeLinearAdapterIfReady();

    // --- Scoring an utterance. Each returns nothing without templates or audio. `capture` is
    // where the utterance was recorded: a speculative embedding is used only when its audio lies
    // inside it.
    // A recorded utterance: up to 16 s of voiced audio embedded, its first 4 s described. Virtual
    // so that a stand-in can answer it.
    virtual QCoro::Task<std::optional<VerifyResult>> verify(QString audioFile, std::optional<CaptureSpan> capture = {});
    // 16 kHz samples, scored on the thread pool.
    QCoro::Task<std::optional<VerifyResult>> verifyAsync(std::vector<float> samples,
                                                         std::optional<CaptureSpan> capture = {});
    // 16 kHz samples scored on the thread pool without taking the speculative slot: the
    // speculative verification fills that slot and must not empty it. Virtual so that a stand-in
    // can answer when it chooses.
    virtual QCoro::Task<std::optional<VerifyResult>> verifySpeculativeAsync(std::vector<float> samples);
    // 16 kHz samples, scored on the calling thread: a caller that must not wait, the GUI thread
    // above all, takes verifyAsync.
    [[nodiscard]] std::optional<VerifyResult> verifySamples(std::span<const float> samples,
                                                            std::optional<CaptureSpan> capture = {});
    // The owner score of samples at any rate, scored on the calling thread.
    [[nodiscard]] std::optional<double> score(std::span<const float> samples, double sampleRate);

    // --- Thresholds and reliefs.
    // The configured owner threshold, clamped; 0.74 when absent or not a number.
    [[nodiscard]] double defaultThreshold() const;
    // Templates recorded on the microphone; 0 for an empty UID.
    [[nodiscard]] int templateCountForMic(const QString &micUID) const;
    [[nodiscard]] bool hasMatureProfile(const QString &micUID) const;
    // Starts permissive on a microphone with few templates and reaches `configured` at eight.
    [[nodiscard]] double effectiveVerifyThreshold(const QString &micUID, double configured) const;
    // 0.03 lower during the first 900 s after an enrolment.
    [[nodiscard]] double thresholdWithPostEnrollmentRelief(double base) const;
    [[nodiscard]] double postEnrollmentReliefSecondsRemaining() const;
    [[nodiscard]] double bootWarmupSecondsRemaining() const;
    // Up to 0.05 off the threshold, the farther the conditions are from the enrolment's.
    [[nodiscard]] double envDistanceRelief(const EnrolmentEnvSnapshot::Conditions &current) const;
    [[nodiscard]] std::optional<EnrolmentEnvSnapshot> loadEnrolmentEnvSnapshot() const;
    // Opens the 300 s trust window. Any thread.
    void recordConfidentVerify();
    [[nodiscard]] bool sessionTrustActive() const;
    [[nodiscard]] double effectiveAdaptiveThreshold() const;

    // --- Learning from accepted utterances.
    using AdaptiveOffer = AdaptiveTemplateLearner::Offer;
    // Adds the utterance as an adaptive template when it passes the quality test and is no
    // near-duplicate, keeping at most 60; true when added.
    bool addAdaptiveTemplate(const AdaptiveOffer &offer);

    // --- The owner's personal baseline (current user unless one is named).
    bool updatePersonalBaseline(double spectralCentroidHz, double f0IqrHz);
    void resetPersonalBaseline(const std::optional<QString> &userId = std::nullopt);
    [[nodiscard]] bool hasPersonalBaseline(const QString &userId) const;
    bool adoptPersonalBaseline(const QString &fromUserId, const QString &toUserId);

Q_SIGNALS:
    void enrolledChanged();
    void templateCountChanged();

protected:
    // A stand-in that answers isEnrolled() itself and holds no voiceprint.
    explicit SpeakerVerifierService(QObject *parent);

private:
    struct Built;
    static Built buildTemplates(const QStringList &audioFiles, const QString &source, SpeakerEmbedder *ecapa,
                                SpeakerEmbedder *wespeaker, const QString &micUID, bool measureTuning);
    QCoro::Task<std::optional<Built>> build(QStringList audioFiles, bool measureTuning, VerifierError *error);
    void appendTemplates(std::vector<VoiceTemplate> added);
    void loadTemplates();
    void schedulePersistTemplates();
    void publish();
    void recordEnrolmentCompletion();
    void recordEnrolmentEnvironment(const Built &built);
    void backfillBaselineFromJournalIfEmpty();
    void migrateWave4Threshold(const QString &flag);
    [[nodiscard]] UtteranceScoring::Inputs scoringInputs(std::optional<CaptureSpan> capture) const;

    std::optional<Peers> m_peers;
    std::vector<VoiceTemplate> m_templates;
    std::optional<QString> m_userId;
    bool m_publishedEnrolled = false;
    int m_publishedCount = 0;
    std::optional<quint64> m_pendingPersist;
    // The voiceprint as scorings see it: replaced whole whenever the list changes, so a scoring
    // on another thread keeps the copy it started with.
    mutable std::mutex m_scoringLock;
    std::shared_ptr<const std::vector<VoiceTemplate>> m_scoringTemplates;
    PersonalChannelStatsService *m_channelStats = nullptr;
    SpeculativeEcapaState *m_speculative = nullptr;
    CohortEmbeddingStoreService *m_cohort = nullptr;
    SpeakerLinearAdapter *m_linearAdapter = nullptr;
    QString m_journalPath;
    // Milliseconds since the epoch of the last confident verification; 0 for none.
    std::atomic<qint64> m_lastConfidentMs{0};
};
