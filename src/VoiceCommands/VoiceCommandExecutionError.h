// Why a voice command could not be carried out, with the message the user sees.
#pragma once

#include <QString>

#include <optional>

struct VoiceCommandExecutionError {
    enum class Kind {
        applicationNotFound,
        applicationOpenFailed,
        shortcutNotFound,
        shortcutRunFailed,
        invalidURL,
        accessibilityNotGranted,
        eventCreationFailed,
        missingApplicationName,
        missingShortcutName,
        missingWebQuery,
        windowUnavailable,
        lockFailed,
        displaySleepFailed,
        volumeUnavailable,
    };

    Kind kind = Kind::eventCreationFailed;
    // The application, shortcut or text the message names, inserted as it is.
    QString payload;

    // A failure as an operation's result. Coroutines return it through a named local: g++ 12
    // may destroy an aggregate temporary in a co_return twice.
    [[nodiscard]] static std::optional<VoiceCommandExecutionError> failure(Kind kind, const QString &payload = {});

    // In the interface language.
    [[nodiscard]] QString errorDescription() const;
    friend bool operator==(const VoiceCommandExecutionError &, const VoiceCommandExecutionError &) = default;
};
