// Installs this process's native crash handler with the crash reporter's outbox, release and
// text cleaning; the first thing the application does.
#pragma once

#include <QString>

namespace NativeCrashCapture
{
// With an empty `dsn` (no reporting key) a crash leaves only the marker that tells the next
// start the run crashed. Returns false when the handler could not be installed.
bool install(const QString &dsn, const QString &outboxFolder);
// The configured key and the standard outbox.
bool install();
}
