#include "App/Container/Container.h"

#include "Health/PermissionWatcherService.h"
#include "Platform/Pasteboard/QtSelectionSource.h"
#include "TextDelivery/SelectionCapture.h"

SelectionCapture &Container::selectionCapture()
{
    return m_slots.slot<SelectionCapture>("selectionCapture", [this] {
        auto &selection = m_slots.slot<QtSelectionSource>("selectionCapture.selection",
                                                          [] { return std::make_unique<QtSelectionSource>(); });
        return std::make_unique<SelectionCapture>(selection, &nolvarClipboardService(), workspace(),
                                                  [this] { return permissionWatcherService().accessibilityGrantedNow(); });
    });
}
