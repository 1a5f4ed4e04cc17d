// The logging category of the event log's own console diagnostics.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDebugLog)
