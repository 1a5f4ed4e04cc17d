// The text operations that clean a finished transcript before polish: leading wake phrases,
// trailing end words, and the join of the words heard after the wake phrase with the transcript.
// Pure functions of their arguments, callable from any thread.
#pragma once

#include "Voice/Roads/Cleanup/WakeWordStripContext.h"

#include <QString>
#include <QStringList>

namespace TranscriptCleanup
{
inline constexpr int maxRepeatedInvocations = 12;
inline constexpr int maxExactInvocations = 3;

// Leading wake phrases of a "wake_word" session; any other session's transcript comes back as it
// is. With a known wake-phrase end time and a matched phrase only exact repetitions of that phrase
// go (at most three); otherwise every candidate, approximate matches included.
[[nodiscard]] QString stripWakeWordInvocationIfNeeded(const QString &transcript, const QString &activationSource,
                                                      const QString &matchedWord, const QStringList &candidates,
                                                      bool hasWakePhraseEndTime, const WakeWordStripContext &context);
// Up to twelve leading current phrases, then at most one candidate (longest first, exact or
// approximate at the very start).
[[nodiscard]] QString stripAllLeadingWakeWordVariants(const QString &transcript, const QStringList &candidates,
                                                      const WakeWordStripContext &context);
// The matched phrase said once or many times at the start, then the other variants.
[[nodiscard]] QString stripRepeatedLeadingWakeInvocations(const QString &transcript, const QString &matchedWord,
                                                          const QStringList &candidates,
                                                          const WakeWordStripContext &context);
// Whole end words at the end of the text, however many in a row, with the punctuation around
// them; a text without one comes back untouched, white space included.
[[nodiscard]] QString stripTrailingEndWords(const QString &transcript, const QStringList &endWords);
// The text offered to command routing: hint and transcript, neither repeated inside the other.
[[nodiscard]] QString combineForDispatch(const QString &hint, const QString &transcript);
}
