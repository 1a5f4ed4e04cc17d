// The logging category of the crash-report wiring.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCrashReporting)
