// Whether autocomplete may run in the application at hand, and why: the master switch, the
// application's choice and the kind of focused field combined.
#pragma once

#include "Autocomplete/Settings/AutocompletePerAppOverride.h"

#include <QString>

struct AutocompleteEffectiveState {
    enum class Reason {
        globalDisabled,
        systemLockedApp,
        secureTextField,
        perAppDisabled,
        perAppEnabled,
        globalEnabledUseGlobal,
    };

    bool isEnabled = false;
    Reason reason = Reason::globalDisabled;

    // A password field always wins; then the application's own choice; then the master switch.
    [[nodiscard]] static AutocompleteEffectiveState resolve(bool globalEnabled, AutocompletePerAppOverride perAppOverride,
                                                            bool isSecureTextField);
    // "global_disabled" … "global_enabled_use_global": what a suspension reports.
    [[nodiscard]] static QString rawValue(Reason reason);

    friend bool operator==(const AutocompleteEffectiveState &, const AutocompleteEffectiveState &) = default;
};
