/*
 * Defines the lcMicMode logging category once, under the name nolvar.voice.micmode.
 */
#include "Voice/MicMode/MicModeLogging.h"

Q_LOGGING_CATEGORY(lcMicMode, "nolvar.voice.micmode")
