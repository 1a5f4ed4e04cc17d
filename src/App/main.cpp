#include "App/AppDelegate.h"
#include "App/DictationQuitGate.h"
#include "App/Instance/SingleInstanceRule.h"
#include "App/Menu/MenuBarMenu.h"
#include "App/Shell/ApplicationShell.h"
#include "Networking/BackendNotifications.h"
#include "App/Shell/SceneGraphChoice.h"
#include "App/Shell/TrayIcon.h"
#include "App/Url/OpenedUrlRouter.h"
#include "AppState/AppState.h"
#include "App/TerminationSequence.h"
#include "App/TerminationSignals.h"
#include "Core/AppIdentity.h"
#include "Core/BuildConfig.h"
#include "Core/EventLog.h"
#include "App/Container/Container.h"
#include "Diagnostics/NativeCrashCapture.h"
#include "DynamicIsland/Panel/IslandPanelController.h"
#include "Platform/Instance/AppInstanceBus.h"
#include "Platform/CrashReporting/CrashHandler.h"
#include "Platform/Pasteboard/ClipboardHandOver.h"
#include "Platform/X11/DisplayHangUpWatch.h"
#include "TextDelivery/PasteService.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace
{
void console(const char *line)
{
    std::printf("%s%s\n", AppIdentity::consolePrefix, line);
    std::fflush(stdout);
}

// Opens the companion window, on `route` when one is given, and notes the page it shows.
void openCompanion(ApplicationShell &shell, AppState &appState, EventLog &log, std::optional<AppRoute> route)
{
    if (route)
        appState.setRoute(*route);
    shell.openCompanionWindow();
    log.log(EventKind::perfStep, QStringLiteral("Companion window opened"), {},
            {{QStringLiteral("step"), QStringLiteral("companion_window_opened")},
             {QStringLiteral("route"), AppRoutes::rawValue(appState.route())}});
}

// The X11 layers (keys, hotkeys, focus, the clipboard XTest pastes from) need an X display: under
// a Wayland session that is XWayland, which DISPLAY names. An explicit platform choice wins.
void preferX11WhenAvailable()
{
    if (qEnvironmentVariableIsSet("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// File dialogs come from the desktop's own chooser through the file-chooser portal; the portal
// theme keeps the desktop's theme for everything else and falls back to it without a portal. A
// desktop that names its own theme (KDE's, for one) keeps it.
void preferDesktopFileChooser()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
}

// A large block goes back to the system as soon as it is freed. Left to itself the heap raises
// this bound each time a model's load frees one, and from then on keeps every such block in its
// arenas, megabytes that the hands-free modes never use again.
void returnLargeBlocksWhenFreed()
{
    constexpr int largeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
}
}

int main(int argc, char *argv[])
{
    // Before anything else can fail.
    NativeCrashCapture::install();
    returnLargeBlocksWhenFreed();
    preferX11WhenAvailable();
    preferDesktopFileChooser();
    SceneGraphChoice::drawFramesWithoutWaiting();
    QApplication app(argc, argv);
    SceneGraphChoice::applyForDisplay();
    QApplication::setApplicationName(QStringLiteral("nolvar"));
    QApplication::setOrganizationName(QStringLiteral("nolvar"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(AppIdentity::displayName));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::version));
    QApplication::setDesktopFileName(QStringLiteral("app.nolvar.Nolvar"));
    // Closing the companion window leaves the tray icon and the process running.
    QApplication::setQuitOnLastWindowClosed(false);

    Container &container = Container::shared();
    // What a dictation holds back is added once the launch sequence has run: before it none can
    // be under way, and asking would build the pipeline out of its launch order.
    DictationQuitGate quitGate(container.clock());
    // The clipboard goes to the desktop's clipboard manager while the event loop still runs.
    std::unique_ptr<ClipboardHandOver> clipboardHandOver;
    QObject::connect(&quitGate, &DictationQuitGate::quitCleared, &app, [&] {
        if (clipboardHandOver)
            return;
        clipboardHandOver = std::make_unique<ClipboardHandOver>(container.x11Connection(), container.clock());
        QObject::connect(clipboardHandOver.get(), &ClipboardHandOver::finished, &app, &QApplication::quit);
        clipboardHandOver->start();
    });
    // A copy on its way out serves no other launch: one that asks now takes over. Taken the moment
    // a quit is asked for, by every road, before the event loop turns again: a launch waiting on
    // this copy hears its answer two turns after it was served, and must hear the refusal instead.
    const auto enterQuittingStance = [&container] {
        container.appInstanceBus().setStance(AppInstanceBus::Stance::quitting);
    };
    const auto quitOnceDelivered = [&quitGate, enterQuittingStance] {
        enterQuittingStance();
        if (quitGate.requestQuit())
            console("finishing the dictation under way before quitting");
        return quitGate.isHolding();
    };

    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, [&](int signalNumber) {
        std::printf("%sstopping on signal %d\n", AppIdentity::consolePrefix, signalNumber);
        std::fflush(stdout);
        quitOnceDelivered();
    });

    AppDelegate delegate(container);
    QObject::connect(&app, &QApplication::aboutToQuit, &delegate, &AppDelegate::willTerminate);
    // Another copy asking this one to quit gets the same orderly stop as a signal would.
    QObject::connect(&container.appInstanceBus(), &AppInstanceBus::quitRequested, &app, [&] {
        console("asked to quit by another copy");
        quitOnceDelivered();
    });
    QObject::connect(&container.singleInstanceRule(), &SingleInstanceRule::companionOpenRequested, &app,
                     [] { console("brought forward by another launch"); });
    QObject::connect(&delegate, &AppDelegate::exitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    QObject::connect(&delegate, &AppDelegate::consoleNotice, &app,
                     [](const QString &line) { console(line.toUtf8().constData()); });
    const QStringList launchArguments = QApplication::arguments().mid(1);

    // Decided before any service exists: a copy that gives way starts none of them.
    if (delegate.willFinishLaunching(launchArguments)) {
        delegate.openLaunchArguments(launchArguments);
        // The links this copy was opened with have all arrived with it: nothing more will come, so
        // without relay work there is no reason to linger.
        if (!delegate.hasRelayWork())
            QMetaObject::invokeMethod(&delegate, &AppDelegate::exitRequested, Qt::QueuedConnection);
        return app.exec();
    }

    // The tray comes first, with only what it needs: the interface language for its tooltip and
    // the journal. The menu's services and the launch sequence wait until the desktop's tray has
    // drawn the icon; the hotkey, grabbed in that sequence, then comes up at once.
    ApplicationShell shell(container.localizationController(), container.keychainStorage(),
                           container.reduceMotionSetting(), container.eventLog(), container.clock(),
                           &container.thermalPressure());
    // Asked for when the window first opens, so the launch order of the services stays as it is.
    shell.provideCompanionServices([&container]() -> CompanionWindowServices {
        return {container.appState(), container.userSession(), container.settings(),
                container.permissionWatcherService(), container.dictationModeController(),
                container.modelContainer(), container.dictationRecordWriter(),
                container.appUpdateService(), container.appVersionGateService(),
                container.voicePipeline(), container.hotkeyPreferenceService(),
                container.pasteService(), container.voiceCommandStore(),
                container.audioInputDeviceService(),
                container.spokenLanguagesService(), container.speakerVerifierService(),
                container.dictionarySuggestionService(), container.eventLog(),
                container.onboardingEnvironment(),
                container.serviceHealthCoordinator(), container.nolvarClipboardService(),
                container.debugLogService(), container.webAuthCoordinator(), container.keychainStorage(),
                container.openedUrlRouter(), container.snippetVariableSources(),
                container.perAppSettingsService(), container.installedAppsScanner(),
                container.postActionResolver(), container.unifiedToneCatalog(),
                container.wakeWordDetectorService(), container.appProfileService(),
                container.audioRecorder(), container.micCalibrationService(), container.analyticsSink(),
                container.ambientListenerService(), container.sileroVoiceActivityService(),
                container.continuousDictationCoordinator(), container.autocompleteSettingsService(),
                container.micModeDetectionService(), container.echoCanceller(),
                container.ambientGlowController()};
    });
    QObject::connect(&shell, &ApplicationShell::trayReady, &app,
                     [](bool available) { console(available ? "tray ready" : "tray ready (no system tray)"); });

    EventLog &eventLog = container.eventLog();
    QObject::connect(&delegate, &AppDelegate::companionWindowRequested, &shell,
                     [&] { openCompanion(shell, container.appState(), eventLog, std::nullopt); });
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &delegate, [&delegate](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            delegate.applicationDidBecomeActive();
    });
    std::unique_ptr<MenuBarMenu> menu;
    std::unique_ptr<DisplayHangUpWatch> displayLost;
    const auto launchBehindTheTray = [&] {
        if (const auto &stranger = container.singleInstanceRule().foreignNameOwner())
            shell.showNotice(SingleInstanceRule::foreignOwnerNoticeTitle(),
                             SingleInstanceRule::foreignOwnerNoticeMessage(*stranger));
        // The store first, then the session and the app state: the scenes are given all three.
        // The sign-in coordinator comes with the session, before anything can ask for it: it reads
        // the keyring as it is built, and a request handled while that read waits would build it
        // a second time.
        container.modelContainer();
        container.userSession();
        container.webAuthCoordinator();
        container.appState();
        menu = MenuBarMenu::fromContainer(container);
        menu->attach(shell.trayIcon().systemTrayIcon(),
                     TrayIcon::symbolicVariant(qEnvironmentVariable("XDG_CURRENT_DESKTOP")));
        QObject::connect(
            menu.get(), &MenuBarMenu::companionWindowRequested, &shell,
            [&](std::optional<AppRoute> route) { openCompanion(shell, container.appState(), eventLog, route); });
        QObject::connect(menu.get(), &MenuBarMenu::noticeRequested, &shell, &ApplicationShell::showNotice);
        QObject::connect(&container.backendNotifications(), &BackendNotifications::dictationDeniedSessionUnknown,
                         &shell, &ApplicationShell::showKeyringNotice);
        // The stance at the click, as a signal's is at its arrival; the rest queued: the menu's own
        // click handling finishes before the stopping order begins.
        QObject::connect(menu.get(), &MenuBarMenu::quitRequested, &app, enterQuittingStance);
        QObject::connect(
            menu.get(), &MenuBarMenu::quitRequested, &app,
            [&] {
                console("quitting from the tray menu");
                if (quitOnceDelivered())
                    shell.showNotice(DictationQuitGate::finishingTitle(), DictationQuitGate::finishingMessage());
            },
            Qt::QueuedConnection);
        delegate.didFinishLaunching();
        // The window's bottom controls stay out from under the island, which lies above it.
        IslandPanelController *island = &container.islandPanelController();
        QObject::connect(island, &IslandPanelController::keptRectChanged, &shell,
                         [&shell, island] { shell.keepCompanionClearOf(island->keptRect()); });
        shell.keepCompanionClearOf(island->keptRect());
        quitGate.holdWhile(container.voicePipeline(), &VoicePipeline::hasDictationInFlight,
                           &VoicePipeline::dictationInFlightEnded, &VoicePipeline::keepUnfinishedForRetryAtQuit);
        quitGate.holdWhile(container.pasteService(), &PasteService::holdsClipboard, &PasteService::clipboardHoldEnded,
                           &PasteService::closeForQuit);
        // A logout may take the display away before the quit has kept the dictation under way,
        // and the toolkit then ends the process at once: the dictation is kept on that road too.
        // Its clipboard cannot be given back there, nor is there any window left to paste into.
        displayLost = std::make_unique<DisplayHangUpWatch>(container.x11Connection(), [&container, &quitGate] {
            console("the display went away: keeping the dictation under way");
            VoicePipeline &pipeline = container.voicePipeline();
            if (!quitGate.hasPutAway() && pipeline.hasDictationInFlight())
                pipeline.keepUnfinishedForRetryAtQuit();
            TerminationSequence(container).keepWithoutTheDisplay();
            // The toolkit would now end the process with exit(), whose teardown of the statics
            // races the threads nothing could stop without a display. All is kept: the process
            // ends here, as the toolkit would have it end, leaving no record of a crash.
            if (const QString run = CrashHandler::currentRunStem(); !run.isEmpty())
                CrashHandler::removeRun(run);
            std::fflush(nullptr);
            std::_Exit(1);
        });
        // Once the stopping order has run, it has kept everything itself.
        QObject::connect(&app, &QApplication::aboutToQuit, &app, [&displayLost] { displayLost.reset(); });
        delegate.openLaunchArguments(launchArguments);
        std::printf("%sstarted, version %s\n", AppIdentity::consolePrefix, BuildConfig::version);
        std::fflush(stdout);
    };
    QObject::connect(&shell, &ApplicationShell::trayShown, &delegate, launchBehindTheTray, Qt::SingleShotConnection);
    shell.start();
    return app.exec();
}
