/*
 * Opens a keychain over the desktop's secret store on the system clock, and signs out by removing
 * the tokens first, then the remaining sign-in items.
 */
#include "DesktopSecretStore.h"

#include "Core/Clock.h"
#include "Keychain/KeychainItem.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"
#include "support/SettledKeychain.h"

KeychainStorage DesktopSecretStore::open()
{
    return KeychainStorage(std::make_unique<QtKeychainSecretStore>(), Clock::system());
}

void DesktopSecretStore::clearSignIn()
{
    KeychainStorage keychain = open();
    keychain.clearBackendAuthTokens();
    for (const char *item : {KeychainItem::appleUserJson, KeychainItem::userId, KeychainItem::webAuthPending,
                             KeychainItem::webAuthCallbackDelivery, KeychainItem::webAuthCompletedCallback})
        keychain.remove(QString::fromLatin1(item));
    // Lets the removals settle while the local keychain still exists.
    SettledKeychain::waitUntilSettled(keychain);
}
