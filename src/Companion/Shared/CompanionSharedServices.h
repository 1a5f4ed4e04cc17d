// The services the companion window's shared widgets reach: the permission watcher and the
// listening-mode controller, set by the host before its engine loads (tests set their own).
#pragma once

#include "DesignSystem/ServiceSlot.h"

class DictationModeController;
class PermissionWatcherService;

namespace CompanionSharedServices
{
[[nodiscard]] inline PermissionWatcherService *permissionWatcher()
{
    return ServiceSlot<PermissionWatcherService>::instance();
}
[[nodiscard]] inline DictationModeController *modeController()
{
    return ServiceSlot<DictationModeController>::instance();
}
}
