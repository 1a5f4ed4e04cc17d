// The uses of the microphone that can carry a device pin.
#pragma once

#include <QList>
#include <QString>

enum class DeviceMode {
    global,
    ambient,
    hotkey,
    dualStream,
    primary,
    secondary,
    ambientHardwareLayer,
};

namespace DeviceModes
{
// The stored raw value: the case name ("dualStream").
[[nodiscard]] QString rawValue(DeviceMode mode);
// Every mode in declaration order.
[[nodiscard]] QList<DeviceMode> all();
}
