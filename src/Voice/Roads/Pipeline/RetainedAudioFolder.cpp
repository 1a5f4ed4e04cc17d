/*
 * Lists the top level of one folder with the dates and sizes lstat gives, orders such lists by
 * date, and deletes single entries with whatever they contain. A list is only a snapshot, so
 * removal looks at the path again first.
 */
#include "Voice/Roads/Pipeline/RetainedAudioFolder.h"

#include "Core/TreeRemoval.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <sys/stat.h>

namespace
{
// Anything without a readable date sorts before every real date.
bool olderThan(const RetainedAudioFolder::Entry &a, const RetainedAudioFolder::Entry &b)
{
    // Two undated entries compare as equal both ways, which keeps this a valid ordering for
    // std::stable_sort.
    if (!a.modified.isValid())
        return b.modified.isValid();
    return b.modified.isValid() && a.modified < b.modified;
}
}

std::optional<QList<RetainedAudioFolder::Entry>> RetainedAudioFolder::list(const QString &folder)
{
    // QDir takes an empty path as the working directory, which would then be listed.
    if (folder.isEmpty())
        return std::nullopt;
    const QDir dir(folder);
    if (!dir.exists())
        return std::nullopt;
    // Without QDir::Hidden: dot files are never listed, measured or removed.
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    QList<Entry> entries;
    entries.reserve(names.size());
    for (const QString &name : names) {
        Entry entry{dir.filePath(name), {}, 0};
        struct stat info {};
        // The link itself, never what it points at.
        if (::lstat(QFile::encodeName(entry.path).constData(), &info) == 0) {
            // Seconds and nanoseconds are joined to milliseconds: 10 s and 250'000'000 ns give
            // 10'250.
            entry.modified = QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000,
                                                           Qt::UTC);
            if (S_ISREG(info.st_mode))
                entry.bytes = qint64(info.st_size);
        }
        entries.append(entry);
    }
    return entries;
}

void RetainedAudioFolder::sortNewestFirst(QList<Entry> &entries)
{
    // Swapping the arguments keeps ties in order, which reversing an ascending sort would not;
    // undated entries come last.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return olderThan(b, a); });
}

void RetainedAudioFolder::sortOldestFirst(QList<Entry> &entries)
{
    std::stable_sort(entries.begin(), entries.end(), olderThan);
}

bool RetainedAudioFolder::remove(const Entry &entry)
{
    // A path already gone, or one that cannot be read, also gives false.
    struct stat info {};
    if (::lstat(QFile::encodeName(entry.path).constData(), &info) != 0)
        return false;
    return TreeRemoval::removeTree(entry.path);
}
