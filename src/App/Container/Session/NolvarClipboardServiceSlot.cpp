/*
 * Builds the clipboard service once over the settings, clock, event log and fault reporter; an
 * account wipe clears it through this same accessor.
 */
#include "App/Container/SessionSlots.h"

#include "TextDelivery/NolvarClipboardService.h"

NolvarClipboardService &SessionSlots::nolvarClipboardService()
{
    return m_slots.slot<NolvarClipboardService>("nolvarClipboardService", [this] {
        return std::make_unique<NolvarClipboardService>(settings(), clock(), eventLog(),
                                                        faultReporter());
    });
}
