#include "Voice/Roads/Continuous/OwnerVoiceGate.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
bool f0SpreadLooksLikeSpeech(double iqr)
{
    return iqr == 0 || (iqr >= 3.0 && iqr <= 130.0);
}

double durationPenalty(double analyzedSeconds)
{
    if (analyzedSeconds < 1.5)
        return 0.10;
    if (analyzedSeconds < 3.0)
        return 0.05;
    return 0;
}

QString decisionLabel(const OwnerVoiceGate::Outcome &o, bool bypass)
{
    if (o.replayDetected)
        return u"rejected_system_replay"_s;
    if (bypass)
        return u"bypass"_s;
    if (o.effectiveScore >= o.perMicThreshold)
        return u"per_mic_threshold"_s;
    if (!o.graceApplied)
        return u"rejected_below_threshold"_s;
    return u"session_trust"_s;
}
}

int OwnerVoiceGate::percent(double value)
{
    return int(std::round(value * 100.0));
}

OwnerVoiceGate::Outcome OwnerVoiceGate::decide(const Inputs &in)
{
    const VerifyResult r = in.result.value_or(VerifyResult{});
    Outcome o;
    o.usedEmbedding = r.ecapaEmbedding.has_value() || r.wespeakerEmbedding.has_value();

    o.totalRelief = std::min(maximumRelief, in.postEnrolmentRelief + in.environmentRelief);
    o.relievedThreshold = std::max(0.0, in.base - o.totalRelief);
    o.durationPenalty = durationPenalty(r.analyzedSeconds);
    o.combinedThreshold = o.relievedThreshold - o.durationPenalty;
    const double T = o.combinedThreshold;

    const double bonus = r.mfccCosine >= in.mfccBonusThreshold ? in.mfccBonusAmount : 0.0;
    o.effectiveScore = std::min(1.0, r.cosine + bonus);
    const double E = o.effectiveScore;

    o.graceWindow = in.durationSeconds >= 1.0 ? graceWindow : 0.0;
    const bool nearMiss = T - o.graceWindow <= E && E < T && o.usedEmbedding;
    if (nearMiss) {
        // Comparisons with a value that is not a number fail, as these are written.
        o.borderlineShape = r.personalBaselineSampleCount >= 5 && r.mfccCosine >= 0.90 && r.pitchFactor >= 0.94
            && r.voiceLikeness >= 0.80 && r.hnr >= 4.0 && r.f0VoicingRatio >= 0.15 && r.spectralFlatness <= 0.45
            && f0SpreadLooksLikeSpeech(r.f0IqrHz);
        o.coldStartShape = in.durationSeconds >= 1.0 && r.personalBaselineSampleCount <= 4 && r.mfccCosine >= 0.96
            && r.pitchFactor >= 0.96 && r.universalVoiceLikeness >= 0.55 && r.hnr >= 3.5 && r.f0VoicingRatio >= 0.15
            && r.spectralFlatness <= 0.45 && f0SpreadLooksLikeSpeech(r.f0IqrHz);
    }
    o.coldBaseline = r.personalBaselineSampleCount < 5;
    if (!in.bypassSpeakerGate) {
        if (o.borderlineShape)
            o.graceKind = u"borderline"_s;
        else if (o.coldStartShape)
            o.graceKind = u"cold_start"_s;
    }
    o.graceApplied = o.graceKind != u"none"_s;
    o.decisionThreshold = o.graceApplied ? E : T;

    o.replayCorrelation = in.replayCorrelation;
    o.replayDetected = in.replayCorrelation >= replayCorrelationFloor;

    // The verifier's ramp starts near zero on a microphone without the owner's templates, which
    // would let almost any voice through and then learn it as the owner's; the gate never goes
    // further below T than the largest relief it grants.
    o.perMicThreshold = in.result && in.perMicThreshold ? std::max(*in.perMicThreshold, T - maximumRelief) : T;

    o.passed = !o.replayDetected && (in.bypassSpeakerGate || E >= o.perMicThreshold || o.graceApplied);
    o.acceptReason = decisionLabel(o, in.bypassSpeakerGate);
    o.strongMfccThreshold = in.durationSeconds < 1.0 ? 0.7 : 0.8;
    return o;
}
