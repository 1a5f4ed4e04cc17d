/*
 * Defines the category that the folder's log calls write under.
 */
#include "Diagnostics/DiagnosticsLogging.h"

Q_LOGGING_CATEGORY(lcDiagnostics, "nolvar.diagnostics")
