#include "App/Container/Container.h"

#include "Apps/Capabilities/ChatSwitchExecutor.h"
#include "Health/PermissionWatcherService.h"
#include "TextDelivery/TextDeliveryRoad.h"

ChatSwitchExecutor &Container::chatSwitchExecutor()
{
    return m_slots.slot<ChatSwitchExecutor>("chatSwitchExecutor", [this] {
        return std::make_unique<ChatSwitchExecutor>(
            textDeliveryRoad(), pasteService(), workspace(),
            [this] { return permissionWatcherService().accessibilityGrantedNow(); }, clock(), eventLog());
    });
}
