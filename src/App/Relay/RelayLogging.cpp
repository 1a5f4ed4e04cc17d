/*
 * Defines the single lcRelay category object that the header only declares.
 */
#include "App/Relay/RelayLogging.h"

Q_LOGGING_CATEGORY(lcRelay, "nolvar.relay")
