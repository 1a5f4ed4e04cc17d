// Similarity of two short words, 0 (nothing alike) to 1 (equal), as approximate wake-phrase
// matching scores them.
#pragma once

#include <QString>

namespace TextSimilarity
{
// Jaro similarity with the Winkler bonus for a common prefix of up to four letters.
[[nodiscard]] double jaroWinkler(const QString &a, const QString &b);
// Shared letter trigrams over all trigrams, each word padded with one space at either end.
[[nodiscard]] double trigramJaccard(const QString &a, const QString &b);
}
