#include "App/Container/Container.h"

#include "Voice/Pipeline/AbsentPipelinePeers.h"

SileroVADService &Container::sileroVADService()
{
    return m_slots.slot<AbsentPipelinePeers>("sileroVADService", [] { return std::make_unique<AbsentPipelinePeers>(); });
}
