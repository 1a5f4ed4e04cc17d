#include "App/Container/Container.h"

#include "App/Relay/CallbackRelayReceiver.h"
#include "App/Relay/CallbackRelaySender.h"

CallbackRelaySender &Container::callbackRelaySender()
{
    return m_slots.slot<CallbackRelaySender>("callbackRelaySender", [this] {
        // Built before the tray: the sign-in coordinator waits for a callback to deliver.
        return std::make_unique<CallbackRelaySender>([this]() -> WebAuthCoordinator & { return webAuthCoordinator(); },
                                                     appInstanceBus(), callbackRelayReceiver(), eventLog(), clock());
    });
}
