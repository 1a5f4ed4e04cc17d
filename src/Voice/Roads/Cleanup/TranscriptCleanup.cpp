/*
 * Removes wake phrases from the start of a transcript and end words from its tail, and joins a
 * hint with the transcript for dispatch. For wake phrases, stripWakeWordInvocationIfNeeded chooses
 * between exact repeats, a known matched word and a search through all variants, according to what
 * the trigger could tell. The matching itself is left to WakeWordMatching; the code here decides
 * the order of attempts and when to stop. Nothing is kept between calls.
 */
#include "Voice/Roads/Cleanup/TranscriptCleanup.h"

#include "Core/GraphemeText.h"
#include "Voice/Roads/Cleanup/CleanupCharacters.h"
#include "Voice/Listening/WakeWord/CharacterTrim.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TranscriptCleanup
{
namespace
{
// What may surround a spoken end word: line breaks, spaces and tabs, sentence marks, dashes,
// guillemets and quotes.
bool isEndWordTrimCharacter(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || CleanupCharacters::isSentencePunctuation(c);
}

QString trimEndWordCharacters(const QString &text)
{
    return CharacterTrim::trimmed(text, isEndWordTrimCharacter);
}

// `text` without its last `count` user-perceived characters.
QString withoutLastCharacters(const QString &text, qsizetype count)
{
    // Cutting by cluster keeps a letter together with its combining marks. A count beyond the
    // length gives an empty string.
    const QStringList clusters = GraphemeText::clusters(text);
    return clusters.mid(0, std::max<qsizetype>(0, clusters.size() - count)).join(QString());
}

// The exact road: only the matched phrase, only where it begins the text, at most three times.
QString stripExactRepetitions(const QString &transcript, const QString &matchedWord)
{
    QString current = transcript.trimmed();
    for (int round = 0; round < maxExactInvocations; ++round) {
        const std::optional<QString> rest = WakeWordMatching::stripLeadingExactInvocation(current, matchedWord);
        if (!rest)
            break;
        const QString next = rest->trimmed();
        // A round that changes nothing would only repeat itself, so it ends the loop.
        if (next == current)
            break;
        current = next;
    }
    return current;
}
}

QString stripWakeWordInvocationIfNeeded(const QString &transcript, const QString &activationSource,
                                        const QString &matchedWord, const QStringList &candidates,
                                        bool hasWakePhraseEndTime, const WakeWordStripContext &context)
{
    // Text from any other source comes back as it was, not even trimmed.
    if (activationSource != u"wake_word"_s)
        return transcript;
    // The trigger knew where the phrase ended, so the audio starts at it: only exact repeats of
    // that very phrase can still be in the text, and an approximate hearing is the user's speech.
    if (hasWakePhraseEndTime && !matchedWord.isEmpty())
        return stripExactRepetitions(transcript, matchedWord);
    if (matchedWord.isEmpty())
        return stripAllLeadingWakeWordVariants(transcript, candidates, context);
    return stripRepeatedLeadingWakeInvocations(transcript, matchedWord, candidates, context);
}

// Works in two passes: first the current wake words, repeatedly up to the limit, then the
// candidates, of which at most one is taken off.
QString stripAllLeadingWakeWordVariants(const QString &transcript, const QStringList &candidates,
                                        const WakeWordStripContext &context)
{
    QString current = transcript.trimmed();
    for (int round = 0; round < maxRepeatedInvocations; ++round) {
        const std::optional<QString> rest = WakeWordMatching::stripLeadingInvocation(current, context.currentWakeWords);
        if (!rest)
            break;
        const QString next = rest->trimmed();
        if (next == current)
            break;
        // The text was nothing but wake words, so there is nothing left to try the candidates on.
        if (next.isEmpty())
            return next;
        current = next;
    }
    QStringList usable = candidates;
    usable.removeAll(QString());
    // Longest first, so that with candidates "hey" and "hey nova" the full phrase is tried before
    // its beginning, which would leave "nova" behind.
    for (const QString &candidate : WakeWordMatching::longestFirst(usable)) {
        const std::optional<QString> rest = WakeWordMatching::stripLeadingInvocation(current, candidate, context.thresholds);
        if (!rest)
            continue;
        const QString next = rest->trimmed();
        if (next != current)
            return next;
    }
    return current;
}

// Tries the matched word first, then asks whether repeated invocations account for the transcript,
// and only then strips variants one after another.
QString stripRepeatedLeadingWakeInvocations(const QString &transcript, const QString &matchedWord,
                                            const QStringList &candidates, const WakeWordStripContext &context)
{
    const auto consumedWhole = [&]() {
        return WakeWordMatching::stripOnlyRepeatedLeadingInvocations(
            transcript, candidates, maxRepeatedInvocations, context.currentWakeWords, context.thresholds);
    };
    const std::optional<QString> once =
        WakeWordMatching::stripLeadingInvocation(transcript, matchedWord, context.thresholds);
    if (once) {
        const QString onceTrimmed = once->trimmed();
        if (onceTrimmed.isEmpty())
            return onceTrimmed;
        // This check looks at the original transcript, not at the remainder in onceTrimmed;
        // without a result, the remainder goes on to the variants.
        if (const std::optional<RepeatedInvocationStrip> consumed = consumedWhole())
            return consumed->text;
        return stripAllLeadingWakeWordVariants(onceTrimmed, candidates, context);
    }
    if (const std::optional<RepeatedInvocationStrip> consumed = consumedWhole())
        return consumed->text;
    return stripAllLeadingWakeWordVariants(transcript, candidates, context);
}

// Takes off end words until none is left at the tail. With "over", "Send it, over." is trimmed to
// "Send it, over", loses " over" and is trimmed again to "Send it". If no end word is found the
// original is returned, so "Send it." keeps its full stop.
QString stripTrailingEndWords(const QString &transcript, const QStringList &endWords)
{
    QString current = trimEndWordCharacters(transcript);
    if (current.isEmpty())
        return transcript;
    bool removedAny = false;
    while (!current.isEmpty()) {
        const QString lowered = current.toLower();
        bool removed = false;
        for (const QString &endWord : endWords) {
            const QString word = endWord.toLower();
            if (word.isEmpty())
                continue;
            // An end word standing alone has no space before it and would miss the test below.
            if (lowered == word) {
                current.clear();
                removed = true;
                break;
            }
            // The leading space demands a whole word: "over" doesn't cut "moreover".
            const QString spaced = u' ' + word;
            if (lowered.endsWith(spaced)) {
                current = trimEndWordCharacters(withoutLastCharacters(current, GraphemeText::count(spaced)));
                removed = true;
                break;
            }
        }
        if (!removed)
            break;
        removedAny = true;
    }
    return removedAny ? current : transcript;
}

QString combineForDispatch(const QString &hint, const QString &transcript)
{
    const QString trimmedHint = hint.trimmed();
    const QString trimmedTranscript = transcript.trimmed();
    if (trimmedHint.isEmpty())
        return trimmedTranscript;
    if (trimmedTranscript.isEmpty())
        return trimmedHint;
    // Avoids saying the same thing twice: the hint "Reply to Anna" with "reply to anna now" gives
    // the transcript alone. If both are equal apart from case, the transcript's spelling wins.
    if (trimmedTranscript.contains(trimmedHint, Qt::CaseInsensitive))
        return trimmedTranscript;
    if (trimmedHint.contains(trimmedTranscript, Qt::CaseInsensitive))
        return trimmedHint;
    return trimmedHint + u' ' + trimmedTranscript;
}
}
