// The settings of the pointer gesture, read at every use.
#pragma once

#include "Core/Setting.h"

namespace PointerActivationSettings
{
// The double press-and-hold gesture; on while the key holds no value.
inline constexpr Setting<bool> doublePressHoldEnabled{"nolvar.pointerActivation.doublePressHold.enabled", true};
}
