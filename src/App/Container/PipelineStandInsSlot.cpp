#include "App/Container/Container.h"

#include "Voice/Pipeline/AbsentPipelinePeers.h"

namespace
{
// One object answers for the forced-update gate, the capabilities, the voice-activity detector and
// the sound classifier until each service replaces it.
AbsentPipelinePeers &standIns(SlotRegistry &registry)
{
    return registry.slot<AbsentPipelinePeers>("pipelineStandIns", [] { return std::make_unique<AbsentPipelinePeers>(); });
}
}

AppVersionGate &Container::appVersionGate()
{
    return standIns(m_slots);
}

CapabilityAvailability &Container::capabilityAvailability()
{
    return standIns(m_slots);
}

SileroVADService &Container::sileroVADService()
{
    return standIns(m_slots);
}

SoundClassifierPresence &Container::soundClassifierPresence()
{
    return standIns(m_slots);
}
