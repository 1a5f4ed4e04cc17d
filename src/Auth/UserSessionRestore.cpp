// The session restore at launch: a user record that went missing is rebuilt from a live
// refresh token, with a few spaced attempts while the backend cannot be reached.
#include "Auth/UserSession.h"

#include "Core/Clock.h"
#include "Core/GuardedSleep.h"
#include "Core/EventLog.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Networking/AuthService.h"
#include "Networking/AuthServiceError.h"
#include "Networking/BackendNotifications.h"
#include "Networking/RefreshPolicy.h"
#include "Platform/Analytics/AnalyticsSink.h"

#include <QPointer>

using namespace Qt::StringLiterals;

void UserSession::rehydrateFromBackendSessionIfNeeded()
{
    // A user record the keyring has not answered for is not a missing one: rebuilding it from the
    // backend would overwrite what is stored.
    if (!m_sessionKnown) {
        m_rehydrateRequested = true;
        return;
    }
    if (m_currentUser || m_isSigningOut || m_isRehydrating || !m_keychain.hasBackendRefreshToken())
        return;
    const auto refreshExpiry = m_keychain.backendRefreshTokenExpiresAt();
    if (refreshExpiry && *refreshExpiry <= m_clock.now())
        return;
    m_isRehydrating = true;
    restore();
}

bool UserSession::restoreShouldStop()
{
    return m_currentUser || m_isSigningOut || !m_keychain.read(QString::fromLatin1(KeychainItem::backendRefreshToken));
}

QCoro::Task<> UserSession::restore()
{
    // The task must not outlive the session: every resumption checks the guard first.
    QPointer<UserSession> self(this);
    for (int attempt = 0; attempt < kRestoreAttempts; ++attempt) {
        if (restoreShouldStop())
            break;
        const QString refreshToken = m_keychain.read(QString::fromLatin1(KeychainItem::backendRefreshToken)).value_or(QString());
        std::optional<AuthSignInResponse> response;
        std::optional<AuthServiceError> failure;
        try {
            AuthSignInResponse answer = co_await m_authService.refresh(refreshToken);
            response = std::move(answer);
        } catch (const AuthServiceError &error) {
            failure = error;
        }
        if (!self)
            co_return;
        // A sign-in or sign-out that happened meanwhile wins over this answer, good or bad: a
        // late success must not sign a signed-out user back in, a late refusal must not drop
        // the tokens of a newer sign-in.
        if (restoreShouldStop())
            break;
        if (response) {
            signIn(userFrom(*response));
            storeTokens(*response);
            refreshBackendSessionAvailability();
            m_eventLog.log(EventKind::update, u"Session rehydrated from live refresh token (identity record was missing)"_s,
                           {}, {{u"step"_s, u"auth_session_rehydrated"_s}});
            m_analytics.track(u"session_rehydrated"_s, {});
            m_analytics.fireFunnel(u"signin_completed"_s);
            Q_EMIT m_notifications.userSessionDidExchangeTokens();
            break;
        }
        // Only a refusal no later attempt can turn around ends the stored session; a busy or
        // rate-limited backend keeps it for the next attempt or the next launch.
        if (RefreshPolicy::isPermanentRefusal(*failure)) {
            dropRejectedTokens(*failure);
            break;
        }
        const bool waited = co_await GuardedSleep(m_clock, (attempt + 1) * kRestoreBackoffStepMs, *this);
        if (!waited)
            co_return;
    }
    m_isRehydrating = false;
}

void UserSession::dropRejectedTokens(const AuthServiceError &error)
{
    m_keychain.clearBackendAuthTokens();
    refreshBackendSessionAvailability();
    QVariantMap payload{{u"step"_s, u"auth_rehydrate_tokens_cleared"_s}, {u"code"_s, error.code().value_or(u"-"_s)}};
    if (error.kind() == AuthServiceError::Kind::Http)
        payload.insert(u"status"_s, error.statusCode());
    m_eventLog.log(EventKind::error, u"Orphaned backend tokens cleared (refresh rejected during rehydrate)"_s, {}, payload);
}
