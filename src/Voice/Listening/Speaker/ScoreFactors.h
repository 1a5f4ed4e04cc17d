// The pure parts of an owner score: calibration of a raw embedding cosine per model, the pitch
// factor of one template, how much an utterance sounds like a live voice in general and like the
// owner's in particular, and the effective voice-quality factor with its floors for strong
// embedding evidence. Any thread.
#pragma once

#include "Voice/Listening/Speaker/PersonalBaseline.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <span>

namespace ScoreFactors
{
using Backend = VoiceTuningSettings::SpeakerEmbeddingBackend;
using Tuning = VoiceTuningSettings::Snapshot;

// Piecewise linear per model, within 0…0.995; `ensemble` passes the cosine through.
[[nodiscard]] double calibratedSpeakerSimilarity(double rawCosine, Backend backend);
// How well the candidate's pitch matches a template's F0, with octave errors forgiven, and its
// spread and voicing checked once there are ten voiced frames.
[[nodiscard]] double pitchSimilarityFactor(const SpeakerFeatures::PitchStats &candidate, double templateF0,
                                           const Tuning &tuning);
// `spectral.hnr` holds the harmonicity in dB. About 0.32…1.
[[nodiscard]] double universalPhysicalFactor(const SpeakerFeatures::SpectralStats &spectral,
                                             const SpeakerFeatures::PitchStats &pitch, const Tuning &tuning);
// Against the owner's running baselines; neutral below five values. About 0.39…1.
[[nodiscard]] double personalisedSpeakerFactor(const SpeakerFeatures::SpectralStats &spectral,
                                               const SpeakerFeatures::PitchStats &pitch,
                                               const RunningBaseline &centroidBaseline,
                                               const RunningBaseline &iqrBaseline);
[[nodiscard]] double effectiveVoiceQualityFactor(double universal, double personalised, double primarySimilarity,
                                                 double pitchFactor, bool usedEmbedding);
struct Combined {
    double score = 0;
    bool strongIdentity = false;
};
// One template's score: its primary similarity alone when embeddings and features both vouch for
// the owner strongly (strong identity), else pitch × primary × voice quality.
[[nodiscard]] Combined combinedScore(double primary, double mfccCosine, double pitchFactor, double effectiveVL,
                                     bool usedEmbedding);
// The cosine of two feature vectors over their common length, in single precision; 0 when empty
// or silent.
[[nodiscard]] double cosineSimilarity(std::span<const float> a, std::span<const float> b);
}
