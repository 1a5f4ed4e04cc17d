/*
 * Sorts devices and Bluetooth card profiles by matching the server's strings against fixed words,
 * where the first match wins. No state is kept between calls. profileName tests its candidates
 * with bluetoothProfile, so picking a profile and recognising the active one follow the same
 * rules.
 */
#include "Platform/Audio/PulseDeviceMapping.h"

#include <QStringList>

using namespace Qt::StringLiterals;

quint32 PulseDeviceMapping::transport(const DeviceTraits &traits)
{
    const QString driver = traits.driver.toLower();
    if (traits.isMonitor || traits.deviceClass == u"monitor"_s)
        return AudioTransport::virtualDevice;
    // Tested before the "abstract" class, so a combine module's sink of that class is an aggregate
    // and not a virtual device.
    if (traits.deviceClass == u"filter"_s || driver.contains(u"echo-cancel"_s) || driver.contains(u"combine"_s))
        return AudioTransport::aggregate;
    if (traits.deviceClass == u"abstract"_s || driver.contains(u"null"_s) || driver.contains(u"loopback"_s))
        return AudioTransport::virtualDevice;
    const QString bus = traits.bus.toLower();
    if (bus == u"bluetooth"_s)
        return AudioTransport::bluetooth;
    if (bus == u"usb"_s)
        return AudioTransport::usb;
    if (traits.formFactor == u"internal"_s || bus == u"pci"_s || bus == u"platform"_s || bus == u"isa"_s)
        return AudioTransport::builtIn;
    return AudioTransport::unknown;
}

BluetoothProfile PulseDeviceMapping::bluetoothProfile(const QString &activeProfile)
{
    const QString name = activeProfile.toLower();
    if (name.startsWith(u"a2dp"_s))
        return BluetoothProfile::highQuality;
    if (name.startsWith(u"headset"_s) || name.startsWith(u"handsfree"_s) || name.contains(u"hsp"_s)
        || name.contains(u"hfp"_s))
        return BluetoothProfile::headset;
    return BluetoothProfile::none;
}

std::optional<QString> PulseDeviceMapping::profileName(BluetoothProfile profile, const QStringList &available)
{
    if (profile == BluetoothProfile::none)
        return std::nullopt;
    // With "off", "headset-head-unit" and "a2dp-sink" available, a request for highQuality passes
    // over the first two and returns "a2dp-sink".
    for (const QString &name : available) {
        if (bluetoothProfile(name) == profile)
            return name;
    }
    return std::nullopt;
}
