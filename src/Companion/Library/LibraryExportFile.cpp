#include "Companion/Library/LibraryExportFile.h"

#include "Core/EventLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace
{
QString writeWhole(const QUrl &location, const QString &text)
{
    const QString path = LibraryExportFile::localPath(location);
    if (path.isEmpty())
        return QCoreApplication::translate("LibraryExportFile", "%1 is not a file on this computer.")
            .arg(location.toDisplayString());
    // Looked at just before the write: the save file would follow a link to its end.
    if (QFileInfo(path).isSymLink())
        return QCoreApplication::translate("LibraryExportFile", "“%1” is a link to another place. Choose another name.")
            .arg(QFileInfo(path).fileName());
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    // Unbuffered: a write the disk cuts short must show here, before the file replaces the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}
}

QString LibraryExportFile::localPath(const QUrl &location)
{
    if (location.isLocalFile())
        return location.toLocalFile();
    if (location.scheme().isEmpty() && QFileInfo(location.path()).isAbsolute())
        return location.path();
    return {};
}

QString LibraryExportFile::write(const QUrl &location, const QString &text, EventLog *log, const QString &what,
                                 const QString &step)
{
    const QString failure = writeWhole(location, text);
    if (!failure.isEmpty() && log)
        log->log(EventKind::error, what + u" export failed"_s, {}, {{u"step"_s, step}, {u"reason"_s, failure}});
    return failure;
}
