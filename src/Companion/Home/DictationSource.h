// Where a stored dictation went, as the companion's pages name it: nothing for an unknown host,
// "Command" for a spoken command, else the application's own name.
#pragma once

#include <QString>

namespace DictationSource
{
// The host recorded for a dictation that ran as a voice command: our own id plus ".command".
[[nodiscard]] bool isCommandHost(const QString &hostApplicationID);
// Empty for an empty host; "Command" in the interface language for a command; else `knownName`,
// the name the desktop gives the application (running or installed) when it gives one, else the
// application's short name made from its id.
[[nodiscard]] QString label(const QString &hostApplicationID, const QString &knownName = {});
}
