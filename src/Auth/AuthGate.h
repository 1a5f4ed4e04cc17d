// The sign-in check every dictation start passes first.
#pragma once

#include <QString>

class BackendNotifications;
class UserSession;

class AuthGate
{
public:
    AuthGate(UserSession &session, BackendNotifications &notifications);

    [[nodiscard]] bool isAuthorized() const;
    // True with a usable session. Before the keyring answered for the session the start is refused
    // as "not known yet", with nobody signed out. Otherwise a stale user record is signed out, the
    // sign-in-needed announcement goes out with `activationSource`, and the start is refused.
    [[nodiscard]] bool allowOrDeny(const QString &activationSource);

private:
    UserSession &m_session;
    BackendNotifications &m_notifications;
};
