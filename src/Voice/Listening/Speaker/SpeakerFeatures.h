// The signal routines of owner-voice verification: recordings brought to 16 kHz mono, cut to
// their voiced part, and described by a spectral envelope, an MFCC summary, pitch and spectral
// statistics. Pure functions of their input, callable from any thread at once.
#pragma once

#include "Voice/Shared/SpeakerAudioDecoding.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace SpeakerFeatures
{
inline constexpr int fftSize = 512;
inline constexpr int hopSize = 160;
inline constexpr int melFilterCount = 26;
inline constexpr int mfccDim = 13;
inline constexpr int envelopeSize = fftSize / 2;
inline constexpr int mfccVectorSize = 2 * mfccDim;
// The hand-made features look at no more than 4 s of voiced audio.
inline constexpr int featureSampleCap = 64000;

struct PitchStats {
    double medianHz = 0;
    double iqrHz = 0;
    double voicingRatio = 0;
    // Voiced frames, not all frames.
    int frameCount = 0;
    double meanHarmonicity = 0;
};

// `hnr` stays 0 here: callers derive it from the pitch's harmonicity with harmonicityToHnrDb.
struct SpectralStats {
    double centroid = 0;
    double flatness = 0;
    double rolloff = 0;
    double hnr = 0;
};

// The loud stretch of an utterance with 100 ms of margin each side; the first 4 s when nothing
// or too little stands out.
[[nodiscard]] std::vector<float> trimToVoicedWindow(const std::vector<float> &samples);
// The voiced window, cut to its first 4 s.
[[nodiscard]] std::vector<float> prepareSpeakerSamples(const std::vector<float> &samples);

// Long-term log power spectrum, unit length; zeros for fewer than 512 samples.
[[nodiscard]] std::vector<float> computeEnvelope(std::span<const float> samples);
// 26 triangular filters over the 256 power bins, 80 Hz to 8 kHz on the mel scale; built once.
[[nodiscard]] const std::vector<std::vector<float>> &melFilters();
// 13 cepstral means then 13 standard deviations, unit length; zeros for fewer than 512 samples.
[[nodiscard]] std::vector<float> computeMFCCVector(std::span<const float> samples,
                                                   const std::vector<std::vector<float>> &filters);
[[nodiscard]] PitchStats estimatePitchStats(std::span<const float> samples);
[[nodiscard]] SpectralStats computeSpectralStats(std::span<const float> samples);

// Scales to unit length; a vector of length 1e-9 or less is left as it is.
void l2Normalise(std::vector<float> &values);
// The harmonic-to-noise ratio in dB of a mean harmonicity, within about ±30 dB.
[[nodiscard]] double harmonicityToHnrDb(double meanHarmonicity);
}
