// The microphone mode in effect for the default input, as the island and the voice lab name it.
#pragma once

#include <QString>

// "voiceIsolation" stands for any input that processes the voice before we hear it (an
// echo-cancelling or noise-suppressing source); "wideSpectrum" and "unsupported" are never read on
// this desktop but keep their names for readers and stored logs.
enum class SystemMicMode {
    standard,
    wideSpectrum,
    voiceIsolation,
    unknown,
    unsupported,
};

namespace SystemMicModes
{
// "standard", "wideSpectrum", "voiceIsolation", "unknown", "unsupported".
[[nodiscard]] QString rawValue(SystemMicMode mode);
}
