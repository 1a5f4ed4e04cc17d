/*
 * Reads and writes one settings entry, the folder last used. folder() looks it up on each call, so
 * nothing is cached here, and with no settings store it gives the home folder while remember()
 * does nothing.
 */
#include "Companion/Library/LibraryFileFolder.h"

#include "Companion/Library/LibrarySettings.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/ServiceSlot.h"

#include <QDir>
#include <QFileInfo>

LibraryFileFolder::LibraryFileFolder(QObject *parent)
    : LibraryFileFolder(ServiceSlot<SettingsStore>::instance(), parent)
{
}

LibraryFileFolder::LibraryFileFolder(SettingsStore *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
}

QUrl LibraryFileFolder::folder() const
{
    const QString kept = m_settings ? m_settings->get(LibrarySettings::lastFileFolder) : QString();
    // A kept folder that has since gone would open the dialog somewhere arbitrary.
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return QUrl::fromLocalFile(kept);
    return QUrl::fromLocalFile(QDir::homePath());
}

void LibraryFileFolder::remember(const QUrl &file)
{
    if (!m_settings || !file.isLocalFile())
        return;
    // Choosing /home/a/list.csv keeps /home/a; only the path is taken apart.
    const QString folder = QFileInfo(file.toLocalFile()).absolutePath();
    // The same folder again neither writes the setting nor signals.
    if (folder == m_settings->get(LibrarySettings::lastFileFolder))
        return;
    m_settings->set(LibrarySettings::lastFileFolder, folder);
    Q_EMIT folderChanged();
}
