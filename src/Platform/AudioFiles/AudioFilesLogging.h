// The logging category of the audio-file helpers (reading, resampling, WAV writing).
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAudioFiles)
