#include "Onboarding/UserSessionAccount.h"

#include "Auth/UserSession.h"
#include "Auth/WebAuthCoordinator.h"
#include "Core/BackendDeployment.h"

UserSessionAccount::UserSessionAccount(UserSession &session, WebAuthCoordinator &webAuth, QObject *parent)
    : OnboardingAccount(parent)
    , m_session(session)
    , m_webAuth(webAuth)
    , m_lastUserId(userId())
{
    // The session announces every change of its user record; the step cares for the id alone.
    connect(&m_session, &UserSession::currentUserChanged, this, [this] {
        Q_EMIT currentUserChanged();
        const QString id = userId();
        if (id == m_lastUserId)
            return;
        m_lastUserId = id;
        Q_EMIT currentUserIdChanged();
    });
    connect(&m_session, &UserSession::hasUsableBackendSessionChanged, this,
            &OnboardingAccount::hasUsableBackendSessionChanged);
    connect(&m_webAuth, &WebAuthCoordinator::phaseChanged, this, &OnboardingAccount::phaseChanged);
}

bool UserSessionAccount::isSessionKnown() const
{
    return m_session.isSessionKnown();
}

QString UserSessionAccount::userId() const
{
    const std::optional<UserAccount> &user = m_session.currentUser();
    return user ? user->id : QString();
}

std::optional<UserAccount> UserSessionAccount::currentUser() const
{
    return m_session.currentUser();
}

bool UserSessionAccount::hasUsableBackendSession() const
{
    return m_session.hasUsableBackendSession();
}

QStringList UserSessionAccount::missingBackendSettings() const
{
    return BackendDeployment::missingSettings();
}

WebAuthPhase UserSessionAccount::phase() const
{
    return m_webAuth.phase();
}

void UserSessionAccount::start(WebAuthProvider provider)
{
    m_webAuth.start(provider);
}

void UserSessionAccount::reset()
{
    m_webAuth.reset();
}

void UserSessionAccount::signOutKeepingData()
{
    m_session.signOut(false);
}
