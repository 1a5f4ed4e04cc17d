/*
 * Defines the category that CoreLogging.h declares, once for the program.
 */
#include "Core/CoreLogging.h"

Q_LOGGING_CATEGORY(lcCore, "nolvar.core")
