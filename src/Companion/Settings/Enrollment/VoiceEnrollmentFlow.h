// The voice enrolment wizard: a welcome, the spoken languages, the read-aloud lines of the first
// language recorded one by one, the voiceprint built from them with the microphone calibrated on
// the same audio, one test phrase scored against the owner threshold, and a closing step. Its
// screens read this state; every asynchronous continuation checks that the wizard still exists,
// and leaving it deletes every recording no commit has taken.
#pragma once

#include "Companion/Settings/Enrollment/VoiceEnrollmentServices.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class EventLog;
class SpokenLanguagesService;

class VoiceEnrollmentFlow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(int promptCount READ promptCount CONSTANT)
    Q_PROPERTY(QString language READ language NOTIFY changed)
    Q_PROPERTY(int promptIndex READ promptIndex NOTIFY changed)
    Q_PROPERTY(int progressIndex READ progressIndex NOTIFY changed)
    Q_PROPERTY(QStringList pickedLanguages READ pickedLanguages NOTIFY changed)
    // code, name, native and picked of each catalogue language, in catalogue order.
    Q_PROPERTY(QVariantList languageRows READ languageRows NOTIFY changed)
    // The display names of the picked languages, upper-cased, in their order.
    Q_PROPERTY(QStringList pickedChips READ pickedChips NOTIFY changed)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(bool isCommitting READ isCommitting NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasTestScore READ hasTestScore NOTIFY changed)
    Q_PROPERTY(bool testPassed READ testPassed NOTIFY changed)
    Q_PROPERTY(QString testPercentText READ testPercentText NOTIFY changed)
    Q_PROPERTY(QString thresholdText READ thresholdText NOTIFY changed)
    Q_PROPERTY(int committedSampleCount READ committedSampleCount NOTIFY changed)
    Q_PROPERTY(int sampleCount READ sampleCount NOTIFY changed)
    Q_PROPERTY(bool voiceprintUnavailable READ voiceprintUnavailable NOTIFY changed)
    Q_PROPERTY(bool enrolled READ enrolled NOTIFY profileChanged)
    Q_PROPERTY(int templateCount READ templateCount NOTIFY profileChanged)
    Q_PROPERTY(QString enrolledNote READ enrolledNote NOTIFY profileChanged)
    Q_PROPERTY(QString reviewLead READ reviewLead NOTIFY profileChanged)
    // Empty without a calibration of the last commit.
    Q_PROPERTY(QString calibrationText READ calibrationText NOTIFY changed)
    Q_PROPERTY(float audioLevel READ audioLevel NOTIFY meterChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY meterChanged)
    // id, tag and sentence of the line the sampling step shows.
    Q_PROPERTY(QVariantMap samplingLine READ samplingLine NOTIFY changed)
    Q_PROPERTY(QString samplingHeader READ samplingHeader NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)
    // "cancel", "back" or "none".
    Q_PROPERTY(QString leading READ leading NOTIFY changed)
    // action, label, glyph, tint ("purple", "pink", "neutral") and enabled of each primary button.
    Q_PROPERTY(QVariantList primaryButtons READ primaryButtons NOTIFY changed)

public:
    enum class Step { welcome, languages, sampling, review, test, done };
    Q_ENUM(Step)

    explicit VoiceEnrollmentFlow(QObject *parent = nullptr);
    VoiceEnrollmentFlow(VoiceEnrollmentServices *services, SpokenLanguagesService *languages, EventLog *log,
                        QObject *parent = nullptr);
    // Leaving the wizard any way at all discards what no commit has taken.
    ~VoiceEnrollmentFlow() override;

    // The lines recorded per sampled language: the length of every enrolment script.
    [[nodiscard]] static int promptCount();
    // A score or threshold as a whole percentage, its fraction dropped; "—" for a value that is
    // not a finite number or too large to show.
    [[nodiscard]] static QString percentText(double value);
    // A finite value as a whole number, its fraction dropped; "—" otherwise.
    [[nodiscard]] static QString wholeNumberText(double value);
    [[nodiscard]] static QString elapsedText(double seconds);
    // A user id that can name an archive folder: letters, digits, "-" and "_" only.
    [[nodiscard]] static bool archivableUserId(const QString &userId);
    // A sample shorter than this tells too little of a voice.
    static constexpr double minimumSampleSeconds = 1.0;

    [[nodiscard]] Step step() const { return m_step; }
    [[nodiscard]] QString language() const { return m_language; }
    [[nodiscard]] int promptIndex() const { return m_promptIndex; }
    [[nodiscard]] int progressIndex() const;
    [[nodiscard]] QStringList pickedLanguages() const { return m_picked; }
    [[nodiscard]] QVariantList languageRows() const;
    [[nodiscard]] QStringList pickedChips() const;
    [[nodiscard]] bool isRecording() const { return m_isRecording; }
    [[nodiscard]] bool isCommitting() const { return m_isCommitting; }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }
    [[nodiscard]] bool hasTestScore() const { return m_testScore.has_value(); }
    [[nodiscard]] bool testPassed() const;
    [[nodiscard]] QString testPercentText() const;
    [[nodiscard]] QString thresholdText() const;
    [[nodiscard]] int committedSampleCount() const { return m_committedSampleCount; }
    [[nodiscard]] int sampleCount() const { return int(m_samples.size()); }
    [[nodiscard]] const QStringList &samples() const { return m_samples; }
    [[nodiscard]] bool voiceprintUnavailable() const { return m_voiceprintUnavailable; }
    [[nodiscard]] bool replaceExistingOnCommit() const { return m_replaceExistingOnCommit; }
    [[nodiscard]] bool enrolled() const;
    [[nodiscard]] int templateCount() const;
    [[nodiscard]] QString enrolledNote() const;
    [[nodiscard]] QString reviewLead() const;
    [[nodiscard]] const std::optional<MicCalibrationService::CalibrationResult> &calibration() const
    {
        return m_calibration;
    }
    [[nodiscard]] QString calibrationText() const;
    [[nodiscard]] float audioLevel() const;
    [[nodiscard]] QString elapsedText() const;
    [[nodiscard]] QVariantMap samplingLine() const;
    [[nodiscard]] QString samplingHeader() const;
    [[nodiscard]] QString counterText() const;
    [[nodiscard]] QString leading() const;
    [[nodiscard]] QVariantList primaryButtons() const;

    // Called each time the wizard is shown: the picked languages start as the saved ones.
    Q_INVOKABLE void appear();
    // The primary button named by its action.
    Q_INVOKABLE void press(const QString &action);
    Q_INVOKABLE void stepBack();
    Q_INVOKABLE void toggleLanguage(const QString &code);
    // Cancel on the welcome step and Done on the last: the presenter closes the wizard.
    Q_INVOKABLE void finish();
    // The wizard leaves the screen: a running recording is stopped and its file deleted, and the
    // samples are deleted unless a commit has them.
    Q_INVOKABLE void cleanupAndAbortRecording();

    void startSampleRecording();
    void finishSampleRecording();
    void startTestRecording();
    void finishTestRecording();

Q_SIGNALS:
    void changed();
    void profileChanged();
    void meterChanged();
    void finished();

private:
    using Services = QPointer<VoiceEnrollmentServices>;
    using Self = QPointer<VoiceEnrollmentFlow>;

    // The asynchronous halves of the operations: static, so that nothing after a wait reaches
    // the wizard except through `self`, which is empty once it is gone.
    static QCoro::Task<> runStart(Self self, Services services, bool test);
    static QCoro::Task<> runKeepSample(Self self, Services services, VoiceEnrollmentServices::StoppedRecording stopped);
    static QCoro::Task<> runScore(Self self, Services services, QString path);
    static QCoro::Task<> runCommit(Self self, Services services, QStringList files, bool appending, qsizetype languageCount,
                                   EventLog *log);

    void startRecording(bool test);
    void keepSample(const VoiceEnrollmentServices::StoppedRecording &stopped);
    void advanceFromSampling();
    void commitVoiceprint();
    void finishCommit(const QStringList &files, const std::optional<MicCalibrationService::CalibrationResult> &calibration);
    void failCommit(const QString &error);
    void cleanupSamples();
    static void removeFiles(const QStringList &files);
    void setError(const std::optional<QString> &error);
    [[nodiscard]] QString firstPickedLanguage() const;

    QPointer<VoiceEnrollmentServices> m_services;
    QPointer<SpokenLanguagesService> m_languages;
    EventLog *m_log = nullptr;

    Step m_step = Step::welcome;
    QString m_language;
    int m_promptIndex = 0;
    QStringList m_samples;
    std::optional<QString> m_error;
    std::optional<double> m_testScore;
    bool m_isRecording = false;
    // A start is on its way to the recorder: a second press waits for it.
    bool m_startPending = false;
    QStringList m_picked;
    bool m_replaceExistingOnCommit = false;
    bool m_isCommitting = false;
    // A commit of this wizard succeeded: every later one adds to the voiceprint it made.
    bool m_hasCommitted = false;
    int m_committedSampleCount = 0;
    std::optional<MicCalibrationService::CalibrationResult> m_calibration;
    bool m_voiceprintUnavailable = false;
};
