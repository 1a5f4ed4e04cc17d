#include "VoiceCommands/VoiceCommandExecutionError.h"

#include <QCoreApplication>

namespace
{
QString executionText(const char *text)
{
    return QCoreApplication::translate("VoiceCommandExecutor", text);
}
}

std::optional<VoiceCommandExecutionError> VoiceCommandExecutionError::failure(Kind kind, const QString &payload)
{
    std::optional<VoiceCommandExecutionError> error = VoiceCommandExecutionError{kind, payload};
    return error;
}

QString VoiceCommandExecutionError::errorDescription() const
{
    switch (kind) {
    case Kind::applicationNotFound:
        return executionText("Couldn't find %1.").arg(payload);
    case Kind::applicationOpenFailed:
    case Kind::invalidURL:
        return executionText("Couldn't open %1.").arg(payload);
    case Kind::shortcutNotFound:
        return executionText("Couldn't find shortcut %1.").arg(payload);
    case Kind::shortcutRunFailed:
        return executionText("Couldn't run shortcut %1.").arg(payload);
    case Kind::accessibilityNotGranted:
        return executionText("Accessibility permission is required to run keyboard commands.");
    case Kind::eventCreationFailed:
        return executionText("Couldn't create the keyboard event.");
    case Kind::missingApplicationName:
        return executionText("Tell Nolvar which app to open.");
    case Kind::missingShortcutName:
        return executionText("Tell Nolvar which shortcut to run.");
    case Kind::missingWebQuery:
        return executionText("Tell Nolvar what to search for.");
    case Kind::windowUnavailable:
        return executionText("Couldn't find a focused window.");
    case Kind::lockFailed:
        return executionText("Couldn't lock the screen: the desktop has no screen locker that answered.");
    case Kind::displaySleepFailed:
        return executionText("Couldn't turn the display off: the display has no power management.");
    case Kind::volumeUnavailable:
        return executionText("Couldn't change the volume: no sound output is available.");
    }
    return {};
}
