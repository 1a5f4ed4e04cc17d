// A slow automatic gain control that evens out the level the detector hears: quiet speech is
// lifted towards -23 dBFS (at most +24 dB), loud input is let down quickly, and near-silence
// holds the gain where it was.
#pragma once

#include <span>
#include <vector>

class VADLevelNormalizer
{
public:
    static constexpr float initialGainDb = 12.0f;
    static constexpr float silentInputDbFS = -120.0f;

    // The samples at the current gain (unchanged when the gain is about 0 dB), clamped to ±1.
    [[nodiscard]] std::vector<float> normalize(std::span<const float> samples);

    [[nodiscard]] float currentGainDb() const { return m_currentGainDb; }
    // The level of the latest input before gain.
    [[nodiscard]] float lastInputDbFS() const { return m_lastInputDbFS; }

private:
    float m_currentGainDb = initialGainDb;
    float m_lastInputDbFS = silentInputDbFS;
};
