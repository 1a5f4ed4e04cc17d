// The settings of the input device model: the user's selected microphone and one pin per use.
#pragma once

#include "Core/Setting.h"
#include "Voice/Input/Devices/DeviceMode.h"

#include <QString>

#include <array>

namespace AudioInputSettings
{
// An absent or empty value means: follow the system default input.
inline const Setting<QString> selectedUID{"nolvar.audioInput.selectedUID", {}};

// Indexed by DeviceMode, in its declaration order.
inline const std::array<Setting<QString>, 7> pins{{
    {"nolvar.audioInput.pin.global", {}},
    {"nolvar.audioInput.pin.ambient", {}},
    {"nolvar.audioInput.pin.hotkey", {}},
    {"nolvar.audioInput.pin.dualStream", {}},
    {"nolvar.audioInput.pin.primary", {}},
    {"nolvar.audioInput.pin.secondary", {}},
    {"nolvar.audioInput.pin.ambientHAL", {}},
}};

[[nodiscard]] inline const Setting<QString> &pin(DeviceMode mode)
{
    return pins[size_t(mode)];
}
}
