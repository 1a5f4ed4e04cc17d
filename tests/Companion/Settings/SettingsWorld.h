// The companion window's world with what the settings panes add: the hotkey choice and the spoken
// languages over the world's settings, the input devices over scripted sound hardware (a built-in
// microphone that is the default and a USB one), and a voiceprint the test enrols.
#pragma once

#include "../CompanionWorld.h"
#include "Companion/Settings/SettingsServices.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAudioHardware.h"
#include "support/ScriptedSpeakerVerifier.h"

struct SettingsWorld : CompanionWorld {
    SettingsWorld()
    {
        ServiceSlot<HotkeyPreferenceService>::set(&hotkeys);
        ServiceSlot<AudioInputDeviceService>::set(&devices);
        ServiceSlot<SpokenLanguagesService>::set(&languages);
        ServiceSlot<SpeakerVerifierService>::set(&verifier);
    }
    ~SettingsWorld()
    {
        ServiceSlot<HotkeyPreferenceService>::set(nullptr);
        ServiceSlot<AudioInputDeviceService>::set(nullptr);
        ServiceSlot<SpokenLanguagesService>::set(nullptr);
        ServiceSlot<SpeakerVerifierService>::set(nullptr);
    }
    SettingsWorld(const SettingsWorld &) = delete;
    SettingsWorld &operator=(const SettingsWorld &) = delete;

    static ScriptedAudioHardware::Device input(const QString &uid, const QString &name, quint32 transport)
    {
        return {uid, name, transport, 48000, 1, 0};
    }

    ScriptedAudioHardware hardware;
    AudioDeviceID builtInMic = [this] {
        const AudioDeviceID id = hardware.addDevice(input(QStringLiteral("alsa_input.pci.analog-stereo"),
                                                          QStringLiteral("Built-in Audio Microphone"),
                                                          AudioTransport::builtIn));
        hardware.setDefaultInput(id);
        return id;
    }();
    AudioDeviceID usbMic = hardware.addDevice(
        input(QStringLiteral("alsa_input.usb-Blue_Yeti"), QStringLiteral("Yeti USB Microphone"), AudioTransport::usb));
    AudioDeviceQueries queries{hardware, settings, clock};
    RecordingFaultReporter faults;
    RecordingEventLog deviceLog;
    AudioInputDeviceService devices{queries, settings, clock, deviceLog, faults};
    HotkeyPreferenceService hotkeys{settings};
    SpokenLanguagesService languages{settings, [] { return QStringList(); }};
    ScriptedSpeakerVerifier verifier;
};
