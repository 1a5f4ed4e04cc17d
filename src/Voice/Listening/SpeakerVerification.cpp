// Scoring an utterance against the voiceprint: the entry points of SpeakerVerifierService. The
// inputs are read where the call is made; the scoring itself runs on the thread pool, or, for
// verifySamples and score, on the caller's thread.
#include "Voice/Listening/SpeakerVerifierService.h"

#include "Core/SettingsStore.h"
#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Voice/Listening/Speaker/EmbeddingWindows.h"
#include "Voice/Listening/Speaker/PersonalBaseline.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Listening/Speaker/UtteranceScoring.h"

#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace
{
// None for a model that cannot embed.
EmbeddingWindows::Extract extractWith(SpeakerEmbedder &embedder)
{
    // The returned function refers to the embedder and does not own it, so the embedder must
    // outlive every scoring that carries the function, including one still waiting in the pool.
    if (!embedder.isAvailable())
        return {};
    return [&embedder](std::span<const float> samples) { return embedder.extract(samples); };
}

// In-memory 16 kHz samples scored on the thread pool; nothing without templates or audio.
QCoro::Task<std::optional<VerifyResult>> scoreOnPool(std::vector<float> samples, UtteranceScoring::Inputs inputs)
{
    // Tested before a pool thread is taken. The pointer itself can be null, when no template list
    // was ever published.
    if (!inputs.templates || inputs.templates->empty() || samples.empty())
        co_return std::nullopt;
    // Samples and inputs move into the job, so the caller's buffers may go at once. The shared
    // template pointer keeps its list alive even if the service publishes another one meanwhile.
    QFuture<std::optional<VerifyResult>> job = QtConcurrent::run([samples = std::move(samples), inputs = std::move(inputs)] {
        const std::vector<float> prepared = SpeakerFeatures::prepareSpeakerSamples(samples);
        // One prepared buffer serves both the hand-made features and the embeddings, and the
        // decode time is 0 because no file was read.
        return UtteranceScoring::compute(prepared, prepared, inputs, 0);
    });
    co_return co_await job;
}
}

// Gathers a snapshot for one scoring. Without peers or a published list it returns early with the
// other fields at their defaults, so callers test the templates before they score.
UtteranceScoring::Inputs SpeakerVerifierService::scoringInputs(std::optional<CaptureSpan> capture) const
{
    using Backend = VoiceTuningSettings::SpeakerEmbeddingBackend;
    UtteranceScoring::Inputs inputs;
    {
        // The lock covers just the copy of the pointer. publish() swaps the pointer and never
        // alters the list behind it, so a scoring reads its list without holding the lock.
        std::lock_guard locker(m_scoringLock);
        inputs.templates = m_scoringTemplates;
    }
    if (!m_peers || !inputs.templates)
        return inputs;
    const SettingsStore &settings = m_peers->settings;
    inputs.micUID = m_peers->currentMicUID ? m_peers->currentMicUID() : QString();
    inputs.centroids = UtteranceScoring::makeChannelCentroidMap(*inputs.templates, inputs.micUID, m_channelStats);
    inputs.backend = VoiceTuningSettings::speakerEmbeddingBackend(settings);
    // The second model loads only at launch: without it both of its modes fall back to the first.
    if (inputs.backend != Backend::ecapa && !m_peers->wespeaker.isAvailable())
        inputs.backend = Backend::ecapa;
    inputs.earlyExitThreshold = EmbeddingWindows::earlyExitRawCosine(settings);
    inputs.tuning = VoiceTuningSettings::current();
    // Baselines are kept per user; without a user id the anonymous id stands in, so both loads
    // have a key.
    const QString user = currentBaselineUserId();
    inputs.centroidBaseline = PersonalBaseline::load(settings, user, PersonalBaseline::Kind::centroid);
    inputs.iqrBaseline = PersonalBaseline::load(settings, user, PersonalBaseline::Kind::iqr);
    inputs.ecapa = extractWith(m_peers->ecapa);
    inputs.wespeaker = extractWith(m_peers->wespeaker);
    inputs.cohort = m_cohort;
    inputs.speculative = m_speculative;
    inputs.capture = capture;
    return inputs;
}

QCoro::Task<std::optional<VerifyResult>> SpeakerVerifierService::verify(QString audioFile, std::optional<CaptureSpan> capture)
{
    // Read before the job starts, so microphone, settings and templates are those of the moment of
    // the call, even if they change while the pool is busy.
    UtteranceScoring::Inputs inputs = scoringInputs(capture);
    if (!inputs.templates || inputs.templates->empty())
        co_return std::nullopt;
    QFuture<std::optional<VerifyResult>> job = QtConcurrent::run([audioFile, inputs = std::move(inputs)] {
        QElapsedTimer timer;
        timer.start();
        // A decode error is not passed on: the caller sees no result, just as it does without
        // templates.
        auto decoded = SpeakerFeatures::decodePCM(audioFile, SpeakerFeatures::decodeFrameCap);
        if (!decoded)
            return std::optional<VerifyResult>();
        // The models hear up to 16 s of voiced audio; the hand-made features its first 4 s.
        const std::vector<float> voiced = SpeakerFeatures::trimToVoicedWindow(decoded.value());
        // A view into `voiced`, not a copy, so `voiced` must live until compute returns. The
        // minimum keeps short audio in range: with 2 s of voice both spans cover the same 2 s.
        const std::span<const float> features =
            std::span<const float>(voiced).first(std::min(voiced.size(), size_t(SpeakerFeatures::featureSampleCap)));
        // Taken after the trim and the cut, so both count as decoding; 2,500,000 ns become 2.5 ms.
        const double decodeMs = double(timer.nsecsElapsed()) / 1e6;
        return UtteranceScoring::compute(features, voiced, inputs, decodeMs);
    });
    co_return co_await job;
}

QCoro::Task<std::optional<VerifyResult>> SpeakerVerifierService::verifyAsync(std::vector<float> samples,
                                                                             std::optional<CaptureSpan> capture)
{
    // The inputs are gathered here, on the calling thread, as an argument; scoreOnPool hands over
    // the heavy work afterwards.
    co_return co_await scoreOnPool(std::move(samples), scoringInputs(capture));
}

QCoro::Task<std::optional<VerifyResult>> SpeakerVerifierService::verifySpeculativeAsync(std::vector<float> samples)
{
    UtteranceScoring::Inputs inputs = scoringInputs(std::nullopt);
    // With the pointer cleared and no capture span given, this scoring neither takes an embedding
    // from the speculative state nor leaves one there.
    inputs.speculative = nullptr;
    co_return co_await scoreOnPool(std::move(samples), std::move(inputs));
}

std::optional<VerifyResult> SpeakerVerifierService::verifySamples(std::span<const float> samples,
                                                                  std::optional<CaptureSpan> capture)
{
    // Works without the pool: the caller is blocked until feature extraction and the embedding
    // models are done.
    const UtteranceScoring::Inputs inputs = scoringInputs(capture);
    if (!inputs.templates || inputs.templates->empty() || samples.empty())
        return std::nullopt;
    const std::vector<float> prepared = SpeakerFeatures::prepareSpeakerSamples({samples.begin(), samples.end()});
    return UtteranceScoring::compute(prepared, prepared, inputs, 0);
}

std::optional<double> SpeakerVerifierService::score(std::span<const float> samples, double sampleRate)
{
    if (samples.empty())
        return std::nullopt;
    std::optional<VerifyResult> result;
    // verifySamples takes no rate and assumes the one the features use. At 16 kHz, unconverted 48
    // kHz audio would seem three times as long and a third as high in pitch, so its score would
    // mean nothing.
    if (sampleRate != SpeakerFeatures::sampleRate) {
        const std::vector<float> resampled =
            SpeakerFeatures::resamplePCM({samples.begin(), samples.end()}, sampleRate, SpeakerFeatures::sampleRate);
        result = verifySamples(resampled);
    } else {
        result = verifySamples(samples);
    }
    // No result stays distinct from a score of 0, which is a real comparison that found no
    // likeness.
    return result ? std::optional<double>(result->cosine) : std::nullopt;
}
