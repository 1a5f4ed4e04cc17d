/*
 * Keeps a user id and a usable flag, which sign-in sets together and sign-out clears in two steps.
 */
#include "support/ScriptedSession.h"

void ScriptedSession::refreshBackendSessionAvailability()
{
    ++m_availabilityRefreshes;
    if (m_availability)
        m_usable = m_availability();
}

void ScriptedSession::signOut(bool)
{
    ++m_signOuts;
    m_usable = false;
    // The hook finds the session already unusable but the user id still set.
    if (m_onSignOut)
        m_onSignOut();
    m_userId.reset();
}

void ScriptedSession::signIn(const QString &userId)
{
    m_userId = userId;
    m_usable = true;
}
