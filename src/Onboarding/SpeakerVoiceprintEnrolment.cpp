#include "Onboarding/SpeakerVoiceprintEnrolment.h"

#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Listening/Speaker/EnrollmentAudioStore.h"
#include "Voice/Listening/Speaker/MicCalibrationService.h"

SpeakerVoiceprintEnrolment::SpeakerVoiceprintEnrolment(SpeakerVerifierService &verifier, MicCalibrationService &calibration)
    : m_verifier(verifier)
    , m_calibration(calibration)
{
}

QCoro::Task<std::optional<QString>> SpeakerVoiceprintEnrolment::enroll(QStringList audioFiles)
{
    QCoro::Task<std::optional<VerifierError>> enrolling = m_verifier.enrollAsync(std::move(audioFiles));
    const std::optional<VerifierError> error = co_await std::move(enrolling);
    if (error)
        co_return error->description();
    co_return std::nullopt;
}

QCoro::Task<> SpeakerVoiceprintEnrolment::calibrate(QStringList audioFiles)
{
    QCoro::Task<std::optional<MicCalibrationService::CalibrationResult>> measuring =
        m_calibration.calibrateAndPersist(std::move(audioFiles));
    co_await std::move(measuring);
}

void SpeakerVoiceprintEnrolment::archive(const QStringList &audioFiles, const std::optional<QString> &userId)
{
    EnrollmentAudioStore::archive(audioFiles, userId);
}
