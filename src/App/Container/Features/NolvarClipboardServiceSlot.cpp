/*
 * Builds the clipboard service from the container's settings, clock, event log and fault reporter.
 */
#include "App/Container/Container.h"

#include "TextDelivery/NolvarClipboardService.h"

NolvarClipboardService &Container::nolvarClipboardService()
{
    return m_slots.slot<NolvarClipboardService>("nolvarClipboardService", [this] {
        return std::make_unique<NolvarClipboardService>(settings(), clock(), eventLog(),
                                                        faultReporter());
    });
}
