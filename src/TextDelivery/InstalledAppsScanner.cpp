#include "TextDelivery/InstalledAppsScanner.h"

#include "Platform/Workspace/DesktopApplications.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

InstalledAppsScanner::InstalledAppsScanner(QStringList folders, QObject *parent)
    : QObject(parent)
    , m_folders(std::move(folders))
{
}

void InstalledAppsScanner::refresh()
{
    m_isLoading = true;
    Q_EMIT isLoadingChanged();
    const QStringList folders = m_folders.isEmpty() ? DesktopApplications::folders() : m_folders;
    QList<InstalledApp> found;
    for (const DesktopEntry &entry : DesktopApplications::scan(folders, QLocale().name())) {
        const QString name = entry.name.isEmpty() ? entry.id : entry.name;
        found.append({entry.id, name, entry.filePath});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(found.begin(), found.end(), [&collator](const InstalledApp &a, const InstalledApp &b) {
        return collator.compare(a.displayName, b.displayName) < 0;
    });
    m_apps = found;
    Q_EMIT appsChanged();
    m_isLoading = false;
    Q_EMIT isLoadingChanged();
}
