/*
 * Builds the update service on top of an appcast updater that has its own slot. The updater gets
 * the current build, the download folder and a function that presents the downloaded archive; the
 * service adds the deployment configuration and the rules for development builds.
 */
#include "App/Container/FeatureSlots.h"

#include "App/Update/AppUpdateService.h"
#include "App/Update/AppcastUpdater.h"
#include "App/Update/BuildNumber.h"
#include "App/Update/UpdateSettings.h"
#include "Core/SettingsStore.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// We never replace a program the package manager owns: the verified archive is shown to the user
// in the file manager, who installs it.
void showInFileManager(const AppcastItem &, const QString &archivePath)
{
    // Opens the folder and not the archive: for /home/u/Downloads/app.zip the file manager gets
    // /home/u/Downloads.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(archivePath).absolutePath()));
}

// A free function cannot reach the container's m_slots, so the registry comes in as a parameter.
AppcastUpdater &softwareUpdater(SlotRegistry &registry)
{
    return registry.slot<AppcastUpdater>("softwareUpdater", [] {
        AppcastUpdater::Options options;
        // Without a known build number, 0 is used.
        options.currentBuild = BuildNumber::current().value_or(0);
        options.downloadFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        options.offer = showInFileManager;
        return std::make_unique<AppcastUpdater>(std::move(options));
    });
}

// Decided at compile time by NDEBUG: false where it is defined, true where it is not.
constexpr bool isDevelopmentBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
}

AppUpdateService &FeatureSlots::appUpdateService()
{
    return m_slots.slot<AppUpdateService>("appUpdateService", [this] {
        // The configuration is passed as a function and not called here, while the stored
        // development switch is read at this point, when the service is built.
        return std::make_unique<AppUpdateService>(softwareUpdater(m_slots), &UpdaterConfiguration::fromDeployment,
                                                  isDevelopmentBuild(),
                                                  settings().get(UpdateSettings::allowInDevelopmentBuild), clock(),
                                                  eventLog());
    });
}
