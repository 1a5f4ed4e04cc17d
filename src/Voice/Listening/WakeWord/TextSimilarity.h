// Similarity of two short texts, 0 (nothing alike) to 1 (equal), as approximate wake-phrase
// matching scores them. Both count user-perceived characters, canonically equivalent ones equal;
// neither normalises its texts.
#pragma once

#include <QString>

#include <vector>

namespace TextSimilarity
{
// A text split once for many comparisons: one number per user-perceived character (canonically
// equivalent characters get the same one), and its trigrams, padded with one space at either
// end, sorted and unique.
struct Prepared {
    std::vector<char32_t> characters;
    std::vector<quint64> trigrams;
};
[[nodiscard]] Prepared prepare(const QString &text);

// Jaro similarity with the Winkler bonus of 0.1 per letter of a common prefix of up to four:
// "martha" and "marhta" give 0.9611. Equal texts give 1, an empty one against another 0.
[[nodiscard]] double jaroWinkler(const QString &a, const QString &b);
[[nodiscard]] double jaroWinkler(const Prepared &a, const Prepared &b);
// Shared character trigrams over all trigrams; 0 when either text is empty.
[[nodiscard]] double trigramJaccard(const QString &a, const QString &b);
[[nodiscard]] double trigramJaccard(const Prepared &a, const Prepared &b);
}
