#include "Voice/Listening/Ambient/AmbientMonoSamples.h"

#include "Platform/Audio/AudioPcmBuffer.h"

std::optional<std::vector<float>> AmbientMonoSamples::extract(const AudioPcmBuffer &buffer)
{
    const quint32 frames = buffer.frameLength();
    const AudioFormat &format = buffer.format();
    const quint32 channels = format.channelCount();
    if (frames == 0 || channels == 0 || format.sampleType() != AudioFormat::SampleType::float32)
        return std::nullopt;

    if (format.isInterleaved()) {
        const float *samples = buffer.floatChannelData(0);
        if (samples == nullptr)
            return std::nullopt;
        quint32 loudest = 0;
        float loudestEnergy = -1;
        for (quint32 channel = 0; channel < channels && channels > 1; ++channel) {
            float energy = 0;
            for (quint32 frame = 0; frame < frames; ++frame) {
                const float sample = samples[size_t(frame) * channels + channel];
                energy += sample * sample;
            }
            if (energy > loudestEnergy) {
                loudestEnergy = energy;
                loudest = channel;
            }
        }
        std::vector<float> mono(frames);
        for (quint32 frame = 0; frame < frames; ++frame)
            mono[frame] = samples[size_t(frame) * channels + loudest];
        return mono;
    }

    const float *chosen = buffer.floatChannelData(0);
    if (chosen == nullptr)
        return std::nullopt;
    float loudestEnergy = -1;
    for (quint32 channel = 0; channel < channels && channels > 1; ++channel) {
        const float *samples = buffer.floatChannelData(channel);
        if (samples == nullptr)
            return std::nullopt;
        float energy = 0;
        for (quint32 frame = 0; frame < frames; ++frame)
            energy += samples[frame] * samples[frame];
        if (energy > loudestEnergy) {
            loudestEnergy = energy;
            chosen = samples;
        }
    }
    return std::vector<float>(chosen, chosen + frames);
}
