// The part of the voice runtime bound to the session: what starts again on every sign-in and
// stops hard on a sign-out, and the observers of the session and the settings a launch installs.
#pragma once

#include <QObject>
#include <QStringList>

class BackendNotifications;
class Container;
class UserSession;

class SessionRuntime final : public QObject
{
    Q_OBJECT

public:
    // The sources whose refused dictation brings the companion window forward: the user asked
    // for it by hand. Hands-free and onboarding sources never pop the window up.
    static const QStringList userInitiatedActivationSources;

    explicit SessionRuntime(Container &container, QObject *parent = nullptr);

    // The tuning snapshot follows the settings; a refused dictation may bring the window forward;
    // every token exchange starts the session-bound runtime again.
    void observeSettingsAndSignIn();
    // Run-time diagnostics on every token exchange, the hard stop on every session end.
    void observeSessionLifetime();
    // A token refresh refused for good ends the session (without erasing local data).
    static void observeSessionNotifications(BackendNotifications &notifications, UserSession &session,
                                            QObject *context);

Q_SIGNALS:
    // A dictation the user started by hand was refused for want of a sign-in.
    void companionWindowRequested();

private:
    void startOnSignIn();
    void startWithLateSession();
    void hardStopOnSignOut();

    Container &m_container;
};
