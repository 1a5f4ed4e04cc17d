#include "Voice/Listening/Ambient/LocalBluetoothSpeechGate.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

float LocalBluetoothSpeechGate::clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

bool LocalBluetoothSpeechGate::frameHasUsableSignal(float db, float rms, float peak)
{
    return db > -90 && std::isfinite(rms) && std::isfinite(peak) && rms > 0 && peak > 0;
}

float LocalBluetoothSpeechGate::zeroCrossingRate(std::span<const float> samples)
{
    if (samples.size() < 2)
        return 0;
    constexpr float deadBand = 0.0008f;
    bool positive = samples.front() >= 0;
    qint64 crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        const float sample = samples[i];
        if (std::abs(sample) < deadBand)
            continue;
        const bool now = sample >= 0;
        if (now != positive)
            ++crossings;
        positive = now;
    }
    return float(double(crossings) / double(samples.size() - 1));
}

float LocalBluetoothSpeechGate::voiceLikeZeroCrossingScore(float rate)
{
    if (rate < 0.0015f)
        return clamp01(rate / 0.0015f);
    if (rate <= 0.22f)
        return 1;
    return clamp01(1 - (rate - 0.22f) / 0.12f);
}

float LocalBluetoothSpeechGate::voiceLikeCrestScore(float crestFactor)
{
    if (crestFactor <= 18)
        return 1;
    return clamp01(1 - (crestFactor - 18) / 14);
}

QString LocalBluetoothSpeechGate::makeRouteSignature(const QString &inputUID, std::optional<quint32> transport,
                                                     double sampleRate, int channels)
{
    return u"%1|%2|%3|%4"_s.arg(inputUID)
        .arg(transport.value_or(0))
        .arg(qint64(std::round(sampleRate)))
        .arg(channels);
}

void LocalBluetoothSpeechGate::reset()
{
    m_startedAt.reset();
    m_routeSignature.reset();
    m_noiseFloorDb.reset();
    m_noiseSampleCount = 0;
    m_smoothedScore = 0;
}

void LocalBluetoothSpeechGate::updateNoiseFloor(float db, bool allowRise)
{
    if (m_noiseSampleCount == 0) {
        m_noiseFloorDb = db;
        m_noiseSampleCount = 1;
        return;
    }
    const float current = m_noiseFloorDb.value_or(db);
    if (m_noiseFloorDb && db < *m_noiseFloorDb) {
        m_noiseFloorDb = 0.18f * db + 0.82f * *m_noiseFloorDb;
    } else if (allowRise) {
        const float weight = m_noiseSampleCount <= 39 ? 0.08f : 0.012f;
        m_noiseFloorDb = weight * db + (1 - weight) * current;
    }
    m_noiseSampleCount = std::min(m_noiseSampleCount + 1, maxNoiseSamples);
}

LocalSpeechScore LocalBluetoothSpeechGate::score(const Frame &frame, const Context &context,
                                                 std::optional<QString> *previousSignature)
{
    if (m_routeSignature && *m_routeSignature != context.routeSignature) {
        if (previousSignature)
            *previousSignature = *m_routeSignature;
        reset();
    }
    if (!m_routeSignature)
        m_routeSignature = context.routeSignature;

    LocalSpeechScore result;
    if (!frameHasUsableSignal(frame.db, frame.rms, frame.peak)) {
        m_smoothedScore = 0;
        result.noiseFloorDb = m_noiseFloorDb.value_or(frame.db);
        result.calibrating = true;
        result.awaitingUsableAudio = true;
        return result;
    }
    if (!m_startedAt) {
        m_startedAt = frame.now;
        m_noiseFloorDb = std::min(frame.activeFloorDb, frame.db);
        m_noiseSampleCount = 1;
        m_smoothedScore = 0;
    }
    const bool calibrating = double(m_startedAt->msecsTo(frame.now)) / 1000.0 < calibrationSeconds;
    if (calibrating)
        updateNoiseFloor(frame.db, frame.db <= m_noiseFloorDb.value_or(frame.db) + 7);

    const float floor = m_noiseFloorDb.value_or(std::min(frame.activeFloorDb, frame.db));
    const float lift = frame.db - floor;
    // The lift above the gate's own floor carries the cue; the absolute level and the level above
    // the speech gate's floor add a little each, so the cue never exceeds 0.937.
    const float energy = clamp01(0.82f * clamp01((lift - 4) / 14)
                                 + 0.10f * std::min(clamp01((frame.db + 68) / 28), 0.65f)
                                 + 0.08f * std::min(clamp01((frame.db - frame.activeFloorDb + 8) / 24), 0.65f));
    const float rate = zeroCrossingRate(frame.mono);
    const float zcr = voiceLikeZeroCrossingScore(rate);
    const float crest = frame.peak / std::max(frame.rms, 0.000001f);
    const float crestScore = voiceLikeCrestScore(crest);
    const float raw = calibrating ? 0.0f : energy * (0.65f * zcr + 0.35f * crestScore);

    // Falling scores follow faster than rising ones.
    const float weight = raw >= m_smoothedScore ? 0.45f : 0.8f;
    m_smoothedScore = weight * raw + (1 - weight) * m_smoothedScore;
    if (!calibrating) {
        if (lift < 3) {
            m_smoothedScore /= 2;
            if (m_smoothedScore < 0.01f)
                m_smoothedScore = 0;
        }
        // While the gate hears speech the floor stays where it is.
        if (raw < 0.7f * context.threshold || !context.gateVoiced) {
            const bool rise = raw < 0.45f * context.threshold && frame.db <= m_noiseFloorDb.value_or(frame.db) + 7;
            updateNoiseFloor(frame.db, rise);
        }
    }
    result.score = m_smoothedScore;
    result.rawScore = raw;
    result.energyScore = energy;
    result.zcrScore = zcr;
    result.crestScore = crestScore;
    result.noiseFloorDb = floor;
    result.liftDb = lift;
    result.zeroCrossingRate = rate;
    result.crestFactor = crest;
    result.calibrating = calibrating;
    return result;
}
