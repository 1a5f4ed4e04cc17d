#include "Companion/Library/LibraryExportFile.h"

#include "Core/EventLog.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace
{
QString writeWhole(const QUrl &location, const QString &text)
{
    const QString path = location.isLocalFile() ? location.toLocalFile() : location.toString();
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

QString LibraryExportFile::write(const QUrl &location, const QString &text, EventLog *log, const QString &what,
                                 const QString &step)
{
    const QString failure = writeWhole(location, text);
    if (!failure.isEmpty() && log)
        log->log(EventKind::error, what + u" export failed"_s, {}, {{u"step"_s, step}, {u"reason"_s, failure}});
    return failure;
}
