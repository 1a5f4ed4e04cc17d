// Which device each use of the microphone binds to (pins, selection, override, Bluetooth rule).
#include "Voice/Input/Devices/AudioInputDeviceService.h"

#include "Core/SettingsStore.h"
#include "Voice/Input/Devices/AudioInputSettings.h"

using namespace Qt::StringLiterals;

std::optional<AudioDeviceID> AudioInputDeviceService::presentDevice(const std::optional<QString> &uid) const
{
    if (!uid || uid->isEmpty())
        return std::nullopt;
    return m_queries.inputDeviceID(*uid);
}

std::optional<AudioDeviceID> AudioInputDeviceService::defaultOrBuiltIn() const
{
    if (const auto device = m_queries.systemDefaultInputDeviceID())
        return device;
    return m_queries.builtInInputDeviceID();
}

std::optional<QString> AudioInputDeviceService::pinnedUID(DeviceMode mode) const
{
    if (mode != DeviceMode::global) {
        if (const QString own = storedPin(mode); !own.isEmpty())
            return own;
    }
    if (const QString global = storedPin(DeviceMode::global); !global.isEmpty())
        return global;
    return m_selectedUID;
}

std::optional<AudioDeviceID> AudioInputDeviceService::resolvedDeviceID(DeviceMode mode) const
{
    switch (mode) {
    case DeviceMode::ambient:
        return resolvedBackgroundDeviceID(DeviceMode::ambient, true);
    case DeviceMode::primary:
        return resolvedBackgroundDeviceID(DeviceMode::primary, false);
    case DeviceMode::hotkey:
        if (const auto device = presentDevice(m_runtimeOverrideUID))
            return device;
        if (const auto device = presentDevice(pinnedUID(DeviceMode::hotkey)))
            return device;
        return defaultOrBuiltIn();
    case DeviceMode::global:
    case DeviceMode::dualStream:
    case DeviceMode::secondary:
    case DeviceMode::ambientHardwareLayer:
        return presentDevice(pinnedUID(mode));
    }
    return std::nullopt;
}

std::optional<AudioDeviceID> AudioInputDeviceService::resolvedBackgroundDeviceID(DeviceMode mode,
                                                                                 bool allowRuntimeOverride) const
{
    // An override is the ambient listener's own emergency choice: taken even when it is Bluetooth.
    if (allowRuntimeOverride) {
        if (const auto device = presentDevice(m_runtimeOverrideUID))
            return device;
    }
    if (mode != DeviceMode::global) {
        if (const auto device = presentDevice(storedPin(mode))) {
            if (m_queries.deviceLooksBluetooth(*device))
                return std::nullopt;
            return device;
        }
    }
    for (const auto &candidate : {std::optional(storedPin(DeviceMode::global)), m_selectedUID}) {
        const auto device = presentDevice(candidate);
        if (device && !m_queries.deviceLooksBluetooth(*device))
            return device;
    }
    // A background microphone would pull a Bluetooth headset out of its stereo profile.
    if (m_queries.effectiveCurrentRouteUsesBluetooth())
        return std::nullopt;
    return defaultOrBuiltIn();
}

std::optional<AudioDeviceID> AudioInputDeviceService::resolvedSourceCaptureDeviceID() const
{
    if (const auto device = presentDevice(m_runtimeOverrideUID))
        return device;
    if (const auto device = presentDevice(pinnedUID(DeviceMode::ambient)))
        return device;
    return defaultOrBuiltIn();
}

QString AudioInputDeviceService::resolvedAmbientInputUID() const
{
    if (const auto device = resolvedDeviceID(DeviceMode::ambient)) {
        if (const auto uid = m_queries.deviceUID(*device))
            return *uid;
    }
    if (const auto device = m_queries.systemDefaultInputDeviceID(); device && !m_queries.deviceLooksBluetooth(*device)) {
        if (const auto uid = m_queries.deviceUID(*device))
            return *uid;
    }
    if (const auto device = m_queries.builtInInputDeviceID()) {
        if (const auto uid = m_queries.deviceUID(*device))
            return *uid;
    }
    return u"default"_s;
}

bool AudioInputDeviceService::selectedInputIsBuiltIn() const
{
    if (!m_selectedUID)
        return false;
    const auto builtIn = m_queries.builtInInputDeviceID();
    const auto selected = presentDevice(m_selectedUID);
    return builtIn && selected && *builtIn == *selected;
}

QString AudioInputDeviceService::currentEffectiveInputUIDFromSnapshot() const
{
    if (m_snapshot.effectiveInputUID && !m_snapshot.effectiveInputUID->isEmpty())
        return *m_snapshot.effectiveInputUID;
    return m_queries.effectiveCurrentUID();
}

bool AudioInputDeviceService::currentInputIsBluetoothFromSnapshot() const
{
    if (m_snapshot.epoch == 0)
        return m_queries.effectiveCurrentInputIsBluetooth();
    return m_snapshot.effectiveInputIsBluetooth;
}
