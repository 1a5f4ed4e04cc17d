#include "App/Container/Container.h"

#include "App/Container/ScreenChanges.h"
#include "Dictation/Overlays/AmbientGlowController.h"
#include "Platform/X11/X11Connection.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Nolvar_Dictation_OverlaysPlugin)

AmbientGlowController &Container::ambientGlowController()
{
    return m_slots.slot<AmbientGlowController>("ambientGlowController", [this] {
        X11Connection &x11 = x11Connection();
        auto controller = std::make_unique<AmbientGlowController>(
            appState(), &ambientListenerService(), settings(), clock(), eventLog(), faultReporter(),
            AmbientGlowController::Desktop{
                []() -> std::optional<QRect> {
                    QScreen *screen = QGuiApplication::primaryScreen();
                    return screen != nullptr ? std::optional<QRect>(screen->geometry()) : std::nullopt;
                },
                [&x11] { return x11.compositorRunning(); },
                [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }});
        AmbientGlowController *glow = controller.get();
        followScreens(glow, [glow] { glow->screensChanged(); });
        if (qGuiApp != nullptr)
            QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, glow,
                             &AmbientGlowController::appActiveChanged);
        return controller;
    });
}
