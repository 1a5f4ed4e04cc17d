/*
 * Defines the logging category behind lcCapture, which logging rules address as "nolvar.capture".
 */
#include "Voice/Capture/CaptureLogging.h"

Q_LOGGING_CATEGORY(lcCapture, "nolvar.capture")
