// Looking for the current wake phrases in a transcript: the exact search over every phrase, then
// the fuzzy search the scope allows, and the near-miss test of a matched phrase.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordFuzzyCadencePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzyThresholds.h"
#include "Voice/Listening/WakeWord/WakeWordMatch.h"

#include <QString>

#include <optional>

class WakeWordLexicon;

namespace WakeWordLexiconSearch
{
// The longest current phrase found exactly anywhere in `text`; else, by scope, an approximate
// one: the bare name or the anchored list only at `fuzzyUtteranceStartToken`, every phrase at
// every word for `allWakeWords`.
[[nodiscard]] std::optional<WakeWordMatch> findWakeWordMatch(const WakeWordLexicon &lexicon, const QString &text,
                                                             WakeWordFuzzyMatchScope fuzzyScope,
                                                             qsizetype fuzzyUtteranceStartToken,
                                                             const WakeWordFuzzyThresholds &thresholds);
// True when `phrase` comes close to a default or extended phrase: a garbled hearing of the name
// rather than a word of its own. Phrases under 4 characters never do.
[[nodiscard]] bool isBrandGarble(const WakeWordLexicon &lexicon, const QString &phrase,
                                 const WakeWordFuzzyThresholds &thresholds);
}
