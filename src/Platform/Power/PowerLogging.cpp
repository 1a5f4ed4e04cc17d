#include "Platform/Power/PowerLogging.h"

Q_LOGGING_CATEGORY(lcPower, "nolvar.power")
