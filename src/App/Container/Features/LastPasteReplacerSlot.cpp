#include "App/Container/FeatureSlots.h"

#include "Auth/UserSession.h"
#include "Health/PermissionWatcherService.h"
#include "Platform/Accessibility/AtspiFocusedTextEditor.h"
#include "Platform/Keys/XTestKeyPoster.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/LastPasteReplacer.h"
#include "TextDelivery/PasteService.h"

LastPasteReplacer &FeatureSlots::lastPasteReplacer()
{
    return m_slots.slot<LastPasteReplacer>("lastPasteReplacer", [this] {
        auto &keys = m_slots.slot<XTestKeyPoster>("lastPasteReplacer.keys",
                                                  [this] { return std::make_unique<XTestKeyPoster>(x11Connection()); });
        auto &editor = m_slots.slot<AtspiFocusedTextEditor>("lastPasteReplacer.editor",
                                                            [] { return std::make_unique<AtspiFocusedTextEditor>(); });
        PasteService::Gates gates{
            [this] { return permissionWatcherService().accessibilityGrantedNow(); },
            [this] { return userSession().isSignedIn(); },
        };
        return std::make_unique<LastPasteReplacer>(
            LastPasteReplacer::Peers{pasteService(), hostActivation(), keys, focusedElementReader(), editor},
            std::move(gates), clock(), eventLog());
    });
}
