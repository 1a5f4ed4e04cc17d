// The user's autocomplete choice for one application, its stored raw value and what the settings
// pane shows for it.
#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class AutocompletePerAppOverride {
    useGlobal,
    alwaysOn,
    alwaysOff,
    // Never picked by the user: what a blocked application reports.
    systemLocked,
};

namespace AutocompletePerAppOverrides
{
// "use_global", "always_on", "always_off", "system_locked".
[[nodiscard]] QString rawValue(AutocompletePerAppOverride choice);
// Exactly one of the four raw values, letter case included; none for any other text.
[[nodiscard]] std::optional<AutocompletePerAppOverride> fromRaw(const QString &raw);
// In the interface language.
[[nodiscard]] QString displayLabel(AutocompletePerAppOverride choice);
// A symbol of the icon table.
[[nodiscard]] QString displayGlyph(AutocompletePerAppOverride choice);
[[nodiscard]] const QList<AutocompletePerAppOverride> &allCases();
// The choices offered to the user: every case but systemLocked.
[[nodiscard]] const QList<AutocompletePerAppOverride> &userEditableCases();
}
