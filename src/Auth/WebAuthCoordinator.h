// The browser sign-in: starts a PKCE hand-off with the backend, opens the sign-in page, then
// finishes through the "nolvar://auth" callback's code exchange or through approval polling,
// and hands the tokens to the session. The hand-off survives a relaunch in the secret store.
#pragma once

#include "Auth/WebAuthCallbackDeliveries.h"
#include "Auth/WebAuthHandoffStore.h"
#include "Auth/WebAuthPhase.h"
#include "Auth/WebAuthRecords.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QUrl>
#include <QUuid>

#include <exception>
#include <optional>

class AnalyticsSink;
class AuthService;
class Clock;
class EventLog;
class FaultReporter;
class KeychainStorage;
class SettingsStore;
class SignInCompletion;
class DesktopShell;
struct AuthSignInResponse;
struct AppAuthStartResponse;

class WebAuthCoordinator final : public QObject
{
    Q_OBJECT

public:
    struct Services {
        AuthService &authService;
        SignInCompletion &session;
        KeychainStorage &keychain;
        SettingsStore &settings;
        DesktopShell &desktop;
        Clock &clock;
        EventLog &eventLog;
        FaultReporter &faultReporter;
        AnalyticsSink &analytics;
    };

    // `lockPath` empty: the runtime folder's. Idle until `restore()` has run.
    WebAuthCoordinator(Services services, QUrl webBaseURL, QString lockPath = {}, QObject *parent = nullptr);
    ~WebAuthCoordinator() override;
    // Restores a pending hand-off, a completed callback and a delivery claim, then resumes
    // approval polling for a hand-off still waiting. Once, after construction, so the coordinator
    // is in its container slot before the keyring is read.
    // The keyring may answer for the records long after launch: the restore runs once it has.
    void restore();

    [[nodiscard]] const WebAuthPhase &phase() const { return m_phase; }
    // Starts a sign-in and returns at once; ignored while one is starting or exchanging.
    void start(std::optional<WebAuthProvider> provider);
    // Abandons every sign-in activity and forgets all hand-off records.
    void cancelForSessionEnd();
    void reset() { cancelForSessionEnd(); }

    // The callback side: reading a "nolvar://auth" URL and exchanging its code.
    [[nodiscard]] static std::optional<WebAuthCallbackIdentity> callbackIdentity(const QUrl &url);
    WebAuthCallbackHandling handleCallback(const QUrl &url);
    [[nodiscard]] WebAuthCallbackExchangeStatus callbackExchangeStatus(const WebAuthCallbackIdentity &identity) const;
    // The relay's claim on one delivery; two running copies never both win one code.
    WebAuthCallbackClaim claimCallbackDelivery(const QUuid &deliveryID, const WebAuthCallbackIdentity &identity)
    {
        return m_deliveries.claim(deliveryID, identity);
    }
    bool releaseCallbackDeliveryAfterFailure(const QUuid &deliveryID, const WebAuthCallbackIdentity &identity)
    {
        return m_deliveries.releaseAfterFailure(deliveryID, identity);
    }
    [[nodiscard]] bool locallyOwnsCallback(const QUrl &url);
    [[nodiscard]] std::optional<qint32> callbackOwnerProcessID(const QUrl &url);
    bool refreshDurableHandoffStateForLocalFallback();
    // Whether this callback's code has had its round of exchange attempts for the sign-in waiting
    // now (refused by the backend or failed otherwise): it is never tried again.
    [[nodiscard]] bool isSpentForThisSignIn(const WebAuthCallbackIdentity &identity);
    // Whether any copy has a usable sign-in waiting, read afresh from the secret store.
    [[nodiscard]] bool hasPendingHandoffAnywhere();
    [[nodiscard]] static bool owns(const std::optional<QString> &callbackHandoffID, const std::optional<QString> &locallyStarted,
                                   const std::optional<QString> &pendingHandoffID);

    // The sign-in page: {base}/auth/app?h=…[&provider=…]#s=…; invalid when it cannot be formed.
    [[nodiscard]] static QUrl signInUrl(const QUrl &base, const QString &handoffId, std::optional<WebAuthProvider> provider,
                                        const QString &deviceSecret);
    // The code exchange with up to two quick retries on transient errors; throws the last error.
    QCoro::Task<AuthSignInResponse> exchangeAppCodeWithPromptRetry(QString authCode, QString codeVerifier, QString deviceSecret);

    [[nodiscard]] const std::optional<WebAuthPendingState> &pendingState() const { return m_pendingState; }

Q_SIGNALS:
    void phaseChanged();

private:
    // The launch restore, once every record it reads is known; true when it ran or is moot.
    bool restoreWhenKnown();
    QMetaObject::Connection m_restoreWatch;
    void setPhase(const WebAuthPhase &phase);
    void fail(const QString &message) { setPhase(WebAuthPhase::failed(message)); }
    [[nodiscard]] bool isCurrent(const QUuid &operationID, quint64 generation) const;
    void invalidateCurrentOperation();
    void cancelApprovalPolling() { ++m_pollToken; }
    // Stops every task and forgets every hand-off record, in memory and stored.
    void abandonEverything();

    void clearPendingState();

    void restorePendingState();
    void restoreCompletedCallback();
    void resumePendingApprovalPolling();

    QCoro::Task<> runStart(QUuid operationID, quint64 generation, quint64 token, QString verifier, QString challenge,
                           QString deviceSecret, std::optional<WebAuthProvider> provider);
    void beginApprovalPolling(const WebAuthPendingState &state, const QUuid &operationID, quint64 generation);
    QCoro::Task<> runApprovalPoll(WebAuthPendingState state, QUuid operationID, quint64 generation, quint64 token);
    QCoro::Task<> runExchange(QString code, WebAuthPendingState pending, QUuid operationID, quint64 generation, quint64 token,
                              WebAuthCallbackIdentity identity);
    // Remembers, with the hand-off, that this code has had its round of attempts.
    void spendCode(const QString &codeFingerprint);
    void finishExchangeFailure(const std::exception_ptr &error, const WebAuthPendingState &pending,
                               const WebAuthCallbackIdentity &identity);
    void finishExchangeSuccess(const AuthSignInResponse &response, const WebAuthPendingState &pending,
                               const WebAuthCallbackIdentity &identity);
    // A callback that a forged or stale link produced: refused and logged, the sign-in goes on.
    WebAuthCallbackHandling rejectWithoutAbort(const QString &reason);
    void logStep(const QString &step, const QString &message, const QVariantMap &extra = {});

    Services m_services;
    QUrl m_webBaseURL;
    QString m_lockPath;
    WebAuthHandoffStore m_store;
    WebAuthCallbackDeliveries m_deliveries;

    WebAuthPhase m_phase;
    std::optional<WebAuthPendingState> m_pendingState;
    std::optional<QString> m_locallyStartedHandoffID;
    std::optional<QUuid> m_activeOperationID;
    std::optional<WebAuthCallbackIdentity> m_activeCallbackIdentity;
    std::optional<WebAuthCallbackIdentity> m_completedCallbackIdentity;
    std::optional<WebAuthCompletedCallbackState> m_completedCallbackState;
    WebAuthOperationGeneration m_operationGeneration;
    // Each running task remembers the token it started under; moving a token on cancels it.
    quint64 m_startToken = 0;
    quint64 m_exchangeToken = 0;
    quint64 m_pollToken = 0;
};
