/*
 * Measures each buffer's peak, keeps a running average of the voiced peaks, and amplifies
 * Bluetooth input in place up to a ceiling. The average is taken before the gain, so it describes
 * the input as it arrived. The voiced flag and the average are shared by the whole process, the
 * first as an atomic, the second under a lock.
 */
#include "Voice/Listening/WakeWord/WakeWordGainStage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace
{
std::atomic<bool> s_voicedActive{false};
std::mutex s_trackedPeakLock;
float s_trackedPeak = 0;

// The smallest peak the ceiling divides by: a silent buffer gets the full gain.
constexpr float kPeakEpsilon = 0.000001f;

void trackVoicedPeak(float peak)
{
    if (peak < WakeWordGainStage::trackedPeakFloor || !s_voicedActive.load(std::memory_order_relaxed))
        return;
    std::lock_guard guard(s_trackedPeakLock);
    // The first peak seeds the average and later ones move it by a tenth of the difference: 0.2
    // followed by 0.4 gives 0.22.
    s_trackedPeak = s_trackedPeak <= 0 ? peak : s_trackedPeak + 0.1f * (peak - s_trackedPeak);
}
}

namespace WakeWordGainStage
{
float gainForPeak(float peak)
{
    if (bluetoothGain * peak <= peakCeiling)
        return bluetoothGain;
    // Lowers the gain so that the loudest sample lands on the ceiling.
    return peakCeiling / std::max(peak, kPeakEpsilon);
}

float apply(std::span<float> samples, bool inputIsBluetooth)
{
    if (samples.empty())
        return 1;
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    trackVoicedPeak(peak);
    if (!inputIsBluetooth)
        return 1;
    const float gain = gainForPeak(peak);
    for (float &sample : samples)
        sample *= gain;
    return gain;
}

void setVoicedActive(bool voiced)
{
    s_voicedActive.store(voiced, std::memory_order_relaxed);
}

bool voicedActive()
{
    return s_voicedActive.load(std::memory_order_relaxed);
}

float trackedPeak()
{
    std::lock_guard guard(s_trackedPeakLock);
    return s_trackedPeak;
}
}
