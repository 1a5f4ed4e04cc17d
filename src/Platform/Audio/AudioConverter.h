// Converts PCM buffers between formats (sample type, channel count, rate), pulling its input
// through a callback and keeping the resampler's position between calls.
#pragma once

#include "Platform/Audio/AudioPcmBuffer.h"
#include "Platform/Audio/AudioTypes.h"

#include <functional>
#include <optional>
#include <vector>

class AudioConverter
{
public:
    enum class InputStatus {
        haveData,
        endOfStream,
    };
    // Answers with a buffer and haveData, or with null and endOfStream.
    using InputBlock = std::function<const AudioPcmBuffer *(quint32 framesWanted, InputStatus &status)>;

    // Fails for an empty source or target format.
    [[nodiscard]] static std::optional<AudioConverter> make(const AudioFormat &source, const AudioFormat &target);

    [[nodiscard]] const AudioFormat &sourceFormat() const { return m_source; }
    [[nodiscard]] const AudioFormat &targetFormat() const { return m_target; }

    // Fills `output` (in the target format) from the input callback and sets its frame length;
    // an error status for an output buffer of another format or an input of another format.
    AudioStatus convert(AudioPcmBuffer &output, const InputBlock &input);
    // Forgets buffered input and the resampler's position.
    void reset();

private:
    AudioConverter(const AudioFormat &source, const AudioFormat &target);
    // Appends `buffer`'s frames, mixed to the target's channel count, to the pending input.
    void append(const AudioPcmBuffer &buffer);

    AudioFormat m_source;
    AudioFormat m_target;
    double m_step = 1;       // source frames per output frame
    double m_position = 0;   // in source frames, relative to the first pending frame
    std::vector<float> m_pending; // interleaved, target channel count, source rate
    bool m_ended = false;
};
