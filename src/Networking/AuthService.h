// The client of the backend's account endpoints: token refresh, the browser sign-in hand-off
// (start, poll, exchange), sign-out, account deletion and the account query. One attempt per
// call; retries, logging and fault reports belong to the callers. Tokens come with each call.
#pragma once

#include "Networking/AuthSignInResponse.h"
#include "Networking/HttpExchange.h"
#include "Networking/TokenRefreshing.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class Clock;
class KeepAliveHttpClient;

class AuthService : public QObject, public TokenRefreshing
{
    Q_OBJECT

public:
    // Each request may take this long, within the limit of the network it goes out on.
    static constexpr qint64 kRequestTimeoutMs = 60'000;
    // Whole exchange on the network of every call but the refresh.
    static constexpr qint64 kResourceTimeoutMs = 30'000;
    // The refresh has a network of its own with more patience: losing it can end a session.
    static constexpr qint64 kRefreshResourceTimeoutMs = 60'000;

    // `clock` times each exchange. Empty entries fall back to a plain network access manager and
    // the configured secret.
    AuthService(const QUrl &baseURL, Clock &clock, NetworkAccessFactory networkFactory = {},
                std::function<QString()> appSecret = {}, QObject *parent = nullptr);

    [[nodiscard]] QUrl baseURL() const { return m_baseURL; }

    // Every operation throws AuthServiceError.
    QCoro::Task<AuthSignInResponse> refresh(QString refreshToken) override;
    QCoro::Task<AppAuthStartResponse> startAppAuth(QString codeChallenge, QString deviceSecret);
    QCoro::Task<AuthSignInResponse> exchangeAppCode(QString authCode, QString codeVerifier, QString deviceSecret);
    QCoro::Task<AppAuthPollResponse> pollAppAuth(QString handoffId, QString codeVerifier, QString deviceSecret);
    // The backend's acknowledgement is read and dropped.
    QCoro::Task<> logout(std::optional<QString> refreshToken, bool all, QString accessToken);
    QCoro::Task<> deleteMe(QString accessToken);
    QCoro::Task<AuthMeResponse> currentUser(QString accessToken);

private:
    // One request: its method, path components, body (POST) and bearer token.
    struct Exchange {
        QByteArray method;
        QStringList path;
        QJsonObject body;
        std::optional<QString> accessToken;
        bool onRefreshNetwork = false;
        // Written to the server once at most: the network access manager writes a request again
        // by itself when the server closes the connection without answering, and a one-time code
        // must not reach the backend more often than the sign-in's own attempts.
        bool sentOnce = false;
    };

    // Sends `exchange` and returns the body of a 2xx answer.
    QCoro::Task<QByteArray> send(Exchange exchange);
    QNetworkAccessManager &network(bool refresh);
    KeepAliveHttpClient &onceClient();

    QUrl m_baseURL;
    Clock &m_clock;
    NetworkAccessFactory m_networkFactory;
    std::function<QString()> m_appSecret;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkAccessManager *m_refreshNetwork = nullptr;
    KeepAliveHttpClient *m_onceClient = nullptr;
};
