// Scores a 16 kHz mono stream in one-second windows, one window every hop: "speech" is Silero's
// mean probability over the window, "music" sustained tonal energy without speech, "noise"
// broadband energy without speech. There is no finer vocabulary (singing, synthesised speech).
#pragma once

#include "Platform/Onnx/SileroModel.h"
#include "Platform/Onnx/SoundAnalyzer.h"

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class SoundSceneScorer
{
public:
    static constexpr int windowSamples = SileroModel::sampleRate;

    // `overlapFactor` (0…0.99) of one window is shared with the next: 0.9 gives a hop of 0.1 s.
    SoundSceneScorer(std::shared_ptr<SileroModel> model, double overlapFactor);
    ~SoundSceneScorer();
    SoundSceneScorer(const SoundSceneScorer &) = delete;
    SoundSceneScorer &operator=(const SoundSceneScorer &) = delete;

    // Appends `samples` and hands over, in order, the result of every window they complete.
    void feed(std::span<const float> samples, const std::function<void(const SoundClassificationResult &)> &deliver);

private:
    struct Frame {
        qint64 endSample = 0;
        float speech = 0;
        float db = -120;
        float flatness = 1;
        int peakBin = 0;
    };
    struct Spectrum;

    void scoreFrame();
    // The frame's spectral flatness and strongest bin.
    void measureSpectrum(std::span<const float, SileroModel::frameSamples> samples, Frame &frame);
    [[nodiscard]] SoundClassificationResult scoreWindow(qint64 endSample) const;

    std::shared_ptr<SileroModel> m_model;
    SileroModel::State m_state;
    std::unique_ptr<Spectrum> m_spectrum;
    int m_hopSamples;
    std::vector<float> m_pending;
    std::deque<Frame> m_frames;
    qint64 m_total = 0;
    qint64 m_nextWindowEnd = windowSamples;
};
