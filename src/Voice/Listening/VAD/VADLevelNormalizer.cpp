/*
 * Measures a block's RMS level, moves the stored gain part of the way to its target and applies
 * the new gain to that same block. The gain carries over between calls, so blocks must come in
 * stream order.
 */
#include "Voice/Listening/VAD/VADLevelNormalizer.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double silentRms = 1e-7;
constexpr float holdBelowDbFS = -55.0f;
constexpr float targetDbFS = -23.0f;
constexpr float maximumGainDb = 24.0f;
constexpr float fallRate = 0.5f;
constexpr float riseRate = 0.08f;
}

std::vector<float> VADLevelNormalizer::normalize(std::span<const float> samples)
{
    std::vector<float> out(samples.begin(), samples.end());
    if (samples.empty())
        return out;
    double sum = 0;
    for (const float sample : samples)
        sum += double(sample) * double(sample);
    const double rms = std::sqrt(sum / double(samples.size()));

    // Keeps log10 away from zero, which would give minus infinity.
    if (rms > silentRms) {
        const float level = float(20.0 * std::log10(rms));
        m_lastInputDbFS = level;
        if (level >= holdBelowDbFS) {
            const float target = std::clamp(targetDbFS - level, 0.0f, maximumGainDb);
            const float rate = m_currentGainDb > target ? fallRate : riseRate;
            // At -43 dBFS the target is 20 dB, so a gain of 12 rises to 12.64; at -20 dBFS it
            // falls to 6.
            m_currentGainDb += (target - m_currentGainDb) * rate;
        }
    } else {
        m_lastInputDbFS = silentInputDbFS;
    }

    const float factor = std::pow(10.0f, m_currentGainDb / 20.0f);
    if (factor <= 1.0001f)
        return out;
    for (float &sample : out)
        sample = std::clamp(sample * factor, -1.0f, 1.0f);
    return out;
}
