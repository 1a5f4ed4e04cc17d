/*
 * Defines the category once for every includer; logging rules select it as "nolvar.instance".
 */
#include "Platform/Instance/InstanceLogging.h"

Q_LOGGING_CATEGORY(lcInstance, "nolvar.instance")
