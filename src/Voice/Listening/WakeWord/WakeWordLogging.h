// The logging category of wake-phrase detection and matching.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWakeWord)
