#include "TextDelivery/FocusedAppService.h"

#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/TargetWindowTracker.h"

namespace
{
std::optional<QString> nameOf(const RunningApplication &application)
{
    return application.displayName.isEmpty() ? std::nullopt : std::optional<QString>(application.displayName);
}
}

FocusedAppService::FocusedAppService(Workspace &workspace, QString ourApplicationID, EventLog &, FaultReporter &,
                                     QObject *parent)
    : QObject(parent)
    , m_ourApplicationID(std::move(ourApplicationID))
    , m_targetWindows(new TargetWindowTracker(workspace, this))
{
    if (const auto frontmost = workspace.frontmostApplication()) {
        m_cachedLiveApplicationID = frontmost->applicationID;
        if (!frontmost->applicationID.isEmpty() && frontmost->applicationID != m_ourApplicationID) {
            m_hostApplicationID = frontmost->applicationID;
            m_hostDisplayName = nameOf(*frontmost);
        }
    }
    connect(&workspace, &Workspace::applicationActivated, this, &FocusedAppService::applicationActivated);
}

void FocusedAppService::setActivationObserver(std::function<void(const QString &)> observer)
{
    m_activationObserver = std::move(observer);
}

void FocusedAppService::applicationActivated(const RunningApplication &application)
{
    if (application.applicationID.isEmpty())
        return;
    m_cachedLiveApplicationID = application.applicationID;
    if (application.applicationID == m_ourApplicationID) {
        Q_EMIT liveFrontmostActivated(application.applicationID);
        return;
    }
    m_hostDisplayName = nameOf(application);
    Q_EMIT hostDisplayNameChanged();
    m_hostApplicationID = application.applicationID;
    Q_EMIT hostApplicationIDChanged();
    if (m_activationObserver)
        m_activationObserver(application.applicationID);
    Q_EMIT liveFrontmostActivated(application.applicationID);
}
