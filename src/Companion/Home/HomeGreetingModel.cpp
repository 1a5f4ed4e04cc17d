/*
 * Fills two strings once, in the constructor, from services that may be null, and keeps neither
 * pointer afterwards. A missing name becomes a translated "there", and a missing service gives the
 * default preset.
 */
#include "Companion/Home/HomeGreetingModel.h"

#include "Companion/Home/HomeServices.h"
#include "Companion/Home/SignedInUser.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"

HomeGreetingModel::HomeGreetingModel(QObject *parent)
    : HomeGreetingModel(HomeServices::user(), HomeServices::hotkeyPreference(), parent)
{
}

HomeGreetingModel::HomeGreetingModel(SignedInUser *user, HotkeyPreferenceService *hotkeys, QObject *parent)
    : QObject(parent)
{
    const std::optional<QString> name = user ? user->firstName() : std::nullopt;
    m_greetingName = name ? *name : tr("there");
    const HotkeyPreset preset = hotkeys ? hotkeys->current() : HotkeyPreferenceService::defaultPreset();
    // The stored preset carries the name it was saved with; the list names it in today's language.
    m_hotkeyName = preset.displayName;
    // A preset whose id is not in the list keeps the name stored with it.
    for (const HotkeyPreset &listed : HotkeyPreferenceService::presets()) {
        if (listed.id == preset.id)
            m_hotkeyName = listed.displayName;
    }
}
