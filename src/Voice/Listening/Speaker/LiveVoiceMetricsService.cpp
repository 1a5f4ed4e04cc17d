/*
 * Copies the scores out of a verification result and keeps the newest set with its time, telling
 * listeners through two signals. from() only converts; nothing is kept or announced until record()
 * is called.
 */
#include "Voice/Listening/Speaker/LiveVoiceMetricsService.h"

#include "Core/Clock.h"
#include "Voice/Listening/Speaker/VerifyResult.h"

LiveVoiceMetricsService::VerifyMetrics LiveVoiceMetricsService::VerifyMetrics::from(const VerifyResult &result,
                                                                                  double audioSeconds)
{
    VerifyMetrics metrics;
    // The field names differ between the two types: the result's cosine is the combined score,
    // while its mfccCosine becomes the primary similarity.
    metrics.combined = result.cosine;
    metrics.primarySimilarity = result.mfccCosine;
    metrics.pitchFactor = result.pitchFactor;
    metrics.voiceLikeness = result.voiceLikeness;
    metrics.f0Hz = result.f0Hz;
    metrics.f0IqrHz = result.f0IqrHz;
    metrics.f0VoicingRatio = result.f0VoicingRatio;
    metrics.spectralCentroid = result.spectralCentroid;
    metrics.spectralFlatness = result.spectralFlatness;
    metrics.spectralRolloff = result.spectralRolloff;
    metrics.hnr = result.hnr;
    metrics.usedEcapa = result.ecapaEmbedding.has_value() || result.wespeakerEmbedding.has_value();
    metrics.audioSeconds = audioSeconds;
    metrics.analyzedSeconds = result.analyzedSeconds;
    return metrics;
}

LiveVoiceMetricsService::LiveVoiceMetricsService(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void LiveVoiceMetricsService::record(const VerifyMetrics &metrics)
{
    // Stored before the signal, so a directly connected slot already reads the new metrics.
    // lastResultAt() still returns the previous time, or nothing, until the second signal.
    m_lastResult = metrics;
    Q_EMIT lastResultChanged();
    m_lastResultAt = m_clock.now();
    Q_EMIT lastResultAtChanged();
}
