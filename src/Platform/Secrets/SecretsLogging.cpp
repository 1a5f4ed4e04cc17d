#include "Platform/Secrets/SecretsLogging.h"

Q_LOGGING_CATEGORY(lcSecrets, "nolvar.secrets")
