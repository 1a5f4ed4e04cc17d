// The signal routines of owner-voice verification: recordings brought to 16 kHz mono, cut to
// their voiced part, and described by a spectral envelope, an MFCC summary, pitch and spectral
// statistics. Pure functions of their input, callable from any thread at once.
#pragma once

#include "Core/Outcome.h"
#include "Voice/Speaker/VerifierError.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace SpeakerFeatures
{
inline constexpr int sampleRate = 16000;
inline constexpr int fftSize = 512;
inline constexpr int hopSize = 160;
inline constexpr int melFilterCount = 26;
inline constexpr int mfccDim = 13;
inline constexpr int envelopeSize = fftSize / 2;
inline constexpr int mfccVectorSize = 2 * mfccDim;
// Every caller decodes at most 16 s of a recording.
inline constexpr int decodeFrameCap = 256000;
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

// The file as 16 kHz mono floats, channels averaged. With `maxOutputFrames`, only the source
// frames that make that much output (plus a 1024-frame margin) are kept.
[[nodiscard]] Outcome<std::vector<float>, VerifierError> decodePCM(const QString &audioFilePath,
                                                                   std::optional<int> maxOutputFrames);
// Mono samples at `toRate`; the input itself when the rates match, are not positive, the input is
// empty or the conversion fails.
[[nodiscard]] std::vector<float> resamplePCM(const std::vector<float> &samples, double fromRate, double toRate);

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
