// Recordings brought to 16 kHz mono, as the owner's voiceprint and the replay correlation of what
// the speakers play read them. Callable from any thread at once.
#pragma once

#include "Core/Outcome.h"
#include "Voice/Shared/VerifierError.h"

#include <QString>

#include <optional>
#include <vector>

namespace SpeakerFeatures
{
inline constexpr int sampleRate = 16000;
// Every caller decodes at most 16 s of a recording.
inline constexpr int decodeFrameCap = 256000;

// The file as 16 kHz mono floats, channels averaged. With `maxOutputFrames`, only the source
// frames that make that much output (plus a 1024-frame margin) are kept.
[[nodiscard]] Outcome<std::vector<float>, VerifierError> decodePCM(const QString &audioFilePath,
                                                                   std::optional<int> maxOutputFrames);
// Mono samples at `toRate`; the input itself when the rates match, are not positive, the input is
// empty or the conversion fails.
[[nodiscard]] std::vector<float> resamplePCM(const std::vector<float> &samples, double fromRate, double toRate);
}
