/*
 * Keeps the front application as a copy beside the list, so adding an application never changes
 * what is in front. activate() goes through the same two methods a test uses to bring something
 * forward, and both announce only when something is in front afterwards.
 */
#include "support/ScriptedWorkspace.h"

void ScriptedWorkspace::addApplication(const RunningApplication &application)
{
    m_applications.append(application);
}

void ScriptedWorkspace::bringToFront(const QString &applicationID)
{
    m_frontmost = runningApplication(applicationID);
    // An unlisted id still comes forward with its other fields empty or zero, but does not join
    // the list.
    if (!m_frontmost && !applicationID.isEmpty())
        m_frontmost = RunningApplication{applicationID, {}, 0, 0};
    if (m_frontmost)
        Q_EMIT applicationActivated(*m_frontmost);
}

void ScriptedWorkspace::bringWindowToFront(quint64 window)
{
    // An unknown window leaves nothing in front, without a signal.
    m_frontmost = applicationOfWindow(window);
    if (m_frontmost)
        Q_EMIT applicationActivated(*m_frontmost);
}

std::optional<RunningApplication> ScriptedWorkspace::applicationOfWindow(quint64 window)
{
    for (const RunningApplication &application : std::as_const(m_applications)) {
        // Zero means no window, so windowless entries never match.
        if (window != 0 && application.window == window)
            return application;
    }
    return std::nullopt;
}

void ScriptedWorkspace::closeWindow(quint64 window)
{
    if (m_frontmost && m_frontmost->window == window)
        m_frontmost.reset();
    m_applications.removeIf([window](const RunningApplication &application) { return application.window == window; });
}

std::optional<RunningApplication> ScriptedWorkspace::frontmostApplication()
{
    // Runs first, so a change of front made by the hook is in this answer.
    if (m_onFrontmostRead)
        m_onFrontmostRead();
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
    // Counts ignored requests too.
    ++m_activations;
    if (!m_activationWorks)
        return true;
    // Entries can share an id, and a lookup by id finds the first, so a listed window takes
    // precedence.
    if (applicationOfWindow(application.window))
        bringWindowToFront(application.window);
    else
        bringToFront(application.applicationID);
    return true;
}
