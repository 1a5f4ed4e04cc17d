/*
 * Defines the category that the header declares, under its runtime filter name.
 */
#include "Health/HealthLogging.h"

Q_LOGGING_CATEGORY(lcHealth, "nolvar.health")
