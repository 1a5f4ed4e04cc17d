/*
 * Puts a finished sign-in's token pair and user id into the keychain, and later takes a stored,
 * non-empty id as the sign that someone is signed in.
 */
#include "Auth/KeychainSignInCompletion.h"

#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Networking/AuthSignInResponse.h"

bool KeychainSignInCompletion::completeWebAuth(const AuthSignInResponse &response)
{
    if (response.accessToken.isEmpty() || response.refreshToken.isEmpty() || response.user.id.isEmpty())
        return false;
    m_keychain.setBackendAccessToken(response.accessToken, response.accessTokenExpiresAt);
    m_keychain.setBackendRefreshToken(response.refreshToken, response.refreshTokenExpiresAt);
    m_keychain.setUserId(response.user.id);
    // Success is judged by reading the refresh token and the id back, so a value that did not
    // arrive gives false.
    return m_keychain.backendRefreshToken() == response.refreshToken && m_keychain.userId() == response.user.id;
}

bool KeychainSignInCompletion::hasCurrentUser() const
{
    const auto id = m_keychain.userId();
    return id && !id->isEmpty();
}
