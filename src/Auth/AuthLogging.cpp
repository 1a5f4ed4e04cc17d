/*
 * Defines the category once, so that the header's declaration links everywhere.
 */
#include "Auth/AuthLogging.h"

Q_LOGGING_CATEGORY(lcAuth, "nolvar.auth")
