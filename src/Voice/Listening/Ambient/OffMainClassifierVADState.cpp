#include "Voice/Listening/Ambient/OffMainClassifierVADState.h"

namespace
{
double resultSecondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}
}

std::optional<OffMainClassifierVADState::Fire> OffMainClassifierVADState::process(float confidence, const QDateTime &at)
{
    smoothedConfidence = rawWeight * confidence + (1.0f - rawWeight) * smoothedConfidence;
    if (!armed)
        return std::nullopt;
    if (smoothedConfidence >= threshold) {
        silentRunStartAt.reset();
        return std::nullopt;
    }
    if (!silentRunStartAt)
        silentRunStartAt = at;
    if (resultSecondsBetween(*silentRunStartAt, at) < hysteresisSeconds)
        return std::nullopt;
    // Stays armed with its run: a later result fires once the refractory time has passed.
    if (lastFiredSilentAt && resultSecondsBetween(*lastFiredSilentAt, at) < refractorySeconds)
        return std::nullopt;
    const Fire fire{smoothedConfidence, threshold, silentRunStartAt->msecsTo(at), hysteresisSeconds};
    lastFiredSilentAt = at;
    armed = false;
    silentRunStartAt.reset();
    return fire;
}

void OffMainClassifierVADState::arm(float speechThreshold, double hysteresis)
{
    armed = true;
    silentRunStartAt.reset();
    hysteresisSeconds = hysteresis;
    threshold = speechThreshold;
}

void OffMainClassifierVADState::disarm()
{
    armed = false;
    silentRunStartAt.reset();
}

void OffMainClassifierVADState::recordFiredElsewhere(const QDateTime &at)
{
    armed = false;
    silentRunStartAt.reset();
    lastFiredSilentAt = at;
}

bool OffMainClassifierVADState::firedWithin(double windowSeconds, const QDateTime &now) const
{
    return lastFiredSilentAt && resultSecondsBetween(*lastFiredSilentAt, now) < windowSeconds;
}
