// The settings of the shared input bus.
#pragma once

#include "Core/Setting.h"

namespace InputBusSettings
{
// Whether the ambient listener and the hotkey recorder share the one bus instead of opening
// engines of their own.
inline constexpr Setting<bool> singleBus{"nolvar.experimental.singleBus", false};
}
