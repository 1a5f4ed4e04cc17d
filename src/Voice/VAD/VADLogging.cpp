/*
 * Defines the category that the header declares; one definition per program.
 */
#include "Voice/VAD/VADLogging.h"

Q_LOGGING_CATEGORY(lcSileroVAD, "nolvar.SileroVAD")
