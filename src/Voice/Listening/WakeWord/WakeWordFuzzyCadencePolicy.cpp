/*
 * Picks the search scope by the first rule that fits, so a final result gets the whole vocabulary
 * whatever its ordinal or length.
 */
#include "Voice/Listening/WakeWord/WakeWordFuzzyCadencePolicy.h"

namespace WakeWordFuzzyCadencePolicy
{
WakeWordFuzzyMatchScope scope(quint64 resultOrdinal, bool isFinal, qsizetype transcriptTokenCount,
                              qsizetype fullVocabularyStride)
{
    if (transcriptTokenCount <= 0 || resultOrdinal == 0)
        return WakeWordFuzzyMatchScope::exactOnly;
    if (isFinal)
        return WakeWordFuzzyMatchScope::allWakeWords;
    // With a stride of 5 and three tokens, results 1 to 4 are anchored, 5 searches everything and
    // 6 is exact only.
    if (resultOrdinal < 5 && transcriptTokenCount < 5)
        return WakeWordFuzzyMatchScope::anchoredUserAndBrand;
    // A stride below 1 would divide by zero; it means no periodic full search.
    if (fullVocabularyStride > 0 && resultOrdinal % quint64(fullVocabularyStride) == 0)
        return WakeWordFuzzyMatchScope::allWakeWords;
    return WakeWordFuzzyMatchScope::exactOnly;
}
}
