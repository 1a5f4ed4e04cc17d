/*
 * Defines the lcShell category, whose messages carry the name nolvar.shell.
 */
#include "App/Shell/ShellLogging.h"

Q_LOGGING_CATEGORY(lcShell, "nolvar.shell")
