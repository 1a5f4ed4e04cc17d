/*
 * Defines the logging category that the input bus sources write to.
 */
#include "Voice/Input/InputBus/InputBusLogging.h"

Q_LOGGING_CATEGORY(lcInputBus, "nolvar.voice.inputbus")
