#include "Platform/Audio/AudioPcmBuffer.h"

#include <algorithm>
#include <cstring>

std::optional<AudioPcmBuffer> AudioPcmBuffer::make(const AudioFormat &format, quint32 frameCapacity)
{
    if (format.isEmpty() || frameCapacity == 0)
        return std::nullopt;
    return AudioPcmBuffer(format, frameCapacity);
}

AudioPcmBuffer::AudioPcmBuffer(const AudioFormat &format, quint32 capacity)
    : m_format(format)
    , m_capacity(capacity)
    , m_data(qsizetype(capacity) * format.channelCount() * format.bytesPerSample(), '\0')
{
}

void AudioPcmBuffer::setFrameLength(quint32 frames)
{
    m_length = std::min(frames, m_capacity);
}

qsizetype AudioPcmBuffer::byteOffset(quint32 frame, quint32 channel) const
{
    const qsizetype sample = m_format.bytesPerSample();
    if (m_format.isInterleaved())
        return (qsizetype(frame) * m_format.channelCount() + channel) * sample;
    return (qsizetype(channel) * m_capacity + frame) * sample;
}

char *AudioPcmBuffer::channelBase(quint32 channel, AudioFormat::SampleType type)
{
    if (m_format.sampleType() != type)
        return nullptr;
    if (m_format.isInterleaved() ? channel != 0 : channel >= m_format.channelCount())
        return nullptr;
    return m_data.data() + byteOffset(0, channel);
}

float *AudioPcmBuffer::floatChannelData(quint32 channel)
{
    return reinterpret_cast<float *>(channelBase(channel, AudioFormat::SampleType::float32));
}

const float *AudioPcmBuffer::floatChannelData(quint32 channel) const
{
    return const_cast<AudioPcmBuffer *>(this)->floatChannelData(channel);
}

qint16 *AudioPcmBuffer::int16ChannelData(quint32 channel)
{
    return reinterpret_cast<qint16 *>(channelBase(channel, AudioFormat::SampleType::int16));
}

float AudioPcmBuffer::sampleAt(quint32 frame, quint32 channel) const
{
    const char *at = m_data.constData() + byteOffset(frame, channel);
    switch (m_format.sampleType()) {
    case AudioFormat::SampleType::float32: {
        float value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case AudioFormat::SampleType::int16: {
        qint16 value;
        std::memcpy(&value, at, sizeof value);
        return float(value) / 32768.0f;
    }
    case AudioFormat::SampleType::int32: {
        qint32 value;
        std::memcpy(&value, at, sizeof value);
        return float(double(value) / 2147483648.0);
    }
    }
    return 0;
}

void AudioPcmBuffer::setSampleAt(quint32 frame, quint32 channel, float value)
{
    char *at = m_data.data() + byteOffset(frame, channel);
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    switch (m_format.sampleType()) {
    case AudioFormat::SampleType::float32:
        std::memcpy(at, &value, sizeof value);
        break;
    case AudioFormat::SampleType::int16: {
        const auto sample = qint16(std::clamp(clamped * 32768.0f, -32768.0f, 32767.0f));
        std::memcpy(at, &sample, sizeof sample);
        break;
    }
    case AudioFormat::SampleType::int32: {
        const auto sample = qint32(std::clamp(double(clamped) * 2147483648.0, -2147483648.0, 2147483647.0));
        std::memcpy(at, &sample, sizeof sample);
        break;
    }
    }
}
