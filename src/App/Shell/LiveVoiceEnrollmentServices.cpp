/*
 * Backs the voice enrollment views with the live recorder, speaker verifier, microphone
 * calibration, analytics and session. A recording is started, stopped and awaited until its file
 * is finalised; the files then go to enrolling, scoring, calibrating or archiving. Errors are
 * turned into text for the views, and an empty optional from starting or enrolling means success.
 * The services are held by reference and must outlive this object and any task still running.
 */
#include "App/Shell/LiveVoiceEnrollmentServices.h"

#include "Auth/UserSession.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Voice/Input/Recording/AudioRecorderService.h"
#include "Voice/Listening/Speaker/EnrollmentAudioStore.h"
#include "Voice/Listening/SpeakerVerifierService.h"

using namespace Qt::StringLiterals;

LiveVoiceEnrollmentServices::LiveVoiceEnrollmentServices(AudioRecorderService &recorder, SpeakerVerifierService &verifier,
                                                         MicCalibrationService &calibration, AnalyticsSink &analytics,
                                                         UserSession &session)
    : m_recorder(recorder)
    , m_verifier(verifier)
    , m_calibration(calibration)
    , m_analytics(analytics)
    , m_session(session)
{
    // Level and elapsed time share one signal, so a view reads both again whichever of them moved.
    connect(&m_recorder, &AudioRecorderService::audioLevelChanged, this, &VoiceEnrollmentServices::meterChanged);
    connect(&m_recorder, &AudioRecorderService::elapsedSecondsChanged, this, &VoiceEnrollmentServices::meterChanged);
    // The template count has its own signal because appending can change it while the enrolled
    // state stays true.
    connect(&m_verifier, &SpeakerVerifierService::enrolledChanged, this, &VoiceEnrollmentServices::profileChanged);
    connect(&m_verifier, &SpeakerVerifierService::templateCountChanged, this, &VoiceEnrollmentServices::profileChanged);
}

// The result is the error's text, so an empty optional means that recording has started.
QCoro::Task<std::optional<QString>> LiveVoiceEnrollmentServices::startRecording()
{
    QCoro::Task<std::optional<AudioRecorderError>> starting = m_recorder.startFastHotkey(true);
    const std::optional<AudioRecorderError> failure = co_await std::move(starting);
    if (failure)
        co_return failure->description();
    co_return std::nullopt;
}

// Returns without waiting for the recorder's pending finalisation. Await awaitRecordingFinished
// before reading the file at the returned path.
VoiceEnrollmentServices::StoppedRecording LiveVoiceEnrollmentServices::stopRecording()
{
    const RecorderResult<RecordedFile> stopped = m_recorder.stop();
    if (!stopped)
        return StoppedRecording::failed(stopped.error().description());
    return {std::nullopt, stopped.value().path, stopped.value().durationSeconds, m_recorder.everAudible()};
}

QCoro::Task<> LiveVoiceEnrollmentServices::awaitRecordingFinished()
{
    QCoro::Task<> finalising = m_recorder.awaitPendingFinalization();
    co_await std::move(finalising);
}

float LiveVoiceEnrollmentServices::audioLevel() const
{
    return m_recorder.audioLevel();
}

double LiveVoiceEnrollmentServices::elapsedSeconds() const
{
    return m_recorder.elapsedSeconds();
}

bool LiveVoiceEnrollmentServices::isEnrolled() const
{
    return m_verifier.isEnrolled();
}

int LiveVoiceEnrollmentServices::templateCount() const
{
    return m_verifier.templateCount();
}

bool LiveVoiceEnrollmentServices::speakerModelAvailable() const
{
    return m_verifier.speakerModelAvailable();
}

// The file list is taken by value because the coroutine can outlive the caller's arguments.
QCoro::Task<std::optional<QString>> LiveVoiceEnrollmentServices::enroll(QStringList files, bool appending)
{
    // Only the chosen branch is evaluated, so the list is moved from once.
    QCoro::Task<std::optional<VerifierError>> enrolling =
        appending ? m_verifier.enrollAppendingAsync(std::move(files)) : m_verifier.enrollAsync(std::move(files));
    const std::optional<VerifierError> failure = co_await std::move(enrolling);
    if (failure)
        co_return failure->description();
    co_return std::nullopt;
}

QCoro::Task<std::optional<double>> LiveVoiceEnrollmentServices::score(QString file)
{
    QCoro::Task<std::optional<VerifyResult>> verifying = m_verifier.verify(std::move(file));
    const std::optional<VerifyResult> result = co_await std::move(verifying);
    // No result stays distinct from a low score: a cosine of 0.0 comes back as 0.0, a missing
    // result as empty.
    if (!result)
        co_return std::nullopt;
    co_return result->cosine;
}

double LiveVoiceEnrollmentServices::threshold() const
{
    return m_verifier.defaultThreshold();
}

// The calibration's answer is passed on unchanged, including an empty one, which here carries no
// error text.
QCoro::Task<std::optional<MicCalibrationService::CalibrationResult>> LiveVoiceEnrollmentServices::calibrate(QStringList files)
{
    QCoro::Task<std::optional<MicCalibrationService::CalibrationResult>> measuring =
        m_calibration.calibrateAndPersist(std::move(files));
    co_return co_await std::move(measuring);
}

// The flag should match the one given to enroll, so that the archived audio and the enrolled
// templates are extended or set together.
void LiveVoiceEnrollmentServices::archive(const QStringList &files, const std::optional<QString> &userId, bool appending)
{
    if (appending)
        EnrollmentAudioStore::appendToArchive(files, userId);
    else
        EnrollmentAudioStore::archive(files, userId);
}

// Read from the session at each call, so a change of user shows at the next call; an empty id is
// passed on as it is.
std::optional<QString> LiveVoiceEnrollmentServices::currentUserId() const
{
    return m_session.currentUserId();
}

void LiveVoiceEnrollmentServices::track(const QString &event, const QVariantMap &properties)
{
    m_analytics.track(event, properties);
}
