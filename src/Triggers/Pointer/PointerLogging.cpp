/*
 * Defines the category under which the pointer gesture's warnings are logged.
 */
#include "Triggers/Pointer/PointerLogging.h"

Q_LOGGING_CATEGORY(lcPointer, "nolvar.triggers.pointer")
