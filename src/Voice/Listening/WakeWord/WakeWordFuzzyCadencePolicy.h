// Which fuzzy vocabulary one recogniser result may be matched against: the scopes, and the
// cadence that keeps the costly ones to the results where a wake phrase is likely.
#pragma once

#include <QtGlobal>

enum class WakeWordFuzzyMatchScope {
    // No fuzzy search after the exact one.
    exactOnly,
    // The bare name, only at the current utterance's first word.
    staticBrandOnly,
    // The bare name and every per-application phrase, only at the utterance's first word.
    anchoredUserAndBrand,
    // Every current phrase, at every word of the transcript.
    allWakeWords,
};

namespace WakeWordFuzzyCadencePolicy
{
// The text lanes pass a `fullVocabularyStride` of 5 and the token count of the current utterance:
// the first four results of a short utterance get anchored fuzzy matching, every fifth result
// and every final one the whole vocabulary, the rest exact matching only. Never `staticBrandOnly`.
[[nodiscard]] WakeWordFuzzyMatchScope scope(quint64 resultOrdinal, bool isFinal, qsizetype transcriptTokenCount,
                                            qsizetype fullVocabularyStride);
}
