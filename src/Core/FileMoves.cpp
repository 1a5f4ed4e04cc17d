/*
 * Moves files by asking the kernel for a rename that fails if the target exists, with a hard link
 * as the fallback. The numbered variant calls the plain move for one name after another until one
 * is free.
 */
#include "Core/FileMoves.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace FileMoves
{
Moved moveWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Moved::yes;
    if (errno == EEXIST)
        return Moved::taken;
    // A file system without the no-replace rename: a hard link never replaces either.
    if (errno != EINVAL && errno != ENOSYS)
        return Moved::failed;
    // For a moment both names lead to the same file; the old one goes only after the new one
    // exists, so the content is never without a name.
    if (::link(source.constData(), target.constData()) != 0)
        return errno == EEXIST ? Moved::taken : Moved::failed;
    ::unlink(source.constData());
    return Moved::yes;
}

QString moveToFreeName(const QString &from, const QString &stem)
{
    constexpr int names = 9;
    for (int number = 1; number <= names; ++number) {
        const QString target = number == 1 ? stem : stem + u'-' + QString::number(number);
        switch (moveWithoutReplacing(from, target)) {
        case Moved::yes:
            return target;
        // Only a taken name is worth another number; any other failure ends the search at once.
        case Moved::taken:
            continue;
        case Moved::failed:
            return {};
        }
    }
    return {};
}
}
