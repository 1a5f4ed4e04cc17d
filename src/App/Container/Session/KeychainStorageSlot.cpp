/*
 * Builds the keyring access once, handing it ownership of a new QtKeychain-backed secret store and
 * a reference to the shared clock.
 */
#include "App/Container/SessionSlots.h"

#include "Core/Clock.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"

KeychainStorage &SessionSlots::keychainStorage()
{
    return m_slots.slot<KeychainStorage>("keychainStorage", [this] {
        return std::make_unique<KeychainStorage>(std::make_unique<QtKeychainSecretStore>(), clock());
    });
}
