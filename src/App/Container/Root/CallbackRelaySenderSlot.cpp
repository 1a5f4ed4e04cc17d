#include "App/Container/Container.h"

#include "App/Relay/CallbackRelayReceiver.h"
#include "App/Relay/CallbackRelaySender.h"

CallbackRelaySender &Container::callbackRelaySender()
{
    return m_slots.slot<CallbackRelaySender>("callbackRelaySender", [this] {
        return std::make_unique<CallbackRelaySender>(webAuthCoordinator(), appInstanceBus(), callbackRelayReceiver(), eventLog(),
                                                     clock());
    });
}
