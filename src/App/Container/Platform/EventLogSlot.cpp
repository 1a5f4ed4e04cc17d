#include "App/Container/PlatformSlots.h"

#include "Diagnostics/DebugLogService.h"

EventLog &PlatformSlots::eventLog()
{
    return debugLogService();
}
