/*
 * Defines the logging category lcRecording under the name nolvar.recording.
 */
#include "Voice/Recording/RecordingLogging.h"

Q_LOGGING_CATEGORY(lcRecording, "nolvar.recording")
