// How a paste is judged from the focused element before and after it: the pure decisions.
#pragma once

#include "TextDelivery/PasteDeliveryResult.h"

namespace PasteVerification
{
// The role reads like a text, combo box or search element, or the subrole like a text.
[[nodiscard]] bool isProbablyEditableTextElement(const FocusedElementSnapshot &snapshot);
// The value holds the text as is, trimmed of line-ending differences, or its first 80
// characters when those are at least 12.
[[nodiscard]] bool valueContainsPastedText(const QString &value, const QString &text);
// None when the after value is unreadable.
[[nodiscard]] std::optional<bool> focusedValueContainsPastedText(const FocusedElementSnapshot &after, const QString &text);
// None when either value is unreadable.
[[nodiscard]] std::optional<bool> focusedValueChanged(const FocusedElementSnapshot &before,
                                                      const FocusedElementSnapshot &after);
// An editable field whose readable value did not move and does not hold the text.
[[nodiscard]] bool shouldRetryPaste(const QString &text, const FocusedElementSnapshot &before,
                                    const FocusedElementSnapshot &after);
// `clipboardTaken`: the host asked for the clipboard after the key, so an unchanged field has
// not shown the text yet rather than refused it.
[[nodiscard]] PasteDeliveryResult::DeliveryStatus deliveryStatus(bool posted, const FocusedElementSnapshot &before,
                                                                 const FocusedElementSnapshot &after,
                                                                 std::optional<bool> focusedAfterContainsText,
                                                                 bool clipboardTaken = false);
}
