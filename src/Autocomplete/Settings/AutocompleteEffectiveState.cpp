/*
 * Settles three inputs into one decision with its reason by testing them in order of precedence,
 * where the first that decides returns at once.
 */
#include "Autocomplete/Settings/AutocompleteEffectiveState.h"

using namespace Qt::StringLiterals;

AutocompleteEffectiveState AutocompleteEffectiveState::resolve(bool globalEnabled,
                                                               AutocompletePerAppOverride perAppOverride,
                                                               bool isSecureTextField)
{
    // Tested before the override, so that even alwaysOn cannot enable autocomplete in a secure
    // field.
    if (isSecureTextField)
        return {false, Reason::secureTextField};
    switch (perAppOverride) {
    case AutocompletePerAppOverride::alwaysOn:
        return {true, Reason::perAppEnabled};
    case AutocompletePerAppOverride::alwaysOff:
        return {false, Reason::perAppDisabled};
    case AutocompletePerAppOverride::systemLocked:
        return {false, Reason::systemLockedApp};
    // Of the four choices this one alone leaves the decision to the master switch; alwaysOn
    // enables the application even while globalEnabled is false.
    case AutocompletePerAppOverride::useGlobal:
        break;
    }
    if (globalEnabled)
        return {true, Reason::globalEnabledUseGlobal};
    return {false, Reason::globalDisabled};
}

QString AutocompleteEffectiveState::rawValue(Reason reason)
{
    // Without a default case the compiler can point out a reason added without its text.
    switch (reason) {
    case Reason::globalDisabled:
        return u"global_disabled"_s;
    case Reason::systemLockedApp:
        return u"system_locked_app"_s;
    case Reason::secureTextField:
        return u"secure_text_field"_s;
    case Reason::perAppDisabled:
        return u"per_app_disabled"_s;
    case Reason::perAppEnabled:
        return u"per_app_enabled"_s;
    case Reason::globalEnabledUseGlobal:
        return u"global_enabled_use_global"_s;
    }
    return {};
}
