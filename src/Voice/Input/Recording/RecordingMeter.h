// One recording's metering: its loudness statistics, the classifier's verdict on it, the silent run
// that ends it early, and the floors it is measured against.
#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <optional>

class EnvironmentAdaptationService;
class SettingsStore;
struct SoundConfidenceStats;

class RecordingMeter
{
public:
    static constexpr double silenceMinSeconds = 0.2;
    static constexpr double silenceMaxSeconds = 8.0;

    RecordingMeter(const SettingsStore &settings, const EnvironmentAdaptationService &environment);

    [[nodiscard]] bool everAudible() const { return m_everAudible; }
    [[nodiscard]] qint64 voicedSampleCount() const { return m_voicedSampleCount; }
    [[nodiscard]] qint64 meterSampleCount() const { return m_meterSampleCount; }
    [[nodiscard]] float peakLevel() const { return m_peakLevel; }
    [[nodiscard]] float speechConfidenceMean() const { return m_speechConfidenceMean; }
    [[nodiscard]] float speechConfidenceMin() const { return m_speechConfidenceMin; }
    [[nodiscard]] int speechClassifierTickCount() const { return m_speechClassifierTickCount; }
    [[nodiscard]] bool speechClassifierListened() const { return m_speechClassifierListened; }
    [[nodiscard]] bool containsLikelySpeech() const;
    [[nodiscard]] bool containsNonTrivialSpeech() const;

    [[nodiscard]] double silenceAutoStopSeconds() const { return m_silenceAutoStopSeconds; }
    // Held to 0.2…8 s.
    void setSilenceAutoStopSeconds(double seconds);
    [[nodiscard]] bool silenceAutoStopEnabled() const { return m_silenceAutoStopEnabled; }
    // Switching it off also forgets the current silent run.
    void setSilenceAutoStopEnabled(bool enabled);

    [[nodiscard]] float effectiveVoicedFloorDb() const;
    [[nodiscard]] float effectiveFloorDb() const;
    // In away mode with a calibration that has samples, the floors follow its noise floor;
    // otherwise the recorder's own.
    void applyEnvironmentOverrides();
    [[nodiscard]] std::optional<float> floorDbOverride() const { return m_floorDbOverride; }
    [[nodiscard]] std::optional<float> voicedFloorDbOverride() const { return m_voicedFloorDbOverride; }

    void resetStatistics();
    // Statistics, silent run and floor overrides back to a fresh recording's.
    void resetForStart();
    // Counts one reading of `powerDb` (shown as `level`); true when it completes a silent run long
    // enough to stop the recording.
    [[nodiscard]] bool record(float powerDb, float level, const QDateTime &now);
    // What the classifier made of the recording; none when it did not listen.
    void takeClassifierStats(const std::optional<SoundConfidenceStats> &stats);

private:
    const SettingsStore &m_settings;
    const EnvironmentAdaptationService &m_environment;

    bool m_everAudible = false;
    qint64 m_voicedSampleCount = 0;
    qint64 m_meterSampleCount = 0;
    float m_peakLevel = 0;
    float m_speechConfidenceMean = 0;
    float m_speechConfidenceMin = 0;
    int m_speechClassifierTickCount = 0;
    bool m_speechClassifierListened = false;
    std::optional<QDateTime> m_silenceRunStart;
    double m_silenceAutoStopSeconds = 2.0;
    bool m_silenceAutoStopEnabled = true;
    std::optional<float> m_floorDbOverride;
    std::optional<float> m_voicedFloorDbOverride;
};
