// The outcome of scoring one utterance against the owner's voiceprint: `cosine` is the owner
// score in 0…1 that callers compare with their threshold; the rest explains it.
#pragma once

#include "Voice/Shared/VoiceTuningSettings.h"

#include <QString>

#include <optional>
#include <vector>

// Stage times in milliseconds; a stage that did not run counts 0.
struct VerifyTimings {
    // Decode, voiced trim and cut of a recorded file; 0 for in-memory samples.
    double audioDecodeMs = 0;
    double envelopeMs = 0;
    double mfccMs = 0;
    double pitchMs = 0;
    double spectralMs = 0;
    // All embedding lanes together, window features, the speculative slot and cohort reads included.
    double ecapaInferenceMs = 0;
    double templateMatchMs = 0;

    [[nodiscard]] double sumMs() const
    {
        return audioDecodeMs + envelopeMs + mfccMs + pitchMs + spectralMs + ecapaInferenceMs + templateMatchMs;
    }
};

struct VerifyResult {
    double cosine = 0;
    // The best template's calibrated embedding similarity when embeddings scored it, else its
    // MFCC cosine.
    double mfccCosine = 0;
    double pitchFactor = 0;
    std::vector<float> envelope;
    // Empty when the MFCC job delivered nothing.
    std::vector<float> mfccVector;
    double f0Hz = 0;
    double f0IqrHz = 0;
    double f0VoicingRatio = 0;
    double voiceLikeness = 0;
    double universalVoiceLikeness = 0;
    double personalisedVoiceLikeness = 0;
    int personalBaselineSampleCount = 0;
    double effectiveVoiceLikeness = 0;
    double spectralCentroid = 0;
    double spectralFlatness = 0;
    double spectralRolloff = 0;
    double hnr = 0;
    double analyzedSeconds = 0;
    // The candidate's aggregated embeddings before channel normalisation; none when the lane did
    // not run or gave nothing.
    std::optional<std::vector<float>> ecapaEmbedding;
    std::optional<std::vector<float>> wespeakerEmbedding;
    VoiceTuningSettings::SpeakerEmbeddingBackend usedBackend = VoiceTuningSettings::SpeakerEmbeddingBackend::ecapa;
    QString micUID;
    bool strongIdentityUsed = false;
    // 0 when the lane did not run or took the speculative embedding.
    int ecapaWindowsRun = 0;
    bool ecapaEarlyExited = false;
    VerifyTimings timings;
};
