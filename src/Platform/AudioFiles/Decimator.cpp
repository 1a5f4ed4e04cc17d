#include "Platform/AudioFiles/Decimator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>
#include <numbers>

namespace
{
// Outputs computed together: their running sums stay in the first-level cache while every tap
// passes over them, and the innermost loop is a plain multiply-add the compiler vectorises.
constexpr size_t BlockFrames = 256;

// The zeroth-order modified Bessel function of the first kind, by its power series.
double besselI0(double x)
{
    double sum = 1;
    double term = 1;
    const double quarterSquare = x * x / 4;
    for (int k = 1; k < 64 && term > sum * 1e-12; ++k) {
        term *= quarterSquare / (double(k) * double(k));
        sum += term;
    }
    return sum;
}

double sinc(double x)
{
    if (x == 0)
        return 1;
    const double angle = std::numbers::pi * x;
    return std::sin(angle) / angle;
}
}

std::optional<int> Decimator::factorFor(double sourceRate, double targetRate)
{
    if (!std::isfinite(sourceRate) || !std::isfinite(targetRate) || sourceRate <= 0 || targetRate <= 0)
        return std::nullopt;
    const double ratio = sourceRate / targetRate;
    const double whole = std::round(ratio);
    if (whole < 2 || whole > 64 || whole * targetRate != sourceRate)
        return std::nullopt;
    return int(whole);
}

std::vector<float> Decimator::taps(int factor)
{
    if (factor < 2)
        return {1.0F};
    // Kaiser-window design; frequencies in cycles per input sample.
    const double cutoff = (passBandEdge + stopBandEdge) / 2 / factor;
    const double transition = (stopBandEdge - passBandEdge) / factor;
    // The window's formulas only estimate the attenuation: a little margin keeps the promise.
    const double attenuation = stopBandAttenuationDb + 2;
    const double beta = 0.1102 * (attenuation - 8.7);
    auto half = long(std::ceil((attenuation - 7.95) / (2.285 * 2 * std::numbers::pi * transition) / 2));
    half = std::max(half, 1L);
    const double windowNorm = besselI0(beta);
    std::vector<double> designed(size_t(2 * half + 1));
    double sum = 0;
    for (long k = -half; k <= half; ++k) {
        const double position = double(k) / double(half);
        const double window = besselI0(beta * std::sqrt(std::max(0.0, 1 - position * position))) / windowNorm;
        const double value = 2 * cutoff * sinc(2 * cutoff * double(k)) * window;
        designed[size_t(k + half)] = value;
        sum += value;
    }
    std::vector<float> result(designed.size());
    std::transform(designed.begin(), designed.end(), result.begin(), [sum](double value) { return float(value / sum); });
    return result;
}

std::vector<float> Decimator::decimate(std::span<const float> mono, int factor)
{
    if (factor < 2)
        return {mono.begin(), mono.end()};
    const auto frames = std::ptrdiff_t(mono.size());
    const auto outputFrames = size_t(std::llround(double(frames) / factor));
    if (outputFrames == 0)
        return {};
    const std::vector<float> filter = taps(factor);
    const auto half = std::ptrdiff_t(filter.size() / 2);
    // Output n is centred on input sample factor·n. Split the input, shifted by half the filter
    // and zero outside, into `factor` phases: phase p holds the samples at factor·m + p - half.
    // Each phase then meets its share of the taps in plain sequence.
    const size_t tapsPerPhase = (filter.size() + size_t(factor) - 1) / size_t(factor);
    const size_t phaseLength = outputFrames + tapsPerPhase;
    std::vector<std::vector<float>> phases(size_t(factor), std::vector<float>(phaseLength, 0.0F));
    std::vector<std::vector<float>> phaseTaps(size_t(factor), std::vector<float>(tapsPerPhase, 0.0F));
    for (int p = 0; p < factor; ++p) {
        std::vector<float> &phase = phases[size_t(p)];
        for (size_t m = 0; m < phaseLength; ++m) {
            const std::ptrdiff_t index = std::ptrdiff_t(m) * factor + p - half;
            if (index >= 0 && index < frames)
                phase[m] = mono[size_t(index)];
        }
        for (size_t j = 0; j < tapsPerPhase; ++j) {
            const size_t k = j * size_t(factor) + size_t(p);
            if (k < filter.size())
                phaseTaps[size_t(p)][j] = filter[k];
        }
    }

    std::vector<float> out(outputFrames);
    std::array<float, BlockFrames> sums{};
    for (size_t start = 0; start < outputFrames; start += BlockFrames) {
        const size_t count = std::min(BlockFrames, outputFrames - start);
        std::fill_n(sums.begin(), count, 0.0F);
        for (int p = 0; p < factor; ++p) {
            const float *phase = phases[size_t(p)].data() + start;
            const float *coefficients = phaseTaps[size_t(p)].data();
            for (size_t j = 0; j < tapsPerPhase; ++j) {
                const float coefficient = coefficients[j];
                const float *source = phase + j;
                for (size_t i = 0; i < count; ++i)
                    sums[i] += coefficient * source[i];
            }
        }
        std::copy_n(sums.begin(), count, out.begin() + std::ptrdiff_t(start));
    }
    return out;
}
