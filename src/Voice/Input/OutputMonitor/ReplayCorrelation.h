// How strongly microphone audio matches what the speakers played: the peak of the normalised
// cross-correlation over a small lag range. A value near 1 means the microphone heard the
// computer's own output.
#pragma once

#include <optional>
#include <span>

namespace ReplayCorrelation
{
// 20 ms either way at 16 kHz.
inline constexpr int maxLagSamples = 320;
// Under 50 ms of output there is nothing to correlate.
inline constexpr size_t minimumOutputSamples = 800;

// The largest |a·b| over lags -L…+L of the windows a[L, n-L) and b[k, k+n-2L), divided by the
// energies of the two centred windows; capped at 1. 0 when n ≤ 2L + 8 or either window is silent.
[[nodiscard]] double peakNormalisedCrossCorrelation(std::span<const float> a, std::span<const float> b,
                                                    int maxLagSamples);
// The replay measure of microphone audio against the output played over the same window; none
// without microphone audio or with 800 output samples or fewer.
[[nodiscard]] std::optional<double> measured(std::span<const float> mic, std::span<const float> output);
}
