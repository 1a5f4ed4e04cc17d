/*
 * Defines the lcVoice logging category once for the sources that include its header.
 */
#include "Voice/Shared/VoiceLogging.h"

Q_LOGGING_CATEGORY(lcVoice, "nolvar.voice")
