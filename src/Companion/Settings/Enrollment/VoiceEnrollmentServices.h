// What the voice enrolment wizard asks of the application: the push-to-talk recorder for each
// read-aloud line and the test phrase, the owner's voiceprint with its scoring, the microphone
// calibration, the per-user archive of the recordings, the signed-in user and product analytics.
// The application hands the wizard one live set; tests hand it a scripted one.
#pragma once

#include "Voice/Listening/Speaker/MicCalibrationService.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <QCoro/QCoroTask>

#include <optional>

class VoiceEnrollmentServices : public QObject
{
    Q_OBJECT

public:
    // What a stopped recording left: its file, or the recorder's reason it has none.
    struct StoppedRecording {
        std::optional<QString> error;
        QString path;
        double seconds = 0;
        // Whether any of it rose above the recorder's loudness floor.
        bool audible = false;

        [[nodiscard]] static StoppedRecording failed(QString reason)
        {
            StoppedRecording stopped;
            stopped.error = std::move(reason);
            return stopped;
        }
    };

    using QObject::QObject;

    // --- The recorder. Starts a recording on the recorder's own engine; the reason when it could not.
    virtual QCoro::Task<std::optional<QString>> startRecording() = 0;
    virtual StoppedRecording stopRecording() = 0;
    // Returns once the stopped recording's file is whole.
    virtual QCoro::Task<> awaitRecordingFinished() = 0;
    // The live meter, 0 to 1, and the running recording's length.
    [[nodiscard]] virtual float audioLevel() const = 0;
    [[nodiscard]] virtual double elapsedSeconds() const = 0;

    // --- The voiceprint.
    [[nodiscard]] virtual bool isEnrolled() const = 0;
    [[nodiscard]] virtual int templateCount() const = 0;
    // Without a speaker model no voiceprint can be made on this computer.
    [[nodiscard]] virtual bool speakerModelAvailable() const = 0;
    // Builds the voiceprint from the files, replacing the stored one or adding to it; the
    // user-facing reason when it could not.
    virtual QCoro::Task<std::optional<QString>> enroll(QStringList files, bool appending) = 0;
    // The owner score of a recording; none when it could not be scored.
    virtual QCoro::Task<std::optional<double>> score(QString file) = 0;
    // The owner-voice threshold a score is held against.
    [[nodiscard]] virtual double threshold() const = 0;

    // --- Around a commit.
    virtual QCoro::Task<std::optional<MicCalibrationService::CalibrationResult>> calibrate(QStringList files) = 0;
    // Keeps copies of the files for the user (none: the anonymous folder), in place of the
    // archive or added to it.
    virtual void archive(const QStringList &files, const std::optional<QString> &userId, bool appending) = 0;
    [[nodiscard]] virtual std::optional<QString> currentUserId() const = 0;
    virtual void track(const QString &event, const QVariantMap &properties) = 0;

Q_SIGNALS:
    void meterChanged();
    void profileChanged();
};
