// The arithmetic of the speech gate's level bookkeeping: a buffer's level, the meter and when it
// moves, the learned noise floor and the voiced floor in force.
#pragma once

#include <span>

namespace SpeechGateLevels
{
inline constexpr float restingDbFS = -70;
inline constexpr int maxNoiseSamples = 1000;

struct Measurement {
    float rms = 0;
    float peak = 0;
    // Never below -120 (the RMS is floored at 0.000001).
    float db = -120;
};

[[nodiscard]] Measurement measure(std::span<const float> samples);
// (dB + 70) / 70, held to 0…1.
[[nodiscard]] float meterLevel(float db);
// A move of more than 0.02 after more than 0.05 s, or of more than 0.004 after more than 0.5 s.
[[nodiscard]] bool shouldPublishMeter(float level, float published, double secondsSincePublished);
// The floor after learning from one quiet buffer of `db` (the first one sets it).
[[nodiscard]] float learnedNoiseFloor(float floorDb, int sampleCount, float db);
// The voiced floor in force for the configured floor and the learned one.
[[nodiscard]] float effectiveVoicedFloorDb(float configuredDb, float noiseFloorDb, int noiseSampleCount);
}
