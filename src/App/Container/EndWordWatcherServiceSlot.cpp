#include "App/Container/Container.h"

#include "Voice/Pipeline/AbsentEndWordWatcher.h"

EndWordWatcherService &Container::endWordWatcherService()
{
    return m_slots.slot<AbsentEndWordWatcher>("endWordWatcherService", [] { return std::make_unique<AbsentEndWordWatcher>(); });
}
