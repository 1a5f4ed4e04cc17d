#include "App/Container/Container.h"

#include "Platform/Accessibility/AtspiAccessibleTreeReader.h"

AccessibleTreeReader &Container::accessibleTreeReader()
{
    return m_slots.slot<AtspiAccessibleTreeReader>("accessibleTreeReader",
                                                   [] { return std::make_unique<AtspiAccessibleTreeReader>(); });
}
