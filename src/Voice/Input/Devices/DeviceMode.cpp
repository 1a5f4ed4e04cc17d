/*
 * Gives each microphone use its text form and lists the uses in the order of the enum.
 */
#include "Voice/Input/Devices/DeviceMode.h"

using namespace Qt::StringLiterals;

QString DeviceModes::rawValue(DeviceMode mode)
{
    switch (mode) {
    case DeviceMode::global:
        return u"global"_s;
    case DeviceMode::ambient:
        return u"ambient"_s;
    case DeviceMode::hotkey:
        return u"hotkey"_s;
    case DeviceMode::dualStream:
        return u"dualStream"_s;
    case DeviceMode::primary:
        return u"primary"_s;
    case DeviceMode::secondary:
        return u"secondary"_s;
    // Here the text differs from the case name; it matches the ending of this use's pin key in the
    // settings.
    case DeviceMode::ambientHardwareLayer:
        return u"ambientHAL"_s;
    }
    return {};
}

QList<DeviceMode> DeviceModes::all()
{
    return {DeviceMode::global,
            DeviceMode::ambient,
            DeviceMode::hotkey,
            DeviceMode::dualStream,
            DeviceMode::primary,
            DeviceMode::secondary,
            DeviceMode::ambientHardwareLayer};
}
