/*
 * Defines the crash reporting log category, filterable by its dotted name.
 */
#include "Core/CrashReporting/CrashReportingLogging.h"

Q_LOGGING_CATEGORY(lcCrashReporting, "nolvar.crashreporting")
