// The gain the wake lanes' input gets on a Bluetooth microphone, and the running peak of voiced
// audio kept for their diagnostics. A headset's hands-free microphone delivers speech far quieter
// than a built-in one, and the phrase is then missed: its audio is raised eight times, never past
// a peak of 0.95. Any thread.
#pragma once

#include <span>

namespace WakeWordGainStage
{
inline constexpr float bluetoothGain = 8.0f;
inline constexpr float peakCeiling = 0.95f;
// Quieter peaks do not move the tracked peak.
inline constexpr float trackedPeakFloor = 0.004f;

// Raises `samples` in place when they come from a Bluetooth input; the gain it used.
float apply(std::span<float> samples, bool inputIsBluetooth);
// The gain for a buffer whose largest magnitude is `peak` on a Bluetooth input.
[[nodiscard]] float gainForPeak(float peak);

// Whether the ambient microphone hears speech now; the wake-word coordinator keeps it current.
void setVoicedActive(bool voiced);
[[nodiscard]] bool voicedActive();
// The running peak of voiced audio: the first voiced peak, then a tenth of the way towards each
// later one; 0 before any.
[[nodiscard]] float trackedPeak();
}
