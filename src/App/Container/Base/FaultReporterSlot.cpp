/*
 * Returns the crash reporter itself, so the first read builds it.
 */
#include "App/Container/BaseSlots.h"

#include "Diagnostics/SentryMonitoringService.h"

FaultReporter &BaseSlots::faultReporter()
{
    return crashReporter();
}
