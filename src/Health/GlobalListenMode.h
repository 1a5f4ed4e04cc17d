// The listening mode the user chose for every application, as the stored setting holds it.
#pragma once

#include "Core/Setting.h"
#include "Health/AlwaysListenMode.h"

class SettingsStore;

namespace GlobalListenMode
{
inline const Setting<QString> setting{"nolvar.alwaysListenMode", {}};

// Read afresh at every call: the older "continuous" reads as always on, anything else unknown
// (or nothing stored) as keyboard.
[[nodiscard]] AlwaysListenMode current(const SettingsStore &settings);
// Stores the raw value, also when it is already stored: watchers of the setting hear every choice.
void setCurrent(SettingsStore &settings, AlwaysListenMode mode);
}
