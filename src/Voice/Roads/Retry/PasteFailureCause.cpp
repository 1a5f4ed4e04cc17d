/*
 * Sorts an undelivered paste into one cause, then words that cause for three readers: event
 * payloads, the log message and the user. Each wording is a switch over the kind with no default
 * branch, so a compiler that checks enum switches can point out a new kind that has no text yet.
 */
#include "Voice/Roads/Retry/PasteFailureCause.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Meant for a result that was not delivered; it does not check this itself, and a delivered one
// would still be given a cause.
PasteFailureCause PasteFailureCause::of(const PasteDeliveryResult &result)
{
    using Refusal = PasteDeliveryResult::Refusal;
    // An explicit refusal decides before the other fields are looked at. Only with Refusal::none
    // do the flags count: posted gives noChange; not posted gives keysUnavailable when
    // accessibility is granted, and noAccessibilityPermission when it is not.
    switch (result.refusal) {
    case Refusal::securitySurface:
        return {Kind::secureFieldRefused};
    case Refusal::focusDrift:
        return {Kind::focusDrift};
    case Refusal::signedOut:
        return {Kind::signedOut};
    case Refusal::focusUnreadable:
        return {Kind::focusUnreadable};
    case Refusal::none:
        break;
    }
    // Posted but not delivered: the field visibly kept its old value.
    if (result.posted)
        return {Kind::noChange};
    return {result.accessibilityGranted ? Kind::keysUnavailable : Kind::noAccessibilityPermission};
}

// These values are data rather than prose: whatever reads stored events by them depends on the
// exact spelling, so rewording belongs in logText() or userText().
QString PasteFailureCause::rawValue() const
{
    switch (kind) {
    case Kind::noAccessibilityPermission:
        return u"no_accessibility_permission"_s;
    case Kind::keysUnavailable:
        return u"keys_unavailable"_s;
    case Kind::focusDrift:
        return u"focus_drift"_s;
    case Kind::secureFieldRefused:
        return u"secure_field_refused"_s;
    case Kind::signedOut:
        return u"signed_out"_s;
    case Kind::noChange:
        return u"no_change"_s;
    case Kind::focusUnreadable:
        return u"focus_unreadable"_s;
    }
    // Reached only when kind holds a value outside the enumeration; the answer is then a null
    // string.
    return {};
}

// Left untranslated, unlike userText(), so the log reads the same in every interface language.
QString PasteFailureCause::logText() const
{
    switch (kind) {
    case Kind::noAccessibilityPermission:
        return u"no accessibility permission"_s;
    case Kind::keysUnavailable:
        return u"keys could not be sent"_s;
    case Kind::focusDrift:
        return u"focus moved before the paste"_s;
    case Kind::secureFieldRefused:
        return u"refused: password or authentication field"_s;
    case Kind::signedOut:
        return u"not signed in"_s;
    case Kind::noChange:
        return u"no change in the focused field"_s;
    case Kind::focusUnreadable:
        return u"refused: the focused field could not be read"_s;
    }
    return {};
}

// Qt finds a translation by the context "PasteFailureCause" together with the English source text.
// Changing either one drops the existing translations back to English until the catalogues are
// updated. The context is written out because this plain struct has no tr() of its own.
QString PasteFailureCause::userText() const
{
    switch (kind) {
    case Kind::noAccessibilityPermission:
        return QCoreApplication::translate("PasteFailureCause", "Accessibility permission denied");
    case Kind::keysUnavailable:
        return QCoreApplication::translate("PasteFailureCause", "Couldn’t send the paste keys to the desktop.");
    case Kind::focusDrift:
        return QCoreApplication::translate("PasteFailureCause", "Another window came to the front before the paste.");
    case Kind::secureFieldRefused:
        return QCoreApplication::translate(
            "PasteFailureCause",
            "Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.");
    case Kind::signedOut:
        return QCoreApplication::translate("PasteFailureCause", "Sign in to paste dictations.");
    case Kind::noChange:
        return QCoreApplication::translate("PasteFailureCause", "The paste was sent but the text field didn’t change.");
    case Kind::focusUnreadable:
        return QCoreApplication::translate("PasteFailureCause",
                                           "Nolvar couldn’t see which field has the focus, so it didn’t type; the "
                                           "text is on the clipboard.");
    }
    return {};
}
