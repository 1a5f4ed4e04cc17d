/*
 * Builds the hotkey preference service, which takes only the container's settings and so needs no
 * other service.
 */
#include "App/Container/FeatureSlots.h"

#include "Triggers/Hotkey/HotkeyPreferenceService.h"

HotkeyPreferenceService &FeatureSlots::hotkeyPreferenceService()
{
    return m_slots.slot<HotkeyPreferenceService>("hotkeyPreferenceService",
                                                 [this] { return std::make_unique<HotkeyPreferenceService>(settings()); });
}
