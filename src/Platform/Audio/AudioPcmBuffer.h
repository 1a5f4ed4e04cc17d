// A buffer of PCM frames in one format, with a capacity and a settable frame length.
#pragma once

#include "Platform/Audio/AudioFormat.h"

#include <QByteArray>

#include <optional>

class AudioPcmBuffer
{
public:
    // Fails for an empty format or a capacity of 0.
    [[nodiscard]] static std::optional<AudioPcmBuffer> make(const AudioFormat &format, quint32 frameCapacity);

    [[nodiscard]] const AudioFormat &format() const { return m_format; }
    [[nodiscard]] quint32 frameCapacity() const { return m_capacity; }
    [[nodiscard]] quint32 frameLength() const { return m_length; }
    // Clamped to the capacity.
    void setFrameLength(quint32 frames);

    // The samples of channel `channel` (non-interleaved) or the one interleaved block (channel 0);
    // null when the format's sample type differs or the channel does not exist.
    [[nodiscard]] float *floatChannelData(quint32 channel = 0);
    [[nodiscard]] const float *floatChannelData(quint32 channel = 0) const;
    [[nodiscard]] qint16 *int16ChannelData(quint32 channel = 0);

    // Sample `frame` of `channel` as a float in -1…1, whatever the layout and type.
    [[nodiscard]] float sampleAt(quint32 frame, quint32 channel) const;
    void setSampleAt(quint32 frame, quint32 channel, float value);

private:
    AudioPcmBuffer(const AudioFormat &format, quint32 capacity);
    [[nodiscard]] qsizetype byteOffset(quint32 frame, quint32 channel) const;
    [[nodiscard]] char *channelBase(quint32 channel, AudioFormat::SampleType type);

    AudioFormat m_format;
    quint32 m_capacity = 0;
    quint32 m_length = 0;
    QByteArray m_data;
};
