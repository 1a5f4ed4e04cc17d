#include "Voice/Listening/Speaker/ArchiveFileWriter.h"

#include "Core/FileMoves.h"
#include "Core/RuntimeFolder.h"

#include <QFile>

// The copy is made as a new 0600 file through its own descriptor: an entry already at `target`
// (a symbolic link included) fails the copy instead of being written or changed through.
bool ArchiveFileWriter::copy(const QString &source, const QString &target, QString *error)
{
    QString reason;
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        if (error)
            *error = from.errorString();
        return false;
    }
    const auto to = RuntimeFolder::openPrivateFile(target, QIODevice::WriteOnly | QIODevice::NewOnly, &reason);
    if (!to) {
        if (error)
            *error = reason;
        return false;
    }
    constexpr qint64 chunkBytes = 64 * 1024;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(chunkBytes);
        if (chunk.isEmpty() || to->write(chunk) != chunk.size()) {
            if (error)
                *error = chunk.isEmpty() ? from.errorString() : to->errorString();
            return false;
        }
    }
    return to->flush();
}

bool ArchiveFileWriter::write(const QString &path, const QByteArray &content, QString *error)
{
    return RuntimeFolder::writePrivateFile(path, content, error);
}

bool ArchiveFileWriter::rename(const QString &folder, const QString &from, const QString &to)
{
    return FileMoves::moveWithoutReplacing(folder + u'/' + from, folder + u'/' + to) == FileMoves::Moved::yes;
}

ArchiveFileWriter &ArchiveFileWriter::disk()
{
    static ArchiveFileWriter writer;
    return writer;
}
