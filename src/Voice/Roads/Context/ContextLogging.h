// The logging category of the transcript's context: languages, learned names, the profile.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVoiceContext)
