/*
 * Judges a paste by comparing the focused element before and after the key, keeping no state
 * between calls. Finding the text is the strongest proof, a changed value the next. An unreadable
 * value leaves the question open, and an unchanged one counts as a miss only in a field that looks
 * editable.
 */
#include "TextDelivery/PasteVerification.h"

using namespace Qt::StringLiterals;

namespace
{
bool containsNonEmpty(const QString &haystack, const QString &needle)
{
    // QString::contains() is true for an empty needle, so without the first test an empty text
    // would match every value.
    return !needle.isEmpty() && haystack.contains(needle);
}
}

bool PasteVerification::isProbablyEditableTextElement(const FocusedElementSnapshot &snapshot)
{
    const QString role = snapshot.role.value_or(QString());
    const QString subrole = snapshot.subrole.value_or(QString());
    return role.contains(u"Text"_s) || role.contains(u"ComboBox"_s) || role.contains(u"Search"_s)
        || subrole.contains(u"Text"_s);
}

bool PasteVerification::valueContainsPastedText(const QString &value, const QString &text)
{
    if (containsNonEmpty(value, text))
        return true;
    QString normalized = text;
    normalized.replace(u"\r\n"_s, u"\n"_s);
    normalized = normalized.trimmed();
    if (normalized.isEmpty())
        return false;
    if (value.contains(normalized))
        return true;
    // This helps only texts longer than 80 characters: one of 200 passes once its first 80 are in
    // the value. A shorter text is its own prefix and has already failed above.
    const QString prefix = normalized.left(80);
    return prefix.size() >= 12 && value.contains(prefix);
}

std::optional<bool> PasteVerification::focusedValueContainsPastedText(const FocusedElementSnapshot &after,
                                                                      const QString &text)
{
    if (!after.value)
        return std::nullopt;
    return valueContainsPastedText(*after.value, text);
}

std::optional<bool> PasteVerification::focusedValueChanged(const FocusedElementSnapshot &before,
                                                           const FocusedElementSnapshot &after)
{
    if (!before.value || !after.value)
        return std::nullopt;
    return *before.value != *after.value;
}

bool PasteVerification::shouldRetryPaste(const QString &text, const FocusedElementSnapshot &before,
                                         const FocusedElementSnapshot &after)
{
    return !text.isEmpty() && before.value && after.value && *before.value == *after.value
        && isProbablyEditableTextElement(before) && !valueContainsPastedText(*after.value, text);
}

PasteDeliveryResult::DeliveryStatus PasteVerification::deliveryStatus(bool posted, const FocusedElementSnapshot &before,
                                                                      const FocusedElementSnapshot &after,
                                                                      std::optional<bool> focusedAfterContainsText,
                                                                      bool clipboardTaken)
{
    using Status = PasteDeliveryResult::DeliveryStatus;
    if (!posted)
        return Status::notPosted;
    // Tested before the change: pasting "ok" over a selected "ok" leaves the value equal, yet the
    // text is there.
    if (focusedAfterContainsText.value_or(false))
        return Status::confirmed;
    const auto changed = focusedValueChanged(before, after);
    if (!changed)
        return Status::unknownPosted;
    // Any difference is enough, so a field that reformats what it receives still confirms.
    if (*changed)
        return Status::confirmed;
    return isProbablyEditableTextElement(before) && !clipboardTaken ? Status::definitiveNoChange
                                                                    : Status::unknownPosted;
}
