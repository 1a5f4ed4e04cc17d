// The outcome of one paste: what was posted, what the focused field showed, and the verdict.
#pragma once

#include "Platform/Accessibility/FocusedElementSnapshot.h"

#include <QVariantMap>

#include <optional>

struct PasteDeliveryResult {
    enum class DeliveryStatus { notPosted, confirmed, unknownPosted, definitiveNoChange };
    // Why the paste refused to post, when it refused.
    // focusUnreadable: nothing could be read of the focused element, so nothing says it is not a
    // password field.
    enum class Refusal { none, securitySurface, focusDrift, signedOut, focusUnreadable };

    bool posted = false;
    bool accessibilityGranted = false;
    int retryCount = 0;
    qint64 pasteReadyDelayMs = 0;
    qint64 keyDwellMs = 0;
    qint64 pasteRetryDelayMs = 0;
    QString frontmostBefore;
    QString frontmostAfter;
    qint64 pasteboardChangeCountBefore = 0;
    qint64 pasteboardChangeCountAfterWrite = 0;
    FocusedElementSnapshot focusedBefore;
    FocusedElementSnapshot focusedAfter;
    DeliveryStatus deliveryStatus = DeliveryStatus::notPosted;
    std::optional<bool> focusedAfterContainsText;
    Refusal refusal = Refusal::none;
    // The host asked for the clipboard's text after our Control+V: the key reached it.
    bool clipboardTaken = false;
    // From the first Control+V to the read that found the field changed, when one did.
    std::optional<qint64> landedAfterMs;

    // Posted, and not into an editable field that visibly did not change.
    [[nodiscard]] bool shouldTreatAsDelivered() const
    {
        return posted && deliveryStatus != DeliveryStatus::definitiveNoChange;
    }
    // The host took the text but its editable field, still readable, has not shown it by the end
    // of the wait: a key after the paste would go before the text.
    [[nodiscard]] bool textNotShownYet() const;
    // What callers log with their own events; never the text or the field's values.
    [[nodiscard]] QVariantMap diagnosticPayload() const;

    [[nodiscard]] static QString statusRawValue(DeliveryStatus status);
};
