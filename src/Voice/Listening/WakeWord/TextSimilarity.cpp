/*
 * Splits texts into numbered characters and scores pairs of texts by matching characters or by
 * shared trigrams. prepare() does the splitting and sorting once, so a caller with many
 * comparisons can reuse the result; the QString overloads split their texts anew at each call. The
 * scores need only equal numbers for equal characters, which lets characters of several code
 * points take arbitrary numbers from a table shared by the whole process.
 */
#include "Voice/Listening/WakeWord/TextSimilarity.h"

#include "Core/GraphemeText.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <iterator>

namespace TextSimilarity
{
namespace
{
// Characters made of more than one code point are numbered above the code point range, so that
// every character is one number (21 bits, three to a trigram key).
constexpr char32_t kFirstClusterNumber = 0x110000;
constexpr char32_t kLastClusterNumber = 0x1FFFFF;
constexpr char32_t kSpace = U' ';

// Numbers are given in order of first appearance, so they hold only within the running process and
// must not be stored. The mutex lets several threads prepare texts at once.
char32_t clusterNumber(const QString &cluster)
{
    static QMutex mutex;
    static QHash<QString, char32_t> numbers;
    QMutexLocker lock(&mutex);
    const auto found = numbers.constFind(cluster);
    if (found != numbers.constEnd())
        return *found;
    // Past the last number (hardly reachable) clusters share it: they then compare equal.
    const char32_t number = std::min<char32_t>(kFirstClusterNumber + char32_t(numbers.size()), kLastClusterNumber);
    numbers.insert(cluster, number);
    return number;
}

std::vector<char32_t> characters(const QString &text)
{
    std::vector<char32_t> found;
    found.reserve(size_t(text.size()));
    // ASCII needs neither cluster breaks nor canonical forms: each unit is one character.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (const QChar c : text)
            found.push_back(c.unicode());
        return found;
    }
    // Composing first lets many accented letters keep a code point of their own: e followed by
    // U+0301 becomes the single U+00E9 and needs no table entry.
    for (const QString &cluster : GraphemeText::clusters(text.normalized(QString::NormalizationForm_C))) {
        const QList<uint> points = cluster.toUcs4();
        found.push_back(points.size() == 1 ? char32_t(points.first())
                                           : clusterNumber(cluster.normalized(QString::NormalizationForm_D)));
    }
    return found;
}

// Three characters of 21 bits fill 63 bits of the key. "ab" gives two trigrams, " ab" and "ab ";
// "a" gives one, " a ". Repeats are dropped: "aaaa" has four windows but three distinct trigrams.
// The sorting is also what std::set_intersection needs later.
std::vector<quint64> trigrams(const std::vector<char32_t> &characters)
{
    if (characters.empty())
        return {};
    std::vector<char32_t> padded;
    padded.reserve(characters.size() + 2);
    padded.push_back(kSpace);
    padded.insert(padded.end(), characters.begin(), characters.end());
    padded.push_back(kSpace);
    std::vector<quint64> grams;
    for (size_t i = 0; i + 3 <= padded.size(); ++i)
        grams.push_back(quint64(padded[i]) << 42 | quint64(padded[i + 1]) << 21 | quint64(padded[i + 2]));
    std::sort(grams.begin(), grams.end());
    grams.erase(std::unique(grams.begin(), grams.end()), grams.end());
    return grams;
}
}

Prepared prepare(const QString &text)
{
    Prepared prepared;
    prepared.characters = characters(text);
    prepared.trigrams = trigrams(prepared.characters);
    return prepared;
}

double jaroWinkler(const QString &a, const QString &b)
{
    return jaroWinkler(Prepared{characters(a), {}}, Prepared{characters(b), {}});
}

double jaroWinkler(const Prepared &left, const Prepared &right)
{
    const std::vector<char32_t> &a = left.characters;
    const std::vector<char32_t> &b = right.characters;
    if (a == b)
        return 1.0;
    if (a.empty() || b.empty())
        return 0.0;
    // Two one-character texts get a window of -1: nothing can match.
    const qsizetype window = qsizetype(std::max(a.size(), b.size()) / 2) - 1;
    std::vector<char> aMatched(a.size(), 0);
    std::vector<char> bMatched(b.size(), 0);
    qsizetype matches = 0;
    const qsizetype bSize = qsizetype(b.size());
    for (qsizetype i = 0; i < qsizetype(a.size()); ++i) {
        const qsizetype from = std::max<qsizetype>(0, i - window);
        const qsizetype to = std::min(bSize - 1, i + window);
        for (qsizetype j = from; j <= to; ++j) {
            if (!bMatched[size_t(j)] && a[size_t(i)] == b[size_t(j)]) {
                aMatched[size_t(i)] = bMatched[size_t(j)] = 1;
                ++matches;
                break;
            }
        }
    }
    if (matches == 0)
        return 0.0;
    qsizetype unequalPairs = 0;
    // Pairs the matched characters of both texts in their order. "martha" and "marhta" match in
    // all six, with two unequal pairs counted as one transposition: (1 + 1 + 5/6) / 3 = 0.9444,
    // and the common prefix of three adds 0.3 * 0.0556.
    for (size_t i = 0, j = 0; i < a.size(); ++i) {
        if (!aMatched[i])
            continue;
        while (!bMatched[j])
            ++j;
        if (a[i] != b[j])
            ++unequalPairs;
        ++j;
    }
    const double m = double(matches);
    const double transpositions = double(unequalPairs) / 2.0;
    const double jaro = (m / double(a.size()) + m / double(b.size()) + (m - transpositions) / m) / 3.0;
    size_t prefix = 0;
    while (prefix < 4 && prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    return jaro + double(prefix) * 0.1 * (1.0 - jaro);
}

double trigramJaccard(const QString &a, const QString &b)
{
    return trigramJaccard(prepare(a), prepare(b));
}

double trigramJaccard(const Prepared &a, const Prepared &b)
{
    // Two empty texts give 0 here, whereas jaroWinkler() calls them equal and gives 1.
    if (a.trigrams.empty() || b.trigrams.empty())
        return 0.0;
    std::vector<quint64> shared;
    std::set_intersection(a.trigrams.begin(), a.trigrams.end(), b.trigrams.begin(), b.trigrams.end(),
                          std::back_inserter(shared));
    // Shared trigrams are in both sizes, so they are taken off once: "abc" and "abd" share one of
    // five, which gives 0.2.
    const size_t all = a.trigrams.size() + b.trigrams.size() - shared.size();
    return double(shared.size()) / double(all);
}
}
