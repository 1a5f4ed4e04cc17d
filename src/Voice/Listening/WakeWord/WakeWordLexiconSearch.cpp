/*
 * Searches a transcript in two passes: exactly over the whole current list, then, only when that
 * finds nothing, approximately over the list the scope selects. The lists are fetched from the
 * lexicon at each call and nothing is stored here. The near-miss test is a separate entry point
 * that compares one phrase with the default and extended phrases.
 */
#include "Voice/Listening/WakeWord/WakeWordLexiconSearch.h"

#include "Core/GraphemeText.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzySimilarityPolicy.h"
#include "Voice/Listening/WakeWord/WakeWordLexicon.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"
#include "Voice/Listening/WakeWord/WakeWordStaticBrandLexicon.h"

#include <algorithm>

namespace WakeWordLexiconSearch
{
namespace
{
// Shorter normalised phrases are too easily near something ("hey", "ok").
constexpr qsizetype kMinGarbleLength = 4;
}

std::optional<WakeWordMatch> findWakeWordMatch(const WakeWordLexicon &lexicon, const QString &text,
                                               WakeWordFuzzyMatchScope fuzzyScope,
                                               qsizetype fuzzyUtteranceStartToken,
                                               const WakeWordFuzzyThresholds &thresholds)
{
    // Longest first, so "hey nolvar" wins over "nolvar" in "hey nolvar, write".
    if (std::optional<WakeWordMatch> exact =
            WakeWordMatching::findExactWakeWordMatch(text, lexicon.currentWakeWordsSortedByLengthDesc()))
        return exact;
    // A negative start token counts as 0, the first word.
    const qsizetype startToken = std::max<qsizetype>(0, fuzzyUtteranceStartToken);
    switch (fuzzyScope) {
    case WakeWordFuzzyMatchScope::exactOnly:
        return std::nullopt;
    case WakeWordFuzzyMatchScope::staticBrandOnly:
        return WakeWordMatching::findFuzzyWakeWordMatch(text, lexicon.staticBrandWakeWordsSortedByLengthDesc(),
                                                        thresholds, startToken);
    case WakeWordFuzzyMatchScope::anchoredUserAndBrand:
        return WakeWordMatching::findFuzzyWakeWordMatch(
            text, lexicon.anchoredUserAndBrandWakeWordsSortedByLengthDesc(), thresholds, startToken);
    // The start token is deliberately left out of this call: this scope is not tied to where the
    // utterance begins.
    case WakeWordFuzzyMatchScope::allWakeWords:
        return WakeWordMatching::findFuzzyWakeWordMatch(text, lexicon.currentWakeWordsSortedByLengthDesc(),
                                                        thresholds);
    }
    return std::nullopt;
}

bool isBrandGarble(const WakeWordLexicon &lexicon, const QString &phrase, const WakeWordFuzzyThresholds &thresholds)
{
    // The length is taken after normalising and in graphemes, so "ok" (2) is refused before the
    // phrase list is even built; the similarity policy below still receives the phrase as given.
    if (GraphemeText::count(WakeWordStaticBrandLexicon::normalise(phrase)) < kMinGarbleLength)
        return false;
    const QStringList known = lexicon.brandAndExtendedWakeWords();
    return std::any_of(known.cbegin(), known.cend(), [&](const QString &word) {
        return WakeWordFuzzySimilarityPolicy::evaluate(phrase, word, thresholds).accepted;
    });
}
}
