/*
 * Builds the hotkey service from raw input, sleep and wake monitoring and the event log.
 */
#include "App/Container/FeatureSlots.h"

#include "Triggers/Hotkey/HotkeyService.h"
#include "TextDelivery/FocusedAppService.h"

HotkeyService &FeatureSlots::hotkeyService()
{
    return m_slots.slot<HotkeyService>("hotkeyService", [this] {
        auto hotkey = std::make_unique<HotkeyService>(rawInputObserver(), sleepWakeMonitor(), eventLog());
        // The frontmost application is read live at each call, and the tracker is looked up only
        // then.
        hotkey->setFrontmostReader([this] { return focusedAppService().liveFrontmost(); });
        return hotkey;
    });
}
