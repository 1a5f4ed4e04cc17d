#include "App/Container/FeatureSlots.h"

#include "Auth/UserSession.h"
#include "Health/PermissionWatcherService.h"
#include "Platform/Accessibility/AtspiFocusedElementReader.h"
#include "Platform/CrashReporting/CrashHandler.h"
#include "Platform/Keys/XTestKeyPoster.h"
#include "Platform/Pasteboard/QtPasteboard.h"
#include "TextDelivery/PasteService.h"

Pasteboard &FeatureSlots::pasteboard()
{
    return m_slots.slot<QtPasteboard>("pasteboard", [this] { return std::make_unique<QtPasteboard>(x11Connection()); });
}

KeyPoster &FeatureSlots::keyPoster()
{
    return m_slots.slot<XTestKeyPoster>("keyPoster", [this] {
        // A fault while a key is down must not leave it down for whatever window comes next.
        CrashHandler::setLastWords(&XTestKeyPoster::releaseEveryPosterFromSignal);
        return std::make_unique<XTestKeyPoster>(x11Connection());
    });
}

FocusedElementReader &FeatureSlots::focusedElementReader()
{
    return m_slots.slot<AtspiFocusedElementReader>("focusedElementReader",
                                                   [] { return std::make_unique<AtspiFocusedElementReader>(); });
}

PasteService &FeatureSlots::pasteService()
{
    return m_slots.slot<PasteService>("pasteService", [this] {
        PasteService::Gates gates{
            [this] { return permissionWatcherService().accessibilityGrantedNow(); },
            [this] { return userSession().isSignedIn(); },
        };
        return std::make_unique<PasteService>(pasteboard(), keyPoster(), workspace(), focusedElementReader(),
                                              &nolvarClipboardService(), std::move(gates), settings(), clock(),
                                              eventLog(), faultReporter());
    });
}
