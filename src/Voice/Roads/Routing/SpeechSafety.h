// The two audio-safety suspensions the routing, the mode-switch preflight and the diagnostics
// honour: on-device speech recognition held off, and background capture held off on Bluetooth.
#pragma once

class AudioDeviceQueries;
class SettingsStore;

namespace SpeechSafety
{
[[nodiscard]] bool shouldSuspendCoreSpeech(const SettingsStore &settings);
// The Bluetooth switch is on and the effective input is a Bluetooth device.
[[nodiscard]] bool shouldSuspendBackgroundAmbientCapture(const SettingsStore &settings,
                                                         const AudioDeviceQueries &queries);
}
