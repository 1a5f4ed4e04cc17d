// The magnitudes of a windowed 256-point Fourier transform, four windows at a time, by a real
// FFT: a few thousand operations where the same transform as a matrix takes a quarter million.
#pragma once

#include <array>
#include <span>

class WindowedSpectrum
{
public:
    static constexpr int windowSamples = 256;
    static constexpr int frequencies = windowSamples / 2 + 1;
    // Windows computed at once, one in each lane of a vector.
    static constexpr int windowsAtOnce = 4;

    explicit WindowedSpectrum(std::span<const float, windowSamples> window);

    // |Σ window[n] · samples[w · hop + n] · e^(−2πikn/256)| into out[k · windowsAtOnce + w], for
    // each window w and frequency k up to 128. The tables are only read, so threads may share one.
    void magnitudes(const float *samples, int hop, float *out) const;

private:
    // The 256 real samples are transformed as 128 complex ones, then split into the spectrum.
    static constexpr int halfSamples = windowSamples / 2;

    struct Turn {
        float real;
        float imaginary;
    };
    std::array<float, windowSamples> m_window{};
    // e^(−2πij/128), for the butterflies.
    std::array<Turn, halfSamples / 2> m_butterflyTurns{};
    // e^(−2πik/256), for the split of the half-length transform into the whole one.
    std::array<Turn, frequencies> m_splitTurns{};
    std::array<unsigned char, halfSamples> m_reversed{};
};
