// The microphone and average acoustic conditions of the last enrolment, one per machine, and how
// far a new utterance's conditions lie from them (0 to 1): the farther, the more the threshold
// may relax.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class SettingsStore;

struct EnrolmentEnvSnapshot {
    QString micUID;
    double avgSpectralCentroidHz = 0;
    double avgVoicingRatio = 0;
    double avgF0Hz = 0;
    double avgHnrDb = 0;
    int templateCount = 0;
    QDateTime createdAt;

    // Nothing when absent or when any field is missing or mistyped.
    [[nodiscard]] static std::optional<EnrolmentEnvSnapshot> load(const SettingsStore &settings);
    void record(SettingsStore &settings) const;

    // The conditions of an utterance to compare with the snapshot.
    struct Conditions {
        QString micUID;
        double spectralCentroidHz = 0;
        double voicingRatio = 0;
        double f0Hz = 0;
        double hnrDb = 0;
    };
    [[nodiscard]] double distance(const Conditions &current) const;
};
