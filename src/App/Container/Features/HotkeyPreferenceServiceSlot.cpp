#include "App/Container/Container.h"

#include "Triggers/Hotkey/HotkeyPreferenceService.h"

HotkeyPreferenceService &Container::hotkeyPreferenceService()
{
    return m_slots.slot<HotkeyPreferenceService>("hotkeyPreferenceService",
                                                 [this] { return std::make_unique<HotkeyPreferenceService>(settings()); });
}
