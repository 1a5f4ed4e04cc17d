/*
 * Defines the category that localization messages are logged and filtered under.
 */
#include "Localization/LocalizationLogging.h"

Q_LOGGING_CATEGORY(lcLocalization, "nolvar.localization")
