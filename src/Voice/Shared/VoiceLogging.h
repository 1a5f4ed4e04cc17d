// The logging category of the voice road's capture and ambient listening.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVoice)
