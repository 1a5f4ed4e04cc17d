// The backend token items in memory, with expiry judged on a given clock: the keychain's stand-in
// in backend tests.
#pragma once

#include "Networking/BackendTokenStore.h"

#include <QHash>

class Clock;

class MemoryTokenStore : public BackendTokenStore
{
public:
    explicit MemoryTokenStore(Clock &clock) : m_clock(clock) { }

    [[nodiscard]] std::optional<QString> read(const QString &item) override;
    [[nodiscard]] bool hasValidBackendAccessToken(int leewaySeconds) override;
    void setBackendAccessToken(const QString &token, const std::optional<QDateTime> &expiresAt) override;
    void setBackendRefreshToken(const QString &token, const std::optional<QDateTime> &expiresAt) override;
    void clearBackendAuthTokens() override;

    // Seeds a signed-in state: an access token valid for `accessLifetimeSeconds` from now.
    void seed(const QString &accessToken, qint64 accessLifetimeSeconds, const QString &refreshToken);
    [[nodiscard]] QHash<QString, QString> items() const { return m_items; }
    [[nodiscard]] int writes() const { return m_writes; }

private:
    Clock &m_clock;
    QHash<QString, QString> m_items;
    int m_writes = 0;
};
