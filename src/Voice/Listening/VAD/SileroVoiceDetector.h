// The voice-activity detector over the Silero network: each chunk is run as 512-sample frames,
// and the frames' probabilities drive the speech segmentation.
#pragma once

#include "Voice/Listening/VAD/VoiceActivityDetector.h"

#include <memory>

class SileroVoiceDetector final : public VoiceActivityDetector
{
public:
    SileroVoiceDetector(std::shared_ptr<SileroModel> model, float threshold);

    [[nodiscard]] float defaultThreshold() const override { return m_threshold; }
    [[nodiscard]] Outcome<VoiceChunkResult, QString> process(std::span<const float> chunk, const VoiceStreamState &state,
                                                              const VoiceSegmentation &segmentation) override;

    // Moves the segmentation on by one frame of `frameSamples` samples whose speech probability
    // is `probability`; events go to the state's pending queue.
    static void advance(VoiceStreamState &state, float probability, qint64 frameSamples, float threshold,
                        const VoiceSegmentation &segmentation);

private:
    std::shared_ptr<SileroModel> m_model;
    float m_threshold;
};
