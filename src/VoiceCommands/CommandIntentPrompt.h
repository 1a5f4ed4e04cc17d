// What the device's own language model is told when it classifies a command, and how its answer
// is cut down to the JSON object; also the size gate in front of both classifiers.
#pragma once

#include "Networking/VoiceCommandCandidates.h"

#include <QList>
#include <QString>

namespace CommandIntentPrompt
{
// A body longer than this (after normalising) is dictation, not a command worth a model call.
inline constexpr qsizetype maxBodyWords = 22;
inline constexpr qsizetype maxBodyCharacters = 220;

// Between 1 and 22 words and at most 220 characters once normalised.
[[nodiscard]] bool passesBodyGate(const QString &body);
// The fixed instructions of the session: the answer format and the closed list of command ids.
[[nodiscard]] QString instructions();
// The body as said, then the applications and shortcuts it may name.
[[nodiscard]] QString prompt(const QString &body, const QList<VoiceCommandInstalledAppCandidate> &applications,
                             const QList<VoiceCommandShortcutCandidate> &shortcuts);
// From the first "{" to the last "}" when both are there in that order, else the trimmed text.
[[nodiscard]] QString extractJSONObject(const QString &text);
}
