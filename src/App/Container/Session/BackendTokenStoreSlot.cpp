#include "App/Container/SessionSlots.h"

#include "Keychain/KeychainStorage.h"
#include "Networking/BackendTokenStore.h"

namespace
{
// The backend token items as the keychain keeps them.
class KeychainTokenStore final : public BackendTokenStore
{
public:
    explicit KeychainTokenStore(KeychainStorage &keychain) : m_keychain(keychain) { }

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
}

BackendTokenStore &SessionSlots::backendTokenStore()
{
    return m_slots.slot<BackendTokenStore>("backendTokenStore", [this] {
        return std::make_unique<KeychainTokenStore>(keychainStorage());
    });
}
