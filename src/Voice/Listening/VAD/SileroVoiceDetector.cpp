/*
 * Runs a chunk through the Silero model frame by frame and turns the frame probabilities into
 * speech starts and ends. process works on a copy of the caller's stream state, so the caller must
 * pass the returned state in with the next chunk. advance holds the segmentation rules and queues
 * events in that state; process then hands over the oldest one.
 */
#include "Voice/Listening/VAD/SileroVoiceDetector.h"

#include <algorithm>

namespace
{
// Fractions of a sample are cut off; 0.1 s at 16 kHz gives 1600.
qint64 samplesOf(double seconds)
{
    return qint64(seconds * SileroModel::sampleRate);
}

// The padded end never passes the samples seen so far: silence from sample 48000 with 0.1 s
// padding ends at 49600, but a cut at the current position gets no padding.
void endSpeech(VoiceStreamState &state, qint64 at, const VoiceSegmentation &segmentation)
{
    state.isSpeechActive = false;
    state.pending.push_back({VoiceActivityEvent::Kind::speechEnd,
                             std::min(state.position, at + samplesOf(segmentation.speechPadding)), std::nullopt});
    state.candidateStart.reset();
    state.silenceStart.reset();
    state.longestSilenceStart.reset();
    state.longestSilenceLength = 0;
}
}

SileroVoiceDetector::SileroVoiceDetector(std::shared_ptr<SileroModel> model, float threshold)
    : m_model(std::move(model))
    , m_threshold(threshold)
{
}

Outcome<VoiceChunkResult, QString> SileroVoiceDetector::process(std::span<const float> chunk, const VoiceStreamState &state,
                                                                 const VoiceSegmentation &segmentation)
{
    VoiceChunkResult result{state, std::nullopt, 0.0f};
    std::array<float, SileroModel::frameSamples> frame{};
    for (size_t offset = 0; offset < chunk.size(); offset += SileroModel::frameSamples) {
        const size_t count = std::min<size_t>(SileroModel::frameSamples, chunk.size() - offset);
        // The frame array is reused, so a short last frame must have its tail zeroed or it would
        // carry old samples. A 4096-sample chunk splits into eight full frames.
        std::fill(std::copy_n(chunk.begin() + qsizetype(offset), count, frame.begin()), frame.end(), 0.0f);
        auto probability = m_model->infer(frame, result.state.model);
        // A failure drops the working copy, leaving the caller's state as it was before the chunk.
        if (!probability)
            return probability.error();
        // The loudest moment speaks for the chunk: a short word must not average away.
        result.probability = std::max(result.probability, probability.value());
        // Advances by the real sample count, not the padded frame, to keep event positions true to
        // the stream.
        advance(result.state, probability.value(), qint64(count), m_threshold, segmentation);
    }
    if (!result.state.pending.empty()) {
        result.event = result.state.pending.front();
        result.state.pending.pop_front();
    }
    return result;
}

void SileroVoiceDetector::advance(VoiceStreamState &state, float probability, qint64 frameSamples, float threshold,
                                  const VoiceSegmentation &segmentation)
{
    // A lower exit threshold gives hysteresis: with 0.5 and an offset of 0.1, frames from 0.4 up
    // to 0.5 neither start speech nor count as quiet.
    const float negative =
        segmentation.negativeThreshold.value_or(std::max(0.01f, threshold - segmentation.negativeThresholdOffset));
    const qint64 frameStart = state.position;
    state.position += frameSamples;

    if (!state.isSpeechActive) {
        if (probability >= threshold) {
            if (!state.candidateStart)
                state.candidateStart = frameStart;
            // With 512-sample frames and a 0.1 s minimum, three voiced frames (1536) fall short of
            // 1600 and the fourth confirms speech.
            if (state.position - *state.candidateStart >= samplesOf(segmentation.minSpeechDuration)) {
                state.isSpeechActive = true;
                state.speechStart = *state.candidateStart;
                state.candidateStart.reset();
                state.pending.push_back({VoiceActivityEvent::Kind::speechStart,
                                         std::max<qint64>(0, state.speechStart - samplesOf(segmentation.speechPadding)),
                                         std::nullopt});
            }
        } else if (probability < negative) {
            state.candidateStart.reset();
        }
        return;
    }

    if (probability >= threshold) {
        state.silenceStart.reset();
    } else if (probability < negative) {
        if (!state.silenceStart)
            state.silenceStart = frameStart;
        const qint64 quiet = state.position - *state.silenceStart;
        // The record outlives the pause itself, so a later cut can go back to it; on a tie the
        // earlier pause stays.
        if (quiet > state.longestSilenceLength) {
            state.longestSilenceLength = quiet;
            state.longestSilenceStart = state.silenceStart;
        }
        if (quiet >= samplesOf(segmentation.minSilenceDuration)) {
            endSpeech(state, *state.silenceStart, segmentation);
            return;
        }
    }

    if (state.position - state.speechStart >= samplesOf(segmentation.maxSpeechDuration)) {
        // Too long: cut at the longest pause worth the name, else right here.
        const bool usePause = segmentation.useMaxPossibleSilenceAtMaxSpeech && state.longestSilenceStart
                              && state.longestSilenceLength >= samplesOf(segmentation.minSilenceAtMaxSpeech);
        endSpeech(state, usePause ? *state.longestSilenceStart : state.position, segmentation);
    }
}
