// The text side of voice commands: the words after the assistant's name, their variants without
// politeness words in front, the built-in command they name and the cleaning of a spoken target.
// Pure functions of their arguments.
#pragma once

#include "Voice/Roads/Pipeline/VoiceCommandRouter.h"
#include "VoiceCommands/BuiltInCommand.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace CommandTextMatching
{
using ActivationSource = VoiceCommandRouter::ActivationSource;

struct BuiltInMatch {
    BuiltInCommand command;
    // The cleaned target of an argument command; none for the others.
    std::optional<QString> argument;
};

// Whether a spoken application or shortcut name resolves to one.
struct TargetCheck {
    std::function<bool(const QString &)> canOpenApplication;
    std::function<bool(const QString &)> canRunShortcut;
};

// The words after the assistant's name in the trimmed transcript, exact or misheard; a session
// the wake phrase started may also give a command without it. None: the utterance is no command.
[[nodiscard]] std::optional<QString> commandBody(const QString &trimmed, ActivationSource source,
                                                 const QStringList &wakeWords);
// The normalised words after a leading wake phrase whose every word was heard closely enough.
[[nodiscard]] std::optional<QString> stripLeadingInvocationFuzzy(const QString &text, const QStringList &wakeWords);
[[nodiscard]] bool fuzzyInvocationTokenMatches(const QString &heard, const QString &expected);
// Levenshtein distance over user-perceived characters; `maxDistance` + 1 once it is sure to exceed it.
[[nodiscard]] int boundedEditDistance(const QString &left, const QString &right, int maxDistance);

// The normalised body, then each variant with one more leading politeness word removed; never an
// empty or repeated entry.
[[nodiscard]] QStringList normalizedCommandBodyCandidates(const QString &body);
// The row whose longest phrase begins one of the bodies; an earlier row or phrase wins a tie.
[[nodiscard]] std::optional<BuiltInMatch> bestBuiltInMatch(const QList<BuiltInCommand> &table,
                                                           const QStringList &normalizedBodies,
                                                           const TargetCheck &targets);

// Leading filler words dropped, whole words only, until none is left in front.
[[nodiscard]] QString cleanOpenAppArgument(const QString &argument);
[[nodiscard]] QString cleanShortcutArgument(const QString &argument);
[[nodiscard]] QString cleanSearchArgument(const QString &argument);
[[nodiscard]] QString cleanWebsiteArgument(const QString &argument);
[[nodiscard]] QString cleanArgument(ArgumentAction action, const QString &argument);
}
