#include "App/Container/FeatureSlots.h"

#include "Health/PermissionWatcherService.h"
#include "Platform/Pasteboard/QtSelectionSource.h"
#include "TextDelivery/SelectionCapture.h"

SelectionCapture &FeatureSlots::selectionCapture()
{
    return m_slots.slot<SelectionCapture>("selectionCapture", [this] {
        auto &selection = m_slots.slot<QtSelectionSource>("selectionCapture.selection",
                                                          [] { return std::make_unique<QtSelectionSource>(); });
        return std::make_unique<SelectionCapture>(selection, &nolvarClipboardService(), workspace(),
                                                  [this] { return permissionWatcherService().accessibilityGrantedNow(); });
    });
}
