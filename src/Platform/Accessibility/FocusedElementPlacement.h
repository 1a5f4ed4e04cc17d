// The focused element of an application with where it stands on the desktop: its kind, the
// rectangle of its caret and its own bounds, in desktop coordinates (origin top left, y down).
#pragma once

#include "Platform/Accessibility/FocusedElementSnapshot.h"

#include <QRectF>

#include <optional>

struct FocusedElementPlacement {
    enum class Status {
        found,
        // The accessibility bus is off, or the application is not on it.
        apiDisabled,
        // A question went unanswered within the time limit.
        cannotComplete,
        // The application answered, and nothing in it has the focus.
        noFocusedElement,
    };

    Status status = Status::noFocusedElement;
    // Role and subrole only; a password field's geometry is never read.
    FocusedElementSnapshot kind;
    // The caret's character box (zero width at the end of the text); none when it cannot be read.
    std::optional<QRectF> caretRect;
    std::optional<QRectF> fieldRect;
};
