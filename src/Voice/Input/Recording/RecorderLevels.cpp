#include "Voice/Input/Recording/RecorderLevels.h"

#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Shared/RecorderSettings.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float silentDb = -160.0f;

// The channel with the most energy, by a strictly greater sum, so ties and silence keep channel 0.
template <typename SampleAt>
quint32 loudestChannel(quint32 channels, quint32 frames, SampleAt sampleAt)
{
    quint32 best = 0;
    float bestEnergy = -1;
    for (quint32 channel = 0; channel < channels; ++channel) {
        float energy = 0;
        for (quint32 frame = 0; frame < frames; ++frame) {
            const float sample = sampleAt(frame, channel);
            energy += sample * sample;
        }
        if (energy > bestEnergy) {
            bestEnergy = energy;
            best = channel;
        }
    }
    return best;
}
}

std::vector<float> RecorderLevels::extractMonoSamples(const AudioPcmBuffer &buffer)
{
    const quint32 frames = buffer.frameLength();
    const AudioFormat &format = buffer.format();
    const quint32 channels = format.channelCount();
    if (frames == 0 || channels == 0 || format.sampleType() != AudioFormat::SampleType::float32)
        return {};

    std::vector<float> mono(frames);
    if (format.isInterleaved()) {
        const float *data = buffer.floatChannelData(0);
        if (!data)
            return {};
        const quint32 channel = channels == 1
            ? 0
            : loudestChannel(channels, frames, [&](quint32 f, quint32 c) { return data[size_t(f) * channels + c]; });
        for (quint32 frame = 0; frame < frames; ++frame)
            mono[frame] = data[size_t(frame) * channels + channel];
        return mono;
    }
    for (quint32 channel = 0; channel < channels; ++channel) {
        if (!buffer.floatChannelData(channel))
            return {};
    }
    const quint32 channel = channels == 1
        ? 0
        : loudestChannel(channels, frames, [&](quint32 f, quint32 c) { return buffer.floatChannelData(c)[f]; });
    std::copy_n(buffer.floatChannelData(channel), frames, mono.begin());
    return mono;
}

float RecorderLevels::computeRMSdB(std::span<const float> samples)
{
    if (samples.empty())
        return silentDb;
    float sum = 0;
    for (const float sample : samples)
        sum += sample * sample;
    const float root = std::sqrt(sum / float(samples.size()));
    if (root < 1e-7f)
        return silentDb;
    return 20.0f * std::log10(root);
}

float RecorderLevels::normalisePower(float powerDb)
{
    if (powerDb > 0)
        return 1;
    return (std::max(powerDb, float(defaultFloorDb)) + 60.0f) / 60.0f;
}

float RecorderLevels::userPreferredVoicedFloorDb(const SettingsStore &settings)
{
    const double stored = settings.get(RecorderSettings::voicedFloorDb);
    if (!std::isfinite(stored))
        return float(RecorderSettings::voicedFloorMaxDb);
    return float(std::clamp(stored, RecorderSettings::voicedFloorMinDb, RecorderSettings::voicedFloorMaxDb));
}
