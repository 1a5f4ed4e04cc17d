/*
 * Supplies two pieces of the tray menu: the current hotkey's name in the present interface
 * language, and a themed icon for an updater status. Both are computed afresh on each call and
 * keep no state.
 */
#include "App/Menu/MenuBarTexts.h"

#include "Triggers/Hotkey/HotkeyPreferenceService.h"

using namespace Qt::StringLiterals;

QString MenuBarTexts::hotkeyName(const HotkeyPreferenceService &preference)
{
    const HotkeyPreset current = preference.current();
    // The stored preset keeps the name of the language it was read in; the list is named afresh.
    for (const HotkeyPreset &preset : HotkeyPreferenceService::presets()) {
        // Matched by id, since the two names may be in different languages.
        if (preset.id == current.id)
            return preset.displayName;
    }
    // A preset missing from the list still shows its stored name.
    return current.displayName;
}

QIcon MenuBarTexts::updaterIcon(const AppUpdateStatus &status)
{
    switch (status.kind()) {
    case AppUpdateStatus::Kind::updateAvailable:
    case AppUpdateStatus::Kind::downloaded:
        return QIcon::fromTheme(u"software-update-available"_s);
    case AppUpdateStatus::Kind::notConfigured:
        return QIcon::fromTheme(u"system-software-install"_s);
    case AppUpdateStatus::Kind::failed:
        return QIcon::fromTheme(u"dialog-warning"_s);
    case AppUpdateStatus::Kind::checking:
        return QIcon::fromTheme(u"view-refresh"_s);
    case AppUpdateStatus::Kind::disabledForDevBuild:
        return QIcon::fromTheme(u"applications-development"_s);
    case AppUpdateStatus::Kind::idle:
    case AppUpdateStatus::Kind::upToDate:
        break;
    }
    // Reached for idle and upToDate, which break out of the switch.
    return QIcon::fromTheme(u"emblem-ok-symbolic"_s);
}
