// A PCM format of the audio engine: sample rate, channels, sample type and interleaving.
#pragma once

#include <QtGlobal>

#include <optional>

class AudioFormat
{
public:
    enum class SampleType {
        float32,
        int16,
        int32,
    };

    AudioFormat() = default;

    // Fails for a rate or channel count that is not positive.
    [[nodiscard]] static std::optional<AudioFormat> float32(double sampleRate, quint32 channels, bool interleaved);
    [[nodiscard]] static std::optional<AudioFormat> make(SampleType type, double sampleRate, quint32 channels,
                                                         bool interleaved);

    [[nodiscard]] double sampleRate() const { return m_sampleRate; }
    [[nodiscard]] quint32 channelCount() const { return m_channels; }
    [[nodiscard]] SampleType sampleType() const { return m_type; }
    [[nodiscard]] bool isInterleaved() const { return m_interleaved; }
    // Before the engine runs a node may report this: rate 0 and no channels.
    [[nodiscard]] bool isEmpty() const { return m_sampleRate <= 0 || m_channels == 0; }
    [[nodiscard]] quint32 bytesPerSample() const { return m_type == SampleType::int16 ? 2 : 4; }

    friend bool operator==(const AudioFormat &, const AudioFormat &) = default;

private:
    AudioFormat(SampleType type, double sampleRate, quint32 channels, bool interleaved)
        : m_type(type)
        , m_sampleRate(sampleRate)
        , m_channels(channels)
        , m_interleaved(interleaved)
    {
    }

    SampleType m_type = SampleType::float32;
    double m_sampleRate = 0;
    quint32 m_channels = 0;
    bool m_interleaved = true;
};
