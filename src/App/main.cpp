#include "App/AppDelegate.h"
#include "App/TerminationSignals.h"
#include "Core/AppIdentity.h"
#include "Core/BuildConfig.h"
#include "App/Container/Container.h"
#include "Diagnostics/NativeCrashCapture.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Before anything else can fail.
    NativeCrashCapture::install();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("nolvar"));
    QGuiApplication::setOrganizationName(QStringLiteral("nolvar"));
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(AppIdentity::displayName));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::version));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.nolvar.Nolvar"));
    QGuiApplication::setQuitOnLastWindowClosed(false);

    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, [](int signalNumber) {
        std::printf("%sstopping on signal %d\n", AppIdentity::consolePrefix, signalNumber);
        std::fflush(stdout);
        QGuiApplication::quit();
    });

    AppDelegate delegate(Container::shared());
    QObject::connect(&app, &QGuiApplication::aboutToQuit, &delegate, &AppDelegate::willTerminate);
    delegate.didFinishLaunching();
    delegate.openLaunchArguments(QGuiApplication::arguments().mid(1));
    std::printf("%sstarted, version %s\n", AppIdentity::consolePrefix, BuildConfig::version);
    std::fflush(stdout);
    return app.exec();
}
