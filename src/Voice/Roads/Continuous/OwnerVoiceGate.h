// The owner-voice decision of one always-on utterance from the verifier's numbers: the threshold
// it must meet (configured, relieved, lowered for briefly analysed audio, per microphone), the
// score it brings (with a bonus for a strong spectral match), grace for a near miss that has the
// owner's voice shape, and whether it passes. Pure: the caller gathers every input.
#pragma once

#include "Voice/Listening/Speaker/VerifyResult.h"

#include <QString>

#include <optional>

namespace OwnerVoiceGate
{
inline constexpr double maximumRelief = 0.06;
inline constexpr double replayCorrelationFloor = 0.5;
inline constexpr double graceWindow = 0.025;

struct Inputs {
    // None: the verifier gave nothing, every number counts 0.
    std::optional<VerifyResult> result;
    double durationSeconds = 0;
    bool bypassSpeakerGate = false;
    // The configured owner threshold.
    double base = 0.74;
    double postEnrolmentRelief = 0;
    double environmentRelief = 0;
    double mfccBonusThreshold = 0.92;
    double mfccBonusAmount = 0.05;
    // What the verifier's per-microphone ramp answers for T; none without a result.
    std::optional<double> perMicThreshold;
    double replayCorrelation = 0;
};

struct Outcome {
    double totalRelief = 0;
    double relievedThreshold = 0;
    double durationPenalty = 0;
    // T.
    double combinedThreshold = 0;
    // E.
    double effectiveScore = 0;
    // W.
    double graceWindow = 0;
    bool borderlineShape = false;
    bool coldStartShape = false;
    bool coldBaseline = false;
    // "none", "borderline", "cold_start".
    QString graceKind = QStringLiteral("none");
    bool graceApplied = false;
    // D.
    double decisionThreshold = 0;
    // C.
    double replayCorrelation = 0;
    bool replayDetected = false;
    // P.
    double perMicThreshold = 0;
    bool passed = false;
    // "rejected_system_replay", "bypass", "per_mic_threshold", "rejected_below_threshold", "session_trust".
    QString acceptReason;
    double strongMfccThreshold = 0;
    bool usedEmbedding = false;
};

[[nodiscard]] Outcome decide(const Inputs &inputs);
// 100 × value rounded, halves away from zero.
[[nodiscard]] int percent(double value);
}
