// The settings the push-to-talk recorder reads: its length cap, voiced floor, echo cancellation and
// classifier switches.
#pragma once

#include "Core/Setting.h"

#include <QtGlobal>

namespace RecorderSettings
{
// Seconds; absent or below 1 means 600, anything else is held to 60…600.
inline constexpr BoundedSetting<qint64> maxDictationSec{"nolvar.voice.maxDictationSec", 600, 60, 600};
// dBFS; the recorder holds it to -70…-42 (absent, or not a number: -42). The voice lab's
// calibration writes it and the ambient speech gate reads it with a wider range of its own.
inline constexpr Setting<double> voicedFloorDb{"nolvar.voicedFloorDb", -42.0};
inline constexpr double voicedFloorMinDb = -70.0;
inline constexpr double voicedFloorMaxDb = -42.0;
// False forbids echo cancellation on the echo-cancelling path (a stored value that is not a
// boolean reads as absent).
inline constexpr Setting<bool> hotkeyEchoCancellation{"nolvar.hotkeyEchoCancellation", true};
// Keeps the sound classifier off during recordings.
inline constexpr Setting<bool> forceSuspendSoundAnalysis{"nolvar.audio.forceSuspendSoundAnalysis", false};
}
