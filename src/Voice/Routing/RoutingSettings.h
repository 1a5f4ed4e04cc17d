// The settings of listening-mode routing: the hands-free master pause and the two audio-safety
// switches that hold the wake-word road or background capture off.
#pragma once

#include "Core/Setting.h"

namespace RoutingSettings
{
// false = hands-free paused; absent = not paused.
inline constexpr Setting<bool> handsFreeMasterEnabled{"nolvar.handsFreeMasterEnabled", true};
// Seconds since 1970 when the pause began; present only while paused.
inline constexpr Setting<double> handsFreePausedAt{"nolvar.handsFreePausedAt", 0.0};
// On-device speech recognition must not be used: the wake-word mode is held off.
inline constexpr Setting<bool> forceSuspendCoreSpeech{"nolvar.audio.forceSuspendCoreSpeech", false};
// Background capture is held off while the effective input is a Bluetooth device.
inline constexpr Setting<bool> forceSuspendBackgroundAmbientOnBluetooth{
    "nolvar.audio.forceSuspendBackgroundAmbientOnBluetooth", false};
}
