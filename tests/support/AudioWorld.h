// The scripted hardware, settings, clock and logs that the device model's tests build on, with the
// devices most tests need: a built-in microphone (default input), built-in speakers (default
// output), a USB microphone and a Bluetooth headset.
#pragma once

#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAudioHardware.h"

#include <QTemporaryDir>
#include <QThreadPool>

struct AudioWorld {
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + QStringLiteral("/nolvar.conf")};
    ManualClock clock;
    RecordingEventLog log;
    RecordingFaultReporter faults;
    ScriptedAudioHardware hardware;
    AudioDeviceQueries queries{hardware, settings, clock};

    AudioDeviceID builtInMic = 0;
    AudioDeviceID speakers = 0;
    AudioDeviceID usbMic = 0;
    AudioDeviceID headset = 0;

    AudioWorld()
    {
        builtInMic = hardware.addDevice({QStringLiteral("alsa_input.pci.analog-stereo"), QStringLiteral("Built-in Audio Microphone"),
                                         AudioTransport::builtIn, 48000, 2, 0});
        speakers = hardware.addDevice({QStringLiteral("alsa_output.pci.analog-stereo"), QStringLiteral("Built-in Speakers"),
                                       AudioTransport::builtIn, 48000, 0, 2});
        usbMic = hardware.addDevice({QStringLiteral("alsa_input.usb-Blue_Yeti"), QStringLiteral("Yeti USB Microphone"),
                                     AudioTransport::usb, 48000, 1, 0});
        ScriptedAudioHardware::Device bt{QStringLiteral("bluez_source.AA_BB"), QStringLiteral("WH-1000XM4"),
                                         AudioTransport::bluetooth, 16000, 1, 2};
        bt.profile = BluetoothProfile::headset;
        headset = hardware.addDevice(bt);
        hardware.setDefaultInput(builtInMic);
        hardware.setDefaultOutput(speakers);
    }

    // Format reads run on the pool's workers and may still be inside the hardware: let them out
    // before it goes.
    ~AudioWorld()
    {
        hardware.setStreamFormatHangs(false);
        QThreadPool::globalInstance()->waitForDone();
    }
    AudioWorld(const AudioWorld &) = delete;
    AudioWorld &operator=(const AudioWorld &) = delete;

    [[nodiscard]] QString uid(AudioDeviceID id) const { return hardware.device(id).uid; }
};
