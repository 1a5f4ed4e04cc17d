/*
 * Tells whether a fullscreen window occupies a screen, asking the cheapest source first: the
 * remembered answer, then the active window, then the stack of windows. The active window may
 * leave the question open, and only then is the stack searched. Every answer from either is
 * remembered with its time and screen.
 */
#include "DynamicIsland/Panel/IslandFullscreenProbe.h"

#include "DynamicIsland/Panel/IslandPanelGeometry.h"
#include "Platform/Workspace/Workspace.h"

#include <algorithm>

namespace
{
// The share of the screen's area that must be exceeded, and how far a window may stop short of the
// top and bottom edges.
constexpr double coverageThreshold = 0.965;
constexpr double sideSlack = 8;

using IslandPanelGeometry::area;
}

IslandFullscreenProbe::IslandFullscreenProbe(Workspace &workspace, Clock &clock, qint64 ownProcessID)
    : m_workspace(workspace)
    , m_clock(clock)
    , m_ownProcessID(ownProcessID)
{
}

std::optional<bool> IslandFullscreenProbe::cached(const QRectF &screen, qint64 maxAgeMs) const
{
    // No value means "ask again", which differs from a remembered false.
    if (!m_cache || !IslandPanelGeometry::framesNearlyEqual(m_cache->screen, screen, 1.0)
        || m_clock.monotonicMs() - m_cache->at >= maxAgeMs)
        return std::nullopt;
    return m_cache->result;
}

bool IslandFullscreenProbe::remember(const QRectF &screen, bool result)
{
    // There is room for one answer, so asking about another screen replaces it.
    m_cache = Answer{screen, m_clock.monotonicMs(), result};
    return result;
}

bool IslandFullscreenProbe::hasFullscreenWindow(const QRectF &screen)
{
    if (screen.isEmpty())
        return false;
    if (const auto answer = cached(screen, cacheMs))
        return *answer;
    if (const auto answer = activeWindowAnswer(screen))
        return remember(screen, *answer);
    const auto active = m_workspace.activeWindowFrame();
    return remember(screen, stackingAnswer(screen, active ? std::optional(active->processID) : std::nullopt));
}

std::optional<bool> IslandFullscreenProbe::activeWindowAnswer(const QRectF &screen)
{
    const auto active = m_workspace.activeWindowFrame();
    if (!active)
        return std::nullopt;
    // While the island's own process is in front, the last answer stands if it is recent enough,
    // otherwise false. The caller remembers it with a new time, so it carries on while calls keep
    // coming within that age.
    if (active->processID != 0 && active->processID == m_ownProcessID)
        return cached(screen, ownApplicationCacheMs).value_or(false);
    const QRectF frame(active->frame);
    // A window flagged fullscreen settles the matter either way: if it does not touch this screen
    // the answer is false and the stack is not searched.
    if (active->fullscreen)
        return IslandPanelGeometry::windowTouchesScreen(frame, screen);
    if (IslandPanelGeometry::windowCoversScreen(frame, screen))
        return true;
    return std::nullopt;
}

bool IslandFullscreenProbe::stackingAnswer(const QRectF &screen, std::optional<qint64> frontProcess)
{
    // Several full-height windows of the application in front, side by side, count together.
    double accumulated = 0;
    for (const WorkspaceWindow &window : m_workspace.stackedWindowFrames()) {
        // Process 0 stands for unknown: such a window still counts, and with no known process in
        // front all windows do.
        if (frontProcess && *frontProcess != 0 && window.processID != 0 && window.processID != *frontProcess)
            continue;
        const QRectF covered = QRectF(window.frame).intersected(screen);
        if (covered.isEmpty())
            continue;
        // The window manager says so: the one answer that needs no guessing from sizes. A wide
        // window that merely reaches the top is not taken for one: under a panel at the bottom
        // every maximised window does.
        if (window.fullscreen && IslandPanelGeometry::windowTouchesScreen(QRectF(window.frame), screen))
            return true;
        const bool fullHeight = covered.top() <= screen.top() + sideSlack
            && covered.bottom() >= screen.bottom() - sideSlack && covered.height() >= screen.height() - 2 * sideSlack;
        if (!fullHeight)
            continue;
        if (area(covered) / std::max(1.0, area(screen)) > coverageThreshold)
            return true;
        accumulated += area(covered);
    }
    // On a 1920 by 1080 screen, full-height windows 960 and 900 wide cover about 0.969 of it
    // together and pass, though neither does alone.
    return accumulated / std::max(1.0, area(screen)) > coverageThreshold;
}
