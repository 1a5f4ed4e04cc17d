#include "App/Container/Container.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Voice/NolvarClipboardService.h"

NolvarClipboardService &Container::nolvarClipboardService()
{
    return m_slots.slot<NolvarClipboardService>("nolvarClipboardService", [this] {
        return std::make_unique<NolvarClipboardService>(SettingsStore::standard(), Clock::system(), eventLog(),
                                                        faultReporter());
    });
}
