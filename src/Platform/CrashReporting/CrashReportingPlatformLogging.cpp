/*
 * Defines the logging category under which the outbox transport writes its messages.
 */
#include "Platform/CrashReporting/CrashReportingPlatformLogging.h"

Q_LOGGING_CATEGORY(lcCrashReportingPlatform, "nolvar.crashreporting.platform")
