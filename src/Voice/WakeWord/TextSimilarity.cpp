/*
 * Scores how alike two texts are, once by characters matched near the same position and once by
 * shared groups of three. Both measures split their texts with characters(), so a letter with its
 * accent takes one place however it is encoded. Nothing is kept between calls.
 */
#include "Voice/WakeWord/TextSimilarity.h"

#include "Core/GraphemeText.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace TextSimilarity
{
namespace
{
// User-perceived characters, each in one canonical spelling so that equivalent ones compare equal.
QStringList characters(const QString &text)
{
    QStringList found = GraphemeText::clusters(text.normalized(QString::NormalizationForm_C));
    for (QString &character : found)
        character = character.normalized(QString::NormalizationForm_D);
    return found;
}

QSet<QString> trigrams(const QString &text)
{
    // The padding lets short texts and word edges count: "ab" becomes four entries and gives two
    // trigrams, a single letter gives one.
    const QStringList padded = QStringList{QStringLiteral(" ")} + characters(text) + QStringList{QStringLiteral(" ")};
    QSet<QString> grams;
    // The null characters keep the borders between entries, so different splits cannot yield the
    // same key.
    for (qsizetype i = 0; i + 3 <= padded.size(); ++i)
        grams.insert(padded[i] + QChar(0) + padded[i + 1] + QChar(0) + padded[i + 2]);
    return grams;
}
}

double jaroWinkler(const QString &left, const QString &right)
{
    const QStringList a = characters(left);
    const QStringList b = characters(right);
    if (a == b)
        return 1.0;
    if (a.isEmpty() || b.isEmpty())
        return 0.0;
    // Two one-character texts get a window of -1: nothing can match.
    const qsizetype window = std::max(a.size(), b.size()) / 2 - 1;
    QList<bool> aMatched(a.size(), false);
    QList<bool> bMatched(b.size(), false);
    qsizetype matches = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const qsizetype from = std::max<qsizetype>(0, i - window);
        const qsizetype to = std::min(b.size() - 1, i + window);
        for (qsizetype j = from; j <= to; ++j) {
            if (!bMatched[j] && a[i] == b[j]) {
                aMatched[i] = bMatched[j] = true;
                ++matches;
                break;
            }
        }
    }
    if (matches == 0)
        return 0.0;
    qsizetype unequalPairs = 0;
    for (qsizetype i = 0, j = 0; i < a.size(); ++i) {
        if (!aMatched[i])
            continue;
        // Both texts have equally many matched characters, so j finds its partner before the end.
        while (!bMatched[j])
            ++j;
        if (a[i] != b[j])
            ++unequalPairs;
        ++j;
    }
    const double m = double(matches);
    // For "martha" and "marhta", 6 matches with 2 unequal pairs make 1 transposition: (1 + 1 +
    // 5/6) / 3 = 0.9444, and a prefix of 3 adds 0.3 * 0.0556.
    const double transpositions = double(unequalPairs) / 2.0;
    const double jaro = (m / double(a.size()) + m / double(b.size()) + (m - transpositions) / m) / 3.0;
    qsizetype prefix = 0;
    while (prefix < 4 && prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    return jaro + double(prefix) * 0.1 * (1.0 - jaro);
}

double trigramJaccard(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return 0.0;
    const QSet<QString> left = trigrams(a);
    const QSet<QString> right = trigrams(b);
    if (left.isEmpty() || right.isEmpty())
        return 0.0;
    const qsizetype shared = QSet<QString>(left).intersect(right).size();
    // Shared trigrams stand in both sets and are subtracted once.
    const qsizetype all = left.size() + right.size() - shared;
    return double(shared) / double(all);
}
}
