/*
 * Tries names one after another and lets the move itself tell whether a name is taken, so no
 * separate existence check can go stale.
 */
#include "App/Update/DownloadPlacement.h"

#include "Core/FileMoves.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace DownloadPlacement
{
QString numberedName(const QString &name, int number)
{
    // "Nolvar-1.5.tar.gz" splits at 10, before ".tar.gz". A dot at 0 starts no suffix: ".notes"
    // becomes ".notes (2)".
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
    // Number 1 is the plain name, so 2 to 100 are the 99 numbered ones.
    for (int number = 1; number <= kMaxNumberedNames + 1; ++number) {
        const QString path = directory.absoluteFilePath(number == 1 ? name : numberedName(name, number));
        switch (FileMoves::moveWithoutReplacing(source, path)) {
        case FileMoves::Moved::yes:
            return path;
        case FileMoves::Moved::taken:
            continue;
        case FileMoves::Moved::failed:
            return {};
        }
    }
    return {};
}
}
