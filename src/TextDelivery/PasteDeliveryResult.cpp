#include "TextDelivery/PasteDeliveryResult.h"

#include "TextDelivery/PasteVerification.h"

using namespace Qt::StringLiterals;

QString PasteDeliveryResult::statusRawValue(DeliveryStatus status)
{
    switch (status) {
    case DeliveryStatus::notPosted:
        return u"not_posted"_s;
    case DeliveryStatus::confirmed:
        return u"confirmed"_s;
    case DeliveryStatus::unknownPosted:
        return u"unknown_posted"_s;
    case DeliveryStatus::definitiveNoChange:
        return u"definitive_no_change"_s;
    }
    return u"not_posted"_s;
}

bool PasteDeliveryResult::textNotShownYet() const
{
    return posted && clipboardTaken && !focusedAfterContainsText.value_or(false)
        && PasteVerification::focusedValueChanged(focusedBefore, focusedAfter) == false
        && PasteVerification::isProbablyEditableTextElement(focusedBefore);
}

QVariantMap PasteDeliveryResult::diagnosticPayload() const
{
    const auto characters = [](const std::optional<QString> &value) -> qint64 { return value ? value->size() : -1; };
    QVariantMap payload{
        {u"paste_posted"_s, posted},
        {u"paste_delivery_status"_s, statusRawValue(deliveryStatus)},
        {u"paste_delivery_confirmed"_s, deliveryStatus == DeliveryStatus::confirmed},
        {u"paste_retry_count"_s, retryCount},
        {u"paste_ready_delay_ms"_s, pasteReadyDelayMs},
        {u"paste_key_dwell_ms"_s, keyDwellMs},
        {u"paste_retry_delay_ms"_s, pasteRetryDelayMs},
        {u"paste_frontmost_before"_s, frontmostBefore},
        {u"paste_frontmost_after"_s, frontmostAfter},
        {u"pasteboard_change_before"_s, pasteboardChangeCountBefore},
        {u"pasteboard_change_after_write"_s, pasteboardChangeCountAfterWrite},
        {u"paste_ax_before_role"_s, focusedBefore.role.value_or(QString())},
        {u"paste_ax_before_subrole"_s, focusedBefore.subrole.value_or(QString())},
        {u"paste_ax_before_value_chars"_s, characters(focusedBefore.value)},
        {u"paste_ax_after_role"_s, focusedAfter.role.value_or(QString())},
        {u"paste_ax_after_subrole"_s, focusedAfter.subrole.value_or(QString())},
        {u"paste_ax_after_value_chars"_s, characters(focusedAfter.value)},
        {u"paste_ax_value_readable"_s, focusedAfter.value.has_value()},
    };
    if (const auto changed = PasteVerification::focusedValueChanged(focusedBefore, focusedAfter))
        payload.insert(u"paste_ax_value_changed"_s, *changed);
    if (focusedAfterContainsText)
        payload.insert(u"paste_ax_after_contains_text"_s, *focusedAfterContainsText);
    if (posted)
        payload.insert(u"paste_clipboard_taken"_s, clipboardTaken);
    if (landedAfterMs)
        payload.insert(u"paste_landed_after_ms"_s, *landedAfterMs);
    if (!focusedBefore.title.value_or(QString()).isEmpty())
        payload.insert(u"paste_ax_before_title"_s, *focusedBefore.title);
    if (!focusedAfter.title.value_or(QString()).isEmpty())
        payload.insert(u"paste_ax_after_title"_s, *focusedAfter.title);
    return payload;
}
