#include "App/Container/Container.h"

#include "Voice/Pipeline/AmbientActivityFeed.h"

AmbientActivityFeed &Container::ambientActivityFeed()
{
    return m_slots.slot<AmbientActivityFeed>("ambientActivityFeed", [] { return std::make_unique<AmbientActivityFeed>(); });
}
