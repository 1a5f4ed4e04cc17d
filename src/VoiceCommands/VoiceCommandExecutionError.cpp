/*
 * Creates execution errors and words them for the user. The kind selects the sentence, and the
 * payload fills %1 in those that have one; the others ignore it. The text is looked up at each
 * call, so it follows the translation installed at that moment.
 */
#include "VoiceCommands/VoiceCommandExecutionError.h"

#include <QCoreApplication>

namespace
{
// Called through a class, so that the catalogue tools read the same context as the lookup.
struct ExecutionErrorTexts {
    // Adds a static tr() that uses the struct's name as context, so renaming the struct would
    // detach the existing translations.
    Q_DECLARE_TR_FUNCTIONS(ExecutionErrorTexts)
};
}

// Returns an optional so that a function whose empty result means success, such as runShortcut,
// can return the failure directly.
std::optional<VoiceCommandExecutionError> VoiceCommandExecutionError::failure(Kind kind, const QString &payload)
{
    std::optional<VoiceCommandExecutionError> error = VoiceCommandExecutionError{kind, payload};
    return error;
}

QString VoiceCommandExecutionError::errorDescription() const
{
    switch (kind) {
    case Kind::applicationNotFound:
        return ExecutionErrorTexts::tr("Couldn’t find %1.").arg(payload);
    // Both kinds share one sentence, so the payload has to be something the user recognises, an
    // application's name or an address.
    case Kind::applicationOpenFailed:
    case Kind::invalidURL:
        return ExecutionErrorTexts::tr("Couldn’t open %1.").arg(payload);
    case Kind::shortcutNotFound:
        return ExecutionErrorTexts::tr("Couldn’t find shortcut %1.").arg(payload);
    case Kind::shortcutRunFailed:
        return ExecutionErrorTexts::tr("Couldn’t run shortcut %1.").arg(payload);
    case Kind::accessibilityNotGranted:
        return ExecutionErrorTexts::tr("Accessibility permission is required to run keyboard commands.");
    case Kind::eventCreationFailed:
        return ExecutionErrorTexts::tr("Couldn’t create the keyboard event.");
    case Kind::missingApplicationName:
        return ExecutionErrorTexts::tr("Tell Nolvar which app to open.");
    case Kind::missingShortcutName:
        return ExecutionErrorTexts::tr("Tell Nolvar which shortcut to run.");
    case Kind::missingWebQuery:
        return ExecutionErrorTexts::tr("Tell Nolvar what to search for.");
    case Kind::windowUnavailable:
        return ExecutionErrorTexts::tr("Couldn’t find a focused window.");
    case Kind::lockFailed:
        return ExecutionErrorTexts::tr("Couldn’t lock the screen: the desktop has no screen locker that answered.");
    case Kind::displaySleepFailed:
        return ExecutionErrorTexts::tr("Couldn’t turn the display off: the display has no power management.");
    case Kind::volumeUnavailable:
        return ExecutionErrorTexts::tr("Couldn’t change the volume: no sound output is available.");
    }
    // Reached only by a kind without a case above; the caller then gets a null string.
    return {};
}
