// The logging category of the voice-activity service ("SileroVAD" in the system log).
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSileroVAD)
