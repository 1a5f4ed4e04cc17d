#include "Platform/Instance/ProcessLocation.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ProcessLocation
{
QString executable(qint64 processID)
{
    if (processID <= 0)
        return {};
    const QByteArray link = "/proc/" + QByteArray::number(processID) + "/exe";
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
    QString path = QString::fromLocal8Bit(buffer, length);
    // The kernel marks a replaced binary; the copy still counts as started from that place.
    static const QString deletedMark = u" (deleted)"_s;
    if (path.endsWith(deletedMark))
        path.chop(deletedMark.size());
    // The kernel's answer has no symbolic links left, but a folder above may since have become one.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

QString ownExecutable()
{
    return executable(QCoreApplication::applicationPid());
}
}
