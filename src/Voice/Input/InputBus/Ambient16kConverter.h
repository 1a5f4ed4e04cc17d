// Turns the primary tap's buffers into the bus's 16 kHz mono float stream: channels mixed down,
// then one streaming resampler per source format, so consecutive buffers join without seams.
#pragma once

#include "Platform/Audio/AudioPcmBuffer.h"
#include "Platform/AudioFiles/Resampler.h"

#include <optional>
#include <vector>

class Ambient16kConverter
{
public:
    static constexpr double targetRate = 16000;

    // 32-bit float, 16000 Hz, one channel, not interleaved.
    [[nodiscard]] static const AudioFormat &format16kMono();
    // A buffer already in that exact format, copied as is; none when it is not or cannot be copied.
    [[nodiscard]] static std::optional<AudioPcmBuffer> copyIfAlready16k(const AudioPcmBuffer &buffer);

    explicit Ambient16kConverter(const AudioFormat &source);

    [[nodiscard]] bool isValid() const { return m_resampler.isValid(); }
    [[nodiscard]] const AudioFormat &sourceFormat() const { return m_source; }

    // The 16 kHz frames that `buffer` completes (possibly none while the filter fills); none on a
    // converter error or a buffer of another format.
    [[nodiscard]] std::optional<AudioPcmBuffer> convert(const AudioPcmBuffer &buffer);

private:
    AudioFormat m_source;
    Resampler m_resampler;
    std::vector<float> m_mono;
    std::vector<float> m_out;
};
