// How strongly microphone audio matches what the speakers played: the peak of the normalised
// cross-correlation over a small lag range. A value near 1 means the microphone heard the
// computer's own output.
#pragma once

#include <span>

namespace ReplayCorrelation
{
// 20 ms either way at 16 kHz.
inline constexpr int maxLagSamples = 320;

// The largest |a·b| over lags -L…+L of the windows a[L, n-L) and b[k, k+n-2L), divided by the
// energies of the two centred windows; capped at 1. 0 when n ≤ 2L + 8 or either window is silent.
[[nodiscard]] double peakNormalisedCrossCorrelation(std::span<const float> a, std::span<const float> b,
                                                    int maxLagSamples);
}
