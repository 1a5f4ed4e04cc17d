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
    // A keyring that has not answered yet says nothing of the user: nobody is signed out for it,
    // and nobody is sent to sign in. The tray and the window already say what holds it up.
    if (!m_session.isSessionKnown()) {
        Q_EMIT m_notifications.dictationDeniedSessionUnknown(
            {{QString::fromLatin1(BackendNotifications::activationSourceKey), activationSource}});
        return false;
    }
    if (m_session.isSignedIn())
        m_session.signOut(false);
    Q_EMIT m_notifications.dictationDeniedNeedsSignIn(
        {{QString::fromLatin1(BackendNotifications::activationSourceKey), activationSource}});
    return false;
}
