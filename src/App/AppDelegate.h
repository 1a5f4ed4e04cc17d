// The application delegate: decides before any service exists whether this launch gives way to a
// running copy, then runs the launch order and, on the way out, the stopping order; routes the
// links the application is opened with and brings the companion window forward when asked.
#pragma once

#include "App/LaunchNotices.h"
#include "App/LaunchSequence.h"
#include "App/SessionRuntime.h"
#include "App/TerminationSequence.h"

#include <QObject>
#include <QStringList>

#include <optional>

class Container;
class OpenedUrlRouter;

class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(Container &container, QObject *parent = nullptr);

    // Before any service is built: reads the smoke marker from `arguments` and decides whether
    // this launch gives way to a running copy. Answers whether it does; such a copy starts
    // nothing, only routes the links it was opened with, and asks to exit when that is done.
    bool willFinishLaunching(const QStringList &arguments);
    [[nodiscard]] bool isTerminatingDuplicateLaunch() const { return m_isTerminatingDuplicateLaunch; }
    // A relayed sign-in callback is being delivered or waits its turn.
    [[nodiscard]] bool hasRelayWork() const;
    // After the event loop is up: every service in its launch order, then what other copies
    // asked of this one meanwhile.
    void didFinishLaunching();
    // Before the process exits: every service in its stopping order, the event log flushed last.
    void willTerminate();
    // The "nolvar" links the desktop started this copy with (its %u argument).
    void openLaunchArguments(const QStringList &arguments);
    // The application became the active one on the desktop.
    void applicationDidBecomeActive();
    // Launched again, or brought forward by another copy: the companion window comes forward.
    void handleReopen();

Q_SIGNALS:
    // The companion window should come forward: onboarding, a refused dictation the user started
    // by hand, a link that shows a page.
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

    Container &m_container;
    LaunchNotices m_notices;
    SessionRuntime m_session;
    LaunchSequence m_launch;
    TerminationSequence m_termination;
    bool m_launched = false;
    bool m_terminated = false;
    bool m_isTerminatingDuplicateLaunch = false;
    bool m_routerConnected = false;
    std::optional<QString> m_authSmokeMarkerPath;
};
