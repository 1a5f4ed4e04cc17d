/*
 * Builds the Linux permission probe and the watcher that works through it; demanding the watcher
 * builds the probe first.
 */
#include "App/Container/SessionSlots.h"

#include "Health/PermissionWatcherService.h"
#include "Platform/Permissions/LinuxPermissionProbe.h"

PermissionProbe &SessionSlots::permissionProbe()
{
    // The slot is typed by the concrete probe though the accessor returns the interface: the
    // registry keeps a void pointer, which must be cast back to the very type it was stored under.
    return m_slots.slot<LinuxPermissionProbe>("permissionProbe", [this] {
        return std::make_unique<LinuxPermissionProbe>(audioHardware(), x11Connection());
    });
}

PermissionWatcherService &SessionSlots::permissionWatcherService()
{
    return m_slots.slot<PermissionWatcherService>("permissionWatcherService", [this] {
        return std::make_unique<PermissionWatcherService>(permissionProbe(), settings(), clock(), serviceHealthCoordinator(),
                                                          analyticsSink(), eventLog());
    });
}
