/*
 * Defines the category once, so everything including the header shares it.
 */
#include "Diagnostics/CrashReportingLogging.h"

Q_LOGGING_CATEGORY(lcCrashReporting, "nolvar.crashreporting")
