// The backend token items as the keychain storage keeps them, for the backend client: a refresh
// stores its new tokens here and goes on at once, whether or not the keyring has answered yet.
#pragma once

#include "Keychain/KeychainStorage.h"
#include "Networking/BackendTokenStore.h"

class KeychainTokenStore final : public BackendTokenStore
{
public:
    explicit KeychainTokenStore(KeychainStorage &keychain)
        : m_keychain(keychain)
    {
    }

    std::optional<QString> read(const QString &item) override { return m_keychain.read(item); }
    bool hasValidBackendAccessToken(int leewaySeconds) override
    {
        return m_keychain.hasValidBackendAccessToken(leewaySeconds);
    }
    void setBackendAccessToken(const QString &token, const std::optional<QDateTime> &expiresAt) override
    {
        m_keychain.setBackendAccessToken(std::optional<QString>(token), expiresAt);
    }
    void setBackendRefreshToken(const QString &token, const std::optional<QDateTime> &expiresAt) override
    {
        m_keychain.setBackendRefreshToken(std::optional<QString>(token), expiresAt);
    }
    void clearBackendAuthTokens() override { m_keychain.clearBackendAuthTokens(); }

private:
    KeychainStorage &m_keychain;
};
