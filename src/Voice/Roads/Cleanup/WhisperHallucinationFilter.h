// The stock phrases transcription invents on silence, music or noise (video outros, subtitle
// credits), extendable by the user: cut off a transcript's edges, or taken for the whole utterance.
// Reads the settings afresh at every call; callable from any thread.
#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

namespace WhisperHallucinationFilter
{
// The built-in phrases, lower case, in the order edge stripping tries them.
[[nodiscard]] const QStringList &builtInPatterns();
// The built-in phrases followed by the user's extras (lower-cased, trimmed, empty ones left out).
[[nodiscard]] QStringList patterns(const SettingsStore &settings);
// Removes listed phrases from the start and the end, at most five in all.
[[nodiscard]] QString stripEdges(const QString &transcript, const SettingsStore &settings);
// True when the whole utterance is a listed phrase, or nothing is left once the phrases are cut
// off its edges; a sentence that merely holds one is kept.
[[nodiscard]] bool isLikely(const QString &transcript, const SettingsStore &settings);
}
