/*
 * Counts frames and averages each one to a single sample; mixedToMono is mixToMono writing into a
 * fresh vector.
 */
#include "Platform/AudioFiles/AudioBuffer.h"

qint64 AudioBuffer::frameCount() const
{
    // Rounds down: 7 samples in 2 channels are 3 frames. The check also avoids dividing by zero.
    return channels > 0 ? qint64(samples.size()) / channels : 0;
}

std::vector<float> AudioBuffer::mixedToMono() const
{
    std::vector<float> mono;
    mono.reserve(size_t(frameCount()));
    mixToMono(samples, channels, mono);
    return mono;
}

void AudioBuffer::mixToMono(std::span<const float> interleaved, int channels, std::vector<float> &out)
{
    if (channels <= 1) {
        out.insert(out.end(), interleaved.begin(), interleaved.end());
        return;
    }
    // Bounds the reads below: 7 stereo samples give 3 frames, so the seventh is never read.
    const size_t frames = interleaved.size() / size_t(channels);
    const auto *sample = interleaved.data();
    for (size_t frame = 0; frame < frames; ++frame) {
        // Summed in double so wide channel counts keep the precision of one sample.
        double sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += *sample++;
        out.push_back(float(sum / channels));
    }
}
