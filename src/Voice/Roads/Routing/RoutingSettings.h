// The settings of listening-mode routing: the hands-free master pause (the audio-safety switches
// it honours are in AudioSafetySettings).
#pragma once

#include "Core/Setting.h"

namespace RoutingSettings
{
// false = hands-free paused; absent = not paused.
inline constexpr Setting<bool> handsFreeMasterEnabled{"nolvar.handsFreeMasterEnabled", true};
// Seconds since 1970 when the pause began; present only while paused.
inline constexpr Setting<double> handsFreePausedAt{"nolvar.handsFreePausedAt", 0.0};
}
