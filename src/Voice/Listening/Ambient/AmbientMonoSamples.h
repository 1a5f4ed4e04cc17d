// One buffer of the ambient stream reduced to one channel: the loudest channel as it is, never
// mixed, scaled or resampled, so a stereo input with the voice on one side keeps it whole.
#pragma once

#include <optional>
#include <vector>

class AudioPcmBuffer;

namespace AmbientMonoSamples
{
// Exactly frame-length samples; none for an empty buffer or samples that are not 32-bit float.
// Ties between channels go to the lowest index.
[[nodiscard]] std::optional<std::vector<float>> extract(const AudioPcmBuffer &buffer);
}
