// The two audio-safety switches: one holds on-device speech recognition off (the wake-word mode
// and the end-word watcher), the other background capture while the input is a Bluetooth device.
#pragma once

#include "Core/Setting.h"

namespace AudioSafetySettings
{
inline constexpr Setting<bool> forceSuspendCoreSpeech{"nolvar.audio.forceSuspendCoreSpeech", false};
inline constexpr Setting<bool> forceSuspendBackgroundAmbientOnBluetooth{
    "nolvar.audio.forceSuspendBackgroundAmbientOnBluetooth", false};
}
