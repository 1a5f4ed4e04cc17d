// The acoustic keyword spotter's three models over ONNX Runtime, files the user places in the
// models folder: a mel-spectrogram model, a speech-embedding model run over sixteen overlapping
// patches of its frames, and a wake classifier over the sixteen embeddings. Nothing ships or is
// downloaded. Tensor contract (32-bit floats):
//   NolvarMelSpectrogram.onnx   input "audio"      [1, 32000]      output [·, ·, T, 32], T >= 196
//   NolvarSpeechEmbedding.onnx  input "mels"       [1, 76, 32, 1]  output of exactly 96 values
//   NolvarAcousticV2.onnx       input "embeddings" [1, 16, 96]     output whose first value is the score
// Each model's output is its first declared one.
#pragma once

#include "Core/Outcome.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <span>

class AcousticKeywordModels
{
public:
    static constexpr int sampleRate = 16000;
    // Two seconds of 16 kHz audio per scoring.
    static constexpr int windowSamples = 32000;
    static constexpr int melBins = 32;
    static constexpr int patchFrames = 76;
    static constexpr int patchStride = 8;
    static constexpr int patchCount = 16;
    static constexpr int embeddingSize = 96;
    // In loading order.
    static constexpr std::array<const char *, 3> fileNames{"NolvarMelSpectrogram.onnx", "NolvarSpeechEmbedding.onnx",
                                                           "NolvarAcousticV2.onnx"};

    // What one scoring gave: a score, or none; `error` holds what a model step threw, and is empty
    // when the chain gave up on a missing output or a shape outside the contract.
    struct Scoring {
        std::optional<float> score;
        QString error;
    };

    // All three models of `folder` with one intra-op thread each, or why not (the first missing
    // file or the first load error); nothing is kept of a partial load. Blocks while loading.
    [[nodiscard]] static Outcome<std::shared_ptr<AcousticKeywordModels>, QString> load(const QString &folder);

    ~AcousticKeywordModels();
    AcousticKeywordModels(const AcousticKeywordModels &) = delete;
    AcousticKeywordModels &operator=(const AcousticKeywordModels &) = delete;

    // Runs the chain on `window` (any length the mel model takes; the lane hands 32,000 samples).
    // Not reentrant: one caller at a time.
    [[nodiscard]] Scoring score(std::span<const float> window);

private:
    struct Runtime;
    explicit AcousticKeywordModels(std::unique_ptr<Runtime> runtime);
    std::unique_ptr<Runtime> m_runtime;
};
