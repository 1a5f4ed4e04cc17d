#include "App/Container/Container.h"

#include "Auth/UserSession.h"
#include "Health/PermissionWatcherService.h"
#include "Platform/Keys/XTestKeyPoster.h"
#include "Platform/Pasteboard/QtPasteboard.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/LastPasteReplacer.h"
#include "TextDelivery/PasteService.h"

LastPasteReplacer &Container::lastPasteReplacer()
{
    return m_slots.slot<LastPasteReplacer>("lastPasteReplacer", [this] {
        auto &pasteboard = m_slots.slot<QtPasteboard>("lastPasteReplacer.pasteboard",
                                                      [this] { return std::make_unique<QtPasteboard>(x11Connection()); });
        auto &keys = m_slots.slot<XTestKeyPoster>("lastPasteReplacer.keys",
                                                  [this] { return std::make_unique<XTestKeyPoster>(x11Connection()); });
        PasteService::Gates gates{
            [this] { return permissionWatcherService().accessibilityGrantedNow(); },
            [this] { return userSession().isSignedIn(); },
        };
        return std::make_unique<LastPasteReplacer>(pasteService(), hostActivation(), pasteboard, keys, workspace(),
                                                   std::move(gates), clock(), eventLog());
    });
}
