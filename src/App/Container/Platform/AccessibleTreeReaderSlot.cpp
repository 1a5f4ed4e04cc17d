#include "App/Container/PlatformSlots.h"

#include "Platform/Accessibility/AtspiAccessibleTreeReader.h"

AccessibleTreeReader &PlatformSlots::accessibleTreeReader()
{
    return m_slots.slot<AtspiAccessibleTreeReader>("accessibleTreeReader",
                                                   [] { return std::make_unique<AtspiAccessibleTreeReader>(); });
}
