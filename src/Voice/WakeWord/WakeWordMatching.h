// Finding and cutting wake phrases in transcripts: exact matches that ignore case, accents and
// width, approximate matches by word similarity, and the phrase-list helpers. Pure functions,
// callable from any thread; compiled patterns are shared behind a lock.
#pragma once

#include "Voice/WakeWord/FuzzyWakeWordMatch.h"
#include "Voice/WakeWord/RepeatedInvocationStrip.h"
#include "Voice/WakeWord/WakeWordFuzzyThresholds.h"
#include "Voice/WakeWord/WakeWordRange.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace WakeWordMatching
{
// White space and line breaks, and  , . ! ? : ; " ' “ ” ‘ ’ ( ) [ ] { } - — – …
[[nodiscard]] bool isWakeWordTrimCharacter(QChar c);
// `text` without wake trim characters at either end.
[[nodiscard]] QString trimWakeWordTrimCharacters(const QString &text);

// Where `word` occurs in `text`: at the very start (after white space) when `anchored`, else at
// the start or after a separator. The words of the phrase may be parted in the text by any run of
// white space and , . : ; ! ? - — – …; the phrase must end the text or stand before a separator,
// and the range takes in the separators that follow. Case, accents and width are ignored.
[[nodiscard]] std::optional<WakeWordRange> invocationRange(const QString &word, const QString &text, bool anchored);

// The best approximate occurrence of one of `words` in `text`; with `invocationStartToken` only
// occurrences starting at that word of the text count.
[[nodiscard]] std::optional<FuzzyWakeWordMatch> findFuzzyWakeWordMatch(
    const QString &text, const QStringList &words, const WakeWordFuzzyThresholds &thresholds,
    std::optional<qsizetype> invocationStartToken = std::nullopt);

// The text after `word` when the phrase begins it exactly, trimmed of wake trim characters.
[[nodiscard]] std::optional<QString> stripLeadingExactInvocation(const QString &text, const QString &word);
// The text after the first of `currentWords` (longest first) that begins it exactly, trimmed.
[[nodiscard]] std::optional<QString> stripLeadingInvocation(const QString &text, const QStringList &currentWords);
// The text after `word` when it begins the text exactly, or approximately with nothing but white
// space and trim characters before it; trimmed. Nothing for an empty phrase.
[[nodiscard]] std::optional<QString> stripLeadingInvocation(const QString &text, const QString &word,
                                                            const WakeWordFuzzyThresholds &thresholds);
// Removes leading invocations of `candidates` (or of `currentWords` when there are none), one per
// round for at most `maxCount` rounds; an answer only when the whole text was consumed.
[[nodiscard]] std::optional<RepeatedInvocationStrip> stripOnlyRepeatedLeadingInvocations(
    const QString &text, const QStringList &candidates, int maxCount, const QStringList &currentWords,
    const WakeWordFuzzyThresholds &thresholds);

// Keeps the first of phrases that read the same once case, accents, punctuation and spacing are
// set aside; phrases with no word at all are dropped.
[[nodiscard]] QStringList deduplicated(const QStringList &phrases);
// The phrases of `phrases` that can be stripped from a transcript: deduplicated, each with at
// least one word.
[[nodiscard]] QStringList stripInvocationCandidates(const QStringList &phrases);
// Longest first by user-perceived characters; equal lengths keep their order.
[[nodiscard]] QStringList longestFirst(const QStringList &phrases);
}
