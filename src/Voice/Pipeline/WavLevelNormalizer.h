// Measures a recording's speech level and, for long clips that need it, writes a gained copy:
// the normaliser the capture checks use until the recorder's own gain normaliser takes its place.
#pragma once

#include "Voice/Pipeline/AudioGainNormalizing.h"

class WavLevelNormalizer final : public AudioGainNormalizing
{
public:
    // Below this gain a copy is not worth writing.
    static constexpr double minimumUsefulGain = 1.18;
    static constexpr double targetSpeechRmsDb = -20.0;
    static constexpr double peakCeiling = 0.89;
    static constexpr double maximumGain = 12.0;
    // The rate of in-memory results: the rate transcription uploads use.
    static constexpr double uploadSampleRate = 16000;

    QCoro::Task<std::optional<NormalizedAudio>> normalizeInMemoryOffMain(QUrl audioURL) override;
    QCoro::Task<std::optional<NormalizedAudio>> normalizedCopyIfNeededOffMain(QUrl audioURL) override;

    // The level of the 20 ms frames that carry speech energy, in dBFS (-120 for silence).
    [[nodiscard]] static double speechRmsDb(const std::vector<float> &samples, double sampleRate);
};
