#include "TextDelivery/TargetWindowTracker.h"

#include "Platform/Workspace/ApplicationEquivalents.h"
#include "Platform/Workspace/Workspace.h"

#include <algorithm>

TargetWindowTracker::TargetWindowTracker(Workspace &workspace, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
{
    if (const auto front = workspace.frontmostApplication(); front && !front->applicationID.isEmpty())
        m_lastWindowOf.insert(front->applicationID, *front);
    connect(&workspace, &Workspace::applicationActivated, this, &TargetWindowTracker::windowActivated);
}

TargetWindow TargetWindowTracker::record(const QString &applicationID)
{
    if (applicationID.isEmpty())
        return {};
    const auto front = m_workspace.frontmostApplication();
    const auto last = m_lastWindowOf.constFind(applicationID);
    TargetWindow target;
    if (front && front->applicationID == applicationID)
        target.m_window = *front;
    else if (last != m_lastWindowOf.cend())
        target.m_window = *last;
    else
        return {};
    target.m_userLeft = std::make_shared<bool>(false);
    std::erase_if(m_watched, [](const Watched &watched) { return watched.userLeft.expired(); });
    m_watched.push_back({target.m_window, target.m_userLeft});
    return target;
}

void TargetWindowTracker::windowActivated(const RunningApplication &window)
{
    // A panel or notification in front for a moment is not the user choosing a window.
    if (ApplicationEquivalents::transientOverlayApplications().contains(window.applicationID))
        return;
    if (!window.applicationID.isEmpty())
        m_lastWindowOf.insert(window.applicationID, window);
    // Once left, a window stays left: coming back to it is the user's own doing, and a window
    // in front needs no bringing back.
    std::erase_if(m_watched, [&window](const Watched &watched) {
        const auto userLeft = watched.userLeft.lock();
        if (!userLeft)
            return true;
        if (watched.window.window == window.window && watched.window.processID == window.processID)
            return false;
        *userLeft = true;
        return true;
    });
}
