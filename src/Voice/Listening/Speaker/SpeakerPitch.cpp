/*
 * Estimates the speaking pitch from the autocorrelation of separate 30 ms frames. Frames that are
 * too quiet are skipped, the best lag of each remaining frame is searched coarsely, refined and
 * checked for octave errors, and lags that correlate well enough become pitch values. The result
 * holds their median and spread, the share of voiced frames and their mean correlation, which
 * harmonicityToHnrDb turns into decibels.
 */
#include "Voice/Listening/Speaker/SpeakerFeatures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr size_t pitchFrameLength = 480; // 30 ms, back to back, no window
constexpr int pitchShortestLag = 32; // 500 Hz
constexpr int pitchLongestLag = 228; // about 70 Hz

// Normalising by the energy of both overlapping parts keeps long lags, which have fewer products,
// comparable with short ones. A flat or silent frame gives 0.
double normalisedAutocorrelation(const float *base, int lag, double mean)
{
    double product = 0;
    double head = 0;
    double tail = 0;
    for (size_t k = 0; k + size_t(lag) < pitchFrameLength; ++k) {
        const double a = base[k] - mean;
        const double b = base[k + size_t(lag)] - mean;
        product += a * b;
        head += a * a;
        tail += b * b;
    }
    const double denominator = std::sqrt(head * tail);
    return denominator > 1e-9 ? product / denominator : 0;
}
}

SpeakerFeatures::PitchStats SpeakerFeatures::estimatePitchStats(std::span<const float> samples)
{
    PitchStats stats;
    // A tail shorter than a frame is ignored: 1000 samples make 2 frames.
    const size_t frames = samples.size() / pitchFrameLength;
    if (frames == 0)
        return stats;
    std::vector<double> rms(frames);
    for (size_t f = 0; f < frames; ++f) {
        double squares = 0;
        for (size_t i = 0; i < pitchFrameLength; ++i)
            squares += double(samples[f * pitchFrameLength + i]) * samples[f * pitchFrameLength + i];
        rms[f] = std::sqrt(squares / pitchFrameLength);
    }
    std::vector<double> sorted = rms;
    std::sort(sorted.begin(), sorted.end());
    // Half the median level, so the gate follows the recording's own loudness. Skipped frames
    // still count in the voicing ratio.
    const double gate = sorted[sorted.size() / 2] / 2;

    std::vector<double> pitches;
    double harmonicity = 0;
    for (size_t f = 0; f < frames; ++f) {
        if (rms[f] < gate)
            continue;
        const float *base = samples.data() + f * pitchFrameLength;
        double mean = 0;
        for (size_t i = 0; i < pitchFrameLength; ++i)
            mean += base[i];
        mean /= pitchFrameLength;
        double best = -std::numeric_limits<double>::infinity();
        int bestLag = pitchShortestLag;
        const auto consider = [&](int lag) {
            const double value = normalisedAutocorrelation(base, lag, mean);
            // The strict comparison keeps the shorter lag on a tie.
            if (value > best) {
                best = value;
                bestLag = lag;
            }
        };
        for (int lag = pitchShortestLag; lag <= pitchLongestLag; lag += 2)
            consider(lag);
        const int coarse = bestLag;
        // Tries the odd lags the coarse pass skipped while staying in range: 32 is refined over 32
        // to 34, and 228 over 226 to 228.
        for (int lag = std::max(coarse, 34) - 2; lag <= std::min(coarse + 2, pitchLongestLag); ++lag)
            consider(lag);
        // An octave error doubles the lag: a half (or third) lag that correlates nearly as well wins.
        const auto checkSubharmonic = [&](int divisor) {
            const int lag = bestLag / divisor;
            const double value = normalisedAutocorrelation(base, lag, mean);
            // With lag 200 at 0.90, lag 100 wins at 0.75 because 0.75 is at least 0.72, moving the
            // pitch from 80 to 160 Hz. The next check then compares against 0.75.
            if (value >= 0.8 * best) {
                best = value;
                bestLag = lag;
            }
        };
        // The limits 64 and 96 keep the divided lag at 32 or more.
        if (bestLag >= 64)
            checkSubharmonic(2);
        if (bestLag >= 96)
            checkSubharmonic(3);
        if (best > 0.3) {
            pitches.push_back(double(sampleRate) / bestLag);
            harmonicity += best;
        }
    }
    stats.voicingRatio = double(pitches.size()) / double(frames);
    if (pitches.empty())
        return stats;
    std::sort(pitches.begin(), pitches.end());
    const size_t n = pitches.size();
    stats.medianHz = pitches[n / 2];
    stats.iqrHz = pitches[std::min(3 * n / 4, n - 1)] - pitches[std::min(n / 4, n - 1)];
    stats.frameCount = int(n);
    stats.meanHarmonicity = harmonicity / double(n);
    return stats;
}

double SpeakerFeatures::harmonicityToHnrDb(double meanHarmonicity)
{
    // The clamp avoids a division by zero and limits the result to about ±30 dB; 0.5 gives 0 dB
    // and 0.76 about 5 dB.
    const double h = meanHarmonicity < 0.999 ? std::max(meanHarmonicity, 0.001) : 0.999;
    return 10 * std::log10(h / (1 - h));
}
