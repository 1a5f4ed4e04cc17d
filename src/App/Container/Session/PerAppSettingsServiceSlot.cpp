/*
 * Builds the per-application settings service once over the settings and the event log, with the
 * workspace passed by address and DesktopApplications::installedName passed as a function.
 */
#include "App/Container/SessionSlots.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Platform/Workspace/DesktopApplications.h"

PerAppSettingsService &SessionSlots::perAppSettingsService()
{
    return m_slots.slot<PerAppSettingsService>("perAppSettingsService", [this] {
        return std::make_unique<PerAppSettingsService>(settings(), eventLog(), &workspace(),
                                                       &DesktopApplications::installedName);
    });
}
