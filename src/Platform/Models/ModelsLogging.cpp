#include "Platform/Models/ModelsLogging.h"

Q_LOGGING_CATEGORY(lcModels, "nolvar.models")
