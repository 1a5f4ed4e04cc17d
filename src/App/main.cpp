#include "App/AppDelegate.h"
#include "App/Menu/MenuBarMenu.h"
#include "App/Shell/ApplicationShell.h"
#include "App/Shell/TrayIcon.h"
#include "App/TerminationSignals.h"
#include "Core/AppIdentity.h"
#include "Core/BuildConfig.h"
#include "App/Container/Container.h"
#include "Diagnostics/NativeCrashCapture.h"

#include <QApplication>

#include <cstdio>

namespace
{
void console(const char *line)
{
    std::printf("%s%s\n", AppIdentity::consolePrefix, line);
    std::fflush(stdout);
}

// The X11 layers (keys, hotkeys, focus, the clipboard XTest pastes from) need an X display: under
// a Wayland session that is XWayland, which DISPLAY names. An explicit platform choice wins.
void preferX11WhenAvailable()
{
    if (qEnvironmentVariableIsSet("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
}

int main(int argc, char *argv[])
{
    // Before anything else can fail.
    NativeCrashCapture::install();
    preferX11WhenAvailable();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nolvar"));
    QApplication::setOrganizationName(QStringLiteral("nolvar"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(AppIdentity::displayName));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::version));
    QApplication::setDesktopFileName(QStringLiteral("app.nolvar.Nolvar"));
    // Closing the companion window leaves the tray icon and the process running.
    QApplication::setQuitOnLastWindowClosed(false);

    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, [](int signalNumber) {
        std::printf("%sstopping on signal %d\n", AppIdentity::consolePrefix, signalNumber);
        std::fflush(stdout);
        QApplication::quit();
    });

    Container &container = Container::shared();
    // The store first, then the session and the app state: the scenes are given all three.
    container.modelContainer();
    container.userSession();
    container.appState();

    ApplicationShell shell(container.localizationController(), container.keychainStorage());
    QObject::connect(&shell, &ApplicationShell::trayReady, &app,
                     [](bool available) { console(available ? "tray ready" : "tray ready (no system tray)"); });

    AppDelegate delegate(container);
    QObject::connect(&app, &QApplication::aboutToQuit, &delegate, &AppDelegate::willTerminate);
    QObject::connect(&delegate, &AppDelegate::companionWindowRequested, &shell, &ApplicationShell::openCompanionWindow);
    const auto menu = MenuBarMenu::fromContainer(container);
    menu->attach(shell.trayIcon().systemTrayIcon());
    shell.start();
    delegate.didFinishLaunching();
    delegate.openLaunchArguments(QApplication::arguments().mid(1));
    std::printf("%sstarted, version %s\n", AppIdentity::consolePrefix, BuildConfig::version);
    std::fflush(stdout);
    return app.exec();
}
