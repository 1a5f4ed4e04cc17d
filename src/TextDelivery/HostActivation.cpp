#include "TextDelivery/HostActivation.h"

#include "Core/Clock.h"
#include "Platform/Workspace/Workspace.h"

namespace
{
constexpr qint64 checkIntervalMs = 50;
constexpr int maximumChecks = 30;

// Window managers sometimes drop an activation request: ask again after these checks.
bool asksAgainAfter(int checks)
{
    return checks == 4 || checks == 9 || checks == 15 || checks == 22;
}
}

HostActivation::HostActivation(Workspace &workspace, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_clock(clock)
{
}

bool HostActivation::isFrontmost(const QString &applicationID)
{
    const auto frontmost = m_workspace.frontmostApplication();
    return frontmost && frontmost->applicationID == applicationID;
}

QCoro::Task<bool> HostActivation::activateAndVerify(QString applicationID)
{
    if (applicationID.isEmpty())
        co_return false;
    if (isFrontmost(applicationID))
        co_return true;
    const auto application = m_workspace.runningApplication(applicationID);
    if (!application)
        co_return false;
    m_workspace.activate(*application);
    if (isFrontmost(applicationID))
        co_return true;
    for (int checks = 1; checks <= maximumChecks; ++checks) {
        co_await sleepFor(m_clock, checkIntervalMs, this);
        if (isFrontmost(applicationID))
            co_return true;
        if (asksAgainAfter(checks))
            m_workspace.activate(*application);
    }
    co_return false;
}
