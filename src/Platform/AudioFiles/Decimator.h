// An exact whole-number step down in sample rate (48 kHz → 16 kHz keeps every third sample):
// a linear-phase low-pass evaluated only at the samples it keeps, with no delay added.
//
//   if (const std::optional<int> factor = Decimator::factorFor(48000, 16000))   // 3
//       std::vector<float> low = Decimator::decimate(mono, *factor);
//
// The filter passes everything up to 3/8 of the new rate unchanged (6 kHz at 16 kHz, all that
// speech recognition listens to) and removes at least 70 dB from 15/32 of the new rate up
// (7.5 kHz), so nothing folds back into the pass band. Rates that are no whole multiple of the
// target go through `Resampler`. Stateless; safe on any thread.
#pragma once

#include <optional>
#include <span>
#include <vector>

class Decimator
{
public:
    // The pass band's and the stop band's edges as fractions of the new sample rate.
    static constexpr double passBandEdge = 0.375;
    static constexpr double stopBandEdge = 0.46875;
    static constexpr double stopBandAttenuationDb = 70;

    // The factor when `sourceRate` is a whole multiple (2 or more) of `targetRate`; else nothing.
    [[nodiscard]] static std::optional<int> factorFor(double sourceRate, double targetRate);

    // Mono samples at `factor` times the new rate to round(frames / factor) samples at the new
    // rate; a factor below 2 copies the input.
    [[nodiscard]] static std::vector<float> decimate(std::span<const float> mono, int factor);

    // The filter's taps for `factor`, odd in number, symmetric, summing to one.
    [[nodiscard]] static std::vector<float> taps(int factor);
};
