// Signals and recordings for the voiceprint tests: tones, silence and WAV files written at test time.
#pragma once

#include "Platform/AudioFiles/WAVStreamWriter.h"

#include <QString>

#include <cmath>
#include <numbers>
#include <vector>

namespace SpeakerSignals
{
[[nodiscard]] inline std::vector<float> sine(double hz, double seconds, double amplitude = 0.5, double rate = 16000)
{
    std::vector<float> samples(size_t(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / rate));
    return samples;
}

[[nodiscard]] inline std::vector<float> ramp(size_t count)
{
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = float(i % 1000) / 2000.0f;
    return samples;
}

// Writes `interleaved` as a 32-bit float WAV file; false when it could not.
inline bool writeWav(const QString &path, const std::vector<float> &interleaved, double rate = 16000, int channels = 1)
{
    auto writer = WAVStreamWriter::create(path, rate, channels);
    if (!writer)
        return false;
    writer->append(interleaved);
    return writer->finalize();
}
}
