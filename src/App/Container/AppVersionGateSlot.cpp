/*
 * Answers the version gate role with one AbsentPipelinePeers object, built on first read.
 */
#include "App/Container/Container.h"

#include "Voice/Pipeline/AbsentPipelinePeers.h"

AppVersionGate &Container::appVersionGate()
{
    return m_slots.slot<AbsentPipelinePeers>("appVersionGate", [] { return std::make_unique<AbsentPipelinePeers>(); });
}
