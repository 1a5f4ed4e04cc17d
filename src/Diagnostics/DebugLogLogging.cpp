/*
 * Defines the category once; the header only declares it for others.
 */
#include "Diagnostics/DebugLogLogging.h"

Q_LOGGING_CATEGORY(lcDebugLog, "nolvar.debuglog")
