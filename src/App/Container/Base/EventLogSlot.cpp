/*
 * Returns the debug log service itself, under its event log interface.
 */
#include "App/Container/Container.h"

#include "Diagnostics/DebugLogService.h"

EventLog &Container::eventLog()
{
    return debugLogService();
}
