// The logging category of the crash-report client and its transports.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCrashReportingPlatform)
