/*
 * Gives the declared lcVAD category its single definition and filter name.
 */
#include "Voice/Listening/VAD/VADLogging.h"

Q_LOGGING_CATEGORY(lcVAD, "nolvar.voice.vad")
