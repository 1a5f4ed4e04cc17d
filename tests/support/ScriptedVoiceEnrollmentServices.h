// The enrolment wizard's services played by the test: recordings are real files written into a
// folder of the test's, each as long and as loud as the test sets; the voiceprint, calibration,
// archive and analytics remember what they were given; starts, file closes and enrolments can be
// held until the test releases them.
#pragma once

#include "Companion/Settings/Enrollment/VoiceEnrollmentServices.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>

// Plays recording, enrolment, scoring and calibration from values the test sets, and logs the
// requests it receives. Held operations are coroutines parked on one shared signal: each waits on
// its own flag, and a single release clears all the flags and wakes them together. Calls are
// logged before the wait and failures are read after it, so a test can see a held call arrive and
// then choose how it ends. The template count is the only enrolment state.
class ScriptedVoiceEnrollmentServices final : public VoiceEnrollmentServices
{
    Q_OBJECT

public:
    struct Archived {
        QStringList files;
        std::optional<QString> userId;
        bool appending = false;
    };
    struct Enrolment {
        QStringList files;
        bool appending = false;
    };

    explicit ScriptedVoiceEnrollmentServices(QString folder)
        : m_folder(std::move(folder))
    {
    }

    QCoro::Task<std::optional<QString>> startRecording() override
    {
        ++starts;
        co_await waitWhile(holdStarts);
        // Read after the hold, so a failure set while the start is parked still applies. The
        // recording flag is left as it was.
        if (startFailure)
            co_return startFailure;
        recording = true;
        co_return std::nullopt;
    }
    StoppedRecording stopRecording() override
    {
        if (!recording)
            return StoppedRecording::failed(QStringLiteral("No active recording session."));
        recording = false;
        // The number rises only for a stop that had a recording running, so the first file is
        // recording_1.wav and a refused stop uses up no name.
        const QString path = QDir(m_folder).filePath(QStringLiteral("recording_%1.wav").arg(++m_made));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("RIFF");
        // The file holds just four bytes, so length and audibility come from the scripted values
        // and cannot be read from it. They stay in force for later recordings until changed.
        return {std::nullopt, path, nextSeconds, nextAudible};
    }
    QCoro::Task<> awaitRecordingFinished() override { co_await waitWhile(holdFinish); }
    [[nodiscard]] float audioLevel() const override { return level; }
    [[nodiscard]] double elapsedSeconds() const override { return elapsed; }

    // Derived from the count, so setting the count directly changes this answer without announcing
    // a profile change.
    [[nodiscard]] bool isEnrolled() const override { return templates > 0; }
    [[nodiscard]] int templateCount() const override { return templates; }
    [[nodiscard]] bool speakerModelAvailable() const override { return modelAvailable; }
    QCoro::Task<std::optional<QString>> enroll(QStringList files, bool appending) override
    {
        enrolments.append({files, appending});
        co_await waitWhile(holdEnrolment);
        // A failure leaves the count untouched and emits no change, though the attempt stays in
        // the log.
        if (enrolFailure)
            co_return enrolFailure;
        // Each file counts as one template: with 3 present, enrolling 2 files gives 5 when
        // appending and 2 when replacing. The count is set before the signal, so listeners already
        // read the new value.
        templates = int(appending ? templates + files.size() : files.size());
        Q_EMIT profileChanged();
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<double>> score(QString file) override
    {
        scored.append(file);
        // Each call uses up the oldest scripted score; an empty list, like a scripted empty entry,
        // yields no score.
        co_return scores.isEmpty() ? std::nullopt : scores.takeFirst();
    }
    [[nodiscard]] double threshold() const override { return thresholdValue; }

    QCoro::Task<std::optional<MicCalibrationService::CalibrationResult>> calibrate(QStringList files) override
    {
        calibrated.append(files);
        co_return calibration;
    }
    void archive(const QStringList &files, const std::optional<QString> &userId, bool appending) override
    {
        archives.append({files, userId, appending});
    }
    [[nodiscard]] std::optional<QString> currentUserId() const override { return userId; }
    void track(const QString &event, const QVariantMap &properties) override { tracked.append({event, properties}); }

    // Lets every held start, file close and enrolment go on.
    void release()
    {
        // The flags must be cleared before the signal, because each waiter checks its flag again
        // on waking and would otherwise park once more.
        holdStarts = holdFinish = holdEnrolment = false;
        Q_EMIT released();
    }

    // What the next stopped recording is like.
    double nextSeconds = 2.5;
    bool nextAudible = true;
    float level = 0;
    double elapsed = 0;
    bool recording = false;
    int starts = 0;
    std::optional<QString> startFailure;
    bool holdStarts = false;
    bool holdFinish = false;
    bool holdEnrolment = false;

    int templates = 0;
    bool modelAvailable = true;
    double thresholdValue = 0.74;
    std::optional<QString> enrolFailure;
    QList<Enrolment> enrolments;
    QList<std::optional<double>> scores;
    QStringList scored;
    std::optional<MicCalibrationService::CalibrationResult> calibration;
    QList<QStringList> calibrated;
    QList<Archived> archives;
    std::optional<QString> userId;
    QList<QPair<QString, QVariantMap>> tracked;

Q_SIGNALS:
    void released();

private:
    // Takes the flag by reference to see later changes, so it must be given a member that outlives
    // the wait, never a temporary. A flag that is already clear returns without waiting.
    QCoro::Task<> waitWhile(const bool &held)
    {
        while (held)
            co_await qCoro(this, &ScriptedVoiceEnrollmentServices::released);
    }

    QString m_folder;
    int m_made = 0;
};
