/*
 * Records each key and reports success, or refuses without recording while `m_canPost` is false.
 */
#include "support/ScriptedKeyPoster.h"

bool ScriptedKeyPoster::postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs)
{
    if (!m_canPost)
        return false;
    const Posted key{virtualKey, flags, dwellMs};
    m_posted.append(key);
    // Runs after recording, so the callback's key is already listed.
    if (m_onPost)
        m_onPost(key);
    return true;
}

bool ScriptedKeyPoster::postSystemKey(SystemKey key)
{
    if (!m_canPost)
        return false;
    m_systemKeys.append(key);
    return true;
}
