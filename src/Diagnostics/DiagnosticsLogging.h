// The logging category of the diagnostics folder: the event journal and crash reporting.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDiagnostics)
