#include "App/Container/SurfaceSlots.h"

#include "App/Container/ScreenChanges.h"
#include "Auth/AuthGate.h"
#include "DynamicIsland/Panel/IslandFullscreenProbe.h"
#include "DynamicIsland/Panel/IslandPanelController.h"
#include "Platform/Workspace/Workspace.h"
#include "Platform/X11/CompositorWatch.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Nolvar_DynamicIslandPlugin)

namespace
{
QList<IslandPanelGeometry::Screen> desktopScreens()
{
    QList<IslandPanelGeometry::Screen> screens;
    for (QScreen *screen : QGuiApplication::screens())
        screens.append({QRectF(screen->geometry()), QRectF(screen->availableGeometry())});
    return screens;
}
}

IslandPanelController &SurfaceSlots::islandPanelController()
{
    return m_slots.slot<IslandPanelController>("islandPanelController", [this] {
        islandActions();
        Workspace &desktop = workspace();
        CompositorWatch &compositor = compositorWatch();
        AuthGate &gate = authGate();
        HotkeyPreferenceService &hotkeys = hotkeyPreferenceService();
        auto *fullscreen = new IslandFullscreenProbe(desktop, clock(), QCoreApplication::applicationPid());
        auto controller = std::make_unique<IslandPanelController>(
            islandStore(), appState(), *fullscreen, settings(), clock(), eventLog(), faultReporter(),
            IslandPanelController::Desktop{
                [&gate] { return gate.isAuthorized(); }, [] { return QPointF(QCursor::pos()); }, &desktopScreens,
                [] {
                    return int(QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen()));
                },
                [&compositor] { return compositor.isRunning(); }, [&hotkeys] { return hotkeys.current().displayName; }});
        // The probe lives as long as the controller that asks it.
        QObject::connect(controller.get(), &QObject::destroyed, [fullscreen] { delete fullscreen; });
        IslandPanelController *anchored = controller.get();
        followScreens(anchored, [anchored] { anchored->screensChanged(); });
        QObject::connect(&desktop, &Workspace::currentDesktopChanged, controller.get(),
                         &IslandPanelController::desktopChanged);
        QObject::connect(&desktop, &Workspace::windowsRestacked, controller.get(),
                         &IslandPanelController::windowsRestacked);
        QObject::connect(&compositor, &CompositorWatch::runningChanged, controller.get(),
                         &IslandPanelController::compositingChanged);
        return controller;
    });
}
