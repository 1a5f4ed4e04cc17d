// The application delegate: the order in which every long-lived service is first touched and
// started at launch, the session-bound restart and hard stop around sign-in and sign-out, and the
// order everything stops in when the application quits.
#pragma once

#include "Models/DamagedStore.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class BackendNotifications;
class Container;
class OpenedUrlRouter;
class UserSession;

class AppDelegate : public QObject
{
    Q_OBJECT

public:
    // Asks a launch to put a local store that cannot be opened aside and begin a fresh one.
    static constexpr char moveDamagedStoreAsideOption[] = "--move-damaged-store-aside";

    // The sources whose refused dictation brings the companion window forward: the user asked
    // for it by hand. Hands-free and onboarding sources never pop the window up.
    static const QStringList userInitiatedActivationSources;
    static constexpr qint64 bootstrapDelayMs = 2'000;

    explicit AppDelegate(Container &container, QObject *parent = nullptr);

    // Before any service is built: reads the smoke marker from `arguments` and decides whether
    // this launch gives way to a running copy. Answers whether it does; such a copy starts
    // nothing, only routes the links it was opened with, and asks to exit when that is done.
    bool willFinishLaunching(const QStringList &arguments);
    [[nodiscard]] bool isTerminatingDuplicateLaunch() const { return m_isTerminatingDuplicateLaunch; }
    // A relayed sign-in callback is being delivered or waits its turn.
    [[nodiscard]] bool hasRelayWork() const;
    // After the event loop is up: every service in its launch order.
    void didFinishLaunching();
    // Before the process exits: every service in its stopping order, the event log flushed last.
    void willTerminate();
    // The "nolvar" links the desktop started this copy with (its %u argument).
    void openLaunchArguments(const QStringList &arguments);
    // The application became the active one on the desktop.
    void applicationDidBecomeActive();
    // Launched again, or brought forward by another copy: the companion window comes forward.
    void handleReopen();

    // A token refresh refused for good ends the session (without erasing local data).
    static void observeSessionNotifications(BackendNotifications &notifications, UserSession &session,
                                            QObject *context);

Q_SIGNALS:
    // A dictation the user started by hand was refused for want of a sign-in.
    void companionWindowRequested();
    // Launch finished: everything the sequence starts has been started.
    void launchFinished();
    // A copy that gave way has nothing left to do.
    void exitRequested();
    // Something a user starting the application from a terminal must read there too.
    void consoleNotice(const QString &line);

private:
    // The link router, its window request connected on first use.
    OpenedUrlRouter &router();
    // Named steps leave a trace in the event log, so a launch can be read back in order.
    void step(const char *name);
    void finalStep(const char *name);
    void observeSettingsAndSession();
    void observeSessionLifetime();
    void observeAutocompleteSettings();
    void startSessionBoundRuntime();
    void hardStopVoiceRuntimeOnSignOut();
    void runBootstrap();
    // The user's request, on the command line, to put a store that cannot be opened aside.
    void moveDamagedStoreAsideOnRequest(const QStringList &arguments);
    // A store that fell back to memory is said once, with the way out, and journalled.
    void reportStoreState();
    // A settings file refused at opening, and then any change of it refused while the app runs:
    // the user and the journal hear where it was kept.
    void reportSettingsSetAside();

    // Autocomplete never runs in this product: the launch's settings handler holds this switch.
    static constexpr bool autocompleteHeldOff = true;

    Container &m_container;
    bool m_launched = false;
    bool m_terminated = false;
    bool m_isTerminatingDuplicateLaunch = false;
    bool m_routerConnected = false;
    std::optional<QString> m_authSmokeMarkerPath;
    std::optional<DamagedStore::Outcome> m_storeMovedAside;
};
