/*
 * Puts files on disk for the archive, by copying or from memory, and reports failure through an
 * optional error string.
 */
#include "Voice/Speaker/ArchiveFileWriter.h"

#include "Core/RuntimeFolder.h"

#include <QFile>

bool ArchiveFileWriter::copy(const QString &source, const QString &target, QString *error)
{
    QFile file(source);
    // QFile::copy does not overwrite, so an existing target makes this fail.
    if (file.copy(target) && QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool ArchiveFileWriter::write(const QString &path, const QByteArray &content, QString *error)
{
    return RuntimeFolder::writePrivateFile(path, content, error);
}

ArchiveFileWriter &ArchiveFileWriter::disk()
{
    // One instance serves the whole process, built on first use.
    static ArchiveFileWriter writer;
    return writer;
}
