// How the sound server's sources, sinks and cards map onto the device model: ids, transports and
// Bluetooth profiles. Pure functions over the server's property values.
#pragma once

#include "Platform/Audio/AudioTypes.h"

#include <QString>

#include <optional>

namespace PulseDeviceMapping
{
// Sources and sinks are numbered apart by the server; the device id keeps them apart (never 0).
[[nodiscard]] constexpr AudioDeviceID sinkID(quint32 index) { return index * 2 + 1; }
[[nodiscard]] constexpr AudioDeviceID sourceID(quint32 index) { return index * 2 + 2; }
[[nodiscard]] constexpr bool isSource(AudioDeviceID id) { return id != 0 && id % 2 == 0; }

// The properties of a source or sink that decide its transport.
struct DeviceTraits {
    QString bus;        // "device.bus": "usb", "pci", "bluetooth", …
    QString formFactor; // "device.form_factor": "internal", "headset", …
    QString deviceClass; // "device.class": "sound", "monitor", "filter", "abstract"
    QString driver;     // the server's driver/module name
    bool isMonitor = false;
};

// Monitors, null and filter devices are the virtual and aggregate devices of the model; a device
// without any hint is "unknown", which still counts as a real input.
[[nodiscard]] quint32 transport(const DeviceTraits &traits);

// The profile a card's active profile name stands for; none for cards that are not Bluetooth.
[[nodiscard]] BluetoothProfile bluetoothProfile(const QString &activeProfile);
// The name of the card's profile to pick for `profile` among `available` (first match), if any.
[[nodiscard]] std::optional<QString> profileName(BluetoothProfile profile, const QStringList &available);
}
