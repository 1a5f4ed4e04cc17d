/*
 * Defines the logging category that the speech sources write to.
 */
#include "Platform/Speech/SpeechLogging.h"

Q_LOGGING_CATEGORY(lcSpeech, "nolvar.speech")
