// The settings world with what the Apps destination adds: the real per-application store, the
// paste service's post-action resolution over it, and the installed-application scanner reading
// the desktop's own applications folders, which point into the world's temporary data folders
// while it lives (so the picker and the icon provider see the entries a test writes there).
#pragma once

#include "SettingsWorld.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Platform/Workspace/DesktopApplications.h"
#include "TextDelivery/InstalledAppsScanner.h"
#include "TextDelivery/PostActionResolver.h"

#include <QDir>
#include <QFile>
#include <QImage>

struct AppsWorld : SettingsWorld {
    AppsWorld()
        : savedDataHome(qgetenv("XDG_DATA_HOME"))
        , savedDataDirs(qgetenv("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data-home")).toUtf8());
        qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("data")).toUtf8());
        ServiceSlot<PerAppSettingsService>::set(&perApp);
        ServiceSlot<PostActionResolver>::set(&postActions);
        ServiceSlot<InstalledAppsScanner>::set(&scanner);
    }
    ~AppsWorld()
    {
        ServiceSlot<PerAppSettingsService>::set(nullptr);
        ServiceSlot<PostActionResolver>::set(nullptr);
        ServiceSlot<InstalledAppsScanner>::set(nullptr);
        qputenv("XDG_DATA_HOME", savedDataHome);
        qputenv("XDG_DATA_DIRS", savedDataDirs);
    }
    AppsWorld(const AppsWorld &) = delete;
    AppsWorld &operator=(const AppsWorld &) = delete;

    // The system-wide applications folder of the world.
    [[nodiscard]] QString applicationsFolder() const { return dir.filePath(QStringLiteral("data/applications")); }

    // Writes `<id>.desktop` into the world's applications folder.
    void install(const QString &id, const QString &name, const QString &icon = {}) const
    {
        QDir().mkpath(applicationsFolder());
        QFile file(applicationsFolder() + u'/' + id + QStringLiteral(".desktop"));
        if (!file.open(QIODevice::WriteOnly))
            return;
        QString body = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=/usr/bin/true\n").arg(name);
        if (!icon.isEmpty())
            body += QStringLiteral("Icon=%1\n").arg(icon);
        file.write(body.toUtf8());
    }

    // A square PNG of one colour, for an entry's Icon= path.
    [[nodiscard]] QString iconFile(const QString &name, QColor colour) const
    {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        image.save(path);
        return path;
    }

    QByteArray savedDataHome;
    QByteArray savedDataDirs;
    RecordingEventLog perAppLog;
    PerAppSettingsService perApp{settings, perAppLog, nullptr, &DesktopApplications::installedName};
    PostActionResolver postActions{settings, perApp};
    InstalledAppsScanner scanner;
};
