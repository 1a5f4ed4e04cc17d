#include "Voice/WakeWord/TextSimilarity.h"

#include <QList>
#include <QSet>

#include <algorithm>

namespace TextSimilarity
{
double jaroWinkler(const QString &left, const QString &right)
{
    const QList<uint> a = left.toUcs4();
    const QList<uint> b = right.toUcs4();
    if (a.isEmpty() && b.isEmpty())
        return 1.0;
    if (a.isEmpty() || b.isEmpty())
        return 0.0;
    const qsizetype window = std::max<qsizetype>(0, std::max(a.size(), b.size()) / 2 - 1);
    QList<bool> aMatched(a.size(), false);
    QList<bool> bMatched(b.size(), false);
    qsizetype matches = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const qsizetype from = std::max<qsizetype>(0, i - window);
        const qsizetype to = std::min(b.size(), i + window + 1);
        for (qsizetype j = from; j < to; ++j) {
            if (!bMatched[j] && a[i] == b[j]) {
                aMatched[i] = bMatched[j] = true;
                ++matches;
                break;
            }
        }
    }
    if (matches == 0)
        return 0.0;
    qsizetype transpositions = 0;
    for (qsizetype i = 0, j = 0; i < a.size(); ++i) {
        if (!aMatched[i])
            continue;
        while (!bMatched[j])
            ++j;
        if (a[i] != b[j])
            ++transpositions;
        ++j;
    }
    const double m = double(matches);
    const double jaro = (m / double(a.size()) + m / double(b.size()) + (m - double(transpositions) / 2.0) / m) / 3.0;
    qsizetype prefix = 0;
    while (prefix < 4 && prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    return jaro + double(prefix) * 0.1 * (1.0 - jaro);
}

namespace
{
QSet<QString> trigrams(const QString &word)
{
    const QString padded = QLatin1Char(' ') + word + QLatin1Char(' ');
    QSet<QString> grams;
    for (qsizetype i = 0; i + 3 <= padded.size(); ++i)
        grams.insert(padded.mid(i, 3));
    return grams;
}
}

double trigramJaccard(const QString &a, const QString &b)
{
    const QSet<QString> left = trigrams(a);
    const QSet<QString> right = trigrams(b);
    const qsizetype shared = QSet<QString>(left).intersect(right).size();
    const qsizetype all = left.size() + right.size() - shared;
    return all == 0 ? 1.0 : double(shared) / double(all);
}
}
