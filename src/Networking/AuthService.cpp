#include "Networking/AuthService.h"

#include "Core/Clock.h"

#include "Core/AppConstants.h"
#include "Networking/APIError.h"
#include "Networking/AccountJson.h"
#include "Networking/AuthServiceError.h"
#include "Networking/BackendJson.h"
#include "Networking/EndpointURL.h"
#include "Networking/KeepAliveHttpClient.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
const QStringList kRefreshPath{u"v1"_s, u"auth"_s, u"refresh"_s};
const QStringList kStartPath{u"v1"_s, u"auth"_s, u"app"_s, u"start"_s};
const QStringList kExchangePath{u"v1"_s, u"auth"_s, u"app"_s, u"exchange"_s};
const QStringList kPollPath{u"v1"_s, u"auth"_s, u"app"_s, u"poll"_s};
const QStringList kLogoutPath{u"v1"_s, u"auth"_s, u"logout"_s};
const QStringList kDeleteMePath{u"v1"_s, u"auth"_s, u"delete-me"_s};
const QStringList kMePath{u"v1"_s, u"me"_s};

// A 2xx body: the result under "result", or the whole body when the envelope carries none.
// A "result" that is there but does not fit fails; it never falls back to the bare form.
template<typename T>
T decodeAnswer(const QByteArray &body, T (*read)(const QJsonValue &))
{
    try {
        const QJsonValue value = BackendJson::parse(body);
        const QJsonObject envelope = BackendJson::requireObject(value, u"the answer"_s);
        // The error member of a success answer is not read, but it must still be an error body.
        if (!BackendJson::isAbsent(envelope, u"error"_s) && !APIError::fromJson(envelope.value(u"error"_s)))
            throw JsonDecodeError(u"The member \"error\" is not an error body."_s);
        if (!BackendJson::isAbsent(envelope, u"result"_s))
            return read(envelope.value(u"result"_s));
        return read(value);
    } catch (const JsonDecodeError &error) {
        throw AuthServiceError::decoding(error.description());
    }
}

// The acknowledgements of sign-out and deletion: one optional flag each, dropped once read.
bool readRevoked(const QJsonValue &value)
{
    return JsonFields::optionalBool(BackendJson::requireObject(value, u"the acknowledgement"_s), u"revoked"_s)
        .value_or(true);
}

bool readDeleted(const QJsonValue &value)
{
    return JsonFields::optionalBool(BackendJson::requireObject(value, u"the acknowledgement"_s), u"deleted"_s)
        .value_or(true);
}

// A refusal: its code and message when the body holds an error body, whatever the status.
AuthServiceError refusal(const HttpAnswer &answer)
{
    std::optional<QString> code;
    std::optional<QString> message;
    try {
        const QJsonValue value = BackendJson::parse(answer.body);
        if (value.isObject()) {
            if (auto error = APIError::fromJson(value.toObject().value(u"error"_s))) {
                code = error->code;
                message = error->message;
            }
        }
    } catch (const JsonDecodeError &) {
    }
    if (code == u"google_not_configured"_s)
        return AuthServiceError::googleNotConfigured();
    return AuthServiceError::http(answer.status, code, message);
}
}

AuthService::AuthService(const QUrl &baseURL, Clock &clock, NetworkAccessFactory networkFactory,
                         std::function<QString()> appSecret, QObject *parent)
    : QObject(parent)
    , m_baseURL(baseURL)
    , m_clock(clock)
    , m_networkFactory(std::move(networkFactory))
    , m_appSecret(appSecret ? std::move(appSecret) : std::function<QString()>(&AppConstants::aiAppSecret))
{
}

QNetworkAccessManager &AuthService::network(bool refresh)
{
    QNetworkAccessManager *&slot = refresh ? m_refreshNetwork : m_network;
    if (!slot)
        slot = m_networkFactory ? m_networkFactory(this) : new QNetworkAccessManager(this);
    return *slot;
}

KeepAliveHttpClient &AuthService::onceClient()
{
    if (!m_onceClient)
        m_onceClient = new KeepAliveHttpClient(m_clock, this);
    return *m_onceClient;
}

QCoro::Task<QByteArray> AuthService::send(Exchange exchange)
{
    const bool isPost = exchange.method == "POST";
    const QByteArray body = isPost ? AccountJson::encode(exchange.body) : QByteArray();
    // The components are fixed names, so joining them is the same as appending them one by one.
    QNetworkRequest request = HttpExchange::makeRequest(EndpointURL::append(m_baseURL, exchange.path.join(u'/')));
    // Set on the GET too: the backend has always received it there.
    request.setRawHeader("Content-Type", "application/json");

    // Read anew for every request, so a secret configured later takes effect at once.
    const QString secret = m_appSecret();
    if (secret.isEmpty())
        throw AuthServiceError::missingAppSecret();
    request.setRawHeader("X-App-Secret", secret.toUtf8());
    // An empty token still goes out, as "Bearer " alone: the backend answers it, not this client.
    if (exchange.accessToken)
        request.setRawHeader("Authorization", "Bearer " + exchange.accessToken->toUtf8());

    const qint64 limitMs =
        std::min(kRequestTimeoutMs, exchange.onRefreshNetwork ? kRefreshResourceTimeoutMs : kResourceTimeoutMs);
    QNetworkAccessManager &manager = network(exchange.onRefreshNetwork);
    // Through a proxy the request stays with the network access manager, which alone speaks to one.
    const bool once = exchange.sentOnce && KeepAliveHttpClient::reachesDirectly(manager, request.url());
    HttpAnswer answer;
    if (once)
        answer = co_await onceClient().send(request, exchange.method, body, limitMs,
                                            KeepAliveHttpClient::Delivery::once);
    else
        answer = co_await HttpExchange::send(manager, m_clock, request, exchange.method, body, limitMs);
    if (answer.failure)
        throw AuthServiceError::transport(*answer.failure);
    if (!answer.isSuccessStatus())
        throw refusal(answer);
    co_return answer.body;
}

QCoro::Task<AuthSignInResponse> AuthService::refresh(QString refreshToken)
{
    Exchange exchange{"POST", kRefreshPath, AuthRefreshBody{refreshToken}.toJson(), std::nullopt, true};
    const QByteArray body = co_await send(std::move(exchange));
    co_return decodeAnswer(body, &AuthSignInResponse::fromJson);
}

QCoro::Task<AppAuthStartResponse> AuthService::startAppAuth(QString codeChallenge, QString deviceSecret)
{
    Exchange exchange{"POST", kStartPath, AppAuthStartBody{codeChallenge, deviceSecret}.toJson(), std::nullopt};
    const QByteArray body = co_await send(std::move(exchange));
    co_return decodeAnswer(body, &AppAuthStartResponse::fromJson);
}

QCoro::Task<AuthSignInResponse> AuthService::exchangeAppCode(QString authCode, QString codeVerifier,
                                                             QString deviceSecret)
{
    Exchange exchange{"POST", kExchangePath, AppAuthExchangeBody{authCode, codeVerifier, deviceSecret}.toJson(),
                      std::nullopt};
    exchange.sentOnce = true;
    const QByteArray body = co_await send(std::move(exchange));
    co_return decodeAnswer(body, &AuthSignInResponse::fromJson);
}

QCoro::Task<AppAuthPollResponse> AuthService::pollAppAuth(QString handoffId, QString codeVerifier,
                                                          QString deviceSecret)
{
    Exchange exchange{"POST", kPollPath, AppAuthPollBody{handoffId, codeVerifier, deviceSecret}.toJson(),
                      std::nullopt};
    const QByteArray body = co_await send(std::move(exchange));
    co_return decodeAnswer(body, &AppAuthPollResponse::fromJson);
}

QCoro::Task<> AuthService::logout(std::optional<QString> refreshToken, bool all, QString accessToken)
{
    Exchange exchange{"POST", kLogoutPath, AuthLogoutBody{refreshToken, all}.toJson(), accessToken};
    const QByteArray body = co_await send(std::move(exchange));
    (void)decodeAnswer(body, &readRevoked);
}

QCoro::Task<> AuthService::deleteMe(QString accessToken)
{
    Exchange exchange{"POST", kDeleteMePath, QJsonObject(), accessToken};
    const QByteArray body = co_await send(std::move(exchange));
    (void)decodeAnswer(body, &readDeleted);
}

QCoro::Task<AuthMeResponse> AuthService::currentUser(QString accessToken)
{
    Exchange exchange{"GET", kMePath, QJsonObject(), accessToken};
    const QByteArray body = co_await send(std::move(exchange));
    co_return decodeAnswer(body, &AuthMeResponse::fromJson);
}
