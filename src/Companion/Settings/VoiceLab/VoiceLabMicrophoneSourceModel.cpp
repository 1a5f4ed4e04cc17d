/*
 * Answers QML's questions about the microphone by reading the device and mic-mode services at each
 * call, keeping no copy of their state. Their signals are all forwarded to the single changed
 * signal, on which the properties are read again. For warnings, warning() gathers the facts,
 * activeWarning() ranks them, and warningName() and warningText() render the result. Both services
 * are held by QPointer and may vanish while the model lives, so the getters test them at each use.
 */
#include "Companion/Settings/VoiceLab/VoiceLabMicrophoneSourceModel.h"

#include "Companion/Settings/SettingsServices.h"
#include "Companion/Settings/VoiceLab/VoiceLabStrings.h"
#include "Platform/Permissions/LinuxSettingsLauncher.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/MicMode/MicModeDetectionService.h"

using namespace Qt::StringLiterals;

VoiceLabMicrophoneSourceModel::VoiceLabMicrophoneSourceModel(QObject *parent)
    : VoiceLabMicrophoneSourceModel(SettingsServices::devices(), ServiceSlot<MicModeDetectionService>::instance(), parent)
{
}

VoiceLabMicrophoneSourceModel::VoiceLabMicrophoneSourceModel(AudioInputDeviceService *devices,
                                                             MicModeDetectionService *micMode, QObject *parent)
    : QObject(parent)
    , m_devices(devices)
    , m_micMode(micMode)
{
    // The properties mix the device list, the selection and the pins, so a change in one of these
    // can alter several of them; one shared signal refreshes them together.
    if (m_devices) {
        connect(m_devices, &AudioInputDeviceService::snapshotChanged, this, &VoiceLabMicrophoneSourceModel::changed);
        connect(m_devices, &AudioInputDeviceService::devicesChanged, this, &VoiceLabMicrophoneSourceModel::changed);
        connect(m_devices, &AudioInputDeviceService::selectedUIDChanged, this, &VoiceLabMicrophoneSourceModel::changed);
        connect(m_devices, &AudioInputDeviceService::pinChanged, this, &VoiceLabMicrophoneSourceModel::changed);
    }
    if (m_micMode)
        connect(m_micMode, &MicModeDetectionService::snapshotChanged, this, &VoiceLabMicrophoneSourceModel::changed);
}

std::optional<VoiceLabMicrophoneSourceModel::Warning>
VoiceLabMicrophoneSourceModel::activeWarning(const MicModeSnapshot &mode, bool deviceSelected,
                                             bool pinnedDeviceConnected)
{
    // Only one warning is reported at a time: with voice isolation on and the pinned device
    // unplugged, the result is voiceIsolation, and pinUnavailable shows only once neither mode
    // warning applies.
    if (mode.systemMode == SystemMicMode::voiceIsolation)
        return Warning::voiceIsolation;
    if (mode.suppressionSuspected)
        return Warning::suppression;
    if (deviceSelected && !pinnedDeviceConnected)
        return Warning::pinUnavailable;
    return std::nullopt;
}

QString VoiceLabMicrophoneSourceModel::text(Warning warning)
{
    // There is no default case, so a compiler can point out a new Warning that has no text; the
    // empty string below covers values outside the enum.
    switch (warning) {
    case Warning::voiceIsolation:
        return tr("The system’s voice processing is on \u2014 an echo-cancelling or noise-suppressing input can "
                  "suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone "
                  "in your sound settings.");
    case Warning::suppression:
        return tr("Mic is unusually quiet while you’re speaking \u2014 another app may be filtering it.");
    case Warning::pinUnavailable:
        return tr("Pinned device unavailable \u2014 using system default.");
    }
    return {};
}

QString VoiceLabMicrophoneSourceModel::deviceName() const
{
    const std::optional<QString> selected = m_devices ? m_devices->selectedUID() : std::nullopt;
    if (selected) {
        // A selection is only present when m_devices is set, so no second null test is needed. A
        // selected device missing from the snapshot falls through to the system default name,
        // while canUnpin() stays true.
        for (const AudioInputDevice &device : m_devices->snapshot().devices) {
            if (device.id == *selected)
                return device.name;
        }
    }
    return VoiceLabStrings::systemDefaultDevice();
}

QString VoiceLabMicrophoneSourceModel::deviceIcon() const
{
    const bool bluetooth = m_devices && m_devices->currentInputIsBluetoothFromSnapshot();
    return bluetooth ? u"headphones"_s : u"mic.fill"_s;
}

bool VoiceLabMicrophoneSourceModel::canUnpin() const
{
    // Follows the selection rather than the pins of the separate modes.
    return m_devices && m_devices->selectedUID().has_value();
}

std::optional<VoiceLabMicrophoneSourceModel::Warning> VoiceLabMicrophoneSourceModel::warning() const
{
    const MicModeSnapshot mode = m_micMode ? m_micMode->snapshot() : MicModeSnapshot::initial();
    const bool selected = canUnpin();
    // Starts as true so that without a selection the pin is never looked up and cannot raise a
    // warning.
    bool connected = true;
    if (selected) {
        // canUnpin() returned true, which already proves that m_devices is not null.
        const std::optional<QString> pinned = m_devices->pinnedUID(DeviceMode::global);
        connected = pinned && m_devices->queries().inputDeviceID(*pinned).has_value();
    }
    return activeWarning(mode, selected, connected);
}

QString VoiceLabMicrophoneSourceModel::warningName() const
{
    // The names below are fixed identifiers and stay untranslated, so QML can compare against them
    // in any interface language; warningText() gives the wording for people.
    const auto current = warning();
    if (!current)
        return {};
    switch (*current) {
    case Warning::voiceIsolation:
        return u"voiceIsolation"_s;
    case Warning::suppression:
        return u"suppression"_s;
    case Warning::pinUnavailable:
        return u"pinUnavailable"_s;
    }
    return {};
}

QString VoiceLabMicrophoneSourceModel::warningText() const
{
    const auto current = warning();
    return current ? text(*current) : QString();
}

void VoiceLabMicrophoneSourceModel::refresh()
{
    if (m_devices)
        m_devices->refresh();
    // Emitted here as well, so the properties are read again even without a device service or when
    // the service itself signals nothing.
    Q_EMIT changed();
}

void VoiceLabMicrophoneSourceModel::unpin()
{
    // Without a service there is nothing to drop, so no signal is sent either.
    if (!m_devices)
        return;
    // Pins are set per mode, so clearing the global one alone would leave the others in force.
    for (const DeviceMode mode : DeviceModes::all())
        m_devices->setPin(std::nullopt, mode);
    // A device chosen in the picker carries no pin; after Unpin the block offers nothing more to
    // undo, so the choice goes back to the system default as well.
    m_devices->select(std::nullopt, true);
    // Sent last, once the pins and the selection are both cleared, so that a reader of this signal
    // does not stop at a half-cleared state.
    Q_EMIT changed();
}

void VoiceLabMicrophoneSourceModel::openMicSettings()
{
    LinuxSettingsLauncher::open(Permission::Microphone);
}
