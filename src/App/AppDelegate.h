// The launch and termination order of the services that exist so far.
#pragma once

#include <QObject>
#include <QStringList>

class BackendNotifications;
class Container;
class UserSession;

class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(Container &container, QObject *parent = nullptr);

    // After the event loop is up: crash reporting first, then the watchers and the store's
    // background upkeep.
    void didFinishLaunching();
    // Before the process exits: stop what polls, then flush the event log last.
    void willTerminate();
    // "nolvar://auth" links the desktop started this copy with go to the browser sign-in.
    void openLaunchArguments(const QStringList &arguments);

    // A token refresh refused for good ends the session (without erasing local data).
    static void observeSessionNotifications(BackendNotifications &notifications, UserSession &session,
                                            QObject *context);

private:
    Container &m_container;
};
