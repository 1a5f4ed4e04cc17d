// The voice-likeness thresholds measured from the owner's own enrolment recordings: bands around
// their spectral centroid, flatness, harmonicity, pitch spread and voicing.
#pragma once

#include <QStringList>

#include <optional>

struct AutoDetectedTuning {
    double centroidLowHard = 0;
    double centroidLowMild = 0;
    double centroidHighMild = 0;
    double centroidHighHard = 0;
    double hnrLow = 0;
    double flatnessHigh = 0;
    double f0IqrSoft = 0;
    double f0IqrHard = 0;
    double f0IqrSustainedMin = 0;
    double voicingRatioMin = 0;

    // Files that cannot be decoded are skipped; nothing when no file gave a spectral centroid.
    [[nodiscard]] static std::optional<AutoDetectedTuning> compute(const QStringList &audioFiles);

    struct Measurements {
        std::vector<double> centroids;
        std::vector<double> flatness;
        std::vector<double> hnrDb;
        std::vector<double> pitchSpreads;
        std::vector<double> voicingRatios;
    };
    // The thresholds from per-file measurements; nothing without a centroid.
    [[nodiscard]] static std::optional<AutoDetectedTuning> fromMeasurements(const Measurements &measured);
};
