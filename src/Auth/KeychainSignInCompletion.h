// The least a finished browser sign-in needs until the user session takes it over: the token
// pair and the user id go to the secret store.
#pragma once

#include "Auth/SignInCompletion.h"

class KeychainStorage;

class KeychainSignInCompletion final : public SignInCompletion
{
public:
    explicit KeychainSignInCompletion(KeychainStorage &keychain) : m_keychain(keychain) { }

    bool completeWebAuth(const AuthSignInResponse &response) override;
    [[nodiscard]] bool hasCurrentUser() const override;

private:
    KeychainStorage &m_keychain;
};
