#include "Auth/UserSession.h"

#include "Auth/AuthLogging.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Networking/AuthSignInResponse.h"
#include "Networking/BackendNotifications.h"
#include "Platform/Analytics/AnalyticsSink.h"

using namespace Qt::StringLiterals;

UserSession::UserSession(KeychainStorage &keychain, AuthService &authService, AccountDataEraser eraser,
                         BackendNotifications &notifications, AnalyticsSink &analytics, Clock &clock,
                         EventLog &eventLog, QObject *parent)
    : QObject(parent)
    , m_keychain(keychain)
    , m_authService(authService)
    , m_eraser(std::move(eraser))
    , m_notifications(notifications)
    , m_analytics(analytics)
    , m_clock(clock)
    , m_eventLog(eventLog)
{
}

namespace
{
// What the session is made of in the keyring: asked for together, so a slow keyring is waited
// for once, not once per item.
QStringList sessionItems()
{
    QStringList items;
    for (const char *item :
         {KeychainItem::appleUserJson, KeychainItem::backendAccessToken, KeychainItem::backendAccessTokenExpiresAt,
          KeychainItem::backendRefreshToken, KeychainItem::backendRefreshTokenExpiresAt})
        items.append(QString::fromLatin1(item));
    return items;
}
}

void UserSession::restoreStoredUser()
{
    if (!m_loadWatched) {
        m_loadWatched = true;
        connect(&m_keychain, &KeychainStorage::itemKnown, this, &UserSession::loadStoredUserWhenKnown);
    }
    m_keychain.preload(sessionItems());
    m_loadingAtLaunch = true;
    loadStoredUserWhenKnown();
    m_loadingAtLaunch = false;
}

void UserSession::loadStoredUserWhenKnown()
{
    if (m_sessionKnown)
        return;
    for (const QString &item : sessionItems()) {
        if (!m_keychain.isKnown(item))
            return;
    }
    m_sessionKnown = true;
    // A sign-in completed while the keyring was silent is newer than what it held.
    if (!m_currentUser) {
        // An unreadable record leaves the session signed out; a live refresh token lets the
        // restore rebuild it.
        if (const auto stored = m_keychain.read(QString::fromLatin1(KeychainItem::appleUserJson)))
            m_currentUser = UserAccount::fromJsonText(*stored);
        refreshBackendSessionAvailability();
        if (m_currentUser && !m_hasUsableBackendSession) {
            // The record stays stored: a later sign-in with the same id merges into it.
            m_currentUser.reset();
            refreshBackendSessionAvailability();
        }
        // The launch tells analytics of a user it found; one the keyring gave up later is told here.
        if (m_currentUser && !m_loadingAtLaunch) {
            m_analytics.identify(m_currentUser->id);
            Q_EMIT currentUserChanged();
        }
    }
    if (!m_loadingAtLaunch)
        m_eventLog.log(EventKind::update, u"Session read from the keyring once it answered"_s, {},
                       {{u"step"_s, u"auth_session_known_late"_s}, {u"signed_in"_s, m_currentUser.has_value()}});
    Q_EMIT sessionKnownChanged();
    if (m_rehydrateRequested) {
        m_rehydrateRequested = false;
        rehydrateFromBackendSessionIfNeeded();
    }
}

std::optional<QString> UserSession::currentUserId() const
{
    if (!m_currentUser)
        return std::nullopt;
    return m_currentUser->id;
}

bool UserSession::isUsable(bool hasUser, double accessLeewaySeconds)
{
    if (!hasUser)
        return false;
    if (m_keychain.hasValidBackendAccessToken(accessLeewaySeconds))
        return true;
    if (!m_keychain.hasBackendRefreshToken())
        return false;
    const auto refreshExpiry = m_keychain.backendRefreshTokenExpiresAt();
    return !refreshExpiry || *refreshExpiry > m_clock.now();
}

void UserSession::refreshBackendSessionAvailability()
{
    m_hasUsableBackendSession = isUsable(m_currentUser.has_value(), kAccessTokenLeewaySeconds);
    Q_EMIT hasUsableBackendSessionChanged();
}

UserAccount UserSession::userFrom(const AuthSignInResponse &response) const
{
    QDateTime now = m_clock.now().toUTC();
    // The stored form keeps whole seconds; so does the record in memory.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return UserAccount{response.user.id, response.user.email, response.user.displayName, std::nullopt, now};
}

void UserSession::storeTokens(const AuthSignInResponse &response)
{
    m_keychain.setBackendAccessToken(std::optional<QString>(response.accessToken), response.accessTokenExpiresAt);
    m_keychain.setBackendRefreshToken(std::optional<QString>(response.refreshToken), response.refreshTokenExpiresAt);
}

bool UserSession::completeWebAuth(const AuthSignInResponse &response)
{
    const UserAccount user = userFrom(response);
    storeTokens(response);
    // The same leeway as every later check, so a sign-in never reports success for tokens
    // that no request could use. A token item that failed to write shows here too.
    if (!isUsable(true, kAccessTokenLeewaySeconds)) {
        m_keychain.clearBackendAuthTokens();
        refreshBackendSessionAvailability();
        qCWarning(lcAuth) << "Browser sign-in tokens do not make a usable session";
        return false;
    }
    signIn(user);
    refreshBackendSessionAvailability();
    m_analytics.track(u"signin_completed"_s, {{u"provider"_s, u"web"_s}});
    m_analytics.fireFunnel(u"signin_completed"_s);
    Q_EMIT m_notifications.userSessionDidExchangeTokens();
    return true;
}

void UserSession::signIn(const UserAccount &user)
{
    setDeletingAccount(false);
    UserAccount stored = user;
    if (m_currentUser && m_currentUser->id == user.id) {
        if (!stored.email)
            stored.email = m_currentUser->email;
        if (!stored.givenName)
            stored.givenName = m_currentUser->givenName;
        if (!stored.familyName)
            stored.familyName = m_currentUser->familyName;
        stored.createdAt = m_currentUser->createdAt;
    }
    persist(stored);
    m_keychain.write(stored.id, QString::fromLatin1(KeychainItem::userId));
    setCurrentUser(stored);
    refreshBackendSessionAvailability();
    m_analytics.identify(stored.id);
}

void UserSession::persist(const UserAccount &user)
{
    m_keychain.write(user.toJsonText(), QString::fromLatin1(KeychainItem::appleUserJson));
}

void UserSession::setCurrentUser(const std::optional<UserAccount> &user)
{
    if (m_currentUser == user)
        return;
    m_currentUser = user;
    Q_EMIT currentUserChanged();
}

void UserSession::setDeletingAccount(bool deleting)
{
    if (m_isDeletingAccount == deleting)
        return;
    m_isDeletingAccount = deleting;
    Q_EMIT isDeletingAccountChanged();
}
