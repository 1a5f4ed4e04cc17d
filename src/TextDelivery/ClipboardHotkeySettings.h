// The switches of the two global clipboard shortcuts.
#pragma once

#include "Core/Setting.h"

namespace ClipboardHotkeySettings
{
inline constexpr Setting<bool> pasteLastEnabled{"nolvar.clipboard.hotkey.pasteLast.enabled", true};
inline constexpr Setting<bool> captureSelectionEnabled{"nolvar.clipboard.hotkey.captureSelection.enabled", true};
}
