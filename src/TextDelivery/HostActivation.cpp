/*
 * Brings one recorded window to the front by asking the workspace for it, then polls on the clock
 * until the window manager reports it there. An application id is first turned into a
 * TargetWindow, so both overloads of activateAndVerify end in the same loop. Only a reading of the
 * frontmost window counts as success, not the request having been made.
 */
#include "TextDelivery/HostActivation.h"

#include "Core/Clock.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/TargetWindowTracker.h"

namespace
{
constexpr qint64 checkIntervalMs = 50;
constexpr int maximumChecks = 30;

// Window managers sometimes drop an activation request: ask again after these checks.
bool asksAgainAfter(int checks)
{
    // With a check every 50 ms the repeats fall at about 200, 450, 750 and 1100 ms; the last
    // leaves eight more checks for the window to come up.
    return checks == 4 || checks == 9 || checks == 15 || checks == 22;
}
}

HostActivation::HostActivation(Workspace &workspace, Clock &clock, TargetWindowTracker *targetWindows, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_clock(clock)
    , m_targetWindows(targetWindows)
{
}

bool HostActivation::isFrontmost(const TargetWindow &target)
{
    const auto front = frontmost();
    return front && target.isWindow(*front);
}

std::optional<RunningApplication> HostActivation::frontmost()
{
    return m_workspace.frontmostApplication();
}

QCoro::Task<bool> HostActivation::activateAndVerify(TargetWindow target)
{
    if (!target.isKnown())
        co_return false;
    if (isFrontmost(target))
        co_return true;
    // The user's choice of window stands: text dictated elsewhere is not worth taking it back.
    if (target.userChoseAnotherWindow())
        co_return false;
    // Looked up afresh, since the window may have closed after it was recorded.
    const auto window = m_workspace.applicationOfWindow(target.window().window);
    if (!window || !target.isWindow(*window))
        co_return false;
    m_workspace.activate(*window);
    if (isFrontmost(target))
        co_return true;
    for (int checks = 1; checks <= maximumChecks; ++checks) {
        co_await sleepFor(m_clock, checkIntervalMs, this);
        if (isFrontmost(target))
            co_return true;
        // Tested before the request is repeated, so a repeat does not pull back a user who went
        // elsewhere during the wait.
        if (target.userChoseAnotherWindow())
            co_return false;
        if (asksAgainAfter(checks))
            m_workspace.activate(*window);
    }
    co_return false;
}

TargetWindow HostActivation::windowOf(const QString &applicationID)
{
    if (m_targetWindows != nullptr)
        return m_targetWindows->record(applicationID);
    if (const auto front = m_workspace.frontmostApplication(); front && front->applicationID == applicationID)
        return TargetWindow::of(*front);
    if (const auto first = m_workspace.runningApplication(applicationID); first && !applicationID.isEmpty())
        return TargetWindow::of(*first);
    return {};
}

QCoro::Task<bool> HostActivation::activateAndVerify(QString applicationID)
{
    const bool activated = co_await activateAndVerify(windowOf(applicationID));
    co_return activated;
}
