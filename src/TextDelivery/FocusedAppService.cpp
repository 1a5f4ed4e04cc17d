#include "TextDelivery/FocusedAppService.h"

#include "Platform/Workspace/Workspace.h"

namespace
{
std::optional<QString> nameOf(const RunningApplication &application)
{
    return application.displayName.isEmpty() ? std::nullopt : std::optional<QString>(application.displayName);
}
}

FocusedAppService::FocusedAppService(Workspace &workspace, QString ourBundleID, EventLog &, FaultReporter &,
                                     QObject *parent)
    : QObject(parent)
    , m_ourBundleID(std::move(ourBundleID))
{
    if (const auto frontmost = workspace.frontmostApplication()) {
        m_cachedLiveBundleID = frontmost->applicationID;
        if (!frontmost->applicationID.isEmpty() && frontmost->applicationID != m_ourBundleID) {
            m_hostBundleID = frontmost->applicationID;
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
    m_cachedLiveBundleID = application.applicationID;
    if (application.applicationID == m_ourBundleID) {
        Q_EMIT liveFrontmostActivated(application.applicationID);
        return;
    }
    m_hostDisplayName = nameOf(application);
    Q_EMIT hostDisplayNameChanged();
    m_hostBundleID = application.applicationID;
    Q_EMIT hostBundleIDChanged();
    if (m_activationObserver)
        m_activationObserver(application.applicationID);
    Q_EMIT liveFrontmostActivated(application.applicationID);
}
