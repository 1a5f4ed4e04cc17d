#include "App/Container/Container.h"

#include "App/Relay/CallbackRelayReceiver.h"

CallbackRelayReceiver &Container::callbackRelayReceiver()
{
    return m_slots.slot<CallbackRelayReceiver>("callbackRelayReceiver", [this] {
        return std::make_unique<CallbackRelayReceiver>(webAuthCoordinator(), appInstanceBus(), keychainStorage(), settings(),
                                                       eventLog(), clock());
    });
}
