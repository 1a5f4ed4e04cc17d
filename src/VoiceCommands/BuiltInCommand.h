// The built-in commands the router recognises: one row per command with its identifier, the
// summary shown when it ran, the phrases that trigger it and what it does.
#pragma once

#include "VoiceCommands/VoiceCommandActions.h"
#include "VoiceCommands/VoiceKeyStep.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <variant>

// The commands that act on a spoken target: they match only when one follows the phrase.
enum class ArgumentAction { openApp, runShortcut, webSearch, openURL };

struct BuiltInCommand {
    using Action = std::variant<QList<VoiceKeyStep>, VolumeAction, WindowAction, SystemAction, ArgumentAction>;

    // Stable snake_case identifier ("close_tab"), also what a classifier names the command by.
    QString id;
    // In the interface language of the moment the table was built.
    QString summary;
    // Russian and English, matched after normalising.
    QStringList phrases;
    Action action;

    [[nodiscard]] std::optional<ArgumentAction> argumentAction() const;

    // The 35 rows in matching order (an earlier row wins a tie). Built anew at every call: fresh
    // key-step identifiers and the summaries in the current interface language.
    [[nodiscard]] static QList<BuiltInCommand> all();
};
