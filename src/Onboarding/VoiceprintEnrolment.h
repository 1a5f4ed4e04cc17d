// What a commit of onboarding samples asks of speaker verification: the voiceprint made from the
// files, the microphone's floor measured on them, and the archive of the recordings.
#pragma once

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class VoiceprintEnrolment
{
public:
    virtual ~VoiceprintEnrolment() = default;

    // Replaces the owner's voiceprint; the user-facing reason when it could not.
    virtual QCoro::Task<std::optional<QString>> enroll(QStringList audioFiles) = 0;
    virtual QCoro::Task<> calibrate(QStringList audioFiles) = 0;
    // Keeps copies of the files under the user (none: the anonymous archive).
    virtual void archive(const QStringList &audioFiles, const std::optional<QString> &userId) = 0;

protected:
    VoiceprintEnrolment() = default;
    VoiceprintEnrolment(const VoiceprintEnrolment &) = default;
    VoiceprintEnrolment &operator=(const VoiceprintEnrolment &) = default;
};
