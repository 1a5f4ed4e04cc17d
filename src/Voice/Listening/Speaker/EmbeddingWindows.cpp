/*
 * Turns samples into embeddings and embeddings into one unit-length vector. slide embeds short
 * audio whole and longer audio window by window, passing each window through voicedWindow before
 * the costlier extract call and asking the optional early-exit check after it. The windows it
 * collects carry their voicing, which weightedMean uses as weight, falling back to mean when too
 * few are well voiced. earlyExitCheck builds the predicate that slide takes, and
 * earlyExitRawCosine reads a threshold from the settings.
 */
#include "Voice/Listening/Speaker/EmbeddingWindows.h"

#include "Core/SettingsStore.h"
#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Listening/Speaker/SpeakerLogging.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
std::optional<std::vector<float>> unitLength(std::vector<float> sum)
{
    double squares = 0;
    for (float v : sum)
        squares += double(v) * double(v);
    const double length = std::sqrt(squares);
    // A sum this close to zero has no usable direction. The negated comparison also catches a
    // length that is not a number.
    if (!(length > 1e-6))
        return std::nullopt;
    for (float &v : sum)
        v = float(v / length);
    return sum;
}

// Noise and unvoiced stretches never reach the model.
std::optional<float> voicedWindow(std::span<const float> window)
{
    const SpeakerFeatures::PitchStats pitch = SpeakerFeatures::estimatePitchStats(window);
    const SpeakerFeatures::SpectralStats spectral = SpeakerFeatures::computeSpectralStats(window);
    // Both conditions must hold to drop the window here: a centroid of 1200 with a converted
    // harmonicity of 5 still goes on to the voicing test.
    if (spectral.centroid > 800 && SpeakerFeatures::harmonicityToHnrDb(pitch.meanHarmonicity) < 2)
        return std::nullopt;
    if (pitch.voicingRatio < 0.2)
        return std::nullopt;
    return float(pitch.voicingRatio);
}
}

EmbeddingWindows::Sliding EmbeddingWindows::slide(std::span<const float> samples, float fallbackVoicing,
                                                  const Extract &extract, const EarlyExitCheck &earlyExit,
                                                  const QString &backendName)
{
    Sliding result;
    if (samples.empty())
        return result;
    const qsizetype count = qsizetype(samples.size());
    // Short audio skips both the voicing test and the early-exit check. When extract gives
    // nothing, the result stays empty with windowsRun at 0.
    if (count <= windowedAbove) {
        auto embedding = extract(samples);
        if (embedding) {
            result.windows.push_back({std::move(*embedding), fallbackVoicing});
            result.windowsRun = 1;
        }
        return result;
    }
    // For 100000 samples the offsets are 0, 32000, 64000 and 96000; the third window is cut to
    // 36000 samples and the last, with 4000, is skipped as too short. The limit counts embedded
    // windows, so skipped ones do not use it up.
    for (qsizetype offset = 0; offset < count && int(result.windows.size()) < mostWindows; offset += hop) {
        const std::span<const float> window = samples.subspan(size_t(offset), size_t(std::min(windowLength, count - offset)));
        if (qsizetype(window.size()) < shortestWindow)
            continue;
        const std::optional<float> voicing = voicedWindow(window);
        if (!voicing)
            continue;
        auto embedding = extract(window);
        if (!embedding)
            continue;
        result.windows.push_back({std::move(*embedding), *voicing});
        result.windowsRun = int(result.windows.size());
        // The matching window is already in the result, along with those before it.
        if (earlyExit && earlyExit(result.windows.back().embedding)) {
            qCInfo(lcSpeaker).noquote()
                << u"ECAPA early-exit at window %1/%2 (backend=%3)"_s.arg(result.windowsRun).arg(mostWindows).arg(backendName);
            result.earlyExited = true;
            return result;
        }
    }
    return result;
}

std::optional<std::vector<float>> EmbeddingWindows::weightedMean(const std::vector<Window> &windows)
{
    if (windows.empty() || windows.front().embedding.empty())
        return std::nullopt;
    const size_t dimension = windows.front().embedding.size();
    std::vector<std::vector<float>> all;
    for (const Window &window : windows)
        all.push_back(window.embedding);
    const auto kept = std::count_if(windows.begin(), windows.end(),
                                    [](const Window &window) { return window.voicing >= weightingVoicing; });
    if (kept < 2)
        return mean(all);
    std::vector<float> sum(dimension, 0.0f);
    double weights = 0;
    for (const Window &window : windows) {
        if (window.voicing < weightingVoicing || window.embedding.size() != dimension)
            continue;
        // Squaring favours clear speech: voicing 0.9 weighs 0.81 and 0.3 weighs 0.09, nine times
        // less for a third of the voicing.
        const float weight = window.voicing * window.voicing;
        for (size_t i = 0; i < dimension; ++i)
            sum[i] += weight * window.embedding[i];
        weights += weight;
    }
    // The count above ignores embedding length, so every well-voiced window may have been skipped
    // for its length; this avoids dividing by zero.
    if (weights <= 1e-6)
        return mean(all);
    for (float &v : sum)
        v = float(v / weights);
    return unitLength(std::move(sum));
}

std::optional<std::vector<float>> EmbeddingWindows::mean(const std::vector<std::vector<float>> &embeddings)
{
    if (embeddings.empty() || embeddings.front().empty())
        return std::nullopt;
    const size_t dimension = embeddings.front().size();
    std::vector<float> sum(dimension, 0.0f);
    int used = 0;
    for (const auto &embedding : embeddings) {
        if (embedding.size() != dimension)
            continue;
        for (size_t i = 0; i < dimension; ++i)
            sum[i] += embedding[i];
        ++used;
    }
    // The first embedding matches its own length, so at least one was used.
    for (float &v : sum)
        v /= float(used);
    return unitLength(std::move(sum));
}

EmbeddingWindows::EarlyExitCheck EmbeddingWindows::earlyExitCheck(std::vector<std::vector<float>> templateEmbeddings,
                                                                  float threshold)
{
    if (templateEmbeddings.empty())
        return {};
    // The closure owns the templates, so it may outlive the caller's data. Without templates the
    // empty function above makes slide skip the check.
    return [templates = std::move(templateEmbeddings), threshold](std::span<const float> window) {
        return std::any_of(templates.begin(), templates.end(), [&](const std::vector<float> &voice) {
            return !window.empty() && voice.size() == window.size()
                   && SpeakerEmbedder::cosineSimilarity(window, voice) >= threshold;
        });
    };
}

float EmbeddingWindows::earlyExitRawCosine(const SettingsStore &settings)
{
    const QVariant stored = settings.get(SpeakerVerifierSettings::ecapaEarlyExitRawCosine);
    bool isNumber = false;
    // A stored boolean leaves isNumber false and ends in the default, as does text that does not
    // parse.
    const double value = stored.typeId() == QMetaType::Bool ? 0 : stored.toString().trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return 0.55f;
    // A stored 0.1 becomes 0.3. A threshold above 1 lies beyond what a cosine reaches, so it turns
    // early exit off.
    return float(std::clamp(value, 0.3, 1.1));
}
