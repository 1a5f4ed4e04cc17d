// The desktop's secret store as the launched application reaches it: the tests seed a session
// there and take every sign-in record out again, so no later test finds a user signed in.
#pragma once

#include "Keychain/KeychainStorage.h"

namespace DesktopSecretStore
{
[[nodiscard]] KeychainStorage open();
// Removes the session's tokens, the user's id and record, and any browser sign-in in progress.
void clearSignIn();
}
