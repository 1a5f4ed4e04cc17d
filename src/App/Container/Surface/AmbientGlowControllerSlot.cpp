/*
 * Builds the ambient glow controller and ties it to the desktop. The controller reads the screen
 * geometry, the compositor's state and the application's activity through callbacks; signals from
 * the screens, the compositor and the application tell it when one of these has changed.
 */
#include "App/Container/SurfaceSlots.h"

#include "App/Container/ScreenChanges.h"
#include "Dictation/Overlays/AmbientGlowController.h"
#include "Platform/X11/CompositorWatch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>

// Refers to the statically linked QML plugin, so the linker keeps it and its module can be
// imported at run time.
Q_IMPORT_QML_PLUGIN(Nolvar_Dictation_OverlaysPlugin)

AmbientGlowController &SurfaceSlots::ambientGlowController()
{
    return m_slots.slot<AmbientGlowController>("ambientGlowController", [this] {
        // Held by reference in a callback below, which works because a slot's service is kept for
        // the life of the process.
        CompositorWatch &compositor = compositorWatch();
        auto controller = std::make_unique<AmbientGlowController>(
            appState(), &ambientListenerService(), settings(), clock(), eventLog(), faultReporter(),
            AmbientGlowController::Desktop{
                []() -> std::optional<QRect> {
                    // Qt can report no primary screen; the controller then gets no geometry
                    // instead of a null dereference here.
                    QScreen *screen = QGuiApplication::primaryScreen();
                    return screen != nullptr ? std::optional<QRect>(screen->geometry()) : std::nullopt;
                },
                [&compositor] { return compositor.isRunning(); },
                [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }});
        AmbientGlowController *glow = controller.get();
        followScreens(glow, [glow] { glow->screensChanged(); });
        QObject::connect(&compositor, &CompositorWatch::runningChanged, glow,
                         &AmbientGlowController::compositingChanged);
        // Without a GUI application object there is no sender to connect to, so activity changes
        // are simply not followed.
        if (qGuiApp != nullptr)
            QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, glow,
                             &AmbientGlowController::appActiveChanged);
        return controller;
    });
}
