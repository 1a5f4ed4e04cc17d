/*
 * Gives the speaker log category its single definition and its runtime name.
 */
#include "Voice/Listening/Speaker/SpeakerLogging.h"

Q_LOGGING_CATEGORY(lcSpeaker, "nolvar.speaker")
