#include "Core/Container/Container.h"

#include "Core/Clock.h"
#include "Core/Health/PermissionWatcherService.h"
#include "Core/Health/ServiceHealthCoordinator.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Permissions/LinuxPermissionProbe.h"

PermissionWatcherService &Container::permissionWatcherService()
{
    return m_slots.slot<PermissionWatcherService>("permissionWatcherService", [] {
        // The probe lives as long as the watcher, which lives as long as the process.
        static LinuxPermissionProbe probe;
        return std::make_unique<PermissionWatcherService>(probe, SettingsStore::standard(), Clock::system(),
                                                          ServiceHealthCoordinator::shared(), AnalyticsSink::noOp());
    });
}
