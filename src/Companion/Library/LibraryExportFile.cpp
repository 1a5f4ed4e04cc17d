#include "Companion/Library/LibraryExportFile.h"

#include "Core/EventLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace
{
// A bare file name or a relative path, with or without the file scheme.
bool namesNoFolder(const QUrl &location)
{
    const bool local = location.isLocalFile() || (location.scheme().isEmpty() && location.host().isEmpty());
    return local && !location.path().isEmpty() && QFileInfo(location.path()).isRelative();
}

QString writeWhole(const QUrl &location, const QString &text)
{
    const QString path = LibraryExportFile::localPath(location);
    if (path.isEmpty() && namesNoFolder(location))
        return QCoreApplication::translate(
                   "LibraryExportFile", "“%1” does not say which folder it goes in. Choose the folder in the dialog.")
            .arg(location.toDisplayString(QUrl::PreferLocalFile));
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
    QString path;
    if (location.isLocalFile())
        path = location.toLocalFile();
    else if (location.scheme().isEmpty() && location.host().isEmpty())
        path = location.path();
    // A relative name would be written wherever the program happens to run, not where the user
    // looked; a file on another host is not this computer's.
    if (!QFileInfo(path).isAbsolute() || path.startsWith(u"//"_s))
        return {};
    return path;
}

QString LibraryExportFile::write(const QUrl &location, const QString &text, EventLog *log, const QString &what,
                                 const QString &step)
{
    const QString failure = writeWhole(location, text);
    if (!failure.isEmpty() && log)
        log->log(EventKind::error, what + u" export failed"_s, {}, {{u"step"_s, step}, {u"reason"_s, failure}});
    return failure;
}
