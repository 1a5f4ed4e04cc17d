/*
 * Tokens and their expiries are separate text items in one hash, the expiry written as ISO 8601
 * and parsed back against the given clock at each validity check. The setters and the clear each
 * add one to the write count, even when the stored values stay the same.
 */
#include "support/MemoryTokenStore.h"

#include "Core/Clock.h"
#include "Core/NetworkConfig.h"

namespace
{
QString item(const char *name)
{
    return QString::fromLatin1(name);
}
}

std::optional<QString> MemoryTokenStore::read(const QString &name)
{
    if (!m_items.contains(name))
        return std::nullopt;
    return m_items.value(name);
}

bool MemoryTokenStore::hasValidBackendAccessToken(int leewaySeconds)
{
    if (!m_items.contains(item(accessTokenItem)))
        return false;
    const auto expiry = NetworkConfig::parseIso8601(m_items.value(item(accessTokenExpiryItem)));
    // Strictly more than the leeway must remain: with a leeway of 60, a token with 60 seconds left
    // is refused and one with 61 passes.
    return expiry && m_clock.now().secsTo(*expiry) > leewaySeconds;
}

void MemoryTokenStore::setBackendAccessToken(const QString &token, const std::optional<QDateTime> &expiresAt)
{
    ++m_writes;
    m_items.insert(item(accessTokenItem), token);
    // A token set without an expiry drops the previous one's, which would otherwise be judged as
    // its own.
    if (expiresAt)
        m_items.insert(item(accessTokenExpiryItem), NetworkConfig::formatIso8601Fractional(*expiresAt));
    else
        m_items.remove(item(accessTokenExpiryItem));
}

void MemoryTokenStore::setBackendRefreshToken(const QString &token, const std::optional<QDateTime> &expiresAt)
{
    ++m_writes;
    m_items.insert(item(refreshTokenItem), token);
    if (expiresAt)
        m_items.insert(item(refreshTokenExpiryItem), NetworkConfig::formatIso8601Fractional(*expiresAt));
    else
        m_items.remove(item(refreshTokenExpiryItem));
}

void MemoryTokenStore::clearBackendAuthTokens()
{
    ++m_writes;
    m_items.clear();
}

void MemoryTokenStore::seed(const QString &accessToken, qint64 accessLifetimeSeconds, const QString &refreshToken)
{
    // Leaves m_writes alone, so that a test counts only the writes made after its own setup.
    m_items.insert(item(accessTokenItem), accessToken);
    m_items.insert(item(accessTokenExpiryItem),
                   NetworkConfig::formatIso8601Fractional(m_clock.now().addSecs(accessLifetimeSeconds)));
    m_items.insert(item(refreshTokenItem), refreshToken);
    m_items.insert(item(refreshTokenExpiryItem),
                   NetworkConfig::formatIso8601Fractional(m_clock.now().addDays(30)));
}
