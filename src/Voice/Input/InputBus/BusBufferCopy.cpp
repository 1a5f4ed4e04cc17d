#include "Voice/Input/InputBus/BusBufferCopy.h"

#include <algorithm>
#include <cmath>

namespace
{
// The interleaved block counts as one run of frames × channels samples; planar data is one run
// per channel.
quint32 runCount(const AudioFormat &format)
{
    return format.isInterleaved() ? 1 : format.channelCount();
}

quint32 runLength(const AudioPcmBuffer &buffer)
{
    const AudioFormat &format = buffer.format();
    return buffer.frameLength() * (format.isInterleaved() ? format.channelCount() : 1);
}
}

bool BusBufferCopy::copySamples(const AudioPcmBuffer &from, AudioPcmBuffer &to)
{
    if (!(from.format() == to.format()) || from.frameLength() > to.frameCapacity())
        return false;
    to.setFrameLength(0);
    return appendSamples(from, to);
}

bool BusBufferCopy::appendSamples(const AudioPcmBuffer &from, AudioPcmBuffer &to)
{
    const quint32 at = to.frameLength();
    if (!(from.format() == to.format()) || from.frameLength() > to.frameCapacity() - at)
        return false;
    to.setFrameLength(at + from.frameLength());
    const AudioFormat &format = from.format();
    if (format.sampleType() == AudioFormat::SampleType::float32) {
        const size_t offset = size_t(at) * (format.isInterleaved() ? format.channelCount() : 1);
        for (quint32 run = 0; run < runCount(format); ++run)
            std::copy_n(from.floatChannelData(run), runLength(from), to.floatChannelData(run) + offset);
        return true;
    }
    for (quint32 frame = 0; frame < from.frameLength(); ++frame) {
        for (quint32 channel = 0; channel < format.channelCount(); ++channel)
            to.setSampleAt(at + frame, channel, from.sampleAt(frame, channel));
    }
    return true;
}

std::optional<AudioPcmBuffer> BusBufferCopy::makeRetainableCopy(const AudioPcmBuffer &buffer)
{
    auto copy = AudioPcmBuffer::make(buffer.format(), std::max<quint32>(buffer.frameLength(), 1));
    if (!copy || !copySamples(buffer, *copy))
        return std::nullopt;
    return copy;
}

bool BusBufferCopy::bufferHasSignal(const AudioPcmBuffer &buffer)
{
    const AudioFormat &format = buffer.format();
    if (format.sampleType() == AudioFormat::SampleType::float32) {
        constexpr float threshold = 1e-5f;
        for (quint32 run = 0; run < runCount(format); ++run) {
            const float *samples = buffer.floatChannelData(run);
            if (samples && std::any_of(samples, samples + runLength(buffer),
                                       [](float sample) { return std::fabs(sample) > threshold; }))
                return true;
        }
        return false;
    }
    for (quint32 frame = 0; frame < buffer.frameLength(); ++frame) {
        for (quint32 channel = 0; channel < format.channelCount(); ++channel) {
            if (buffer.sampleAt(frame, channel) != 0.0f)
                return true;
        }
    }
    return false;
}

std::optional<float> BusBufferCopy::channel0Peak(const AudioPcmBuffer &buffer)
{
    const float *samples = buffer.floatChannelData(0);
    if (!samples)
        return std::nullopt;
    const quint32 stride = buffer.format().isInterleaved() ? buffer.format().channelCount() : 1;
    float peak = 0;
    for (quint32 frame = 0; frame < buffer.frameLength(); ++frame)
        peak = std::max(peak, std::fabs(samples[size_t(frame) * stride]));
    return peak;
}
