// Where the dropdown's window goes for an anchor: pure functions over the screens' geometries and
// the pointer, in the desktop's coordinates (origin top left, y downwards), so "below" an anchor
// is a larger y. Each keeps the dropdown inside the usable area of the screen that holds the
// anchor's centre, by a margin; a value exactly on a limit stays.
#pragma once

#include "Autocomplete/UI/DropdownAnchor.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

struct PlacementScreen {
    QRectF geometry;
    // The geometry less panels and docks.
    QRectF available;
};

struct PlacementScreens {
    // In the system's order.
    QList<PlacementScreen> screens;
    // Index of the primary screen; none when negative.
    int primary = -1;

    // The screens of this desktop.
    [[nodiscard]] static PlacementScreens current();
    // The first screen whose geometry holds `point`, else the primary, else the first.
    [[nodiscard]] std::optional<PlacementScreen> containing(const QPointF &point) const;
};

namespace DropdownPlacement
{
// The window's top-left corner for `anchor`; `pointer` only counts for the banner.
[[nodiscard]] QPointF origin(const PlacementScreens &screens, const QPointF &pointer, const DropdownAnchor &anchor,
                             const QSizeF &size);
// Margin 8; flips above the caret when it does not fit below.
[[nodiscard]] QPointF caretOrigin(const PlacementScreens &screens, const QRectF &caret, const QSizeF &size);
// Margin 12; flips above the field when it does not fit below.
[[nodiscard]] QPointF fieldOrigin(const PlacementScreens &screens, const QRectF &field, const QSizeF &size);
// Margin 12, never flipped: held above the bottom of the usable area.
[[nodiscard]] QPointF windowTopOrigin(const PlacementScreens &screens, const QRectF &window, const QSizeF &size);
// Centred, its top 16 under the top of the usable area of the pointer's screen.
[[nodiscard]] QPointF bannerOrigin(const PlacementScreens &screens, const QPointF &pointer, const QSizeF &size);
}
