/*
 * Collects voice samples from practice recordings and turns them into a voiceprint. While capture
 * is enabled and the onboarding unfinished, capture() copies a usable recording into the store's
 * folder and adds it to m_samples; captureResult() then joins that sample to the session's texts
 * as the last result. A view ends the result with consume(), which keeps the sample, or reject(),
 * which deletes it. commitIfReady() enrols the collected samples, archives them and removes the
 * files. Capture must be switched on first, and reset() switches it off again.
 */
#include "Onboarding/OnboardingVoiceprintSampleStore.h"

#include "Core/EventLog.h"
#include "Core/OnboardingSettings.h"
#include "Core/RuntimeFolder.h"
#include "Core/SettingsStore.h"
#include "Onboarding/VoiceprintEnrolment.h"
#include "Platform/Analytics/AnalyticsSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;

namespace
{
// The extension a sample keeps: the recording's own when it is a plain word, else "wav".
QString sampleExtension(const QString &audioPath)
{
    // "take.m4a" keeps m4a, while a name without an extension, or with one holding a space, gets
    // wav. The limits match those in isSampleName(), so reset() recognises every file named here.
    static const QRegularExpression plain(u"^[A-Za-z0-9]{1,8}$"_s);
    const QString suffix = QFileInfo(audioPath).suffix();
    return plain.match(suffix).hasMatch() ? suffix : u"wav"_s;
}

// Only names this store gives its files: an upper-case UUID and a plain extension.
bool isSampleName(const QString &name)
{
    // Has to agree with the name built in capture(). If that changed, say by losing its toUpper(),
    // reset() would leave files of earlier runs behind.
    static const QRegularExpression pattern(
        u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.[A-Za-z0-9]{1,8}$"_s);
    return pattern.match(name).hasMatch();
}

// Removes `path` when it is a regular file; a symlink planted in its place is left alone.
void removeRegularFile(const QString &path)
{
    const QFileInfo info(path);
    // isFile() follows links and is true for a link to a file, hence the separate link test.
    if (info.isSymLink() || !info.isFile())
        return;
    QFile::remove(path);
}

// Copies `source` to a new private file at `destination`; the error text when it could not.
std::optional<QString> copyPrivately(const QString &source, const QString &destination)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return input.errorString();
    // exists() follows links too and is false for a link whose target is gone, so the link itself
    // is tested as well.
    if (QFileInfo(destination).isSymLink() || QFileInfo::exists(destination)) {
        if (!QFile::remove(destination))
            return QCoreApplication::translate("OnboardingVoiceprintSampleStore", "The voice sample could not be replaced.");
    }
    QString error;
    std::unique_ptr<QFile> output =
        RuntimeFolder::openPrivateFile(destination, QIODevice::WriteOnly | QIODevice::Truncate, &error);
    if (!output)
        return error;
    // Copied in pieces of 64 KiB to keep memory use small whatever the length: a 150 KiB recording
    // takes reads of 64, 64 and 22 KiB.
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(64 * 1024);
        // Only leaves the loop; the check after it reports the read error and removes the partial
        // copy.
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError)
            break;
        if (output->write(chunk) != chunk.size()) {
            // The reason is taken before close(), which clears the error text. The file is then
            // removed so that a cut-off sample can't be left in the folder.
            const QString reason = output->errorString();
            output->close();
            QFile::remove(destination);
            return reason;
        }
    }
    if (input.error() != QFileDevice::NoError) {
        const QString reason = input.errorString();
        output->close();
        QFile::remove(destination);
        return reason;
    }
    // Writes are buffered, so a full disk may show only here. close() would ignore that error and
    // a short copy would pass as good.
    if (!output->flush()) {
        const QString reason = output->errorString();
        output->close();
        QFile::remove(destination);
        return reason;
    }
    return std::nullopt;
}
}

QString OnboardingVoiceprintSampleStore::CapturedResult::preferredText() const
{
    const QString trimmedPolished = polished.trimmed();
    // A polished text of blanks counts as missing: with "  " and a transcript of " hello " the
    // result is "hello".
    return trimmedPolished.isEmpty() ? transcript.trimmed() : trimmedPolished;
}

OnboardingVoiceprintSampleStore::OnboardingVoiceprintSampleStore(Peers peers, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
{
    // The path isn't kept. Each use asks folder() again, and capture() reports it if there is
    // none.
    Q_UNUSED(folder());
}

QString OnboardingVoiceprintSampleStore::folder()
{
    return RuntimeFolder::subfolder(QString::fromLatin1(folderName));
}

int OnboardingVoiceprintSampleStore::effectiveMinimumSamples() const
{
    const auto skipped = m_permissionSkippedLessonIDs.size();
    // Each skipped lesson lowers the five samples by one, down to three: no skips give 5, one
    // gives 4, two or more give 3.
    return skipped < 3 ? 5 - int(skipped) : 3;
}

bool OnboardingVoiceprintSampleStore::onboardingCompleted() const
{
    return m_peers.settings.get(OnboardingSettings::onboardingCompleted);
}

void OnboardingVoiceprintSampleStore::setSandboxCaptureEnabled(bool enabled)
{
    m_acceptsSandboxCaptures = enabled;
    // Switching off drops the last result only; samples already collected stay for the commit.
    if (!enabled)
        setLastResult(std::nullopt);
}

void OnboardingVoiceprintSampleStore::refuseCapture(const SandboxRecording &recording, const QString &reason)
{
    // Goes to the event log only. The last commit error is left alone, so a refused clip doesn't
    // show up as a failed save.
    m_peers.eventLog.log(EventKind::gateDrop, u"Onboarding voice sample refused: "_s + reason, {},
                         {{u"step"_s, u"onboarding_sample_refused"_s},
                          {u"reason"_s, reason},
                          {u"audio_seconds"_s, recording.durationSeconds},
                          {u"mode"_s, recording.activationSource}});
}

void OnboardingVoiceprintSampleStore::capture(const SandboxRecording &recording)
{
    if (!m_acceptsSandboxCaptures || onboardingCompleted())
        return;
    // Cleared before any check: if this recording is refused or can't be copied, captureResult()
    // must not pair its texts with the previous recording's sample.
    m_sessionSample.clear();
    // A clip without speech, or too short to carry a voice, would teach the voiceprint noise.
    if (!recording.containsSpeech) {
        refuseCapture(recording, u"no_speech"_s);
        return;
    }
    // A clip of exactly the minimum length is accepted.
    if (recording.durationSeconds < minimumSampleSeconds) {
        refuseCapture(recording, u"too_short"_s);
        return;
    }
    const QString root = folder();
    if (root.isEmpty()) {
        setLastCommitError(QCoreApplication::translate("OnboardingVoiceprintSampleStore",
                                                       "The folder for voice samples could not be created."));
        return;
    }
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u'.'
                         + sampleExtension(recording.audioPath);
    const QString destination = QDir(root).filePath(name);
    // A failed copy leaves the sample list as it was, so the list holds only paths whose copy
    // succeeded.
    if (const std::optional<QString> error = copyPrivately(recording.audioPath, destination)) {
        setLastCommitError(*error);
        return;
    }
    m_samples.append(destination);
    // Remembered along with its source until captureResult() takes it, and set before the signal
    // so that listeners see the finished state.
    m_sessionSample = destination;
    m_sessionSampleSource = recording.activationSource;
    Q_EMIT samplesChanged();
}

void OnboardingVoiceprintSampleStore::captureResult(const QString &transcript, const QString &polished,
                                                    const QString &activationSource)
{
    if (!m_acceptsSandboxCaptures || onboardingCompleted())
        return;
    // The recording comes first, then the session's texts: the sample held for this source is
    // this session's.
    QString sample;
    // Taking the path out means one sample goes to one result. When the sources differ the result
    // carries no sample, but the file stays in m_samples and still counts for the voiceprint.
    if (m_sessionSampleSource == activationSource)
        sample = std::exchange(m_sessionSample, {});
    m_sessionSample.clear();
    // The new id lets consume() and reject() tell this result from one that has since replaced it.
    setLastResult(CapturedResult{QUuid::createUuid(), transcript, polished, activationSource, sample});
}

void OnboardingVoiceprintSampleStore::consume(const QUuid &resultID)
{
    // An outdated id does nothing, so a slow view can't clear a newer result. The sample is kept
    // for the commit.
    if (m_lastResult && m_lastResult->id == resultID)
        setLastResult(std::nullopt);
}

void OnboardingVoiceprintSampleStore::reject(const QUuid &resultID)
{
    if (!m_lastResult || m_lastResult->id != resultID)
        return;
    // Copied out first, because the next line empties m_lastResult.
    const QString sample = m_lastResult->samplePath;
    setLastResult(std::nullopt);
    // removeOne() fails when a commit or reset has already taken the sample off the list; then
    // there is nothing to delete or announce.
    if (sample.isEmpty() || !m_samples.removeOne(sample))
        return;
    removeRegularFile(sample);
    Q_EMIT samplesChanged();
}

void OnboardingVoiceprintSampleStore::notePermissionSkippedLesson(const QString &lessonID)
{
    // A lesson counts once however often it is noted, which keeps effectiveMinimumSamples() right.
    if (m_permissionSkippedLessonIDs.contains(lessonID))
        return;
    m_permissionSkippedLessonIDs.insert(lessonID);
    Q_EMIT permissionSkipsChanged();
}

void OnboardingVoiceprintSampleStore::clearPermissionSkip(const QString &lessonID)
{
    if (m_permissionSkippedLessonIDs.remove(lessonID))
        Q_EMIT permissionSkipsChanged();
}

void OnboardingVoiceprintSampleStore::reset()
{
    for (const QString &sample : std::as_const(m_samples))
        removeRegularFile(sample);
    // Samples of an earlier run of the process are ours too; nothing else in the folder is.
    const QString root = folder();
    if (!root.isEmpty()) {
        const QDir dir(root);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (isSampleName(name))
                removeRegularFile(dir.filePath(name));
        }
    }
    // Noted before the list is emptied; files found only on disk were never in the list and cause
    // no signal.
    const bool hadSamples = !m_samples.isEmpty();
    m_samples.clear();
    m_sessionSample.clear();
    if (hadSamples)
        Q_EMIT samplesChanged();
    setLastResult(std::nullopt);
    setLastCommitError(std::nullopt);
    m_acceptsSandboxCaptures = false;
    if (!m_permissionSkippedLessonIDs.isEmpty()) {
        m_permissionSkippedLessonIDs.clear();
        Q_EMIT permissionSkipsChanged();
    }
}

QCoro::Task<bool> OnboardingVoiceprintSampleStore::commitIfReady(QString source, int minimumSamples)
{
    // One commit at a time. A second call gets false and leaves the error text alone, as the first
    // is still running.
    if (m_isCommitting)
        co_return false;
    // A minimum above commitCeiling is lowered to it, so a caller can't ask for more than that.
    const int required = std::min(minimumSamples, int(commitCeiling));
    if (m_samples.size() < required) {
        // With three required and one recorded, the message asks for 2 more.
        const int missing = required - int(m_samples.size());
        setLastCommitError(QCoreApplication::translate("OnboardingVoiceprintSampleStore",
                                                       "Record %1 more voice samples before saving your voiceprint.")
                               .arg(missing));
        co_return false;
    }
    setCommitting(true);
    setLastCommitError(std::nullopt);
    // A copy, since m_samples may grow or shrink while the coroutine is suspended; the steps below
    // all work on this one list.
    const QStringList committed = m_samples;
    QPointer<OnboardingVoiceprintSampleStore> self(this);
    VoiceprintEnrolment &enrolment = m_peers.enrolment;

    QCoro::Task<std::optional<QString>> enrolling = enrolment.enroll(committed);
    const std::optional<QString> failure = co_await std::move(enrolling);
    // The store may be destroyed during the wait. From here no member may be touched unless self
    // still points to it, and the same holds after calibration.
    if (!self)
        co_return false;
    if (failure) {
        // Samples and files are kept on failure, so the user can try again without recording anew.
        setLastCommitError(*failure);
        setCommitting(false);
        co_return false;
    }
    QCoro::Task<> calibrating = enrolment.calibrate(committed);
    co_await std::move(calibrating);
    if (!self)
        co_return false;
    // Asked for after the waits, so the archive gets the user of this moment; it is none when no
    // lookup was supplied.
    const std::optional<QString> userId = m_peers.currentUserId ? m_peers.currentUserId() : std::nullopt;
    enrolment.archive(committed, userId);
    m_peers.analytics.track(u"enrollment_completed"_s, {{u"sample_count"_s, int(committed.size())},
                                                        {u"language_count"_s, 1},
                                                        {u"source"_s, source}});
    // Only after archive() has been handed the paths, since the files are gone from here on.
    for (const QString &sample : committed)
        removeRegularFile(sample);
    // Captures that arrived while the voiceprint was being made were not part of it: they stay.
    const auto before = m_samples.size();
    // If three samples were committed and a fourth came in meanwhile, the fourth remains and
    // counts towards a next commit.
    m_samples.removeIf([&committed](const QString &sample) { return committed.contains(sample); });
    if (m_samples.size() != before)
        Q_EMIT samplesChanged();
    // Lowered after the list is cleaned up: a listener that answers samplesChanged with another
    // commit is still turned away.
    setCommitting(false);
    co_return true;
}

void OnboardingVoiceprintSampleStore::setLastCommitError(const std::optional<QString> &error)
{
    // The same text twice signals once. A commit that gets under way clears the error first, so a
    // retry failing in the same way is announced again.
    if (m_lastCommitError == error)
        return;
    m_lastCommitError = error;
    Q_EMIT lastCommitErrorChanged();
}

void OnboardingVoiceprintSampleStore::setCommitting(bool committing)
{
    if (m_isCommitting == committing)
        return;
    m_isCommitting = committing;
    Q_EMIT isCommittingChanged();
}

void OnboardingVoiceprintSampleStore::setLastResult(const std::optional<CapturedResult> &result)
{
    if (m_lastResult == result)
        return;
    m_lastResult = result;
    Q_EMIT lastResultChanged();
}
