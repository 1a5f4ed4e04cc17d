/*
 * Defines the category that the header declares for other sources to log to.
 */
#include "Voice/Roads/Templates/TemplatesLogging.h"

Q_LOGGING_CATEGORY(lcTemplates, "nolvar.voice.templates")
