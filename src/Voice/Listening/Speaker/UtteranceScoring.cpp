/*
 * Scores one utterance against all of the owner's templates and reports the best match with its
 * supporting measurements. Acoustic features are computed on pool threads while the embedding
 * lanes run on the calling thread; each template is then scored from both, and the highest
 * combined score wins. A lane may take a speculative embedding instead of running its model.
 * Channel centroids and cohort scores correct the embedding similarity, and after scoring a
 * clearly foreign voice may be added to the cohort, so an utterance is not compared with itself.
 */
#include "Voice/Listening/Speaker/UtteranceScoring.h"

#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Voice/Listening/Speaker/CohortEmbeddingStoreService.h"
#include "Voice/Listening/Speaker/ScoreFactors.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Listening/Speaker/SpeakerLogging.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;
using namespace UtteranceScoring;

namespace
{
double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

template<typename T>
struct Timed {
    T value{};
    double ms = 0;
};

// Timing starts when the job itself starts, so a pool job's figure leaves out the time it waited
// for a thread.
template<typename F>
auto timed(F &&job) -> Timed<decltype(job())>
{
    QElapsedTimer timer;
    timer.start();
    auto value = job();
    return {std::move(value), elapsedMs(timer)};
}

// One embedding lane's candidate: aggregated, channel-normalised, with its cohort.
struct LaneCandidate {
    Backend backend = Backend::ecapa;
    // Empty when the lane had neither a model nor a shortcut, or when no window came out of it.
    std::optional<std::vector<float>> aggregated;
    std::vector<float> normalised;
    std::vector<std::vector<float>> cohort;
    std::optional<std::vector<float>> firstWindow;
    EmbeddingWindows::Sliding sliding;
};

// One template's result. `primary` is the mean similarity of the lanes that could score it, or the
// MFCC cosine when none could; `usedEmbedding` tells which.
struct TemplateScore {
    double combined = 0;
    double mfcc = 0;
    double pitch = 0;
    double primary = 0;
    bool usedEmbedding = false;
    double effectiveVL = 0;
    bool strongIdentity = false;
};

std::optional<std::vector<float>> templateEmbedding(const VoiceTemplate &voice, Backend backend)
{
    // Any backend other than ecapa reads the wespeaker embedding, so callers pass a single lane's
    // backend, not ensemble.
    return backend == Backend::ecapa ? voice.ecapaEmbedding : voice.wespeakerEmbedding;
}

// The speculative embedding, when the slot holds one of this utterance's own audio that already
// matches a template well enough; the slot is emptied either way.
std::optional<EmbeddingWindows::Sliding> speculativeShortcut(const Inputs &inputs)
{
    if (!inputs.speculative)
        return std::nullopt;
    // Consumed before any check, so a rejected result cannot be picked up by a later utterance.
    const std::optional<SpeculativeEcapaState::Result> taken = inputs.speculative->consume();
    if (!taken)
        return std::nullopt;
    // For a capture of 1000 to 4000 ms, audio from 1200 to 2500 is accepted and audio from 800 to
    // 2500 is not. Without a known capture the result is dropped too.
    if (!inputs.capture || !inputs.capture->contains(taken->audioSpan)) {
        qCInfo(lcSpeaker).noquote() << u"speculative ECAPA discarded · its audio lies outside this utterance · "
                                       u"running full sliding pass"_s;
        return std::nullopt;
    }
    const float threshold = inputs.earlyExitThreshold;
    // A result that had no template to compare with carries -1 and so fails any threshold above
    // that.
    if (threshold <= taken->bestCosine) {
        qCInfo(lcSpeaker).noquote() << u"speculative ECAPA consumed · raw cosine=%1 ≥ threshold=%2 → skipping sliding pass"_s
                                           .arg(taken->bestCosine, 0, 'f', 3)
                                           .arg(threshold, 0, 'f', 3);
        EmbeddingWindows::Sliding sliding;
        // The embedding stands in as the only window, so the aggregation in runLane works
        // unchanged.
        sliding.windows.push_back({taken->embedding, taken->voicing});
        sliding.earlyExited = true;
        return sliding;
    }
    qCInfo(lcSpeaker).noquote() << u"speculative ECAPA discarded · raw cosine=%1 < threshold=%2 · running full sliding pass"_s
                                       .arg(taken->bestCosine, 0, 'f', 3)
                                       .arg(threshold, 0, 'f', 3);
    return std::nullopt;
}

// Produces what one model contributes to every template comparison. Whatever can be computed once
// per utterance is done here, leaving laneScore with only the work that depends on the template.
LaneCandidate runLane(Backend backend, std::span<const float> samples, const Inputs &inputs)
{
    LaneCandidate lane;
    lane.backend = backend;
    const QString name = backendName(backend);
    std::vector<std::vector<float>> templateEmbeddings;
    for (const VoiceTemplate &voice : *inputs.templates) {
        if (auto embedding = templateEmbedding(voice, backend))
            templateEmbeddings.push_back(std::move(*embedding));
    }
    std::optional<EmbeddingWindows::Sliding> shortcut;
    // Tried before the model check, so a speculative embedding can serve this lane even when no
    // extractor is set.
    if (backend == Backend::ecapa)
        shortcut = speculativeShortcut(inputs);
    const EmbeddingWindows::Extract &extract = backend == Backend::ecapa ? inputs.ecapa : inputs.wespeaker;
    // Without a model there is nothing to embed, so no window is even described.
    if (!shortcut && !extract)
        return lane;
    // The templates' embeddings go to the early-exit check, which lets the sliding pass stop once
    // the threshold is met.
    lane.sliding = shortcut ? std::move(*shortcut)
                            : EmbeddingWindows::slide(samples, 0, extract,
                                                      EmbeddingWindows::earlyExitCheck(std::move(templateEmbeddings),
                                                                                       inputs.earlyExitThreshold),
                                                      name);
    lane.aggregated = EmbeddingWindows::weightedMean(lane.sliding.windows);
    // When the weighted mean gives nothing, a plain mean still lets the windows be scored.
    if (!lane.aggregated) {
        std::vector<std::vector<float>> all;
        for (const auto &window : lane.sliding.windows)
            all.push_back(window.embedding);
        lane.aggregated = EmbeddingWindows::mean(all);
    }
    if (!lane.sliding.windows.empty())
        lane.firstWindow = lane.sliding.windows.front().embedding;
    if (lane.aggregated) {
        // A microphone without a centroid passes an empty optional. laneScore uses the normalised
        // vector only when both centroids are ready.
        const auto centroid = inputs.centroids.find(centroidKey(inputs.micUID, backend));
        lane.normalised = PersonalChannelStatsService::channelNormalised(
            *lane.aggregated,
            centroid == inputs.centroids.end() ? std::nullopt : std::optional(centroid->second));
    }
    if (inputs.cohort)
        lane.cohort = inputs.cohort->cohort(name);
    return lane;
}

// Returns nothing when the lane and the template cannot be compared. scoreTemplate then leaves the
// lane out of its average, where a 0 would have pulled the score down.
std::optional<double> laneScore(const LaneCandidate &lane, const VoiceTemplate &voice, const Inputs &inputs)
{
    if (!lane.aggregated)
        return std::nullopt;
    const std::optional<std::vector<float>> stored = templateEmbedding(voice, lane.backend);
    // Embeddings of different lengths have no meaningful cosine.
    if (!stored || stored->empty() || stored->size() != lane.aggregated->size())
        return std::nullopt;
    const QString templateMic = voice.micUID ? voice.micUID->trimmed() : QString();
    const bool sameMic = !inputs.micUID.isEmpty() && inputs.micUID == templateMic;
    std::vector<float> candidate = *lane.aggregated;
    std::vector<float> reference = *stored;
    // Within one microphone the channel is the same on both sides, so the plain embeddings are
    // compared. Across microphones both sides are normalised or neither is: correcting only one
    // would compare vectors from different spaces.
    if (!sameMic) {
        const auto own = inputs.centroids.find(centroidKey(inputs.micUID, lane.backend));
        const auto theirs = inputs.centroids.find(centroidKey(templateMic, lane.backend));
        if (own != inputs.centroids.end() && theirs != inputs.centroids.end() && own->second.isReady()
            && theirs->second.isReady()) {
            candidate = lane.normalised;
            reference = PersonalChannelStatsService::channelNormalised(*stored, theirs->second);
        }
    }
    const float raw = SpeakerEmbedder::cosineSimilarity(candidate, reference);
    // An empty cohort leaves the cosine as it is. The candidate passed here is the one used for
    // `raw`, whether normalised or not.
    const float delta = lane.cohort.empty() ? 0.0f
                                            : CohortEmbeddingStoreService::computeAsNormDelta(
                                                  candidate, raw, lane.cohort, &SpeakerEmbedder::cosineSimilarity);
    // The correction can leave the cosine range: 0.9 with a delta of 0.2 is held at 1.0 before
    // calibration.
    return ScoreFactors::calibratedSpeakerSimilarity(std::clamp(double(raw) + double(delta), -1.0, 1.0), lane.backend);
}

// Turns one template into a single score. The voice factors are the same for all templates, but
// their effect is worked out per template because it also depends on how well the identity and
// pitch match.
TemplateScore scoreTemplate(const VoiceTemplate &voice, const std::vector<LaneCandidate> &lanes,
                            const std::vector<float> &mfcc, const SpeakerFeatures::PitchStats &pitch, double universal,
                            double personalised, const Inputs &inputs)
{
    TemplateScore score;
    score.mfcc = ScoreFactors::cosineSimilarity(voice.mfccVector, mfcc);
    score.pitch = ScoreFactors::pitchSimilarityFactor(pitch, voice.f0Hz, inputs.tuning);
    double sum = 0;
    int scored = 0;
    for (const LaneCandidate &lane : lanes) {
        if (const auto similarity = laneScore(lane, voice, inputs)) {
            sum += *similarity;
            ++scored;
        }
    }
    score.usedEmbedding = scored > 0;
    // Lanes at 0.8 and 0.6 give 0.7; if only the first could score, the result is 0.8. With no
    // embedding the MFCC cosine takes the place of the identity score.
    score.primary = score.usedEmbedding ? sum / scored : score.mfcc;
    score.effectiveVL = ScoreFactors::effectiveVoiceQualityFactor(universal, personalised, score.primary, score.pitch,
                                                                  score.usedEmbedding);
    const ScoreFactors::Combined combined =
        ScoreFactors::combinedScore(score.primary, score.mfcc, score.pitch, score.effectiveVL, score.usedEmbedding);
    score.combined = combined.score;
    score.strongIdentity = combined.strongIdentity;
    return score;
}
}

// These names key both the centroid lookups and the cohorts. compute() writes the same two words
// out when it ingests, so they must change together.
QString UtteranceScoring::backendName(Backend backend)
{
    switch (backend) {
    case Backend::ecapa:
        return u"ecapa"_s;
    case Backend::wespeaker:
        return u"wespeaker"_s;
    case Backend::ensemble:
        return u"ensemble"_s;
    }
    // Reached only for a value outside the enumeration.
    return u"ecapa"_s;
}

QString UtteranceScoring::centroidKey(const QString &micUID, Backend backend)
{
    return micUID + u'/' + backendName(backend);
}

// Gathers the centroids laneScore may need, for the candidate's microphone and those of the
// templates. Every early return gives an empty map, which makes laneScore compare plain
// embeddings.
CentroidMap UtteranceScoring::makeChannelCentroidMap(const std::vector<VoiceTemplate> &templates,
                                                     const QString &candidateMicUID,
                                                     const PersonalChannelStatsService *channelStats)
{
    CentroidMap map;
    if (!channelStats)
        return map;
    // Only the templates' microphones are counted: with one enrolled microphone the map stays
    // empty even if the candidate used another.
    std::set<QString> distinct;
    for (const VoiceTemplate &voice : templates) {
        if (voice.micUID && !voice.micUID->isEmpty())
            distinct.insert(*voice.micUID);
    }
    // Normalising for the channel only means something across two microphones or more.
    if (distinct.size() < 2)
        return map;
    QStringList mics{candidateMicUID};
    for (const VoiceTemplate &voice : templates) {
        if (voice.micUID && !voice.micUID->isEmpty())
            mics.append(*voice.micUID);
    }
    for (const QString &mic : std::as_const(mics)) {
        for (Backend backend : {Backend::ecapa, Backend::wespeaker}) {
            const QString key = centroidKey(mic, backend);
            // Several templates often share a microphone, and the candidate's may be among them,
            // so a key already filled is not looked up again.
            if (map.contains(key))
                continue;
            // A microphone without a centroid is simply absent from the map, which laneScore
            // treats as a reason not to normalise.
            if (auto centroid = channelStats->centroid(mic, backendName(backend)))
                map.emplace(key, std::move(*centroid));
        }
    }
    return map;
}

// Returns nothing without feature samples or templates; past that point a result is always
// produced, even if no model is available, because the MFCC cosine can stand in for the
// embeddings. The feature samples and the embedding samples are separate spans and may differ in
// length.
std::optional<VerifyResult> UtteranceScoring::compute(std::span<const float> featureSamples,
                                                      std::span<const float> embeddingSamples, const Inputs &inputs,
                                                      double audioDecodeMs)
{
    if (featureSamples.empty() || !inputs.templates || inputs.templates->empty())
        return std::nullopt;
    VerifyResult result;
    result.timings.audioDecodeMs = audioDecodeMs;
    const Timed<std::vector<float>> envelope = timed([&] { return SpeakerFeatures::computeEnvelope(featureSamples); });
    result.envelope = envelope.value;
    result.timings.envelopeMs = envelope.ms;

    // The three feature jobs run on the pool while the lanes run here.
    QFuture<Timed<std::vector<float>>> mfccJob = QtConcurrent::run([featureSamples] {
        // The span is copied but the audio is not, so the samples must stay alive and unchanged
        // until the job's result is collected below.
        return timed([&] { return SpeakerFeatures::computeMFCCVector(featureSamples, SpeakerFeatures::melFilters()); });
    });
    QFuture<Timed<SpeakerFeatures::PitchStats>> pitchJob = QtConcurrent::run(
        [featureSamples] { return timed([&] { return SpeakerFeatures::estimatePitchStats(featureSamples); }); });
    QFuture<Timed<SpeakerFeatures::SpectralStats>> spectralJob = QtConcurrent::run(
        [featureSamples] { return timed([&] { return SpeakerFeatures::computeSpectralStats(featureSamples); }); });

    // The personal baseline is only as well founded as the smaller of its two sample counts.
    result.personalBaselineSampleCount = std::min(inputs.centroidBaseline.count, inputs.iqrBaseline.count);
    QElapsedTimer embeddingTimer;
    embeddingTimer.start();
    std::vector<LaneCandidate> lanes;
    // An ensemble passes both tests and runs its lanes one after the other, ecapa first.
    if (inputs.backend != Backend::wespeaker)
        lanes.push_back(runLane(Backend::ecapa, embeddingSamples, inputs));
    if (inputs.backend != Backend::ecapa)
        lanes.push_back(runLane(Backend::wespeaker, embeddingSamples, inputs));
    // Covers every lane that ran, so for an ensemble it includes the wespeaker lane.
    result.timings.ecapaInferenceMs = elapsedMs(embeddingTimer);

    // result() blocks until the job has finished. The feature times overlap the embedding time, so
    // the separate timings do not add up to the elapsed time.
    const Timed<std::vector<float>> mfcc = mfccJob.result();
    const Timed<SpeakerFeatures::PitchStats> pitch = pitchJob.result();
    Timed<SpeakerFeatures::SpectralStats> spectral = spectralJob.result();
    result.mfccVector = mfcc.value;
    result.timings.mfccMs = mfcc.ms;
    result.timings.pitchMs = pitch.ms;
    result.timings.spectralMs = spectral.ms;

    const double hnr = SpeakerFeatures::harmonicityToHnrDb(pitch.value.meanHarmonicity);
    // The spectral job leaves this field unset, so it has to be filled before the factors below
    // are given the spectral statistics.
    spectral.value.hnr = hnr;
    const double universal = ScoreFactors::universalPhysicalFactor(spectral.value, pitch.value, inputs.tuning);
    const double personalised = ScoreFactors::personalisedSpeakerFactor(spectral.value, pitch.value,
                                                                        inputs.centroidBaseline, inputs.iqrBaseline);

    QElapsedTimer matchTimer;
    matchTimer.start();
    std::vector<TemplateScore> scores;
    for (const VoiceTemplate &voice : *inputs.templates)
        scores.push_back(scoreTemplate(voice, lanes, mfcc.value, pitch.value, universal, personalised, inputs));
    // Among equal scores the earlier stored template stays first.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const TemplateScore &a, const TemplateScore &b) { return a.combined > b.combined; });
    // There is at least one score, because an empty template list returned early.
    const TemplateScore &best = scores.front();
    if (best.strongIdentity) {
        qCInfo(lcSpeaker).noquote() << u"strong-identity scoring active · ECAPA=%1 MFCC=%2 pitch=%3 VL=%4 → combined=%5"_s
                                           .arg(best.primary, 0, 'f', 3)
                                           .arg(best.mfcc, 0, 'f', 3)
                                           .arg(best.pitch, 0, 'f', 3)
                                           .arg(best.effectiveVL, 0, 'f', 3)
                                           .arg(best.combined, 0, 'f', 3);
    }
    // Limits the reported score to 0 to 1; the ranking above used the unclamped values.
    result.cosine = std::clamp(best.combined, 0.0, 1.0);
    result.timings.templateMatchMs = elapsedMs(matchTimer);

    for (const LaneCandidate &lane : lanes) {
        // Falls back to the first window when aggregation gave nothing. Both may be empty, and
        // then the result carries no embedding for this lane.
        std::optional<std::vector<float>> candidate = lane.aggregated ? lane.aggregated : lane.firstWindow;
        if (lane.backend == Backend::ecapa) {
            result.ecapaEmbedding = std::move(candidate);
            result.ecapaWindowsRun = lane.sliding.windowsRun;
            result.ecapaEarlyExited = lane.sliding.earlyExited;
        } else {
            result.wespeakerEmbedding = std::move(candidate);
        }
    }
    // A clearly different live voice teaches the cohort what impostors look like.
    if (inputs.cohort && result.cosine < 0.3 && universal >= 0.5 && hnr >= 5) {
        // A score of 0.25 with a universal factor of 0.6 and 6 dB is added, while 0.35 is too
        // close to the owner. The factor and the 5 dB floor, a mean correlation of about 0.76,
        // keep noise out. The lanes fetched their cohorts earlier, so this affects later
        // utterances only.
        if (result.ecapaEmbedding)
            inputs.cohort->ingest(*result.ecapaEmbedding, u"ecapa"_s);
        if (result.wespeakerEmbedding)
            inputs.cohort->ingest(*result.wespeakerEmbedding, u"wespeaker"_s);
    }

    // Carries the winning template's primary score, which is the calibrated embedding similarity
    // if a lane scored and the MFCC cosine otherwise.
    result.mfccCosine = best.primary;
    result.pitchFactor = best.pitch;
    result.f0Hz = pitch.value.medianHz;
    result.f0IqrHz = pitch.value.iqrHz;
    result.f0VoicingRatio = pitch.value.voicingRatio;
    result.universalVoiceLikeness = universal;
    result.personalisedVoiceLikeness = personalised;
    // The plain product is the same for every template; the effective value on the next line
    // belongs to the winning one.
    result.voiceLikeness = universal * personalised;
    result.effectiveVoiceLikeness = best.effectiveVL;
    result.spectralCentroid = spectral.value.centroid;
    result.spectralFlatness = spectral.value.flatness;
    result.spectralRolloff = spectral.value.rolloff;
    result.hnr = hnr;
    // Uses the longer of the two inputs: at 16 kHz, 64000 feature samples and 96000 embedding
    // samples report 6 seconds.
    result.analyzedSeconds = double(std::max(featureSamples.size(), embeddingSamples.size())) / SpeakerFeatures::sampleRate;
    result.usedBackend = inputs.backend;
    result.micUID = inputs.micUID;
    result.strongIdentityUsed = best.strongIdentity;
    return result;
}
