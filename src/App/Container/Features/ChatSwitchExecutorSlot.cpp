/*
 * Builds the chat switch executor from host activation, text delivery, pasting and the workspace.
 */
#include "App/Container/FeatureSlots.h"

#include "Apps/Capabilities/ChatSwitchExecutor.h"
#include "Health/PermissionWatcherService.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/TextDeliveryRoad.h"

ChatSwitchExecutor &FeatureSlots::chatSwitchExecutor()
{
    return m_slots.slot<ChatSwitchExecutor>("chatSwitchExecutor", [this] {
        // The accessibility grant is passed as a function, so it is checked at each call and not
        // once at construction.
        return std::make_unique<ChatSwitchExecutor>(
            hostActivation(), textDeliveryRoad(), pasteService(), workspace(),
            [this] { return permissionWatcherService().accessibilityGrantedNow(); }, clock(), eventLog());
    });
}
