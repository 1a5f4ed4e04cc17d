/*
 * Fills the token store slot with the keychain-backed implementation, which callers see only as
 * BackendTokenStore.
 */
#include "App/Container/SessionSlots.h"

#include "Keychain/KeychainTokenStore.h"

BackendTokenStore &SessionSlots::backendTokenStore()
{
    return m_slots.slot<BackendTokenStore>("backendTokenStore", [this] {
        return std::make_unique<KeychainTokenStore>(keychainStorage());
    });
}
