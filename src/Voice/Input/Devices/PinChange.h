// A pin set or cleared for one use: the stored value before and the value given.
#pragma once

#include "Voice/Input/Devices/DeviceMode.h"

#include <QString>

#include <optional>

struct PinChange {
    DeviceMode mode = DeviceMode::global;
    std::optional<QString> previousUID;
    std::optional<QString> currentUID;

    friend bool operator==(const PinChange &, const PinChange &) = default;
};
