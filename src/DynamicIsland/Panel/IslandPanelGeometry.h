// Where the island's panel sits: the screen under the pointer, the rectangle of that screen it
// anchors to, the bottom-centre frame with the user's offsets, whether a window covers a screen,
// and the hover zone around the pill. Everything is in Qt's global space (origin at the top-left
// corner of the virtual desktop, y growing downwards), the space X11 windows report too, so a
// window is always compared with a screen in the same space.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace IslandPanelGeometry
{
inline constexpr QSizeF panelSize{720, 262};
// The pill's bottom line lies this far above the panel's bottom edge.
inline constexpr double bottomLineInset = 42;
// Height of the bottom line above the anchor rectangle's bottom when the user stored none.
inline constexpr double defaultBottomOffset = 12;

struct Screen {
    QRectF frame;
    // The frame without panels and docks.
    QRectF available;
    friend bool operator==(const Screen &, const Screen &) = default;
};

struct Offsets {
    // From the anchor rectangle's centre; none: 0.
    std::optional<double> xFromCenter;
    // Height of the bottom line above the anchor rectangle's bottom; none: 12, negative: 0.
    std::optional<double> yFromBottom;
};

struct AnchorResolution {
    QRectF frame;
    // "screen.visibleFrame", "screen.visibleFrame(full)" or "screen.frame".
    QString source;
    bool fullscreen = false;
};

// Every edge and both sizes differ by strictly less than `tolerance`.
[[nodiscard]] bool framesNearlyEqual(const QRectF &a, const QRectF &b, double tolerance);

// The screen whose frame holds the pointer, else the primary, else the first; -1 without screens.
[[nodiscard]] int preferredScreen(const QList<Screen> &screens, const QPointF &pointer, int primary);

// The rectangle of `screen` the island anchors to. `hasFullscreenWindow` is asked only when the
// screen has panels or docks to leave free.
[[nodiscard]] AnchorResolution anchorRectangle(const Screen &screen, const std::function<bool()> &hasFullscreenWindow);

// The panel's frame: centred on the anchor rectangle plus the horizontal offset, held inside it
// (right edge first, so a panel wider than the rectangle starts at its left edge), its bottom
// line the vertical offset above the rectangle's bottom, never more than the inset below the
// screen nor above its top. `hangsBelow` is how far the island draws below its bottom line (the
// satellites' captions): the line is lifted at least that far, so nothing drawn leaves the
// rectangle.
[[nodiscard]] QRectF bottomTargetFrame(const QRectF &anchor, const QRectF &screenFrame, const QSizeF &size,
                                       const Offsets &offsets, double hangsBelow = 0);

// The offsets that put the panel at `panelFrame` over `anchor`: the inverse of bottomTargetFrame
// inside the clamps.
[[nodiscard]] Offsets offsetsFor(const QRectF &panelFrame, const QRectF &anchor);

// Width times height, 0 for an empty rectangle.
[[nodiscard]] double area(const QRectF &rect);

// Whether a window fills a screen: it covers more than 96.5 % of it and reaches within 12 of
// every edge.
[[nodiscard]] bool windowCoversScreen(const QRectF &window, const QRectF &screen);

// Whether a window reaches more than 16 into the screen: a window beside it does not.
[[nodiscard]] bool windowTouchesScreen(const QRectF &window, const QRectF &screen);

// Satellites beside the pill: 34 wide, 4 apart, the farther ones up to 18 higher; captions hang
// 22 below the row.
inline constexpr double satelliteSize = 34;
inline constexpr double rowSpacing = 4;
inline constexpr double arcLift = 18;
inline constexpr double captionDrop = 22;

// The rectangle, in the panel's own space, that the pill and its satellites take: the row is
// centred and sits on the bottom line.
[[nodiscard]] QRectF arcRowRect(const QSizeF &pill, int leftCount, int rightCount);

// The tallest pill of any state; the answer card and the ribbon above the row are drawn apart.
inline constexpr double tallestPillHeight = 36;

// The screen rectangle the row may draw in whatever the island shows: the panel's width, from
// the farthest satellites' top beside the tallest pill down to the captions below the line, taken
// `liftAbove` higher and `dropBelow` lower where the panel will rise or come down with captions.
// It stays put while the panel stays anchored, so a window that keeps clear of it never moves as
// the pill morphs from one state to the next.
[[nodiscard]] QRectF rowBand(const QRectF &panelFrame, double liftAbove, double dropBelow);
// How far the panel rises when captions come below the row (bottomTargetFrame's `hangsBelow`).
[[nodiscard]] double captionLift(const Offsets &offsets);

// The rectangle in which the pointer counts as hovering: a 40 × 12 strip on the bottom line while
// idle, else 520 wide from 28 below the line to 80 above it; centred on the panel.
[[nodiscard]] QRectF hoverZone(const QRectF &panelFrame, bool idle);
}
