#include "App/Container/Container.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionWatcherService.h"
#include "Platform/Accessibility/AtspiFocusedElementReader.h"
#include "Platform/Keys/XTestKeyPoster.h"
#include "Platform/Pasteboard/QtPasteboard.h"
#include "Voice/PasteService.h"

PasteService &Container::pasteService()
{
    return m_slots.slot<PasteService>("pasteService", [this] {
        // The facilities live as long as the paste service, which lives as long as the process.
        static QtPasteboard pasteboard(x11Connection());
        static XTestKeyPoster keys(x11Connection());
        static AtspiFocusedElementReader accessibility;
        PasteService::Gates gates{
            [this] { return permissionWatcherService().accessibilityGrantedNow(); },
            // The user session has no slot yet: until it does, nobody can be signed out mid-paste.
            [] { return true; },
        };
        return std::make_unique<PasteService>(pasteboard, keys, workspace(), accessibility, &nolvarClipboardService(),
                                              std::move(gates), SettingsStore::standard(), Clock::system(), eventLog(),
                                              faultReporter());
    });
}
