/*
 * Defines the category object that the header only declares, once per program.
 */
#include "DesignSystem/DesignSystemLogging.h"

Q_LOGGING_CATEGORY(lcDesignSystem, "nolvar.design")
