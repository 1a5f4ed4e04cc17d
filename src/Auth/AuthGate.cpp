#include "Auth/AuthGate.h"

#include "Auth/UserSession.h"
#include "Networking/BackendNotifications.h"

AuthGate::AuthGate(UserSession &session, BackendNotifications &notifications)
    : m_session(session)
    , m_notifications(notifications)
{
}

bool AuthGate::isAuthorized() const
{
    return m_session.hasUsableBackendSession();
}

bool AuthGate::allowOrDeny(const QString &activationSource)
{
    if (isAuthorized())
        return true;
    if (m_session.isSignedIn())
        m_session.signOut(false);
    Q_EMIT m_notifications.dictationDeniedNeedsSignIn(
        {{QString::fromLatin1(BackendNotifications::activationSourceKey), activationSource}});
    return false;
}
