// The level arithmetic every capture path shares: one channel out of a buffer, its loudness in dBFS,
// the 0…1 meter and the user's voiced floor.
#pragma once

#include <span>
#include <vector>

class AudioPcmBuffer;
class SettingsStore;

namespace RecorderLevels
{
// The meter's bottom and the recorder's audibility floor without away mode.
inline constexpr double defaultFloorDb = -60.0;

// The loudest channel of `buffer` as one channel; empty when the buffer cannot be read (no frames,
// no channels, not float).
[[nodiscard]] std::vector<float> extractMonoSamples(const AudioPcmBuffer &buffer);
// RMS level in dBFS; -160 for nothing or near-silence.
[[nodiscard]] float computeRMSdB(std::span<const float> samples);
// dBFS to the 0…1 meter: -60 and below give 0, 0 and above give 1.
[[nodiscard]] float normalisePower(float powerDb);
[[nodiscard]] float userPreferredVoicedFloorDb(const SettingsStore &settings);
}
