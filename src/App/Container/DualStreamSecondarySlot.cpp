#include "App/Container/Container.h"

#include "Voice/Secondary/AbsentDualStreamSecondary.h"

DualStreamSecondaryService &Container::dualStreamSecondaryService()
{
    return m_slots.slot<DualStreamSecondaryService>("dualStreamSecondaryService",
                                                    [] { return std::make_unique<AbsentDualStreamSecondary>(); });
}
