// The destinations of the settings screen: each one's stored name, label, glyph and sidebar group,
// and which of them the sidebar offers.
#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class SettingsPane {
    activation,
    voice,
    polish,
    afterPaste,
    interface,
    system,
    smartTyping,
    account,
    privacy,
    voiceLab,
    health,
    developer,
};

namespace SettingsPanes
{
enum class Group { general, diagnostics };

// Every destination in its order.
[[nodiscard]] QList<SettingsPane> all();
[[nodiscard]] QString rawValue(SettingsPane pane);
// Exact and case-sensitive: anything else, the empty text too, gives no destination.
[[nodiscard]] std::optional<SettingsPane> fromRaw(const QString &raw);
// In the interface language, except "Developer".
[[nodiscard]] QString label(SettingsPane pane);
[[nodiscard]] QString glyph(SettingsPane pane);
[[nodiscard]] Group group(SettingsPane pane);
[[nodiscard]] bool hiddenFromSidebar(SettingsPane pane);
// The destinations with a sidebar row, in order.
[[nodiscard]] QList<SettingsPane> userVisible();
// The destination a stored text shows: itself when it names one with a sidebar row, else activation.
[[nodiscard]] SettingsPane shownFor(const QString &stored);
}
