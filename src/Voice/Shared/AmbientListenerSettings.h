// The settings the ambient listener reads itself; the speech gate's are cached at every change.
#pragma once

#include "Core/Setting.h"

class SettingsStore;

namespace AmbientListenerSettings
{
// Seconds a start may take before it counts as wedged: a number above 0 is held to 12…45; absent,
// not a number or not above 0 gives 14. Read at every start.
inline constexpr Setting<double> startHardAbortSec{"nolvar.voice.ambientStartHardAbortSec", 14.0};
inline constexpr double startHardAbortMinSec = 12;
inline constexpr double startHardAbortMaxSec = 45;
// After a failed classifier start the gate may judge by loudness instead of closing.
inline constexpr Setting<bool> rmsFallbackEnabled{"nolvar.audio.rmsFallbackEnabled", false};
// The speech threshold of the local Bluetooth gate: above 0 held to 0.1…0.9, else 0.55.
inline constexpr Setting<double> bluetoothSpeechThreshold{"nolvar.vad.btThreshold", 0.55};

[[nodiscard]] double startHardAbortSeconds(const SettingsStore &settings);
// "nolvar.voicedFloorDb" as the speech gate reads it: 0 or above gives 0, below -70 gives -70,
// absent or not a number gives -42.
[[nodiscard]] float speechGateVoicedFloorDb(const SettingsStore &settings);
// A threshold setting: above 0 held to 0.1…0.9, anything else its built-in value.
[[nodiscard]] float speechThreshold(const SettingsStore &settings, const QString &key, double builtIn);
// The sound classifier's speech threshold ("nolvar.vad.appleThreshold") read now.
[[nodiscard]] float classifierSpeechThreshold(const SettingsStore &settings);
}
