#include "Voice/Roads/Continuous/SyntheticSpeechScreen.h"

namespace
{
// Single precision on purpose: the classifier's means are floats and the edges (0.60 against
// 1.5 × 0.40) must come out as the classifier's numbers say. A NaN compares false and never rejects.
bool dominates(float mean, float speechMean)
{
    return mean >= SyntheticSpeechScreen::smallestRejectingMean && mean > SyntheticSpeechScreen::speechFactor * speechMean;
}
}

std::optional<SyntheticSpeechScreen::Kind> SyntheticSpeechScreen::screen(const SoundConfidenceStats &stats)
{
    if (dominates(stats.synthesizerMean, stats.speechMean))
        return Kind::synthesizedSpeech;
    if (dominates(stats.singingMean, stats.speechMean))
        return Kind::singing;
    return std::nullopt;
}
