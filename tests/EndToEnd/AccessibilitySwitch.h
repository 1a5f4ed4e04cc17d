// The switch the desktop's accessibility setting turns: assistive technologies (and the
// application's focused-field reads and permission check) only work while it is on. Tests turn it
// on and put it back as it was.
#pragma once

#include <optional>

namespace AccessibilitySwitch
{
// None when there is no accessibility bus to ask.
[[nodiscard]] std::optional<bool> read();
bool set(bool on);
}
