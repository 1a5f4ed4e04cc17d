/*
 * Defines the logging category under which the coordinator's messages can be filtered.
 */
#include "Dictation/Coordinator/CoordinatorLogging.h"

Q_LOGGING_CATEGORY(lcCoordinator, "nolvar.dictation.coordinator")
