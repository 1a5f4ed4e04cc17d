#include "App/Container/Container.h"

#include "App/Relay/CallbackRelayReceiver.h"

CallbackRelayReceiver &Container::callbackRelayReceiver()
{
    return m_slots.slot<CallbackRelayReceiver>("callbackRelayReceiver", [this] {
        // Built before the tray: the sign-in coordinator and the keyring wait for a relayed callback.
        return std::make_unique<CallbackRelayReceiver>(
            [this]() -> WebAuthCoordinator & { return webAuthCoordinator(); }, appInstanceBus(),
            [this]() -> KeychainStorage & { return keychainStorage(); }, settings(), eventLog(), clock());
    });
}
