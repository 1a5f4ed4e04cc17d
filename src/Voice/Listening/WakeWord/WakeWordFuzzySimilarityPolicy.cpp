/*
 * Compares heard text with a wake phrase in at most two passes, as normalised and then
 * Latin-folded. Side holds the prepared forms, so one phrase can be tested against many windows
 * without repeating that work; evaluate runs the passes and score applies both bars to one of
 * them.
 */
#include "Voice/Listening/WakeWord/WakeWordFuzzySimilarityPolicy.h"

#include "Voice/Listening/WakeWord/WakeWordStaticBrandLexicon.h"

namespace WakeWordFuzzySimilarityPolicy
{
namespace
{
WakeWordFuzzySimilarityEvaluation score(const TextSimilarity::Prepared &candidate,
                                        const TextSimilarity::Prepared &target, qsizetype tierLength,
                                        const WakeWordFuzzyThresholds &thresholds)
{
    // A target of 5 characters uses the short bars, one of 6 the long bars.
    const bool isLong = tierLength > WakeWordFuzzyThresholds::shortPhraseLength;
    const double jaroBar = isLong ? thresholds.jaroWinkler : thresholds.jaroWinklerShort;
    const double trigramBar = isLong ? thresholds.trigramJaccard : thresholds.trigramJaccardShort;
    WakeWordFuzzySimilarityEvaluation evaluation;
    evaluation.jaroWinkler = TextSimilarity::jaroWinkler(candidate, target);
    // The cheaper score alone decides most windows.
    if (evaluation.jaroWinkler < jaroBar)
        return evaluation;
    evaluation.trigramJaccard = TextSimilarity::trigramJaccard(candidate, target);
    evaluation.accepted = evaluation.trigramJaccard >= trigramBar;
    return evaluation;
}
}

Side::Side(const QString &text, bool foldNow)
    : m_normalised(WakeWordStaticBrandLexicon::normalise(text))
    , m_prepared(TextSimilarity::prepare(m_normalised))
{
    // Filling the cache here matters for shared sides, since latin() writes it without a lock.
    if (foldNow)
        static_cast<void>(latin());
}

const std::optional<TextSimilarity::Prepared> &Side::latin() const
{
    // The outer optional says whether folding was tried, the inner one whether it gave a text, so
    // a text without a fold is not folded again at the next call.
    if (!m_latin) {
        const std::optional<QString> folded = WakeWordStaticBrandLexicon::latinFold(m_normalised);
        m_latin = folded ? std::optional(TextSimilarity::prepare(*folded)) : std::nullopt;
    }
    return *m_latin;
}

WakeWordFuzzySimilarityEvaluation evaluate(const Side &candidate, const Side &target,
                                           const WakeWordFuzzyThresholds &thresholds)
{
    // The tier is the unfolded phrase's length in both passes.
    const qsizetype tierLength = target.prepared().characters.size();
    const WakeWordFuzzySimilarityEvaluation first =
        score(candidate.prepared(), target.prepared(), tierLength, thresholds);
    if (first.accepted)
        return first;
    const std::optional<TextSimilarity::Prepared> &candidateLatin = candidate.latin();
    const std::optional<TextSimilarity::Prepared> &targetLatin = target.latin();
    // With no fold on either side, a second pass would only repeat the first.
    if (!candidateLatin && !targetLatin)
        return first;
    // A side without a fold takes part as it stands, so a folded candidate can still meet a target
    // that is Latin already.
    WakeWordFuzzySimilarityEvaluation second =
        score(candidateLatin ? *candidateLatin : candidate.prepared(),
              targetLatin ? *targetLatin : target.prepared(), tierLength, thresholds);
    second.viaLatinFold = true;
    // When both passes fail, the first one's scores are reported, so viaLatinFold is set only on
    // an accepted result.
    return second.accepted ? second : first;
}

WakeWordFuzzySimilarityEvaluation evaluate(const QString &candidate, const QString &target,
                                           const WakeWordFuzzyThresholds &thresholds)
{
    return evaluate(Side(candidate), Side(target), thresholds);
}
}
