/*
 * Describes the spectral shape of a recording by its centroid, flatness and 85 % rolloff. It
 * measures the level of every frame first, since the gate is half the median level, and only then
 * transforms the frames that pass. Each counted frame weighs the same in the averages, however
 * loud it is. The harmonic-to-noise value is not set here; UtteranceScoring::compute fills it in
 * from the pitch result.
 */
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Listening/Speaker/SpeakerSpectrum.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double binHz = 31.25;
constexpr double powerLogFloor = -27.631021; // ln 1e-12
}

SpeakerFeatures::SpectralStats SpeakerFeatures::computeSpectralStats(std::span<const float> samples)
{
    SpectralStats stats;
    SpeakerSpectrum spectrum;
    const qsizetype frames = SpeakerSpectrum::frameCount(qsizetype(samples.size()));
    if (frames == 0 || !spectrum.isValid())
        return stats;
    std::vector<double> rms(static_cast<size_t>(frames));
    for (qsizetype f = 0; f < frames; ++f) {
        double squares = 0;
        for (qsizetype i = 0; i < fftSize; ++i)
            squares += double(samples[size_t(f * hopSize + i)]) * samples[size_t(f * hopSize + i)];
        rms[size_t(f)] = std::sqrt(squares / fftSize);
    }
    std::vector<double> sorted = rms;
    std::sort(sorted.begin(), sorted.end());
    const double gate = sorted[sorted.size() / 2] / 2;

    SpeakerSpectrum::Power power{};
    double centroidSum = 0;
    double flatnessSum = 0;
    double rolloffSum = 0;
    int counted = 0;
    constexpr int bins = SpeakerSpectrum::binCount - 1; // bin 0 mixes DC and Nyquist: left out
    for (qsizetype f = 0; f < frames; ++f) {
        if (rms[size_t(f)] < gate)
            continue;
        spectrum.power(samples, f * hopSize, power);
        double total = 0;
        double weighted = 0;
        double logSum = 0;
        for (int k = 1; k <= bins; ++k) {
            const double p = power[size_t(k)];
            total += p;
            weighted += p * k * binHz;
            logSum += p <= 1e-12 ? powerLogFloor : std::log(p);
        }
        // Written as a negation so that a NaN total is skipped as well as a nearly silent frame.
        if (!(total > 1e-6))
            continue;
        const double mean = total / bins;
        // Geometric mean over arithmetic mean: near 1 for an even spectrum, near 0 for a few
        // strong peaks. The cap absorbs rounding.
        const double flatness = mean > 1e-9 ? std::min(std::exp(logSum / bins) / mean, 1.0) : 0.0;
        int rolloffBin = bins;
        double running = 0;
        for (int k = 1; k <= bins; ++k) {
            running += power[size_t(k)];
            // With powers 4, 4 and 2 in bins 1 to 3, the running sum first reaches 8.5 at bin 3,
            // so the rolloff is 93.75 Hz; the centroid is 1.8 bins, or 56.25 Hz.
            if (running >= 0.85 * total) {
                rolloffBin = k;
                break;
            }
        }
        centroidSum += weighted / total;
        flatnessSum += flatness;
        rolloffSum += rolloffBin * binHz;
        ++counted;
    }
    // Leaves the defaults in place when no frame counted, instead of dividing by zero.
    if (counted == 0)
        return stats;
    stats.centroid = centroidSum / counted;
    stats.flatness = flatnessSum / counted;
    stats.rolloff = rolloffSum / counted;
    return stats;
}
