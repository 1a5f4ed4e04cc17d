// The capture thread's side of built-in microphone capture: mixes each cycle down to mono,
// converts it to 16 kHz and cuts the result into chunks of a fixed frame count.
#pragma once

#include "Platform/Audio/AudioHardware.h"
#include "Platform/AudioFiles/Resampler.h"

#include <functional>
#include <vector>

class CaptureChunker
{
public:
    static constexpr double targetRate = 16000;
    static constexpr int chunkFrames = 1600;

    explicit CaptureChunker(double sourceRate);

    // Calls `deliver` once per completed chunk. Chunk k holds output frames [k × 1600, (k + 1) × 1600),
    // which start at source frame k × 1600 × sourceRate / 16000 (4800 k at 48 kHz): the boundaries
    // follow the stream, not the size of the cycles.
    void feed(const AudioInputCycle &cycle, const std::function<void(std::vector<float> &&)> &deliver);

    [[nodiscard]] bool isValid() const { return m_resampler.isValid(); }

private:
    Resampler m_resampler;
    std::vector<float> m_mono;
    std::vector<float> m_pending;
};
