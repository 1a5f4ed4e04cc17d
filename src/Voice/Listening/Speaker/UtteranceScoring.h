// The owner score of one utterance against a copy of the voiceprint: hand-made features on the
// thread pool while the embedding lanes run on the calling thread, channel and cohort
// normalisation, calibration and voice likeness per template; the best template wins. Any
// thread; shares only the locked statistics services with other scorings.
#pragma once

#include "Voice/Listening/Speaker/EmbeddingWindows.h"
#include "Voice/Listening/Speaker/PersonalBaseline.h"
#include "Voice/Listening/Speaker/PersonalChannelStatsService.h"
#include "Voice/Listening/Speaker/SpeculativeEcapaState.h"
#include "Voice/Listening/Speaker/VerifyResult.h"
#include "Voice/Listening/Speaker/VoiceTemplate.h"

#include <map>
#include <memory>
#include <optional>
#include <span>

class CohortEmbeddingStoreService;

namespace UtteranceScoring
{
using Backend = VoiceTuningSettings::SpeakerEmbeddingBackend;
using CentroidMap = std::map<QString, PersonalChannelStatsService::ChannelCentroid>;

// Everything a scoring reads, gathered on the GUI thread before any work starts.
struct Inputs {
    std::shared_ptr<const std::vector<VoiceTemplate>> templates;
    QString micUID;
    CentroidMap centroids;
    // The model in use, already `ecapa` when the second model is not loaded.
    Backend backend = Backend::ecapa;
    float earlyExitThreshold = 0.55f;
    VoiceTuningSettings::Snapshot tuning;
    RunningBaseline centroidBaseline;
    RunningBaseline iqrBaseline;
    // Empty for a model that cannot embed.
    EmbeddingWindows::Extract ecapa;
    EmbeddingWindows::Extract wespeaker;
    CohortEmbeddingStoreService *cohort = nullptr;
    SpeculativeEcapaState *speculative = nullptr;
    // Where the utterance was captured; a speculative embedding is taken only from inside it.
    std::optional<CaptureSpan> capture;
};

[[nodiscard]] QString backendName(Backend backend);
// The microphone UID, "/" and the model's name.
[[nodiscard]] QString centroidKey(const QString &micUID, Backend backend);
// The channel centroids of the candidate's and the templates' microphones; empty unless the
// voiceprint was recorded on at least two microphones.
[[nodiscard]] CentroidMap makeChannelCentroidMap(const std::vector<VoiceTemplate> &templates,
                                                 const QString &candidateMicUID,
                                                 const PersonalChannelStatsService *channelStats);

// Nothing without feature samples or templates.
[[nodiscard]] std::optional<VerifyResult> compute(std::span<const float> featureSamples,
                                                  std::span<const float> embeddingSamples, const Inputs &inputs,
                                                  double audioDecodeMs);
}
