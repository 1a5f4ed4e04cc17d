// Who is signed in and whether the stored backend tokens can still authorise requests: the user
// record and token pair in the keychain, browser sign-in completion, session restore at launch,
// sign-out and account deletion.
#pragma once

#include "Auth/AccountDataEraser.h"
#include "Core/UserAccount.h"
#include "Auth/SignInCompletion.h"
#include "Networking/BackendSessionState.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class AnalyticsSink;
class AuthService;
class AuthServiceError;
class BackendNotifications;
class Clock;
class EventLog;
class KeychainStorage;
class ModelContext;
struct AuthSignInResponse;

class UserSession final : public QObject, public BackendSessionState, public SignInCompletion
{
    Q_OBJECT
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY currentUserChanged)
    Q_PROPERTY(bool hasUsableBackendSession READ hasUsableBackendSession NOTIFY hasUsableBackendSessionChanged)
    Q_PROPERTY(bool isDeletingAccount READ isDeletingAccount NOTIFY isDeletingAccountChanged)
    // False until the keyring answered for the stored user and tokens: nobody can tell yet
    // whether anyone is signed in.
    Q_PROPERTY(bool sessionKnown READ isSessionKnown NOTIFY sessionKnownChanged)

public:
    // An access token must outlive this many seconds to count as usable.
    static constexpr double kAccessTokenLeewaySeconds = 30;
    // The restore's attempts; the wait after attempt n is (n + 1) × this.
    static constexpr int kRestoreAttempts = 3;
    static constexpr qint64 kRestoreBackoffStepMs = 4'000;
    // The user id that owns voice data recorded before sign-in.
    static constexpr char anonymousUserId[] = "_anonymous";

    // `analytics` learns who is signed in (analytics and install attribution alike) and hears of
    // completed sign-ins and restored sessions.
    UserSession(KeychainStorage &keychain, AuthService &authService, AccountDataEraser eraser,
                BackendNotifications &notifications, AnalyticsSink &analytics, Clock &clock, EventLog &eventLog,
                QObject *parent = nullptr);
    // Asks the keyring for the stored user and tokens, together, and restores the session once it
    // has answered for all of them, however late. Until then the session is not known
    // (isSessionKnown): neither signed in nor signed out. Apart from the constructor, so the
    // session is in its container slot before the keyring is asked.
    void restoreStoredUser();
    [[nodiscard]] bool isSessionKnown() const { return m_sessionKnown; }

    [[nodiscard]] const std::optional<UserAccount> &currentUser() const { return m_currentUser; }
    [[nodiscard]] bool isSignedIn() const { return m_currentUser.has_value(); }
    [[nodiscard]] bool isDeletingAccount() const { return m_isDeletingAccount; }

    // BackendSessionState
    [[nodiscard]] std::optional<QString> currentUserId() const override;
    [[nodiscard]] bool hasUsableBackendSession() const override { return m_hasUsableBackendSession; }
    void refreshBackendSessionAvailability() override;
    void signOut(bool wipeLocalData) override;

    // Stores the tokens of a finished browser sign-in and signs the user in; false (tokens
    // cleared, user unchanged) when what was stored does not make a usable session.
    [[nodiscard]] bool completeWebAuth(const AuthSignInResponse &response) override;
    [[nodiscard]] bool hasCurrentUser() const override { return isSignedIn(); }
    void signIn(const UserAccount &user);
    // At launch: rebuilds a session whose user record is missing from a live refresh token.
    void rehydrateFromBackendSessionIfNeeded();
    [[nodiscard]] bool isRehydrating() const { return m_isRehydrating; }

    // The sign-out, telling whether the local data asked for was erased whole. Does nothing
    // (and returns true) while another sign-out runs.
    bool signOutReportingWipe(bool wipeLocalData);
    // Deletes the account on the backend, then this machine's data of the user. Throws
    // AccountDeletionError or the account client's AuthServiceError.
    QCoro::Task<> deleteAccountData(ModelContext &modelContext);

Q_SIGNALS:
    // The first step of a sign-out or an account deletion: a browser sign-in in progress is
    // abandoned before any token goes.
    void sessionEnding();
    void currentUserChanged();
    // Emitted at every recomputation, changed or not.
    void hasUsableBackendSessionChanged();
    void isDeletingAccountChanged();
    void sessionKnownChanged();
    // A sign-out asks the backend client to drop a token refresh in flight, so it cannot store
    // new tokens after the session ended.
    void refreshCancellationRequested();
    // A sign-out asks the wake-word detector to stop and prepare for shutdown before any of the
    // user's data is erased, so nothing listens while it goes.
    void listeningStopRequested();

private:
    [[nodiscard]] UserAccount userFrom(const AuthSignInResponse &response) const;
    void storeTokens(const AuthSignInResponse &response);
    [[nodiscard]] bool isUsable(bool hasUser, double accessLeewaySeconds);
    void setCurrentUser(const std::optional<UserAccount> &user);
    void setDeletingAccount(bool deleting);
    void persist(const UserAccount &user);
    // Deletes "apple_user_json" and "userId"; false when one could not be deleted.
    bool clearPersisted();
    bool removeItem(const char *key);
    void sendLogoutIfSignedIn();
    void failDeletion();

    // The stored user once every session item is known; nothing before.
    void loadStoredUserWhenKnown();
    QCoro::Task<> restore();
    [[nodiscard]] bool restoreShouldStop();
    void dropRejectedTokens(const AuthServiceError &error);

    KeychainStorage &m_keychain;
    AuthService &m_authService;
    AccountDataEraser m_eraser;
    BackendNotifications &m_notifications;
    AnalyticsSink &m_analytics;
    Clock &m_clock;
    EventLog &m_eventLog;

    std::optional<UserAccount> m_currentUser;
    bool m_isDeletingAccount = false;
    bool m_hasUsableBackendSession = false;
    bool m_isSigningOut = false;
    bool m_isRehydrating = false;
    bool m_sessionKnown = false;
    bool m_loadWatched = false;
    bool m_loadingAtLaunch = false;
    // The launch asked for a restore before the keyring had answered.
    bool m_rehydrateRequested = false;
};
