/*
 * Converts between the stored text and the mode, with keyboard as the fallback both when nothing
 * is stored and when the text does not parse.
 */
#include "Health/GlobalListenMode.h"

#include "Core/SettingsStore.h"

AlwaysListenMode GlobalListenMode::current(const SettingsStore &settings)
{
    if (!settings.isSet(setting))
        return AlwaysListenMode::Keyboard;
    return alwaysListenModeFromStored(settings.get(setting)).value_or(AlwaysListenMode::Keyboard);
}

void GlobalListenMode::setCurrent(SettingsStore &settings, AlwaysListenMode mode)
{
    settings.set(setting, rawValue(mode));
}
