/*
 * Turns similarities and voice statistics into factors that multiply into one score per template.
 * A raw cosine is first mapped by the curve of its backend; pitch, general voice physics and the
 * owner's baselines then give factors of at most 1, where 1 means no objection.
 * effectiveVoiceQualityFactor merges the two voice factors, and combinedScore multiplies the
 * result with pitch and primary similarity, unless the evidence is strong enough for the primary
 * alone. No state is kept, so each result has to be passed on as an argument.
 */
#include "Voice/Listening/Speaker/ScoreFactors.h"

#include <algorithm>
#include <cmath>

namespace
{
// The segments meet at their joints (0.34 at 0.2, 0.60 at 0.35, 0.75 at 0.42), so a small change
// of cosine never makes the result jump. Changing one segment means changing its neighbour's start
// too.
double ecapaCurve(double x)
{
    if (x <= 0.2)
        return (x + 1) * 0.2833333333333334;
    if (x < 0.35)
        return 0.34 + (x - 0.2) / 0.15 * 0.26;
    if (x < 0.42)
        return 0.60 + (x - 0.35) / 0.07 * 0.15;
    if (x < 0.6)
        return 0.75 + (x - 0.42) / 0.18 * 0.10;
    if (x < 0.75)
        return 0.85 + (x - 0.6) / 0.15 * 0.10;
    return 0.95 + (x - 0.75) * 0.1;
}

// Stricter in the middle than the ecapa curve: a cosine of 0.42 gives 0.58 here and 0.75 there.
double wespeakerCurve(double x)
{
    if (x <= 0.25)
        return (x + 1) * 0.16;
    if (x < 0.38)
        return 0.2 + (x - 0.25) / 0.13 * 0.3;
    if (x < 0.5)
        return 0.5 + (x - 0.38) / 0.12 * 0.25;
    if (x < 0.7)
        return 0.75 + (x - 0.5) / 0.2 * 0.17;
    if (x < 0.85)
        return 0.92 + (x - 0.7) / 0.15 * 0.06;
    return 0.98 + (x - 0.85) * 0.1;
}

// Half or double the candidate's median when that lands within 15 % of the template, in the
// range of a voice.
double octaveCorrected(double candidate, double target)
{
    // The negated comparisons also send NaN back unchanged. A pitch of 230 against 120 is 92 %
    // off, so it goes on to the loop, where 115 is within 5 % and wins.
    if (!(candidate > 0) || !(target > 0) || std::abs(candidate - target) / target <= 0.5)
        return candidate;
    for (double corrected : {candidate / 2, candidate * 2}) {
        if (std::abs(corrected - target) / target < 0.15 && corrected >= 50 && corrected <= 400)
            return corrected;
    }
    return candidate;
}
}

double ScoreFactors::calibratedSpeakerSimilarity(double rawCosine, Backend backend)
{
    const double x = std::clamp(rawCosine, -1.0, 1.0);
    double similarity = x;
    if (backend == Backend::ecapa)
        similarity = ecapaCurve(x);
    else if (backend == Backend::wespeaker)
        similarity = wespeakerCurve(x);
    return std::clamp(similarity, 0.0, 0.995);
}

double ScoreFactors::pitchSimilarityFactor(const SpeakerFeatures::PitchStats &candidate, double templateF0,
                                           const Tuning &tuning)
{
    const double t = templateF0;
    const double c = candidate.medianHz;
    const int frames = candidate.frameCount;
    const double corrected = octaveCorrected(c, t);
    double base = 1;
    if (t > 0) {
        // Without a usable pitch, fewer than ten voiced frames prove nothing and stay neutral;
        // with ten or more, the missing median costs half.
        if (!(corrected > 0)) {
            if (frames < 10)
                return 1;
            base = 0.5;
        } else {
            const double r = std::abs(corrected - t) / t;
            // Being 10 % off gives 0.89 and 35 % off 0.26; beyond that the factor drops to a flat
            // 0.15 instead of fading to zero.
            base = r > 0.35 ? 0.15 : std::exp(-std::pow(r / 0.3, 2));
        }
    }
    if (frames < 10)
        return base;
    const double iqr = candidate.iqrHz;
    double spread = 1;
    // The spread of an octave-corrected median says nothing about this voice.
    if (std::abs(corrected - c) <= 1) {
        // Between the soft and hard limits the factor falls from 1 towards 0.3, then steps to
        // 0.15. The divisor is at least 1, so equal limits cannot divide by zero. A spread below 3
        // Hz is penalised as well, as nearly monotone.
        if (iqr > tuning.f0IqrHard)
            spread = 0.15;
        else if (iqr > tuning.f0IqrSoft)
            spread = 1 - 0.7 * (iqr - tuning.f0IqrSoft) / std::max(1.0, tuning.f0IqrHard - tuning.f0IqrSoft);
        else if (iqr < 3)
            spread = 0.4;
    }
    const double voicing = candidate.voicingRatio < tuning.voicingRatioMin ? 0.5 : 1;
    return base * spread * voicing;
}

double ScoreFactors::universalPhysicalFactor(const SpeakerFeatures::SpectralStats &spectral,
                                             const SpeakerFeatures::PitchStats &pitch, const Tuning &tuning)
{
    const double h = spectral.hnr;
    double harmonicity = 0.3;
    // The sloped parts meet at 0.85, three dB below hnrLow, and reach 0.5 at eight below, under
    // which 0.3 applies. One dB below hnrLow gives 0.925.
    if (h >= tuning.hnrLow + 1)
        harmonicity = 1;
    else if (h >= tuning.hnrLow - 3)
        harmonicity = 1 - 0.15 * (tuning.hnrLow + 1 - h) / 4;
    else if (h >= tuning.hnrLow - 8)
        harmonicity = 0.85 - 0.35 * (tuning.hnrLow - 3 - h) / 5;

    const double q = spectral.flatness;
    double flatness = 1;
    if (q > tuning.flatnessHigh + 0.05)
        flatness = 0.2;
    else if (q > tuning.flatnessHigh - 0.1)
        flatness = 0.55;
    else if (q > tuning.flatnessHigh - 0.2)
        flatness = 0.85;

    const double z = spectral.centroid;
    double centroid = 1;
    // A centroid of zero or less counts as not measured and stays neutral rather than failing the
    // low limit.
    if (z <= 0)
        centroid = 1;
    else if (z < tuning.centroidLowHard || z > tuning.centroidHighHard)
        centroid = 0.35;
    else if (z < tuning.centroidLowMild || z > tuning.centroidHighMild)
        centroid = 0.85;

    const bool sustained = pitch.frameCount >= 10 && pitch.medianHz > 0 && pitch.iqrHz < tuning.f0IqrSustainedMin;
    // The fourth root softens the product of four penalties: the worst case, 0.3 × 0.2 × 0.35 ×
    // 0.5 = 0.0105, still gives 0.32.
    return std::pow(harmonicity * flatness * centroid * (sustained ? 0.5 : 1), 0.25);
}

double ScoreFactors::personalisedSpeakerFactor(const SpeakerFeatures::SpectralStats &spectral,
                                               const SpeakerFeatures::PitchStats &pitch,
                                               const RunningBaseline &centroidBaseline, const RunningBaseline &iqrBaseline)
{
    double centroidPart = 1;
    if (centroidBaseline.count >= PersonalBaseline::guardCount && spectral.centroid > 0) {
        const double s = PersonalBaseline::effectiveStd(centroidBaseline, PersonalBaseline::Kind::centroid);
        // The floor of 80 keeps a very steady baseline from turning small shifts into large
        // deviations. Up to 2 deviations cost nothing, 2.5 gives 0.65, and beyond 3 it stays at
        // 0.3.
        const double z = std::abs(spectral.centroid - centroidBaseline.mean) / std::max(80.0, s);
        centroidPart = z > 3 ? 0.3 : z > 2 ? 1 - 0.7 * (z - 2) : 1;
    }
    double iqrPart = 1;
    if (iqrBaseline.count >= PersonalBaseline::guardCount && pitch.iqrHz > 0) {
        const double s = PersonalBaseline::effectiveStd(iqrBaseline, PersonalBaseline::Kind::iqr);
        const double z = std::abs(pitch.iqrHz - iqrBaseline.mean) / std::max(5.0, s);
        iqrPart = z > 3 ? 0.5 : z > 2 ? 1 - 0.5 * (z - 2) : 1;
    }
    return std::sqrt(centroidPart * iqrPart);
}

double ScoreFactors::effectiveVoiceQualityFactor(double universal, double personalised, double primarySimilarity,
                                                 double pitchFactor, bool usedEmbedding)
{
    const double v = std::clamp(universal, 0.0, 1.0) * std::clamp(personalised, 0.0, 1.0);
    // The floors below rest on embedding evidence, so without it the plain product stands. With
    // it, a primary of 0.92 and a pitch factor of 0.8 miss the second tier but get the third,
    // which ignores pitch: a product of 0.5 is lifted to 0.85.
    if (!usedEmbedding)
        return v;
    double floor = 0;
    if (primarySimilarity >= 0.94 && pitchFactor >= 0.93)
        floor = 0.97;
    else if (primarySimilarity >= 0.9 && pitchFactor >= 0.9)
        floor = 0.9;
    else if (primarySimilarity > 0.825)
        floor = 0.85;
    return std::max(floor, v);
}

ScoreFactors::Combined ScoreFactors::combinedScore(double primary, double mfccCosine, double pitchFactor,
                                                  double effectiveVL, bool usedEmbedding)
{
    // Pitch and voice quality only need one weak sign of agreement here, since a strong identity
    // leaves both out of the score.
    const bool strong = usedEmbedding && primary >= 0.8 && mfccCosine >= 0.8 && (pitchFactor >= 0.05 || effectiveVL >= 0.4);
    return {strong ? primary : pitchFactor * primary * effectiveVL, strong};
}

double ScoreFactors::cosineSimilarity(std::span<const float> a, std::span<const float> b)
{
    const size_t n = std::min(a.size(), b.size());
    if (n == 0)
        return 0;
    float dot = 0;
    float squaresA = 0;
    float squaresB = 0;
    for (size_t i = 0; i < n; ++i) {
        dot += a[i] * b[i];
        squaresA += a[i] * a[i];
        squaresB += b[i] * b[i];
    }
    const float denominator = std::sqrt(squaresA) * std::sqrt(squaresB);
    return denominator > 1e-9f ? double(dot / denominator) : 0;
}
