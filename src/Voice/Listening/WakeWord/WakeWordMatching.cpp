/*
 * Finds wake phrases in transcripts and cuts them off. The exact path folds the text, runs a
 * compiled pattern over the folded copy and maps the hit back to offsets in the original; the
 * approximate path slides windows of whole heard words over the text and compares each with a
 * prepared phrase. The strip functions build on these two searches and answer nothing when the
 * phrase is not found, but an empty string when nothing follows it. The only shared state is two
 * static caches, each behind its own mutex, so calls need no particular order.
 */
#include "Voice/Listening/WakeWord/WakeWordMatching.h"

#include "Core/GraphemeText.h"
#include "Voice/Listening/WakeWord/CharacterTrim.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzySimilarityPolicy.h"
#include "Voice/Listening/WakeWord/WakeWordLogging.h"
#include "Voice/Listening/WakeWord/WakeWordStaticBrandLexicon.h"
#include "Voice/Listening/WakeWord/WakeWordText.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace WakeWordMatching
{
namespace
{
// The separators of the text side, as a character class (the folded text reads "…" as "...").
const QString kSeparatorClass = uR"([\s,.:;!?\x{2D}\x{2014}\x{2013}\x{2026}])"_s;
// Phrase lists are short and stable; the bound only keeps a stream of one-off phrases in check.
constexpr qsizetype kMaxCachedPatterns = 1024;
// A session's strip list is bounded: the per-application lists are user text.
constexpr qsizetype kMaxStripCandidates = 80;
constexpr qsizetype kMaxStripCandidateLength = 80;

// For the words "hello" and "there" the unanchored pattern accepts "hello, there" and "well -
// hello there!", but not "hellothere", since at least one separator must part the words.
std::optional<QRegularExpression> buildPattern(const QString &word, bool anchored)
{
    const QStringList words = WakeWordText::phraseWords(word);
    if (words.isEmpty())
        return std::nullopt;
    QStringList escaped;
    escaped.reserve(words.size());
    // Escaped so that a word such as "c++" is matched literally and not read as a quantifier.
    for (const QString &each : words)
        escaped.append(QRegularExpression::escape(each));
    const QString body = escaped.join(kSeparatorClass + u'+');
    // Unanchored, the separators before the phrase belong to the match: the text before it
    // ends where the speaker's own words end.
    const QString lead = anchored ? uR"(\A\s*)"_s : u"(?:\\A|"_s + kSeparatorClass + u"+)"_s;
    // The closing group demands separators or the end of the text, so "hello" does not match
    // inside "helloing". The Unicode option makes \s cover spaces beyond ASCII, such as U+2003.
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

// A phrase that yields no pattern is cached too, as an empty optional, so it is not built and
// logged again on every transcript.
std::optional<QRegularExpression> cachedPattern(const QString &word, bool anchored)
{
    static QMutex mutex;
    static QHash<QString, std::optional<QRegularExpression>> cache;
    // The prefix keeps both patterns of one phrase apart: "hello" is stored as "^hello" and
    // "~hello".
    const QString key = (anchored ? u"^"_s : u"~"_s) + word;
    QMutexLocker lock(&mutex);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // Patterns already handed out survive the clearing, because callers hold implicitly shared
    // copies and no references into the table.
    if (cache.size() >= kMaxCachedPatterns)
        cache.clear();
    std::optional<QRegularExpression> pattern = buildPattern(word, anchored);
    cache.insert(key, pattern);
    return pattern;
}

// One heard word of the text: a run between separators (quotes and brackets stay inside it).
struct Token {
    qsizetype start = 0;
    // One past the last character, so the length is end - start.
    qsizetype end = 0;
};

// Offsets count UTF-16 units of the given `text`: "hey you" gives {0, 3} and {4, 7}. Text made
// only of separators gives an empty list.
QList<Token> tokens(const QString &text)
{
    QList<Token> found;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && WakeWordText::isSeparator(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !WakeWordText::isSeparator(text[i]))
            ++i;
        if (i > start)
            found.append({start, i});
    }
    return found;
}

// A phrase made ready for comparison, shared by every search for it: folding other scripts to
// Latin letters is far too slow to repeat for each transcript.
std::shared_ptr<const WakeWordFuzzySimilarityPolicy::Side> preparedPhrase(const QString &word)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const WakeWordFuzzySimilarityPolicy::Side>> prepared;
    {
        QMutexLocker lock(&mutex);
        const auto found = prepared.constFind(word);
        if (found != prepared.constEnd())
            return *found;
    }
    // Built outside the lock so that a slow preparation does not hold up other threads. Two
    // threads may prepare the same phrase at once; the later insert replaces an equal value, and
    // the shared pointer keeps the earlier one alive for its holder.
    auto side = std::make_shared<const WakeWordFuzzySimilarityPolicy::Side>(word, true);
    QMutexLocker lock(&mutex);
    if (prepared.size() >= kMaxCachedPatterns)
        prepared.clear();
    prepared.insert(word, side);
    return side;
}

// `folded` must be the fold of this same `text`, because the match is found in one and reported in
// the other. Folding can change lengths: "…hello" folds to "...hello", so an unanchored match
// ending at 8 there ends at 6 in the original.
std::optional<WakeWordRange> rangeInFolded(const QString &word, const QString &text,
                                           const WakeWordText::Folded &folded, bool anchored)
{
    const std::optional<QRegularExpression> pattern = cachedPattern(word, anchored);
    if (!pattern)
        return std::nullopt;
    const QRegularExpressionMatch match = pattern->match(folded.text);
    if (!match.hasMatch())
        return std::nullopt;
    const qsizetype start = folded.originalStart(match.capturedStart());
    const qsizetype end = folded.originalEnd(match.capturedEnd(), text);
    return WakeWordRange{start, end - start};
}

// True for an empty view, which is how a phrase at the very start of the text passes.
bool onlyTrimCharacters(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isWakeWordTrimCharacter);
}

// Always holds a value; the optional only suits the callers' return type, where an empty string
// means that nothing follows the phrase.
std::optional<QString> remainderAfter(const QString &text, qsizetype end)
{
    return trimWakeWordTrimCharacters(text.mid(end));
}
}

// A wider set than the separators that split heard words: quotes and brackets are trimmed from the
// ends of a text, yet stay inside a token.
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
    return rangeInFolded(word, text, WakeWordText::fold(text), anchored);
}

std::optional<WakeWordMatch> findExactWakeWordMatch(const QString &text, const QStringList &words)
{
    // Folded once for all the phrases.
    const WakeWordText::Folded folded = WakeWordText::fold(text);
    // List order decides, not position: in "hello, hello there" with "hello there" listed before
    // "hello", the range starts at 5, although "hello" alone stands at 0.
    for (const QString &word : words) {
        if (const std::optional<WakeWordRange> range = rangeInFolded(word, text, folded, false))
            return WakeWordMatch{word, *range};
    }
    return std::nullopt;
}
std::optional<WakeWordMatch> findFuzzyWakeWordMatch(const QString &text, const QStringList &words,
                                                    const WakeWordFuzzyThresholds &thresholds,
                                                    std::optional<qsizetype> invocationStartToken)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QList<Token> heard = tokens(trimmed);
    if (heard.isEmpty())
        return std::nullopt;
    // The tokens index into `trimmed`, so this offset, the count of leading white space, turns
    // them back into positions in `text`.
    const qsizetype offset = text.indexOf(trimmed);
    const qsizetype count = heard.size();
    // Phrases of the same width share their windows: each is prepared once per call.
    std::map<std::pair<qsizetype, qsizetype>, WakeWordFuzzySimilarityPolicy::Side> windows;
    for (const QString &word : words) {
        const std::shared_ptr<const WakeWordFuzzySimilarityPolicy::Side> target = preparedPhrase(word);
        const QString &phrase = target->normalised();
        // The normalised phrase parts its words by single spaces, so "hello there" has width 2. An
        // empty phrase must be told apart, or it would count as one word.
        const qsizetype width = phrase.isEmpty() ? 0 : phrase.count(u' ') + 1;
        if (width == 0 || count < width)
            continue;
        qsizetype first = 0;
        qsizetype last = count - width;
        if (invocationStartToken) {
            // Clamped into 0..count, then refused if the phrase would run past the last heard
            // word. With 5 words and width 2 the last usable start is 3; token 4 skips this
            // phrase, but a one-word phrase still gets its try there.
            first = last = std::min(count, std::max<qsizetype>(0, *invocationStartToken));
            if (first > count - width)
                continue;
        }
        for (qsizetype start = first; start <= last; ++start) {
            // The range runs from the first heard word to the end of the last one. Unlike an exact
            // range it leaves out the separators around the phrase.
            const qsizetype from = heard[start].start;
            const qsizetype to = heard[start + width - 1].end;
            auto window = windows.find({start, width});
            if (window == windows.end()) {
                QStringList pieces;
                // Joined by single spaces, so punctuation between heard words does not weigh on
                // the comparison: "hello,  there" is compared as "hello there".
                for (qsizetype k = start; k < start + width; ++k)
                    pieces.append(trimmed.mid(heard[k].start, heard[k].end - heard[k].start));
                window = windows.try_emplace({start, width}, pieces.join(u' ')).first;
            }
            if (!WakeWordFuzzySimilarityPolicy::evaluate(window->second, *target, thresholds).accepted)
                continue;
            if (offset < 0)
                continue;
            return WakeWordMatch{word, {offset + from, to - from}};
        }
    }
    return std::nullopt;
}

std::optional<QString> stripLeadingExactInvocation(const QString &text, const QString &word)
{
    const std::optional<WakeWordRange> range = invocationRange(word, text, true);
    if (!range)
        return std::nullopt;
    return remainderAfter(text, range->end());
}

// Longest first, so that with "hello" and "hello there" both listed, "hello there, open it" leaves
// "open it" and not "there, open it".
std::optional<QString> stripLeadingInvocation(const QString &text, const QStringList &currentWords)
{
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
    // Windows are tried left to right and the first that passes wins, so a closer hearing of the
    // phrase further on cannot hide a weaker one at the start.
    const std::optional<WakeWordMatch> fuzzy = findFuzzyWakeWordMatch(text, {word}, thresholds);
    // Speech before the phrase means it was not an invocation at the start: "so hello there" is
    // refused because "so" is no trim character.
    if (!fuzzy || !onlyTrimCharacters(QStringView(text).first(fuzzy->range.start)))
        return std::nullopt;
    return remainderAfter(text, fuzzy->range.end());
}

// Unanchored, so whatever stands before the phrase is dropped with it: "well, hello there, open
// it" becomes "open it".
std::optional<QString> stripLeadingInvocationMatched(const QString &text, const QString &matched)
{
    const std::optional<WakeWordRange> range = invocationRange(matched, text, false);
    if (!range)
        return std::nullopt;
    return remainderAfter(text, range->end());
}

std::optional<RepeatedInvocationStrip> stripOnlyRepeatedLeadingInvocations(const QString &text,
                                                                           const QStringList &candidates, int maxCount,
                                                                           const QStringList &currentWords,
                                                                           const WakeWordFuzzyThresholds &thresholds)
{
    // `currentWords` stands in only for an empty `candidates`; candidates that all normalise to
    // nothing leave no phrases, and so no answer.
    const QStringList phrases = longestFirst(deduplicated(candidates.isEmpty() ? currentWords : candidates));
    if (maxCount < 1)
        return std::nullopt;
    RepeatedInvocationStrip strip{text.trimmed(), 0};
    // "hello hello" with the phrase "hello" is emptied in two rounds, giving two removals. With
    // `maxCount` 1 a "hello" is left over and the answer is nothing.
    for (int round = 0; round < maxCount && !strip.text.isEmpty(); ++round) {
        bool removed = false;
        for (const QString &phrase : phrases) {
            const std::optional<QString> rest = stripLeadingInvocation(strip.text, phrase, thresholds);
            if (!rest)
                continue;
            const QString next = rest->trimmed();
            // A round that leaves the text as it was must not count as a removal.
            if (next == strip.text)
                continue;
            strip.text = next;
            ++strip.removals;
            removed = true;
            // The next round starts again from the longest phrase, so different phrases can follow
            // one another in any order.
            break;
        }
        if (!removed)
            break;
    }
    // Blank input ends here as well: its text is empty, but nothing was removed.
    if (strip.removals == 0 || !strip.text.isEmpty())
        return std::nullopt;
    return strip;
}

// Both the comparison and the result use the normal form, so callers get normalised phrases back,
// not their own spelling.
QStringList deduplicated(const QStringList &phrases)
{
    QSet<QString> seen;
    QStringList kept;
    for (const QString &phrase : phrases) {
        const QString normal = WakeWordStaticBrandLexicon::normalise(phrase);
        if (normal.isEmpty() || seen.contains(normal))
            continue;
        seen.insert(normal);
        kept.append(normal);
    }
    return kept;
}

QStringList stripInvocationCandidates(const QStringList &phrases)
{
    // Deduplicated before the cut, so repeated spellings do not use up places; distinct phrases
    // past the limit are dropped in list order.
    QStringList bounded = deduplicated(phrases).mid(0, kMaxStripCandidates);
    for (QString &phrase : bounded)
        phrase = GraphemeText::truncated(phrase, kMaxStripCandidateLength);
    return bounded;
}

QStringList longestFirst(const QStringList &phrases)
{
    QList<std::pair<qsizetype, QString>> sized;
    sized.reserve(phrases.size());
    for (const QString &phrase : phrases)
        sized.append({GraphemeText::count(phrase), phrase});
    // The lengths are counted once per phrase beforehand, since counting graphemes within the
    // comparison would repeat the work.
    std::stable_sort(sized.begin(), sized.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList sorted;
    sorted.reserve(sized.size());
    for (const auto &[length, phrase] : sized)
        sorted.append(phrase);
    return sorted;
}
}
