/*
 * Defines the category that the header only declares, exactly once.
 */
#include "Voice/Listening/WakeWord/WakeWordLogging.h"

Q_LOGGING_CATEGORY(lcWakeWord, "nolvar.voice.wakeword")
