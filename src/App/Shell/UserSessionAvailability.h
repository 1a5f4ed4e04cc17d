// The user session's usable-backend flag as the companion window follows it.
#pragma once

#include "Auth/UserSession.h"
#include "Companion/SessionAvailability.h"

class UserSessionAvailability final : public SessionAvailability
{
    Q_OBJECT

public:
    explicit UserSessionAvailability(UserSession &session, QObject *parent = nullptr)
        : SessionAvailability(parent)
        , m_session(session)
    {
        // Signal to signal: a session change is passed on as changed with no value, so listeners
        // read the flag again through the getter.
        connect(&m_session, &UserSession::hasUsableBackendSessionChanged, this, &SessionAvailability::changed);
    }

    // Read from the session on each call; no copy is kept that could go stale.
    [[nodiscard]] bool hasUsableBackendSession() const override { return m_session.hasUsableBackendSession(); }

private:
    UserSession &m_session;
};
