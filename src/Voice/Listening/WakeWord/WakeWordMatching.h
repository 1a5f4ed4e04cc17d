// Finding and cutting wake phrases in transcripts: exact matches that ignore case, accents and
// width, approximate matches by word similarity, and the phrase-list helpers. Pure functions,
// callable from any thread; compiled patterns are shared behind a lock.
#pragma once

#include "Voice/Listening/WakeWord/RepeatedInvocationStrip.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzyThresholds.h"
#include "Voice/Listening/WakeWord/WakeWordMatch.h"
#include "Voice/Listening/WakeWord/WakeWordRange.h"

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
// the start or after a run of separators, which the range takes in. The words of the phrase may
// be parted in the text by any run of white space and , . : ; ! ? - — – …; the phrase must end
// the text or stand before a separator, and the range takes in the separators that follow.
// Case, accents and width are ignored.
[[nodiscard]] std::optional<WakeWordRange> invocationRange(const QString &word, const QString &text, bool anchored);

// The first of `words` found unanchored in `text`, with its range: pass them longest first.
[[nodiscard]] std::optional<WakeWordMatch> findExactWakeWordMatch(const QString &text, const QStringList &words);

// The first approximate occurrence of `words` in `text`: phrases in list order, and for each the
// windows of as many heard words as the phrase has, left to right; the first window that passes
// the similarity test wins. With `invocationStartToken` only the window at that word counts.
[[nodiscard]] std::optional<WakeWordMatch> findFuzzyWakeWordMatch(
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
// The text after an exact occurrence of `matched` wherever it stands, trimmed: a lane has already
// found the phrase inside the transcript.
[[nodiscard]] std::optional<QString> stripLeadingInvocationMatched(const QString &text, const QString &matched);
// Removes leading invocations of `candidates` (or of `currentWords` when there are none), one per
// round for at most `maxCount` rounds; an answer only when the whole text was consumed.
[[nodiscard]] std::optional<RepeatedInvocationStrip> stripOnlyRepeatedLeadingInvocations(
    const QString &text, const QStringList &candidates, int maxCount, const QStringList &currentWords,
    const WakeWordFuzzyThresholds &thresholds);

// The normal forms of `phrases`, first occurrence kept, those without any word dropped.
[[nodiscard]] QStringList deduplicated(const QStringList &phrases);
// What a session's transcript may be stripped of: deduplicated, at most 80 phrases of at most
// 80 characters each.
[[nodiscard]] QStringList stripInvocationCandidates(const QStringList &phrases);
// Longest first by user-perceived characters; equal lengths keep their order.
[[nodiscard]] QStringList longestFirst(const QStringList &phrases);
}
