/*
 * Validates rate and channel count before a format is built, so a format from these factories is
 * never empty.
 */
#include "Platform/Audio/AudioFormat.h"

std::optional<AudioFormat> AudioFormat::float32(double sampleRate, quint32 channels, bool interleaved)
{
    return make(SampleType::float32, sampleRate, channels, interleaved);
}

std::optional<AudioFormat> AudioFormat::make(SampleType type, double sampleRate, quint32 channels, bool interleaved)
{
    // Written as a negated comparison so that a NaN rate is refused too.
    if (!(sampleRate > 0) || channels == 0)
        return std::nullopt;
    return AudioFormat(type, sampleRate, channels, interleaved);
}
