// The logging category of the utterance recorder and the audio clean-up steps.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRecording)
