// The switches and remembered places of the glow strip and the heads-up display.
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace OverlaySettings
{
inline constexpr Setting<bool> ambientGlowEnabled{"nolvar.ambientGlowEnabled", false};
inline constexpr Setting<bool> geekHUDEnabled{"nolvar.geekHUDEnabled", false};
// The heads-up display's top-left corner as "{x, y}"; absent: the default corner.
inline const Setting<QString> geekHUDPosition{"nolvar.geekHUDPosition", {}};
inline constexpr Setting<bool> geekHUDCompact{"nolvar.geekHUDCompact", false};
inline constexpr Setting<bool> geekHUDDevMode{"nolvar.geekHUDDevMode", false};
}
