// The fast end-of-speech detector that runs on the classifier's raw results, beside the per-buffer
// gate: every confidence is smoothed; while armed, a smoothed confidence that stays below the
// threshold for the hysteresis fires silence, never within 2 s (result time) of the last silence
// fired by any path. A plain value: its owner keeps it on one serial queue.
#pragma once

#include <QDateTime>

#include <optional>

struct OffMainClassifierVADState {
    static constexpr float rawWeight = 0.4f;
    static constexpr double refractorySeconds = 2.0;

    // What a fire reports.
    struct Fire {
        float smoothedConfidence = 0;
        float threshold = 0;
        qint64 heldMs = 0;
        double hysteresisSeconds = 0;
    };

    float smoothedConfidence = 0;
    bool armed = false;
    double hysteresisSeconds = 0.5;
    float threshold = 0.5f;
    std::optional<QDateTime> silentRunStartAt;
    std::optional<QDateTime> lastFiredSilentAt;

    // One raw result `confidence` at result time `at`; the fire, when this result ends speech.
    std::optional<Fire> process(float confidence, const QDateTime &at);
    void arm(float speechThreshold, double hysteresis);
    void disarm();
    // Silence fired by another path at `at`.
    void recordFiredElsewhere(const QDateTime &at);
    // A silence was fired less than `windowSeconds` before `now`.
    [[nodiscard]] bool firedWithin(double windowSeconds, const QDateTime &now) const;
};
