// The launch and termination order of the services that exist so far.
#pragma once

#include <QObject>
#include <QStringList>

class Container;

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

private:
    Container &m_container;
};
