/*
 * Computes four windowed magnitude spectra in one pass, each vector lane carrying one window
 * through the same arithmetic. The constructor copies the window and fills the turn and
 * bit-reversal tables. magnitudes() then packs 256 real samples into 128 complex values, runs
 * in-place butterflies over them and splits the result into 129 bins.
 */
#include "Platform/Onnx/WindowedSpectrum.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace
{
// One window in each lane.
using Lanes = float __attribute__((vector_size(16)));
static_assert(sizeof(Lanes) == WindowedSpectrum::windowsAtOnce * sizeof(float));

struct Complex {
    Lanes real;
    Lanes imaginary;
};

constexpr int log2(int value)
{
    int bits = 0;
    while ((1 << bits) < value)
        ++bits;
    return bits;
}
}

WindowedSpectrum::WindowedSpectrum(std::span<const float, windowSamples> window)
{
    std::copy(window.begin(), window.end(), m_window.begin());
    // In double, so that the float tables are as close as they can be.
    const auto turn = [](int step, int of) {
        const double angle = -2.0 * std::numbers::pi * double(step) / double(of);
        return Turn{float(std::cos(angle)), float(std::sin(angle))};
    };
    for (int j = 0; j < halfSamples / 2; ++j)
        m_butterflyTurns[size_t(j)] = turn(j, halfSamples);
    for (int k = 0; k < frequencies; ++k)
        m_splitTurns[size_t(k)] = turn(k, windowSamples);
    constexpr int bits = log2(halfSamples);
    for (int i = 0; i < halfSamples; ++i) {
        int reversed = 0;
        // Mirrors the seven bits of i: 1 becomes 64, and 6 (0000110) becomes 48 (0110000). The
        // largest result, 127, fits an unsigned char.
        for (int bit = 0; bit < bits; ++bit)
            reversed |= (i >> bit & 1) << (bits - 1 - bit);
        m_reversed[size_t(i)] = static_cast<unsigned char>(reversed);
    }
}

void WindowedSpectrum::magnitudes(const float *samples, int hop, float *out) const
{
    // Even samples as real parts and odd ones as imaginary, in bit-reversed order.
    std::array<Complex, halfSamples> z;
    for (int m = 0; m < halfSamples; ++m) {
        Complex &into = z[m_reversed[size_t(m)]];
        for (int w = 0; w < windowsAtOnce; ++w) {
            // With a positive hop the last window reads up to samples[3 * hop + 255], so the
            // caller must supply samples that far.
            const float *window = samples + w * hop;
            into.real[w] = m_window[size_t(2 * m)] * window[2 * m];
            into.imaginary[w] = m_window[size_t(2 * m + 1)] * window[2 * m + 1];
        }
    }
    for (int size = 2; size <= halfSamples; size *= 2) {
        // One table serves each size: at size 8 the stride is 16, so j = 3 takes entry 48, the
        // turn by 48/128 = 3/8.
        const int stride = halfSamples / size;
        for (int start = 0; start < halfSamples; start += size) {
            for (int j = 0; j < size / 2; ++j) {
                const Turn t = m_butterflyTurns[size_t(j * stride)];
                Complex &a = z[size_t(start + j)];
                Complex &b = z[size_t(start + j + size / 2)];
                const Lanes real = t.real * b.real - t.imaginary * b.imaginary;
                const Lanes imaginary = t.real * b.imaginary + t.imaginary * b.real;
                // b is written first because both results need the old a.
                b.real = a.real - real;
                b.imaginary = a.imaginary - imaginary;
                a.real += real;
                a.imaginary += imaginary;
            }
        }
    }
    // Z[k] and Z[128 − k] give the transforms of the even and the odd samples at k, which the
    // turn at k joins into the whole transform's bin k.
    for (int k = 0; k < frequencies; ++k) {
        // The remainder wraps bin 128 to z[0], which bin 0 reads too. The turn is 1 at k = 0 and
        // −1 at k = 128, giving even plus odd and even minus odd.
        const Complex &a = z[size_t(k % halfSamples)];
        const Complex &b = z[size_t((halfSamples - k) % halfSamples)];
        const Lanes evenReal = 0.5f * (a.real + b.real);
        const Lanes evenImaginary = 0.5f * (a.imaginary - b.imaginary);
        const Lanes oddReal = 0.5f * (a.imaginary + b.imaginary);
        const Lanes oddImaginary = 0.5f * (b.real - a.real);
        const Turn t = m_splitTurns[size_t(k)];
        const Lanes real = evenReal + t.real * oddReal - t.imaginary * oddImaginary;
        const Lanes imaginary = evenImaginary + t.real * oddImaginary + t.imaginary * oddReal;
        Lanes magnitude = real * real + imaginary * imaginary;
        for (int w = 0; w < windowsAtOnce; ++w)
            magnitude[w] = std::sqrt(magnitude[w]);
        // Copied as bytes because out need not be aligned for a vector.
        std::memcpy(out + k * windowsAtOnce, &magnitude, sizeof magnitude);
    }
}
