/*
 * Scores a heard text against a wake phrase in up to two passes and accepts it when both
 * similarity measures reach their bars in the same pass. The phrase is first prepared into a
 * Target, which a caller can keep and reuse for many candidates, while the candidate is normalised
 * on each call. The Latin-folded pass runs only after the first one fails.
 */
#include "Voice/WakeWord/WakeWordFuzzySimilarityPolicy.h"

#include "Core/GraphemeText.h"
#include "Voice/WakeWord/TextSimilarity.h"
#include "Voice/WakeWord/WakeWordStaticBrandLexicon.h"

namespace WakeWordFuzzySimilarityPolicy
{
namespace
{
WakeWordFuzzySimilarityEvaluation score(const QString &candidate, const QString &target, qsizetype tierLength,
                                        const WakeWordFuzzyThresholds &thresholds)
{
    // The limit itself counts as short: with shortPhraseLength at 5, a target of 5 characters uses
    // the short bars and one of 6 the long bars.
    const bool isLong = tierLength > WakeWordFuzzyThresholds::shortPhraseLength;
    const double jaroBar = isLong ? thresholds.jaroWinkler : thresholds.jaroWinklerShort;
    const double trigramBar = isLong ? thresholds.trigramJaccard : thresholds.trigramJaccardShort;
    WakeWordFuzzySimilarityEvaluation evaluation;
    evaluation.jaroWinkler = TextSimilarity::jaroWinkler(candidate, target);
    evaluation.trigramJaccard = TextSimilarity::trigramJaccard(candidate, target);
    evaluation.accepted = evaluation.jaroWinkler >= jaroBar && evaluation.trigramJaccard >= trigramBar;
    return evaluation;
}
}

Target prepare(const QString &target)
{
    Target prepared;
    prepared.normalised = WakeWordStaticBrandLexicon::normalise(target);
    prepared.latin = WakeWordStaticBrandLexicon::latinFold(prepared.normalised);
    // Counted before the Latin fold, so a fold that changes the length cannot move the phrase to
    // other bars.
    prepared.tierLength = GraphemeText::count(prepared.normalised);
    return prepared;
}

WakeWordFuzzySimilarityEvaluation evaluate(const QString &candidate, const Target &target,
                                           const WakeWordFuzzyThresholds &thresholds)
{
    const QString heard = WakeWordStaticBrandLexicon::normalise(candidate);
    const WakeWordFuzzySimilarityEvaluation first = score(heard, target.normalised, target.tierLength, thresholds);
    if (first.accepted)
        return first;
    const std::optional<QString> heardLatin = WakeWordStaticBrandLexicon::latinFold(heard);
    // With no fold on either side, the second pass would compare the same two strings again. One
    // fold is enough to go on, as the other side then keeps its normalised form.
    if (!heardLatin && !target.latin)
        return first;
    WakeWordFuzzySimilarityEvaluation second =
        score(heardLatin.value_or(heard), target.latin.value_or(target.normalised), target.tierLength, thresholds);
    second.viaLatinFold = true;
    // A failed second pass is dropped, so a rejection carries the first pass's scores and
    // viaLatinFold stays false.
    return second.accepted ? second : first;
}

WakeWordFuzzySimilarityEvaluation evaluate(const QString &candidate, const QString &target,
                                           const WakeWordFuzzyThresholds &thresholds)
{
    return evaluate(candidate, prepare(target), thresholds);
}
}
