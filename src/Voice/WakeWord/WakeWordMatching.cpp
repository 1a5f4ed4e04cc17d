/*
 * Finds wake phrases in a transcript and cuts them off its start. Exact search runs a cached
 * regular expression over the folded text and maps the hit back to the original; approximate
 * search slides windows of heard words over the text and scores them against the phrase with its
 * spaces removed. The strip functions build on both: they need the match at the beginning and
 * return what follows it, trimmed. Ranges refer to the caller's original text, and the only shared
 * state is the pattern cache, guarded by its mutex.
 */
#include "Voice/WakeWord/WakeWordMatching.h"

#include "Core/GraphemeText.h"
#include "Voice/WakeWord/CharacterTrim.h"
#include "Voice/WakeWord/TextSimilarity.h"
#include "Voice/WakeWord/WakeWordLogging.h"
#include "Voice/WakeWord/WakeWordText.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace WakeWordMatching
{
namespace
{
// The separators of the text side, as a character class (the folded text reads "…" as "...").
const QString kSeparatorClass = uR"([\s,.:;!?\x{2D}\x{2014}\x{2013}\x{2026}])"_s;
// Phrase lists are short and stable; the bound only keeps a stream of one-off phrases in check.
constexpr qsizetype kMaxCachedPatterns = 1024;

// Joins the phrase's words with a run of separators, so "hey nolvar" also matches "hey, nolvar"
// but not "heynolvar". A phrase without words gives no pattern, since an empty body would match
// nearly anywhere.
std::optional<QRegularExpression> buildPattern(const QString &word, bool anchored)
{
    const QStringList words = WakeWordText::phraseWords(word);
    if (words.isEmpty())
        return std::nullopt;
    QStringList escaped;
    escaped.reserve(words.size());
    // Escaped so that a character such as + or ( in a phrase is matched literally.
    for (const QString &each : words)
        escaped.append(QRegularExpression::escape(each));
    const QString body = escaped.join(kSeparatorClass + u'+');
    // The unanchored form looks behind for a separator without consuming it, so the match starts
    // at the phrase itself. The anchored form does consume leading white space, which therefore
    // belongs to the range.
    const QString lead = anchored ? uR"(\A\s*)"_s : u"(?:\\A|(?<="_s + kSeparatorClass + u"))"_s;
    // The closing group demands a separator or the end of the text, which keeps "nolvar" from
    // matching inside "nolvars".
    QRegularExpression pattern(lead + u"(?:"_s + body + u")(?:"_s + kSeparatorClass + u"+|\\z)"_s,
                               QRegularExpression::CaseInsensitiveOption
                                   | QRegularExpression::UseUnicodePropertiesOption);
    if (!pattern.isValid()) {
        qCWarning(lcWakeWord) << "No pattern for a wake phrase:" << pattern.errorString();
        return std::nullopt;
    }
    // Compiled here, under the cache's lock, so that matching from any thread only reads it.
    pattern.optimize();
    return pattern;
}

// Failures are cached as well as patterns, so an unusable phrase is not rebuilt, nor its warning
// logged again, while its entry lasts.
std::optional<QRegularExpression> cachedPattern(const QString &word, bool anchored)
{
    static QMutex mutex;
    static QHash<QString, std::optional<QRegularExpression>> cache;
    // The prefix keeps the anchored and unanchored patterns of one phrase in separate entries.
    const QString key = (anchored ? u"^"_s : u"~"_s) + word;
    QMutexLocker lock(&mutex);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // Emptying the whole cache is harmless to callers, because each holds its own copy of the
    // pattern.
    if (cache.size() >= kMaxCachedPatterns)
        cache.clear();
    std::optional<QRegularExpression> pattern = buildPattern(word, anchored);
    cache.insert(key, pattern);
    return pattern;
}

// One heard word of the text: where it sits and how it reads folded.
struct Token {
    qsizetype start = 0;
    qsizetype end = 0;
    QString folded;
};

// Splits the text at punctuation and white space, keeping offsets into the original: "Hey,
// Nolvar!" gives "hey" at 0 to 3 and "nolvar" at 5 to 11, the end being exclusive.
QList<Token> tokens(const QString &text)
{
    QList<Token> found;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && WakeWordText::isPhrasePunctuation(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !WakeWordText::isPhrasePunctuation(text[i]))
            ++i;
        // Punctuation at the end of the text leaves an empty run here, which must not become a
        // token.
        if (i > start)
            found.append({start, i, WakeWordText::fold(text.mid(start, i - start)).text.toLower()});
    }
    return found;
}

bool onlyTrimCharacters(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isWakeWordTrimCharacter);
}

// Gives an empty string, not nullopt, when nothing follows the invocation; callers rely on this to
// tell a consumed text from one without a match.
std::optional<QString> remainderAfter(const QString &text, qsizetype end)
{
    return trimWakeWordTrimCharacters(text.mid(end));
}
}

bool isWakeWordTrimCharacter(QChar c)
{
    return WakeWordText::isPhrasePunctuation(c);
}

QString trimWakeWordTrimCharacters(const QString &text)
{
    return CharacterTrim::trimmed(text, isWakeWordTrimCharacter);
}

std::optional<WakeWordRange> invocationRange(const QString &word, const QString &text, bool anchored)
{
    const std::optional<QRegularExpression> pattern = cachedPattern(word, anchored);
    if (!pattern)
        return std::nullopt;
    const WakeWordText::Folded folded = WakeWordText::fold(text);
    const QRegularExpressionMatch match = pattern->match(folded.text);
    if (!match.hasMatch())
        return std::nullopt;
    // Folding can change the length of the text, so the match offsets have to be mapped back
    // before they index the original.
    const qsizetype start = folded.originalStart(match.capturedStart());
    const qsizetype end = folded.originalEnd(match.capturedEnd(), text);
    return WakeWordRange{start, end - start};
}

// For "hey nolvar" the windows span one to three heard words. In "hey nol var" the window starting
// at the first word grows from "hey" to "heynol" to "heynolvar", which equals the compact phrase
// at width three. A window must reach both bars, and its score is the mean of the two
// similarities.
std::optional<FuzzyWakeWordMatch> findFuzzyWakeWordMatch(const QString &text, const QStringList &words,
                                                         const WakeWordFuzzyThresholds &thresholds,
                                                         std::optional<qsizetype> invocationStartToken)
{
    const QList<Token> heard = tokens(text);
    if (heard.isEmpty())
        return std::nullopt;
    qsizetype firstStart = 0;
    qsizetype lastStart = heard.size() - 1;
    if (invocationStartToken) {
        // The index counts tokens, not characters; one outside the text yields no match instead of
        // a search of the whole text.
        if (*invocationStartToken < 0 || *invocationStartToken >= heard.size())
            return std::nullopt;
        firstStart = lastStart = *invocationStartToken;
    }
    std::optional<FuzzyWakeWordMatch> best;
    for (const QString &word : words) {
        const QStringList phrase = WakeWordText::phraseWords(word);
        if (phrase.isEmpty())
            continue;
        const QString compactPhrase = phrase.join(QString());
        const bool isShort = compactPhrase.size() <= WakeWordFuzzyThresholds::shortPhraseLength;
        const double jwThreshold = isShort ? thresholds.jaroWinklerShort : thresholds.jaroWinkler;
        const double jaccardThreshold = isShort ? thresholds.trigramJaccardShort : thresholds.trigramJaccard;
        // A phrase may be heard split in two ("nol var") or run together ("heynolvar").
        const qsizetype minWidth = std::max<qsizetype>(1, phrase.size() - 1);
        const qsizetype maxWidth = phrase.size() + 1;
        for (qsizetype start = firstStart; start <= lastStart; ++start) {
            QString window;
            for (qsizetype width = 1; width <= maxWidth && start + width <= heard.size(); ++width) {
                window += heard[start + width - 1].folded;
                // Narrower windows are still built, since each width appends one token to the same
                // string, but they are not scored.
                if (width < minWidth)
                    continue;
                const double jw = TextSimilarity::jaroWinkler(window, compactPhrase);
                if (jw < jwThreshold)
                    continue;
                const double jaccard = TextSimilarity::trigramJaccard(window, compactPhrase);
                if (jaccard < jaccardThreshold)
                    continue;
                const double score = (jw + jaccard) / 2.0;
                // The strict comparison settles ties in favour of the earlier phrase in the list,
                // then the earlier start, then the narrower window.
                if (!best || score > best->score) {
                    const qsizetype from = heard[start].start;
                    const qsizetype to = heard[start + width - 1].end;
                    best = FuzzyWakeWordMatch{word, {from, to - from}, start, score};
                }
            }
        }
    }
    return best;
}

std::optional<QString> stripLeadingExactInvocation(const QString &text, const QString &word)
{
    const std::optional<WakeWordRange> range = invocationRange(word, text, true);
    if (!range)
        return std::nullopt;
    return remainderAfter(text, range->end());
}

std::optional<QString> stripLeadingInvocation(const QString &text, const QStringList &currentWords)
{
    // Longest first matters when one phrase begins another: with "hey" and "hey nolvar" both
    // listed, trying "hey" first would leave "nolvar" behind in the text.
    for (const QString &word : longestFirst(currentWords)) {
        if (std::optional<QString> rest = stripLeadingExactInvocation(text, word))
            return rest;
    }
    return std::nullopt;
}

std::optional<QString> stripLeadingInvocation(const QString &text, const QString &word,
                                              const WakeWordFuzzyThresholds &thresholds)
{
    if (word.isEmpty())
        return std::nullopt;
    if (std::optional<QString> rest = stripLeadingExactInvocation(text, word))
        return rest;
    // This also covers a text that opens with a quotation mark: the anchored pattern skips only
    // white space there, while the tokens leave the mark out.
    const std::optional<FuzzyWakeWordMatch> fuzzy = findFuzzyWakeWordMatch(text, {word}, thresholds);
    // The search covers the whole text, so its best match may lie further in; it counts as leading
    // only if no word comes before it.
    if (!fuzzy || !onlyTrimCharacters(QStringView(text).first(fuzzy->range.start)))
        return std::nullopt;
    return remainderAfter(text, fuzzy->range.end());
}

// With "nolvar, nolvar!" and the phrase "nolvar", round one leaves "nolvar" and round two leaves
// nothing, giving two removals. With maxCount at 1 a word remains and the answer is nullopt.
std::optional<RepeatedInvocationStrip> stripOnlyRepeatedLeadingInvocations(const QString &text,
                                                                           const QStringList &candidates, int maxCount,
                                                                           const QStringList &currentWords,
                                                                           const WakeWordFuzzyThresholds &thresholds)
{
    const QStringList phrases = longestFirst(deduplicated(candidates.isEmpty() ? currentWords : candidates));
    RepeatedInvocationStrip strip{text.trimmed(), 0};
    for (int round = 0; round < maxCount && !strip.text.isEmpty(); ++round) {
        bool removed = false;
        for (const QString &phrase : phrases) {
            const std::optional<QString> rest = stripLeadingInvocation(strip.text, phrase, thresholds);
            if (!rest)
                continue;
            const QString next = rest->trimmed();
            // A strip that leaves the text unchanged must not count as a removal or use up the
            // round, so the next phrase is tried.
            if (next == strip.text)
                continue;
            strip.text = next;
            ++strip.removals;
            removed = true;
            break;
        }
        if (!removed)
            break;
    }
    // The first condition rejects a text that was blank from the start, where no invocation was
    // removed.
    if (strip.removals == 0 || !strip.text.isEmpty())
        return std::nullopt;
    return strip;
}

QStringList deduplicated(const QStringList &phrases)
{
    QSet<QString> seen;
    QStringList kept;
    for (const QString &phrase : phrases) {
        // Joined with a space so that word boundaries still count: "hey nolvar" and "heynolvar"
        // have different keys and both stay.
        const QString key = WakeWordText::phraseWords(phrase).join(u' ');
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(phrase);
    }
    return kept;
}

QStringList stripInvocationCandidates(const QStringList &phrases)
{
    return deduplicated(phrases);
}

// Each length is counted once up front rather than in every comparison, and the stable sort keeps
// the caller's order among equals.
QStringList longestFirst(const QStringList &phrases)
{
    QList<std::pair<qsizetype, QString>> sized;
    sized.reserve(phrases.size());
    for (const QString &phrase : phrases)
        sized.append({GraphemeText::count(phrase), phrase});
    std::stable_sort(sized.begin(), sized.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList sorted;
    sorted.reserve(sized.size());
    for (const auto &[length, phrase] : sized)
        sorted.append(phrase);
    return sorted;
}
}
