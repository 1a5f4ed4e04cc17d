// The stored dictation hotkey: the chosen preset's key code and modifier flags, as integers.
#pragma once

#include "Core/Setting.h"

namespace HotkeySettings
{
inline constexpr Setting<qint64> keyCode{"nolvar.hotkey.keyCode", 0};
inline constexpr Setting<qint64> modifiersRaw{"nolvar.hotkey.modifiersRaw", 0};
}
