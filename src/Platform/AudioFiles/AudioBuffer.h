// A block of interleaved 32-bit float samples with its sample rate and channel count.
#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

struct AudioBuffer {
    std::vector<float> samples;
    double sampleRate = 0;
    int channels = 1;

    [[nodiscard]] qint64 frameCount() const;
    // One channel: every frame's samples averaged.
    [[nodiscard]] std::vector<float> mixedToMono() const;

    // Appends the mono mix of `interleaved` to `out` without touching what `out` already holds,
    // so a capture thread can keep one scratch vector. A partial last frame is ignored; a
    // channel count below 1 counts as 1.
    static void mixToMono(std::span<const float> interleaved, int channels, std::vector<float> &out);
};
