// One candidate speaker embedding from an utterance of any length: long audio is cut into
// overlapping windows, windows that are noise or unvoiced are dropped, the rest embedded until one
// already matches a template well enough, and the window embeddings averaged with voicing
// weights. Runs on the verification thread.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class SettingsStore;

namespace EmbeddingWindows
{
// Audio up to this length is embedded whole.
inline constexpr qsizetype windowedAbove = 96000;
inline constexpr qsizetype windowLength = 64000;
inline constexpr qsizetype hop = 32000;
inline constexpr qsizetype shortestWindow = 8000;
inline constexpr int mostWindows = 14;
// Voicing a window needs to weigh in the weighted mean.
inline constexpr float weightingVoicing = 0.3f;

struct Window {
    std::vector<float> embedding;
    float voicing = 0;
};

struct Sliding {
    std::vector<Window> windows;
    bool earlyExited = false;
    // Windows embedded here; 0 when a speculative embedding was taken instead.
    int windowsRun = 0;
};

using Extract = std::function<std::optional<std::vector<float>>(std::span<const float>)>;
// True when a window's embedding is good enough to stop.
using EarlyExitCheck = std::function<bool(std::span<const float>)>;

// `fallbackVoicing` is the voicing of an utterance embedded whole; `backendName` names the model
// in log lines.
[[nodiscard]] Sliding slide(std::span<const float> samples, float fallbackVoicing, const Extract &extract,
                            const EarlyExitCheck &earlyExit, const QString &backendName);
// Voicing²-weighted mean of the well-voiced windows, unit length; the plain mean of all windows
// when fewer than two are well voiced.
[[nodiscard]] std::optional<std::vector<float>> weightedMean(const std::vector<Window> &windows);
// Plain mean of the embeddings of the first one's length, unit length.
[[nodiscard]] std::optional<std::vector<float>> mean(const std::vector<std::vector<float>> &embeddings);
// Stops at a window whose clamped dot product with any template embedding of its length reaches
// `threshold`; none when there are no template embeddings.
[[nodiscard]] EarlyExitCheck earlyExitCheck(std::vector<std::vector<float>> templateEmbeddings, float threshold);
// The raw cosine that ends the lane early: the stored value within 0.3…1.1, 0.55 when absent
// or not a number.
[[nodiscard]] float earlyExitRawCosine(const SettingsStore &settings);
}
