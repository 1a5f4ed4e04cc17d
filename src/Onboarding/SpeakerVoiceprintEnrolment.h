// Enrolment of onboarding samples through the owner's voiceprint service, the microphone
// calibration and the enrolment archive.
#pragma once

#include "Onboarding/VoiceprintEnrolment.h"

class MicCalibrationService;
class SpeakerVerifierService;

class SpeakerVoiceprintEnrolment final : public VoiceprintEnrolment
{
public:
    SpeakerVoiceprintEnrolment(SpeakerVerifierService &verifier, MicCalibrationService &calibration);

    QCoro::Task<std::optional<QString>> enroll(QStringList audioFiles) override;
    QCoro::Task<> calibrate(QStringList audioFiles) override;
    void archive(const QStringList &audioFiles, const std::optional<QString> &userId) override;

private:
    SpeakerVerifierService &m_verifier;
    MicCalibrationService &m_calibration;
};
