#include "Voice/Roads/Continuous/ContinuousLogging.h"

Q_LOGGING_CATEGORY(lcContinuousCapture, "nolvar.voice.continuouscapture")
