// The listing and removal of one folder of kept recordings: its top-level entries except hidden
// ones, whatever their kind, read and removed without following a symlink.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace RetainedAudioFolder
{
struct Entry {
    QString path;
    // Invalid when it cannot be read: older than any real date.
    QDateTime modified;
    // A regular file's size; 0 for anything else or when it cannot be read.
    qint64 bytes = 0;
};

// In the folder's own order; none when the folder cannot be listed.
[[nodiscard]] std::optional<QList<Entry>> list(const QString &folder);
// Newest first; equal dates keep their order.
void sortNewestFirst(QList<Entry> &entries);
void sortOldestFirst(QList<Entry> &entries);
// A file or link is unlinked, a folder removed with its content. False when it is still there.
bool remove(const Entry &entry);
}
