/*
 * Adapts the capability dispatcher to the narrow CapabilityAvailability interface, so that its
 * callers depend on a single question and not on the dispatcher. The adapter keeps no answer of
 * its own: each call goes straight through.
 */
#include "App/Container/VoicePartSlots.h"

#include "Apps/Capabilities/CapabilityDispatcher.h"
#include "Voice/Roads/Pipeline/CapabilityAvailability.h"

namespace
{
// The session asks only whether the application in front has a capability switched on.
class DispatcherCapabilities final : public CapabilityAvailability
{
public:
    explicit DispatcherCapabilities(CapabilityDispatcher &dispatcher) : m_dispatcher(dispatcher) { }
    [[nodiscard]] bool hasEnabledCapabilities(const QString &foregroundApplicationID) const override
    {
        return m_dispatcher.hasEnabledCapabilities(foregroundApplicationID);
    }

private:
    // Not owned; the dispatcher must outlive the adapter.
    CapabilityDispatcher &m_dispatcher;
};
}

CapabilityAvailability &VoicePartSlots::capabilityAvailability()
{
    // Typed by the adapter, while the accessor returns it as its interface.
    return m_slots.slot<DispatcherCapabilities>("capabilityAvailability", [this] {
        return std::make_unique<DispatcherCapabilities>(capabilityDispatcher());
    });
}
