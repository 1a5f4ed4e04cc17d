/*
 * Slides the middle of one signal along the other and keeps the strongest match of either sign.
 * Both inputs are compared from their first sample and cut to the shorter length, so they should
 * begin at about the same moment.
 */
#include "Voice/Input/OutputMonitor/ReplayCorrelation.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace
{
float dot(const float *a, const float *b, size_t count)
{
    float sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += a[i] * b[i];
    return sum;
}
}

double ReplayCorrelation::peakNormalisedCrossCorrelation(std::span<const float> a, std::span<const float> b,
                                                         int maxLag)
{
    const auto n = qsizetype(std::min(a.size(), b.size()));
    // With a lag of 320, 648 samples or fewer score 0.
    if (2 * qsizetype(maxLag) + 8 >= n)
        return 0;
    const auto lag = qsizetype(std::max(0, maxLag));
    const qsizetype window = n - 2 * lag;
    if (window <= 0)
        return 0;
    const float *centredA = a.data() + lag;
    const float *centredB = b.data() + lag;
    const float energyA = dot(centredA, centredA, size_t(window));
    const float energyB = dot(centredB, centredB, size_t(window));
    if (energyA <= 1e-9f || energyB <= 1e-9f)
        return 0;
    // The centred window of `b` normalises every lag.
    const double normaliser = std::sqrt(double(energyA) * double(energyB));
    double best = 0;
    // k equal to lag means no shift; the last k, 2 * lag, ends exactly at sample n.
    for (qsizetype k = 0; k <= 2 * lag; ++k) {
        const double score = std::abs(double(dot(centredA, b.data() + k, size_t(window)))) / normaliser;
        if (score > best)
            best = score;
    }
    // A louder stretch of b outside its centred window can push a score above 1.
    return std::min(best, 1.0);
}

std::optional<double> ReplayCorrelation::measured(std::span<const float> mic, std::span<const float> output)
{
    if (mic.empty() || output.size() <= minimumOutputSamples)
        return std::nullopt;
    return peakNormalisedCrossCorrelation(mic, output, maxLagSamples);
}
