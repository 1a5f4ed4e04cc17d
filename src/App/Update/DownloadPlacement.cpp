#include "App/Update/DownloadPlacement.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
enum class Placed { yes, taken, failed };

// The kernel refuses to replace an existing entry, so no check-then-move race is left.
Placed placeWithoutReplacing(const QByteArray &source, const QByteArray &target)
{
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Placed::yes;
    if (errno == EEXIST)
        return Placed::taken;
    // A file system without the no-replace rename: a hard link never replaces either.
    if (errno != EINVAL && errno != ENOSYS)
        return Placed::failed;
    if (::link(source.constData(), target.constData()) != 0)
        return errno == EEXIST ? Placed::taken : Placed::failed;
    ::unlink(source.constData());
    return Placed::yes;
}
}

namespace DownloadPlacement
{
QString numberedName(const QString &name, int number)
{
    qsizetype suffix = name.indexOf(u".tar."_s);
    if (suffix <= 0)
        suffix = name.lastIndexOf(u'.');
    if (suffix <= 0)
        suffix = name.size();
    return name.left(suffix) + u" ("_s + QString::number(number) + u')' + name.mid(suffix);
}

QString moveToFreshName(const QString &source, const QString &folder, const QString &name)
{
    const QDir directory(folder);
    const QByteArray from = QFile::encodeName(source);
    for (int number = 1; number <= kMaxNumberedNames + 1; ++number) {
        const QString path = directory.absoluteFilePath(number == 1 ? name : numberedName(name, number));
        switch (placeWithoutReplacing(from, QFile::encodeName(path))) {
        case Placed::yes:
            return path;
        case Placed::taken:
            continue;
        case Placed::failed:
            return {};
        }
    }
    return {};
}
}
