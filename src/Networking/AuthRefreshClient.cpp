/*
 * Trades a refresh token for a new sign-in answer with a single POST. refresh builds the body and
 * headers, awaits the exchange and then sorts the outcome: transport failure first, then a status
 * outside the success range, then the decoding of the body. Each of these failures leaves as an
 * AuthServiceError, so JsonDecodeError does not escape from the parsing done here. The network
 * manager is created at the first request and reused by later ones.
 */
#include "Networking/AuthRefreshClient.h"

#include "Core/AppConstants.h"
#include "Core/Clock.h"
#include "Networking/APIError.h"
#include "Networking/AuthServiceError.h"
#include "Networking/BackendJson.h"
#include "Networking/EndpointURL.h"

using namespace Qt::StringLiterals;

AuthRefreshClient::AuthRefreshClient(const QUrl &baseURL, NetworkAccessFactory networkFactory,
                                     std::function<QString()> appSecret, QObject *parent)
    : QObject(parent)
    , m_baseURL(baseURL)
    , m_networkFactory(std::move(networkFactory))
    , m_appSecret(appSecret ? std::move(appSecret) : std::function<QString()>(&AppConstants::aiAppSecret))
{
}

// The factory or the fallback runs once, with this object passed as the parent; later calls return
// the same manager.
QNetworkAccessManager &AuthRefreshClient::network()
{
    if (!m_network)
        m_network = m_networkFactory ? m_networkFactory(this) : new QNetworkAccessManager(this);
    return *m_network;
}

QCoro::Task<AuthSignInResponse> AuthRefreshClient::refresh(QString refreshToken)
{
    // The account endpoints write "/" escaped; the backend reads both forms alike.
    QByteArray body = BackendJson::encode(QJsonObject{{u"refreshToken"_s, refreshToken}});
    body.replace("/", "\\/");

    // Read on every call and checked before the request is built, so an empty secret ends the
    // refresh with nothing sent.
    const QString secret = m_appSecret();
    if (secret.isEmpty())
        throw AuthServiceError::missingAppSecret();

    QNetworkRequest request = HttpExchange::makeRequest(EndpointURL::append(m_baseURL, u"v1/auth/refresh"_s));
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("X-App-Secret", secret.toUtf8());

    const QByteArray method = "POST";
    const HttpAnswer answer = co_await HttpExchange::send(network(), Clock::system(), request, method, body, kTimeoutMs);
    if (answer.failure)
        throw AuthServiceError::transport(*answer.failure);

    // Only an error object under "error" is read here, not the bare form that APIError::decodeBody
    // also accepts. A 401 whose body is not JSON, or is a JSON array, still becomes an Http error
    // with status 401 and an empty code and message.
    if (!answer.isSuccessStatus()) {
        std::optional<QString> code;
        std::optional<QString> message;
        try {
            const QJsonValue value = BackendJson::parse(answer.body);
            if (auto error = APIError::fromJson(value.toObject().value(u"error"_s))) {
                code = error->code;
                message = error->message;
            }
        } catch (const JsonDecodeError &) {
        }
        // An empty optional never equals the string, so a refusal without a readable code goes on
        // to the general Http error. The status plays no part in this check.
        if (code == u"google_not_configured"_s)
            throw AuthServiceError::googleNotConfigured();
        throw AuthServiceError::http(answer.status, code, message);
    }

    try {
        const QJsonValue value = BackendJson::parse(answer.body);
        const QJsonObject envelope = BackendJson::requireObject(value, u"answer"_s);
        // The error member of a success answer is not read, but it must still be an error body.
        if (!BackendJson::isAbsent(envelope, u"error"_s) && !APIError::fromJson(envelope.value(u"error"_s)))
            throw JsonDecodeError(u"The member \"error\" is not an error body."_s);
        if (!BackendJson::isAbsent(envelope, u"result"_s))
            co_return AuthSignInResponse::fromJson(envelope.value(u"result"_s));
        // Reached only when "result" is absent: the body itself is then the sign-in answer. A
        // "result" that does not fit throws above and is not retried in this form.
        co_return AuthSignInResponse::fromJson(value);
    } catch (const JsonDecodeError &error) {
        throw AuthServiceError::decoding(error.description());
    }
}
