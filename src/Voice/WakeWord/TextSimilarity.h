// Similarity of two short texts, 0 (nothing alike) to 1 (equal), as approximate wake-phrase
// matching scores them. Both count user-perceived characters, canonically equivalent ones equal;
// neither normalises its texts.
#pragma once

#include <QString>

namespace TextSimilarity
{
// Jaro similarity with the Winkler bonus of 0.1 per letter of a common prefix of up to four:
// "martha" and "marhta" give 0.9611. Equal texts give 1, an empty one against another 0.
[[nodiscard]] double jaroWinkler(const QString &a, const QString &b);
// Shared character trigrams over all trigrams, each text padded with one space at either end;
// 0 when either text is empty.
[[nodiscard]] double trigramJaccard(const QString &a, const QString &b);
}
