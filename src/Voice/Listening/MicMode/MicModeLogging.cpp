/*
 * Defines the logging category that the header declares, together with its name.
 */
#include "Voice/Listening/MicMode/MicModeLogging.h"

Q_LOGGING_CATEGORY(lcMicMode, "nolvar.voice.micmode")
