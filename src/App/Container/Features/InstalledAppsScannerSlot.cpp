#include "App/Container/Container.h"

#include "TextDelivery/InstalledAppsScanner.h"

InstalledAppsScanner &Container::installedAppsScanner()
{
    return m_slots.slot<InstalledAppsScanner>("installedAppsScanner", [] { return std::make_unique<InstalledAppsScanner>(); });
}
