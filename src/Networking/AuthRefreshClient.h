// The token-refresh call of the account endpoints: one attempt, its own network session and
// longer time-outs, no idempotency key, no retries of its own.
#pragma once

#include "Networking/HttpExchange.h"
#include "Networking/TokenRefreshing.h"

#include <QObject>
#include <QUrl>

class AuthRefreshClient : public QObject, public TokenRefreshing
{
    Q_OBJECT

public:
    static constexpr qint64 kTimeoutMs = 60'000;

    // Empty factories fall back to a plain network access manager and the configured secret.
    explicit AuthRefreshClient(const QUrl &baseURL, NetworkAccessFactory networkFactory = {},
                               std::function<QString()> appSecret = {}, QObject *parent = nullptr);

    // POST v1/auth/refresh. Throws AuthServiceError.
    QCoro::Task<AuthSignInResponse> refresh(QString refreshToken) override;

private:
    QNetworkAccessManager &network();

    QUrl m_baseURL;
    NetworkAccessFactory m_networkFactory;
    std::function<QString()> m_appSecret;
    QNetworkAccessManager *m_network = nullptr;
};
