/*
 * Builds the backend client and connects it to tokens, session, sign-in, fault reporting and
 * reachability. The client receives functions instead of references, and each function reaches its
 * service through the shared container when called. Two adapters translate between the networking
 * interfaces and the concrete services: one forwards token reads and writes to the keychain, the
 * other forwards faults to the crash reporter.
 */
#include "App/Container/Container.h"

#include "Auth/UserSession.h"
#include "Core/AppConstants.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "Health/NetworkReachabilityService.h"
#include "Keychain/KeychainStorage.h"
#include "Networking/AuthService.h"
#include "Networking/BackendClient.h"
#include "Networking/BackendTokenStore.h"
#include "Networking/FaultReportSink.h"

using namespace Qt::StringLiterals;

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
        // The keychain takes an optional token, and this wrapper always holds a value, so even an
        // empty string is passed on as a token. Removal goes through clearBackendAuthTokens()
        // instead.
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

// Backend faults go to the process's crash reporter, under its dedupe window and daily budget.
class CrashReporterFaultSink final : public FaultReportSink
{
public:
    bool isEnabled() const override { return SentryMonitoringService::shared().isEnabled(); }
    void capture(const QString &errorType, const QString &description, const QString &signature,
                 const QVariantMap &extra) override
    {
        SentryMonitoringService::shared().capture({errorType, u"app.nolvar.Nolvar.backend"_s, 0, description},
                                                  signature, extra);
    }
};
}

BackendClient &Container::backendClient()
{
    // Nothing is captured here or in the functions below, so they hold no reference that could
    // expire while the client keeps them.
    return m_slots.slot<BackendClient>("backendClient", [] {
        const QUrl baseURL = AppConstants::backendBaseURL();
        BackendClient::Dependencies dependencies;
        // Each collaborator is looked up at its first use, so building the client builds nothing else.
        dependencies.tokenStore = []() -> BackendTokenStore * {
            // The first call reads the keychain slot and builds the adapter; later calls return
            // the same pointer. The adapter keeps a reference to the keychain, which stays valid
            // because the container is never destroyed.
            static KeychainTokenStore store(Container::shared().keychainStorage());
            return &store;
        };
        dependencies.session = []() -> BackendSessionState * { return &Container::shared().userSession(); };
        dependencies.refresher = []() -> TokenRefreshing * { return &Container::shared().authService(); };
        dependencies.faultSink = []() -> FaultReportSink * {
            static CrashReporterFaultSink sink;
            return &sink;
        };
        // Reachability is asked anew on every call, so the client sees the current state and not
        // the one at its construction.
        dependencies.isOnline = [] { return Container::shared().networkReachabilityService().isReachable(); };

        return std::make_unique<BackendClient>(baseURL, std::move(dependencies));
    });
}
