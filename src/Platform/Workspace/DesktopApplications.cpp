#include "Platform/Workspace/DesktopApplications.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QStringList DesktopApplications::folders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

QList<DesktopEntry> DesktopApplications::scan(const QStringList &folders, const QString &locale, Listing listing)
{
    QList<DesktopEntry> entries;
    QSet<QString> seen;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        // Sorted, so that the listing order (and the winner among equals) does not depend on the file system.
        const QStringList names = dir.entryList({u"*.desktop"_s}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &name : names) {
            if (!name.endsWith(u".desktop"_s) || name.startsWith(u'.'))
                continue;
            const QString id = name.chopped(int(qstrlen(".desktop")));
            if (seen.contains(id))
                continue;
            const auto entry = DesktopEntry::read(dir.filePath(name), id, locale);
            if (!entry)
                continue;
            seen.insert(id);
            if (entry->isApplication && !entry->hidden && (listing == Listing::everyApplication || !entry->noDisplay))
                entries.append(*entry);
        }
    }
    return entries;
}

std::optional<DesktopEntry> DesktopApplications::find(const QStringList &folders, const QString &id,
                                                      const QString &locale)
{
    // An id is a file name of its own: anything that would reach another folder is none.
    if (id.isEmpty() || id.startsWith(u'.') || id.contains(u'/') || id.contains(u'\\'))
        return std::nullopt;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(id + u".desktop"_s);
        if (!QFileInfo(path).isFile())
            continue;
        // The first folder holding the id decides, as in `scan`.
        const auto entry = DesktopEntry::read(path, id, locale);
        if (!entry)
            continue;
        if (!entry->isApplication || entry->hidden)
            return std::nullopt;
        return entry;
    }
    return std::nullopt;
}

QString DesktopApplications::installedName(const QString &id)
{
    const auto entry = find(folders(), id, QLocale().name());
    return entry ? entry->name : QString();
}
