/*
 * Builds a name-sorted list of desktop entries and publishes it from this object, whether the scan
 * ran on the calling thread or on a worker. Each refresh takes a new generation number, and a
 * background result is published only while its number is still the newest.
 */
#include "TextDelivery/InstalledAppsScanner.h"

#include "Platform/Workspace/DesktopApplications.h"

#include <QCollator>
#include <QFutureWatcher>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

InstalledAppsScanner::InstalledAppsScanner(QStringList folders, QObject *parent)
    : QObject(parent)
    , m_folders(std::move(folders))
{
}

QList<InstalledAppsScanner::InstalledApp> InstalledAppsScanner::scan(const QStringList &folders, const QString &locale)
{
    QList<InstalledApp> found;
    for (const DesktopEntry &entry : DesktopApplications::scan(folders, locale)) {
        const QString name = entry.name.isEmpty() ? entry.id : entry.name;
        found.append({entry.id, name, entry.filePath, entry.icon});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so names that compare equal, such as "Files" and "files", keep the order the scan
    // found them in.
    std::stable_sort(found.begin(), found.end(), [&collator](const InstalledApp &a, const InstalledApp &b) {
        return collator.compare(a.displayName, b.displayName) < 0;
    });
    return found;
}

QStringList InstalledAppsScanner::folders() const
{
    return m_folders.isEmpty() ? DesktopApplications::folders() : m_folders;
}

void InstalledAppsScanner::refresh()
{
    // Counted up here too, so that a background scan still running drops its older result instead
    // of overwriting this one.
    ++m_generation;
    setLoading(true);
    publish(scan(folders(), QLocale().name()));
}

void InstalledAppsScanner::refreshInBackground()
{
    const quint64 generation = ++m_generation;
    setLoading(true);
    // The folders and locale are read here: the worker touches only files.
    auto *watcher = new QFutureWatcher<QList<InstalledApp>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // If scan 1 ends while scan 2 runs, 1 no longer matches: the list and the loading flag are
        // left to scan 2.
        if (generation == m_generation)
            publish(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&InstalledAppsScanner::scan, folders(), QLocale().name()));
}

void InstalledAppsScanner::publish(const QList<InstalledApp> &apps)
{
    m_apps = apps;
    Q_EMIT appsChanged();
    setLoading(false);
}

void InstalledAppsScanner::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}
