// Why a paste that ran did not land, told apart so the user learns what to change.
#pragma once

#include "TextDelivery/PasteDeliveryResult.h"

#include <QString>

struct PasteFailureCause {
    enum class Kind {
        noAccessibilityPermission,
        keysUnavailable,
        focusDrift,
        secureFieldRefused,
        signedOut,
        noChange,
        focusUnreadable,
    };

    Kind kind = Kind::noAccessibilityPermission;

    // The cause of an undelivered paste.
    [[nodiscard]] static PasteFailureCause of(const PasteDeliveryResult &result);

    // snake_case, for event payloads.
    [[nodiscard]] QString rawValue() const;
    // What the event log's message says after the arrow.
    [[nodiscard]] QString logText() const;
    // What the user is told.
    [[nodiscard]] QString userText() const;
};
