// What a hotkey preset costs on this desktop, said on its row: the key the X server never reports,
// and the one the window manager keeps for its window menu.
#pragma once

#include <QString>

struct HotkeyPreset;

namespace HotkeyCaveat
{
// Empty when the preset works like any other key.
[[nodiscard]] QString of(const HotkeyPreset &preset);
}
