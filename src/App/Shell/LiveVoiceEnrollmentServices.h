// The voice enrolment wizard's services as the application has them: the push-to-talk recorder on
// its own engine, the owner's voiceprint, the microphone calibration, the enrolment archive, the
// signed-in user and product analytics.
#pragma once

#include "Companion/Settings/Enrollment/VoiceEnrollmentServices.h"

// Forward declarations suffice here, as the class only holds references to these types.
class AnalyticsSink;
class AudioRecorderService;
class SpeakerVerifierService;
class UserSession;

// Owns none of the services behind it: the five references are bound once in the constructor and
// cannot be reseated, so each service has to outlive this object.
class LiveVoiceEnrollmentServices final : public VoiceEnrollmentServices
{
    Q_OBJECT

public:
    LiveVoiceEnrollmentServices(AudioRecorderService &recorder, SpeakerVerifierService &verifier,
                                MicCalibrationService &calibration, AnalyticsSink &analytics, UserSession &session);

    QCoro::Task<std::optional<QString>> startRecording() override;
    StoppedRecording stopRecording() override;
    QCoro::Task<> awaitRecordingFinished() override;
    [[nodiscard]] float audioLevel() const override;
    [[nodiscard]] double elapsedSeconds() const override;

    [[nodiscard]] bool isEnrolled() const override;
    [[nodiscard]] int templateCount() const override;
    [[nodiscard]] bool speakerModelAvailable() const override;
    // The list is taken by value, unlike in archive below: a coroutine may suspend, and a
    // reference to a caller's temporary would dangle once it resumes. score and calibrate take
    // their arguments by value too.
    QCoro::Task<std::optional<QString>> enroll(QStringList files, bool appending) override;
    QCoro::Task<std::optional<double>> score(QString file) override;
    [[nodiscard]] double threshold() const override;

    QCoro::Task<std::optional<MicCalibrationService::CalibrationResult>> calibrate(QStringList files) override;
    // An ordinary call with no task to await, so references are enough for the length of the call.
    // An empty userId is a legal argument.
    void archive(const QStringList &files, const std::optional<QString> &userId, bool appending) override;
    [[nodiscard]] std::optional<QString> currentUserId() const override;
    void track(const QString &event, const QVariantMap &properties) override;

private:
    AudioRecorderService &m_recorder;
    SpeakerVerifierService &m_verifier;
    MicCalibrationService &m_calibration;
    AnalyticsSink &m_analytics;
    UserSession &m_session;
};
