// The application delegate: the order in which every long-lived service is first touched and
// started at launch, the session-bound restart and hard stop around sign-in and sign-out, and the
// order everything stops in when the application quits.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class BackendNotifications;
class Container;
class UserSession;

class AppDelegate : public QObject
{
    Q_OBJECT

public:
    // The sources whose refused dictation brings the companion window forward: the user asked
    // for it by hand. Hands-free and onboarding sources never pop the window up.
    static const QStringList userInitiatedActivationSources;
    static constexpr qint64 bootstrapDelayMs = 2'000;

    explicit AppDelegate(Container &container, QObject *parent = nullptr);

    // After the event loop is up: every service in its launch order.
    void didFinishLaunching();
    // Before the process exits: every service in its stopping order, the event log flushed last.
    void willTerminate();
    // "nolvar://auth" links the desktop started this copy with go to the browser sign-in.
    void openLaunchArguments(const QStringList &arguments);

    // A token refresh refused for good ends the session (without erasing local data).
    static void observeSessionNotifications(BackendNotifications &notifications, UserSession &session,
                                            QObject *context);

Q_SIGNALS:
    // A dictation the user started by hand was refused for want of a sign-in.
    void companionWindowRequested();
    // Launch finished: everything the sequence starts has been started.
    void launchFinished();

private:
    // Named steps leave a trace in the event log, so a launch can be read back in order.
    void step(const char *name);
    void finalStep(const char *name);
    void runStartupMigrations();
    void observeSettingsAndSession();
    void observeSessionLifetime();
    void startSessionBoundRuntime();
    void hardStopVoiceRuntimeOnSignOut();
    void runBootstrap();

    Container &m_container;
    bool m_launched = false;
    bool m_terminated = false;
};
