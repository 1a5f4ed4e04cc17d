/*
 * Turns a buffer into RMS, peak and decibels, and derives the meter, noise floor and voiced floor
 * from numbers the caller keeps; nothing is stored here.
 */
#include "Voice/Listening/Ambient/SpeechGateLevels.h"

#include <algorithm>
#include <cmath>

SpeechGateLevels::Measurement SpeechGateLevels::measure(std::span<const float> samples)
{
    Measurement measured;
    if (samples.empty())
        return measured;
    // Plain loops the compiler vectorises.
    float sumOfSquares = 0;
    float peak = 0;
    for (const float sample : samples) {
        sumOfSquares += sample * sample;
        peak = std::max(peak, std::fabs(sample));
    }
    measured.rms = std::sqrt(sumOfSquares / float(samples.size()));
    measured.peak = peak;
    measured.db = 20.0f * std::log10(std::max(measured.rms, 0.000001f));
    return measured;
}

float SpeechGateLevels::meterLevel(float db)
{
    const float level = std::min((db + 70.0f) / 70.0f, 1.0f);
    return level < 0 ? 0 : level;
}

bool SpeechGateLevels::shouldPublishMeter(float level, float published, double secondsSincePublished)
{
    const float moved = std::fabs(level - published);
    return (moved > 0.02f && secondsSincePublished > 0.05) || (moved > 0.004f && secondsSincePublished > 0.5);
}

// The first sample replaces the floor, and later ones move it by 2 percent of the difference: a
// floor of -60 and a buffer at -50 give -59.8.
float SpeechGateLevels::learnedNoiseFloor(float floorDb, int sampleCount, float db)
{
    if (sampleCount == 0)
        return db;
    return 0.98f * floorDb + 0.02f * db;
}

// Fewer than three noise samples leave the configured floor in force. With -45 configured, noise
// at -70 gives -60, noise at -30 gives -36 and noise at -50 keeps -45.
float SpeechGateLevels::effectiveVoicedFloorDb(float configuredDb, float noiseFloorDb, int noiseSampleCount)
{
    if (noiseSampleCount < 3)
        return configuredDb;
    // A quiet room lowers the floor to just above its noise, a noisy one raises it.
    if (configuredDb - 20.0f >= noiseFloorDb)
        return std::min(configuredDb, std::max(std::min(noiseFloorDb + 10.0f, -36.0f), -70.0f));
    if (noiseFloorDb >= configuredDb + 8.0f)
        return std::min(std::max(configuredDb, noiseFloorDb + 10.0f), -36.0f);
    return configuredDb;
}
