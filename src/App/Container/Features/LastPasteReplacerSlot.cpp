/*
 * Builds the replacer of the last paste from the paste service, host activation, the focused
 * element reader and a text editor that works over AT-SPI.
 */
#include "App/Container/FeatureSlots.h"

#include "Auth/UserSession.h"
#include "Health/PermissionWatcherService.h"
#include "Platform/Accessibility/AtspiFocusedTextEditor.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/LastPasteReplacer.h"
#include "TextDelivery/PasteService.h"

LastPasteReplacer &FeatureSlots::lastPasteReplacer()
{
    return m_slots.slot<LastPasteReplacer>("lastPasteReplacer", [this] {
        // The editor takes nothing from the container, and its slot is named after the replacer.
        auto &editor = m_slots.slot<AtspiFocusedTextEditor>("lastPasteReplacer.editor",
                                                            [] { return std::make_unique<AtspiFocusedTextEditor>(); });
        // Both gates are functions, so the accessibility grant and the sign-in are checked at each
        // call, and a change after construction is seen.
        PasteService::Gates gates{
            [this] { return permissionWatcherService().accessibilityGrantedNow(); },
            [this] { return userSession().isSignedIn(); },
        };
        return std::make_unique<LastPasteReplacer>(
            LastPasteReplacer::Peers{pasteService(), hostActivation(), focusedElementReader(), editor},
            std::move(gates), clock(), eventLog());
    });
}
