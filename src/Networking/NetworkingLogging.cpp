/*
 * Defines the logging category under the name that filter rules match.
 */
#include "Networking/NetworkingLogging.h"

Q_LOGGING_CATEGORY(lcNetworking, "nolvar.networking")
