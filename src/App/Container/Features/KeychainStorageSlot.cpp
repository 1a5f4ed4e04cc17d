/*
 * Builds the keychain storage over a QtKeychain secret store that it is handed to own; both get
 * the container's clock.
 */
#include "App/Container/Container.h"

#include "Core/Clock.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"

KeychainStorage &Container::keychainStorage()
{
    return m_slots.slot<KeychainStorage>("keychainStorage", [this] {
        return std::make_unique<KeychainStorage>(std::make_unique<QtKeychainSecretStore>(clock()), clock());
    });
}
