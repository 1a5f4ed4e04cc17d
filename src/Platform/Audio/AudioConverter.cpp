/*
 * Resamples by linear interpolation over a buffer of pending float frames. convert() pulls source
 * buffers through the callback, append() maps them to the target's channel count at the source
 * rate, and the loop steps through them by the rate ratio. Leftover frames and the fractional
 * position carry over to the next call, so consecutive calls join without a gap. Once the stream
 * has ended, reset() is needed before new input is read.
 */
#include "Platform/Audio/AudioConverter.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
constexpr int formatMismatch = -50;
}

std::optional<AudioConverter> AudioConverter::make(const AudioFormat &source, const AudioFormat &target)
{
    if (source.isEmpty() || target.isEmpty())
        return std::nullopt;
    return AudioConverter(source, target);
}

// A step of 3 (48000 to 16000 Hz) reads every third source frame; 0.5 (24000 to 48000 Hz) puts one
// interpolated frame between two neighbours.
AudioConverter::AudioConverter(const AudioFormat &source, const AudioFormat &target)
    : m_source(source)
    , m_target(target)
    , m_step(source.sampleRate() / target.sampleRate())
{
}

void AudioConverter::reset()
{
    m_pending.clear();
    m_position = 0;
    m_ended = false;
}

void AudioConverter::append(const AudioPcmBuffer &buffer)
{
    const quint32 in = m_source.channelCount();
    const quint32 out = m_target.channelCount();
    m_pending.reserve(m_pending.size() + size_t(buffer.frameLength()) * out);
    for (quint32 frame = 0; frame < buffer.frameLength(); ++frame) {
        // Downmix to mono averages all channels, which keeps the sum within the range of the
        // inputs.
        if (out == 1 && in > 1) {
            float sum = 0;
            for (quint32 channel = 0; channel < in; ++channel)
                sum += buffer.sampleAt(frame, channel);
            m_pending.push_back(sum / float(in));
            continue;
        }
        // Other layouts copy channel by channel, repeating the last source channel where the
        // target has more: mono to stereo reads channel 0 twice.
        for (quint32 channel = 0; channel < out; ++channel)
            m_pending.push_back(buffer.sampleAt(frame, std::min(channel, in - 1)));
    }
}

AudioStatus AudioConverter::convert(AudioPcmBuffer &output, const InputBlock &input)
{
    if (!(output.format() == m_target))
        return AudioStatus{formatMismatch, u"output buffer format differs from the converter's target"_s};
    const quint32 channels = m_target.channelCount();
    quint32 written = 0;
    while (written < output.frameCapacity()) {
        const auto available = qsizetype(m_pending.size() / channels);
        const auto index = qsizetype(std::floor(m_position));
        // Interpolation needs the frame after `index`, except once the stream has ended.
        if (index + 1 >= available && !m_ended) {
            // Preset to the end, so a callback that leaves the status untouched ends the stream.
            InputStatus status = InputStatus::endOfStream;
            // One frame extra serves the interpolation: 160 output frames at step 3 ask for 481.
            // It is a hint, as the loop asks again if fewer arrive.
            const quint32 wanted = quint32(std::ceil((output.frameCapacity() - written) * m_step)) + 1;
            const AudioPcmBuffer *buffer = input ? input(wanted, status) : nullptr;
            if (status == InputStatus::haveData && buffer != nullptr) {
                if (!(buffer->format() == m_source))
                    return AudioStatus{formatMismatch, u"input buffer format differs from the converter's source"_s};
                append(*buffer);
            } else {
                m_ended = true;
            }
            continue;
        }
        // Reached only after the end of the stream; it also keeps an empty buffer from being
        // indexed below.
        if (index >= available)
            break;
        const double fraction = m_position - double(index);
        // At the end of the stream the last frame has no successor and is interpolated with
        // itself.
        const qsizetype next = std::min(index + 1, available - 1);
        for (quint32 channel = 0; channel < channels; ++channel) {
            const float a = m_pending[size_t(index * channels + channel)];
            const float b = m_pending[size_t(next * channels + channel)];
            output.setSampleAt(written, channel, float(a + (b - a) * fraction));
        }
        ++written;
        m_position += m_step;
    }
    // Drop consumed input, keeping the frame the next interpolation starts from.
    const auto consumed = qsizetype(std::floor(m_position));
    const auto available = qsizetype(m_pending.size() / channels);
    // The position may lie beyond the pending frames: at 480 with 479 pending, 479 are dropped and
    // position 1 remains, skipping one frame of the next input.
    const qsizetype drop = std::min(consumed, available);
    if (drop > 0) {
        m_pending.erase(m_pending.begin(), m_pending.begin() + drop * channels);
        m_position -= double(drop);
    }
    output.setFrameLength(written);
    return AudioStatus::success();
}
