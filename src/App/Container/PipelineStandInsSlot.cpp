#include "App/Container/Container.h"

#include "Apps/Capabilities/CapabilityDispatcher.h"
#include "Voice/Pipeline/AbsentPipelinePeers.h"
#include "Voice/Pipeline/CapabilityAvailability.h"
#include "Voice/Pipeline/PassThroughCommandRouter.h"

namespace
{
// One object answers for the forced-update gate, the voice-activity detector and the sound
// classifier until each service replaces it.
AbsentPipelinePeers &standIns(SlotRegistry &registry)
{
    return registry.slot<AbsentPipelinePeers>("pipelineStandIns", [] { return std::make_unique<AbsentPipelinePeers>(); });
}

// The session asks only whether the application in front has a capability switched on.
class DispatcherCapabilities final : public CapabilityAvailability
{
public:
    explicit DispatcherCapabilities(CapabilityDispatcher &dispatcher) : m_dispatcher(dispatcher) { }
    [[nodiscard]] bool hasEnabledCapabilities(const QString &foregroundBundleID) const override
    {
        return m_dispatcher.hasEnabledCapabilities(foregroundBundleID);
    }

private:
    CapabilityDispatcher &m_dispatcher;
};
}

AppVersionGate &Container::appVersionGate()
{
    return standIns(m_slots);
}

CapabilityAvailability &Container::capabilityAvailability()
{
    return m_slots.slot<DispatcherCapabilities>("capabilityAvailability", [this] {
        return std::make_unique<DispatcherCapabilities>(capabilityDispatcher());
    });
}

SileroVADService &Container::sileroVADService()
{
    return standIns(m_slots);
}

SoundClassifierPresence &Container::soundClassifierPresence()
{
    return standIns(m_slots);
}

VoiceCommandRouter &Container::voiceCommandRouter()
{
    return m_slots.slot<PassThroughCommandRouter>("voiceCommandRouter",
                                                  [] { return std::make_unique<PassThroughCommandRouter>(); });
}
