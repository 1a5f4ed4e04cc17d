#include "Triggers/Coordinator/CoordinatorLogging.h"

Q_LOGGING_CATEGORY(lcCoordinator, "nolvar.triggers.coordinator")
