/*
 * Builds the tracker of the focused application and links it to the permission watcher through an
 * activation observer. The watcher is looked up inside the observer, so building the tracker does
 * not itself ask for it.
 */
#include "App/Container/FeatureSlots.h"

#include "Core/AppIdentity.h"
#include "Health/PermissionWatcherService.h"
#include "TextDelivery/FocusedAppService.h"

FocusedAppService &FeatureSlots::focusedAppService()
{
    return m_slots.slot<FocusedAppService>("focusedAppService", [this] {
        auto tracker = std::make_unique<FocusedAppService>(workspace(), QString::fromLatin1(AppIdentity::bundleIdentifier),
                                                           eventLog(), faultReporter());
        // Coming back from the desktop's settings re-reads the permissions.
        tracker->setActivationObserver(
            [this](const QString &applicationID) { permissionWatcherService().applicationDidActivate(applicationID); });
        return tracker;
    });
}
