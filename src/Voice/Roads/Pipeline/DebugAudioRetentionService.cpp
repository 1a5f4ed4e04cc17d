/*
 * Copies finished recordings into private folders under a name built from time, host and source,
 * and keeps those folders small. archive, keepForRetry and keepForRetryAfterQuit differ in folder
 * and conditions but share copyInto, which yields the new path or nothing, and a failed copy
 * leaves no partial output behind. The two retry folders are trimmed right after each successful
 * copy, while the archive is swept by pruneNow, at start and then on a repeating timer. The
 * injected clock supplies both the dates and that timer, so names, file dates and the age limit
 * agree.
 */
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"

#include "Core/RuntimeFolder.h"
#include "Core/SettingsStore.h"
#include "Voice/Roads/Pipeline/PipelineLogging.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Roads/Pipeline/RetainedAudioFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace
{
// Host ids come from other programs' windows: an endless one must not push the name past what a
// file name may hold.
constexpr qsizetype kHostPartLimit = 100;
}

DebugAudioRetentionService::DebugAudioRetentionService(SettingsStore &settings, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
{
}

DebugAudioRetentionService::~DebugAudioRetentionService()
{
    // Cancels the repeating sweep, whose callback uses this object.
    stop();
}

QString DebugAudioRetentionService::archiveDirectory()
{
    return RuntimeFolder::subfolder(QString::fromLatin1(archiveFolder));
}

QString DebugAudioRetentionService::retryCacheDirectory()
{
    return RuntimeFolder::subfolder(QString::fromLatin1(retryFolder));
}

QString DebugAudioRetentionService::quitRetryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nolvar/"_s
        + QString::fromLatin1(quitRetryFolder);
}

QString DebugAudioRetentionService::quitRetryDirectory()
{
    const QString path = quitRetryPath();
    // The data folder itself as the store's own is made; only the recordings' folder is private.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return {};
    // A folder that cannot be made private is reported as an empty path, which copyInto turns into
    // a logged failure instead of a copy.
    return RuntimeFolder::ensurePrivateFolder(path) ? path : QString();
}

QString DebugAudioRetentionService::cleanedHost(const QString &host)
{
    // Cut first, cleaned after, so dots exposed at the cut are dropped too. "../a/b" becomes
    // "..-a-b" and then "-a-b"; "..." has nothing left and becomes "unknown". With the slashes
    // gone, the host cannot add a folder level to the target path.
    QString cleaned = host.left(kHostPartLimit);
    cleaned.replace(u'/', u'-');
    qsizetype first = 0;
    qsizetype last = cleaned.size();
    while (first < last && cleaned.at(first) == u'.')
        ++first;
    while (last > first && cleaned.at(last - 1) == u'.')
        --last;
    cleaned = cleaned.mid(first, last - first);
    return cleaned.isEmpty() ? u"unknown"_s : cleaned;
}

QString DebugAudioRetentionService::fileName(const QDateTime &at, const QString &host, const QUrl &source)
{
    const QString stamp = at.toLocalTime().toString(u"yyyy-MM-dd'T'HH-mm-ss"_s);
    // completeBaseName drops the last suffix alone, so "take.1.wav" gives "take.1". The copy is
    // named .wav whatever suffix the source had; its bytes are not converted.
    return stamp + u"__"_s + cleanedHost(host) + u"__"_s + QFileInfo(source.toLocalFile()).completeBaseName() + u".wav"_s;
}

bool DebugAudioRetentionService::isEnabled() const
{
    return m_settings.get(PipelineSettings::keepDebugAudio);
}

std::optional<QString> DebugAudioRetentionService::archive(const QUrl &audioURL, const QString &host, bool force)
{
    if (!isEnabled() && !force)
        return std::nullopt;
    return copyInto(archiveDirectory(), audioURL, host, "[Nolvar] DebugAudioRetention archive failed: ");
}

std::optional<QString> DebugAudioRetentionService::keepForRetry(const QUrl &audioURL, const QString &host)
{
    return keepForRetryIn(retryCacheDirectory(), audioURL, host);
}

std::optional<QString> DebugAudioRetentionService::keepForRetryAfterQuit(const QUrl &audioURL, const QString &host)
{
    return keepForRetryIn(quitRetryDirectory(), audioURL, host);
}

std::optional<QString> DebugAudioRetentionService::keepForRetryIn(const QString &folder, const QUrl &audioURL,
                                                                  const QString &host)
{
    // Trimming waits for a successful copy: after a failed one the folder keeps the older entries
    // it had.
    const std::optional<QString> copy = copyInto(folder, audioURL, host, "[Nolvar] retry-cache copy failed: ");
    if (copy)
        trimRetryFolder(folder, *copy);
    return copy;
}

std::optional<QString> DebugAudioRetentionService::copyInto(const QString &folder, const QUrl &audioURL,
                                                            const QString &host, const char *failureLine)
{
    const QString source = audioURL.toLocalFile();
    // A URL that is not local gives an empty path. That and a missing source end quietly with no
    // copy, while the failures further down are logged.
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return std::nullopt;
    // Read once, so the stamp in the name and the modification time set at the end are the same
    // moment.
    const QDateTime now = m_clock.now();
    const QString target = QDir(folder).filePath(fileName(now, host, audioURL));
    const auto fail = [failureLine](const QString &error) {
        qCWarning(lcPipeline).noquote() << QLatin1StringView(failureLine) + error;
        return std::nullopt;
    };
    // Checked before anything is opened: with an empty folder the target would be a relative path
    // and the copy would land in the current directory.
    if (folder.isEmpty())
        return fail(u"no private folder"_s);
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return fail(input.errorString());
    QString error;
    // A new 0600 file, never over an existing one: a second copy within the same second fails.
    const std::unique_ptr<QFile> output =
        RuntimeFolder::openPrivateFile(target, QIODevice::WriteOnly | QIODevice::NewOnly, &error);
    if (!output)
        return fail(error);
    // Copied in pieces of 64 KiB, so a long recording is not held in memory whole. An empty read
    // before the end, or a short write, counts as failure and the partial copy is removed.
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(1 << 16);
        if (chunk.isEmpty() || output->write(chunk) != chunk.size()) {
            // The text is taken before the removal, which can change the error the device reports.
            const QString writeError = output->errorString();
            output->remove();
            return fail(writeError);
        }
    }
    // Dated now, not with the recording's own date, so the copy orders as the newest entry. The
    // buffer goes out first: a later flush would date the file again.
    if (!output->flush()) {
        const QString flushError = output->errorString();
        output->remove();
        return fail(flushError);
    }
    output->setFileTime(now, QFileDevice::FileModificationTime);
    return target;
}

void DebugAudioRetentionService::trimRetryFolder(const QString &folder, const QString &keptCopy)
{
    std::optional<QList<RetainedAudioFolder::Entry>> entries = RetainedAudioFolder::list(folder);
    // Without a listing nothing is removed; the copy already made stays valid.
    if (!entries)
        return;
    // The copy just made is the newest entry whatever the clocks say: the caller is about to hand
    // its path to a retry.
    const QString kept = QFileInfo(keptCopy).absoluteFilePath();
    entries->removeIf([&kept](const RetainedAudioFolder::Entry &entry) { return QFileInfo(entry.path).absoluteFilePath() == kept; });
    RetainedAudioFolder::sortNewestFirst(*entries);
    // The new copy was taken out of the list, so it fills one of the three places and two remain.
    // With others A, B, C and D from newest to oldest, the loop begins at index 2 and removes C
    // and D.
    for (qsizetype i = retryEntriesKept - 1; i < entries->size(); ++i)
        RetainedAudioFolder::remove(entries->at(i));
}

QStringList DebugAudioRetentionService::listRetryCacheEntries() const
{
    // Covers the runtime cache alone; recordings kept by a quit lie in another folder and are not
    // listed here.
    std::optional<QList<RetainedAudioFolder::Entry>> entries = RetainedAudioFolder::list(retryCacheDirectory());
    if (!entries)
        return {};
    RetainedAudioFolder::sortNewestFirst(*entries);
    QStringList paths;
    for (const RetainedAudioFolder::Entry &entry : std::as_const(*entries))
        paths.append(entry.path);
    return paths;
}

qint64 DebugAudioRetentionService::currentDiskBytes() const
{
    const std::optional<QList<RetainedAudioFolder::Entry>> entries = RetainedAudioFolder::list(archiveDirectory());
    // Stays 0 when the archive cannot be listed, so the caller cannot tell that case from an empty
    // archive.
    qint64 total = 0;
    if (entries) {
        for (const RetainedAudioFolder::Entry &entry : *entries)
            total += entry.bytes;
    }
    return total;
}

void DebugAudioRetentionService::start()
{
    // Runs before the timer check, so a repeated start still sweeps at once although it adds no
    // timer.
    pruneNow();
    if (m_sweepTimer != 0)
        return;
    m_sweepTimer = m_clock.scheduleRepeating(sweepIntervalMs, this, [this] { pruneNow(); });
}

void DebugAudioRetentionService::stop()
{
    if (m_sweepTimer == 0)
        return;
    m_clock.cancel(m_sweepTimer);
    // Zero stands for no timer, which lets stop be called twice and start schedule again
    // afterwards.
    m_sweepTimer = 0;
}

void DebugAudioRetentionService::pruneNow()
{
    const std::optional<QList<RetainedAudioFolder::Entry>> entries = RetainedAudioFolder::list(archiveDirectory());
    if (!entries)
        return;
    // Age is judged first and the count applies to what is left. At 12:00 the cutoff is 10:00: an
    // entry from 09:59 goes, one from 10:00 stays.
    const QDateTime cutoff = m_clock.now().addSecs(-archiveAgeLimitSeconds);
    int removed = 0;
    QList<RetainedAudioFolder::Entry> kept;
    for (const RetainedAudioFolder::Entry &entry : *entries) {
        // Exactly two hours old stays; an unreadable date counts as the distant past.
        if (!entry.modified.isValid() || entry.modified < cutoff) {
            RetainedAudioFolder::remove(entry);
            ++removed;
        } else {
            kept.append(entry);
        }
    }
    if (kept.size() > archiveEntriesKept) {
        // Oldest first puts the surplus at the front: with 23 entries kept the excess is 3, and
        // indexes 0 to 2 are removed.
        RetainedAudioFolder::sortOldestFirst(kept);
        const qsizetype excess = kept.size() - archiveEntriesKept;
        for (qsizetype i = 0; i < excess; ++i)
            RetainedAudioFolder::remove(kept.at(i));
        removed += int(excess);
    }
    if (removed > 0)
        qCInfo(lcPipeline).noquote() << u"[Nolvar] DebugAudioRetention pruned %1 stale file(s)"_s.arg(removed);
}
