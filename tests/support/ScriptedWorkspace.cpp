#include "support/ScriptedWorkspace.h"

void ScriptedWorkspace::addApplication(const RunningApplication &application)
{
    m_applications.append(application);
}

void ScriptedWorkspace::bringToFront(const QString &applicationID)
{
    m_frontmost = runningApplication(applicationID);
    if (!m_frontmost && !applicationID.isEmpty())
        m_frontmost = RunningApplication{applicationID, {}, 0, 0};
    if (m_frontmost)
        Q_EMIT applicationActivated(*m_frontmost);
}

std::optional<RunningApplication> ScriptedWorkspace::frontmostApplication()
{
    return m_frontmost;
}

std::optional<RunningApplication> ScriptedWorkspace::runningApplication(const QString &applicationID)
{
    for (const RunningApplication &application : std::as_const(m_applications)) {
        if (application.applicationID == applicationID)
            return application;
    }
    return std::nullopt;
}

bool ScriptedWorkspace::activate(const RunningApplication &application)
{
    ++m_activations;
    if (m_activationWorks)
        bringToFront(application.applicationID);
    return true;
}
