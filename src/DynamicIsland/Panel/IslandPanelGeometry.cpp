/*
 * Turns screens, stored offsets and window rectangles into the panel's frame and the zones around
 * it, as pure functions with no state. A caller picks a screen, resolves the anchor rectangle on
 * it and passes that to the target frame; the offsets function runs the same sum backwards after a
 * drag. All vertical sums hang on the pill's bottom line, 42 above the panel's bottom edge, so a
 * change to that inset moves the frame, row and hover zone together.
 */
#include "DynamicIsland/Panel/IslandPanelGeometry.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace IslandPanelGeometry
{
namespace
{
constexpr double coverageThreshold = 0.965;
constexpr double edgeSlack = 12;
constexpr double touchMargin = 16;

// Height of the bottom line above the anchor rectangle's bottom.
double storedLift(const Offsets &offsets)
{
    return offsets.yFromBottom ? std::max(0.0, *offsets.yFromBottom) : defaultBottomOffset;
}
}

double area(const QRectF &rect)
{
    // Each side is floored on its own, so two negative sides cannot multiply into a positive area.
    return std::max(0.0, rect.width()) * std::max(0.0, rect.height());
}

bool framesNearlyEqual(const QRectF &a, const QRectF &b, double tolerance)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance
        && std::abs(a.width() - b.width()) < tolerance && std::abs(a.height() - b.height()) < tolerance;
}

int preferredScreen(const QList<Screen> &screens, const QPointF &pointer, int primary)
{
    for (qsizetype i = 0; i < screens.size(); ++i) {
        // QRectF counts its edges as inside, so a pointer on the border shared by two screens goes
        // to the one listed first.
        if (screens[i].frame.contains(pointer))
            return int(i);
    }
    if (primary >= 0 && primary < screens.size())
        return primary;
    return screens.isEmpty() ? -1 : 0;
}

AnchorResolution anchorRectangle(const Screen &screen, const std::function<bool()> &hasFullscreenWindow)
{
    // Nothing is reserved on this screen, so the window query is skipped; the result is still
    // flagged fullscreen because it anchors to the whole frame.
    if (framesNearlyEqual(screen.available, screen.frame, 1.0))
        return {screen.frame, u"screen.visibleFrame(full)"_s, true};
    if (hasFullscreenWindow && hasFullscreenWindow())
        return {screen.frame, u"screen.frame"_s, true};
    return {screen.available, u"screen.visibleFrame"_s, false};
}

QRectF bottomTargetFrame(const QRectF &anchor, const QRectF &screenFrame, const QSizeF &size, const Offsets &offsets,
                         double hangsBelow)
{
    const double xOffset = offsets.xFromCenter.value_or(0);
    // The larger of the two wins rather than their sum: with the default 12 and captions hanging
    // 22, the line rises to 22, which is the 10 that captionLift reports.
    const double lift = std::max(storedLift(offsets), hangsBelow);

    double x = anchor.center().x() - size.width() / 2 + xOffset;
    // On a 1920 wide anchor an offset of 900 asks for x = 960 - 360 + 900 = 1500 and is held at
    // 1920 - 720 = 1200.
    x = std::min(x, anchor.right() - size.width());
    x = std::max(x, anchor.left());

    // The panel's bottom edge: the inset below the bottom line, never further below the screen
    // than the inset, and never so high that the panel's top leaves the screen (unless the screen
    // is too short for the panel, where the lower bound wins).
    const double lowest = screenFrame.bottom() + bottomLineInset;
    // Capped at the lowest position because std::clamp needs its lower bound not to exceed its
    // upper one.
    const double highest = std::min(lowest, screenFrame.top() + size.height());
    // On a 1080 high screen with a 40 high dock and no stored offset this is 1040 - 12 + 42 =
    // 1070, so the panel's top lands at 808.
    const double bottom = std::clamp(anchor.bottom() - lift + bottomLineInset, highest, lowest);
    return {x, bottom - size.height(), size.width(), size.height()};
}

Offsets offsetsFor(const QRectF &panelFrame, const QRectF &anchor)
{
    // For a panel bottom at 1070 over an anchor ending at 1040 the height is 1040 - 1028 = 12; a
    // line dropped below the anchor is stored as 0.
    return {panelFrame.center().x() - anchor.center().x(),
            std::max(0.0, anchor.bottom() - (panelFrame.bottom() - bottomLineInset))};
}

bool windowCoversScreen(const QRectF &window, const QRectF &screen)
{
    const QRectF covered = window.intersected(screen);
    if (covered.isEmpty())
        return false;
    // The divisor is at least 1, so a screen without area does not divide by zero.
    const double coverage = area(covered) / std::max(1.0, area(screen));
    const bool fitsHorizontally = covered.left() <= screen.left() + edgeSlack
        && covered.right() >= screen.right() - edgeSlack && covered.width() >= screen.width() - 2 * edgeSlack;
    const bool fitsVertically = covered.top() <= screen.top() + edgeSlack
        && covered.bottom() >= screen.bottom() - edgeSlack && covered.height() >= screen.height() - 2 * edgeSlack;
    // Both tests matter: a window inset by 12 on every side passes on 1920 × 1080 (96.56 %) but
    // fails on 1280 × 720 (94.9 %).
    return coverage > coverageThreshold && fitsHorizontally && fitsVertically;
}

bool windowTouchesScreen(const QRectF &window, const QRectF &screen)
{
    // Inset rather than grown: a full-screen window on the neighbouring monitor shares an edge
    // with this screen and must not count for it.
    return window.intersects(screen.adjusted(touchMargin, touchMargin, -touchMargin, -touchMargin));
}

QRectF arcRowRect(const QSizeF &pill, int leftCount, int rightCount)
{
    // Only the sum counts, so the row is centred as a whole. A 260 × 32 pill with three satellites
    // gives 374 × 74 at (173, 168), captions included.
    const int satellites = leftCount + rightCount;
    const double width = pill.width() + satellites * (satelliteSize + rowSpacing);
    const double height = satellites > 0 ? std::max(pill.height(), satelliteSize) + arcLift : pill.height();
    const double below = satellites > 0 ? captionDrop : 0;
    const double line = panelSize.height() - bottomLineInset;
    return {(panelSize.width() - width) / 2, line - height, width, height + below};
}

QRectF rowBand(const QRectF &panelFrame, double liftAbove, double dropBelow)
{
    const double line = panelFrame.bottom() - bottomLineInset;
    // Uses the tallest pill instead of the current one, which keeps the band at 54 above the line
    // before any lift.
    const double above = std::max(tallestPillHeight, satelliteSize) + arcLift + liftAbove;
    return {panelFrame.left(), line - above, panelFrame.width(), above + captionDrop + dropBelow};
}

double captionLift(const Offsets &offsets)
{
    return std::max(0.0, captionDrop - storedLift(offsets));
}

QRectF hoverZone(const QRectF &panelFrame, bool idle)
{
    const double width = idle ? 40 : 520;
    const double above = idle ? 12 : 80;
    const double below = idle ? 0 : 28;
    const double line = panelFrame.bottom() - bottomLineInset;
    return {panelFrame.center().x() - width / 2, line - above, width, above + below};
}
}
