// The owner's voiceprint: its voice templates, enrolment from recordings, their storage across
// restarts, tagging with the microphone, and the back-fill of second-model embeddings from the
// enrolment archive. Lives on the GUI thread; heavy work runs on the thread pool.
#pragma once

#include "Voice/Speaker/VerifierError.h"
#include "Voice/Speaker/VoiceTemplate.h"

#include <QObject>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

class Clock;
class EventLog;
class SettingsStore;
class SpeakerEmbedder;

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
    [[nodiscard]] std::vector<VoiceTemplate> snapshotTemplatesForDiagnostics() const { return m_templates; }
    // Whether a speaker model can embed: without one a caller that needs the owner's voice
    // recognised must refuse or ask, never accept everyone.
    [[nodiscard]] bool speakerModelAvailable() const;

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
    static void recordProcessLaunch();
    // The owner-voice threshold as stored values may hold it: finite values clamped to 0.70–0.95,
    // anything else 0.74.
    [[nodiscard]] static double sanitizedThreshold(double threshold);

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

    std::optional<Peers> m_peers;
    std::vector<VoiceTemplate> m_templates;
    std::optional<QString> m_userId;
    bool m_publishedEnrolled = false;
    int m_publishedCount = 0;
    std::optional<quint64> m_pendingPersist;
};
