// Derives the microphone's voiced floor from the enrolment recordings: the level of their quiet
// and loud 50 ms chunks decides the floor the ambient speech gate uses, stored in the settings.
#pragma once

#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class EventLog;
class SettingsStore;

class MicCalibrationService
{
public:
    struct CalibrationResult {
        float recommendedVoicedFloorDb = 0;
        float measuredNoiseFloorDb = 0;
        float measuredSpeechBandDb = 0;
        float measuredPeakDb = 0;
        double totalSeconds = 0;
        qint64 sampleCount = 0;
    };

    MicCalibrationService(EventLog &debugLog, SettingsStore &settings);

    // Measures off the GUI thread, stores the recommended floor and logs the outcome; nothing
    // (and the stored floor untouched) when the recordings are too short or too flat.
    QCoro::Task<std::optional<CalibrationResult>> calibrateAndPersist(QStringList enrollmentURLs);

    // The measurement alone; a refusal is logged through `debugLog`. Any thread.
    [[nodiscard]] static std::optional<CalibrationResult> analyseSync(const QStringList &enrollmentURLs, EventLog &debugLog);

private:
    EventLog &m_debugLog;
    SettingsStore &m_settings;
};
