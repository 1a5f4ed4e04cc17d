/*
 * Builds the scanner of installed applications, which needs nothing from the container.
 */
#include "App/Container/FeatureSlots.h"

#include "TextDelivery/InstalledAppsScanner.h"

InstalledAppsScanner &FeatureSlots::installedAppsScanner()
{
    return m_slots.slot<InstalledAppsScanner>("installedAppsScanner", [] { return std::make_unique<InstalledAppsScanner>(); });
}
