// How the enrolment archive puts its files on disk, one write per copied recording and one for the
// manifest, each private to the owner, and how it moves its folders into place. Its own type so
// that a test can hand one that fails.
#pragma once

#include <QByteArray>
#include <QString>

class ArchiveFileWriter
{
public:
    virtual ~ArchiveFileWriter() = default;

    // Copies `source` to the new file `target`; false with the reason.
    virtual bool copy(const QString &source, const QString &target, QString *error);
    // Writes `content` to `path` whole or not at all; false with the reason.
    virtual bool write(const QString &path, const QByteArray &content, QString *error);
    // Renames the entry `from` of `folder` to `to`, never replacing an entry already there.
    virtual bool rename(const QString &folder, const QString &from, const QString &to);

    // The one that writes to disk.
    [[nodiscard]] static ArchiveFileWriter &disk();
};
