// The logging category of microphone-mode detection.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMicMode)
