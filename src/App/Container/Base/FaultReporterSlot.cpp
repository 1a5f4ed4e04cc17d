#include "App/Container/Container.h"

#include "Diagnostics/SentryMonitoringService.h"

FaultReporter &Container::faultReporter()
{
    return crashReporter();
}
