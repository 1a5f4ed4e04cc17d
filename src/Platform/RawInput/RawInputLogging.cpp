#include "Platform/RawInput/RawInputLogging.h"

Q_LOGGING_CATEGORY(lcRawInput, "nolvar.rawinput")
