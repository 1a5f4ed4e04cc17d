#include "App/Container/Container.h"
#include "Diagnostics/DebugLogService.h"

#include "Core/Clock.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Permissions/LinuxPermissionProbe.h"

PermissionWatcherService &Container::permissionWatcherService()
{
    return m_slots.slot<PermissionWatcherService>("permissionWatcherService", [this] {
        // The probe lives as long as the watcher, which lives as long as the process.
        static LinuxPermissionProbe probe;
        auto watcher = std::make_unique<PermissionWatcherService>(probe, settings(), clock(),
                                                                  serviceHealthCoordinator(), analyticsSink());
        // Resolved at each call: the watcher is built early and the event log need not exist yet.
        watcher->setDebugLog([this](const QString &kind, const QString &message, const QString &host, const QVariantMap &payload) {
            debugLogService().log(EventKinds::fromRaw(kind).value_or(EventKind::error), message, host, payload);
        });
        return watcher;
    });
}
