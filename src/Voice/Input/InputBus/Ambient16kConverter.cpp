/*
 * Averages the channels of each buffer into mono and passes the result through a resampler that
 * lives as long as the converter, because its filter carries samples from one buffer to the next.
 * A converter serves the one format it was built with; another format needs a new converter.
 */
#include "Voice/Input/InputBus/Ambient16kConverter.h"

#include "Voice/Input/InputBus/BusBufferCopy.h"

#include <algorithm>
#include <cmath>

const AudioFormat &Ambient16kConverter::format16kMono()
{
    static const AudioFormat format = *AudioFormat::float32(targetRate, 1, false);
    return format;
}

std::optional<AudioPcmBuffer> Ambient16kConverter::copyIfAlready16k(const AudioPcmBuffer &buffer)
{
    if (!(buffer.format() == format16kMono()))
        return std::nullopt;
    return BusBufferCopy::makeRetainableCopy(buffer);
}

Ambient16kConverter::Ambient16kConverter(const AudioFormat &source)
    : m_source(source)
    , m_resampler(source.sampleRate(), targetRate, 1, Resampler::Quality::Fastest)
{
    // Scratch space kept between calls, so that buffers of ordinary size need no new allocation
    // here.
    m_mono.reserve(8192);
    m_out.reserve(4096);
}

std::optional<AudioPcmBuffer> Ambient16kConverter::convert(const AudioPcmBuffer &buffer)
{
    if (!isValid() || !(buffer.format() == m_source))
        return std::nullopt;
    const quint32 frames = buffer.frameLength();
    const quint32 channels = m_source.channelCount();
    m_mono.resize(frames);
    for (quint32 frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (quint32 channel = 0; channel < channels; ++channel)
            sum += buffer.sampleAt(frame, channel);
        // The average, unlike the sum, cannot exceed the loudest channel.
        m_mono[frame] = sum / float(channels);
    }
    m_out.clear();
    if (!m_resampler.process(m_mono, m_out))
        return std::nullopt;
    // Room for the buffer's share of the stream plus the filter's slack.
    const auto share = quint32(std::ceil(double(frames) * targetRate / m_source.sampleRate())) + 16;
    // 4096 frames at 48000 Hz give 1366 + 16 = 1382 frames of room; the max covers a call in which
    // the resampler hands out more.
    auto converted = AudioPcmBuffer::make(format16kMono(), std::max<quint32>(share, quint32(m_out.size())));
    if (!converted)
        return std::nullopt;
    std::copy(m_out.begin(), m_out.end(), converted->floatChannelData(0));
    converted->setFrameLength(quint32(m_out.size()));
    return converted;
}
