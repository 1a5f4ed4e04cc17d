/*
 * Summarises a recording as one unit-length vector: the mean and the spread over time of its mel
 * cepstral coefficients. The filter bank turns each power spectrum into log band energies, a
 * cosine transform turns those into coefficients, and the coefficients are then pooled over the
 * frames. Callers pass the bank in, normally the shared one from melFilters(), and its rows must
 * line up with the bins that SpeakerSpectrum produces.
 */
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Listening/Speaker/SpeakerSpectrum.h"

#include <cmath>

namespace
{
constexpr float melLogFloor = -20.723267f; // ln 1e-9

// Band edges are spaced evenly in mel and then floored to bins, so low bands are narrow and
// neighbouring edges can share a bin. A band whose three edges coincide keeps only zero weights,
// and its log energy then sits at the floor.
std::vector<std::vector<float>> buildMelFilters()
{
    constexpr int points = SpeakerFeatures::melFilterCount + 2;
    constexpr int lastBin = SpeakerFeatures::envelopeSize - 1;
    // The 80 Hz edge is about 122 mel and the 8 kHz edge about 2840 mel.
    const double melLow = 2595.0 * std::log10(1.0 + 80.0 / 700.0);
    const double melHigh = 2595.0 * std::log10(1.0 + 8000.0 / 700.0);
    std::array<int, points> bins{};
    for (int i = 0; i < points; ++i) {
        const double mel = melLow + i * (melHigh - melLow) / (points - 1);
        const double hz = 700.0 * (std::pow(10.0, mel / 2595.0) - 1.0);
        // The top point is 8 kHz itself; rounding in the round trip must not drop it a bin.
        bins[size_t(i)] = std::min(int(std::floor(hz / 8000.0 * lastBin + 1e-9)), lastBin);
    }
    std::vector<std::vector<float>> bank;
    for (int k = 1; k <= SpeakerFeatures::melFilterCount; ++k) {
        const int left = bins[size_t(k - 1)];
        const int centre = bins[size_t(k)];
        const int right = bins[size_t(k + 1)];
        std::vector<float> weights(size_t(SpeakerFeatures::envelopeSize), 0.0f);
        const int rise = centre - left;
        const int fall = right - centre;
        // A rise of 4 bins gives 0, 0.25, 0.5, 0.75 before the centre. With a rise of 1 the ramp
        // would give its only bin 0, so that bin gets full weight instead.
        for (int l = left; l < centre && l <= lastBin; ++l)
            weights[size_t(l)] = rise < 2 ? 1.0f : float(l - left) / float(rise);
        for (int l = centre; l < right && l <= lastBin; ++l)
            weights[size_t(l)] = fall < 2 ? 1.0f : float(right - l) / float(fall);
        bank.push_back(std::move(weights));
    }
    return bank;
}
}

const std::vector<std::vector<float>> &SpeakerFeatures::melFilters()
{
    // The bank never changes shape, so one per process is enough (a static is built once, safely).
    static const std::vector<std::vector<float>> bank = buildMelFilters();
    return bank;
}

std::vector<float> SpeakerFeatures::computeMFCCVector(std::span<const float> samples,
                                                       const std::vector<std::vector<float>> &filters)
{
    std::vector<float> result(size_t(mfccVectorSize), 0.0f);
    SpeakerSpectrum spectrum;
    const qsizetype frames = SpeakerSpectrum::frameCount(qsizetype(samples.size()));
    // Under 512 samples there is no frame, and the caller gets an all-zero vector of the usual
    // length. Passing this check also means samples[0] exists.
    if (frames == 0 || !spectrum.isValid() || filters.size() != size_t(melFilterCount))
        return result;

    // Pre-emphasis runs over the whole signal before framing, so a frame's first sample still uses
    // its true predecessor.
    std::vector<float> emphasised(samples.size());
    emphasised[0] = samples[0];
    for (size_t i = 1; i < samples.size(); ++i)
        emphasised[i] = samples[i] - 0.97f * samples[i - 1];

    // Single precision and this value of pi, as the stored templates were computed.
    constexpr float pi = 3.1415925f;
    // Rows start at j = 1: the constant row, which would only carry overall loudness, is left out.
    std::array<std::array<float, melFilterCount>, mfccDim> dct{};
    for (int j = 1; j <= mfccDim; ++j)
        for (int k = 0; k < melFilterCount; ++k)
            dct[size_t(j - 1)][size_t(k)] = std::cos((float(k) + 0.5f) * float(j) * pi / float(melFilterCount));

    std::vector<std::array<float, mfccDim>> coefficients(static_cast<size_t>(frames));
    SpeakerSpectrum::Power power{};
    std::array<float, melFilterCount> logEnergy{};
    for (qsizetype f = 0; f < frames; ++f) {
        spectrum.power(emphasised, f * hopSize, power);
        for (size_t j = 0; j < size_t(melFilterCount); ++j) {
            float energy = 0;
            // Reads one weight per power value, so every filter row needs at least 256 entries.
            for (size_t b = 0; b < power.size(); ++b)
                energy += power[b] * filters[j][b];
            logEnergy[j] = energy <= 1e-9f ? melLogFloor : std::log(energy);
        }
        for (size_t j = 0; j < size_t(mfccDim); ++j) {
            float c = 0;
            for (size_t k = 0; k < size_t(melFilterCount); ++k)
                c += dct[j][k] * logEnergy[k];
            coefficients[size_t(f)][j] = c;
        }
    }
    for (size_t j = 0; j < size_t(mfccDim); ++j) {
        double mean = 0;
        for (const auto &frame : coefficients)
            mean += frame[j];
        // Means fill the first half of the vector and deviations the second. Dividing by the frame
        // count makes a single frame's deviation 0 instead of undefined.
        mean /= double(frames);
        double spread = 0;
        for (const auto &frame : coefficients)
            spread += (frame[j] - mean) * (frame[j] - mean);
        result[j] = float(mean);
        result[j + size_t(mfccDim)] = float(std::sqrt(spread / double(frames)));
    }
    l2Normalise(result);
    return result;
}
