// Where the dropdown goes: under the caret, under the focused field, near the top of the focused
// window, or at the top of the screen that holds the pointer. Rectangles are in the desktop's
// coordinates: origin at the top left, y growing downwards.
#pragma once

#include <QRectF>

struct DropdownAnchor {
    enum class Kind {
        // Left edges aligned, 8 under the caret.
        belowCaret,
        // Centred, 12 under the field.
        belowFieldBottom,
        // Centred, its top 40 under the window's top edge.
        aboveWindowTop,
        // Centred at the top of the pointer's screen.
        bottomBanner,
    };

    Kind kind = Kind::bottomBanner;
    QRectF rect;

    [[nodiscard]] static DropdownAnchor belowCaret(const QRectF &caret) { return {Kind::belowCaret, caret}; }
    [[nodiscard]] static DropdownAnchor belowFieldBottom(const QRectF &field) { return {Kind::belowFieldBottom, field}; }
    [[nodiscard]] static DropdownAnchor aboveWindowTop(const QRectF &window) { return {Kind::aboveWindowTop, window}; }
    [[nodiscard]] static DropdownAnchor bottomBanner() { return {Kind::bottomBanner, {}}; }

    friend bool operator==(const DropdownAnchor &, const DropdownAnchor &) = default;
};
