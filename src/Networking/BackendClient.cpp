/*
 * Carries a backend call from path and payload to a decoded result or a thrown BackendError. The
 * public helpers build a Call, and perform() adds the headers, sends it through the authentication
 * retry and the transient retry down to sendOnce(), then hands the answer to readAnswer(). Lower
 * layers return HTTP error statuses as ordinary answers and throw only for transport failures;
 * readAnswer() turns the statuses into errors. The network objects are created on first use and
 * then shared by later calls.
 */
#include "Networking/BackendClient.h"

#include "Core/AppConstants.h"
#include "Core/AppIdentity.h"
#include "Core/Clock.h"
#include "Core/GuardedSleep.h"
#include "Core/FaultReporter.h"
#include "Core/NetworkConfig.h"
#include "Networking/BackendJson.h"
#include "Networking/BackendNotifications.h"
#include "Networking/BackendSessionState.h"
#include "Networking/BackendTokenStore.h"
#include "Networking/EndpointURL.h"
#include "Networking/KeepAliveHttpClient.h"
#include "Networking/RefreshFlight.h"
#include "Networking/RetryPolicy.h"

#include <QStringDecoder>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// A body that is not valid UTF-8 reads as no text rather than as replacement characters.
QString utf8OrEmpty(const QByteArray &body)
{
    // Stateless makes a sequence cut off at the end an error too: a body ending in a lone 0xC3
    // byte gives an empty string.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The explicit QString type matters: decode() returns a lazy object, and the conversion to
    // QString is what runs the decoder. With auto here, hasError() would be asked before anything
    // was decoded.
    QString text = decoder.decode(body);
    return decoder.hasError() ? QString() : text;
}
}

BackendClient::BackendClient(const QUrl &baseURL, Clock &clock, FaultReporter &faults,
                             BackendNotifications &notifications, Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_baseURL(baseURL)
    , m_faults(faults)
    , m_notifications(notifications)
    , m_deps(std::move(dependencies))
    , m_clock(clock)
{
    // Filling the gap here lets perform() call the function without testing it first.
    if (!m_deps.appSecret)
        m_deps.appSecret = &AppConstants::aiAppSecret;
}

BackendClient::~BackendClient()
{
    // A refresh still on the network must not store anything once its client is gone.
    cancelRefreshInFlight();
}

QNetworkAccessManager &BackendClient::network()
{
    if (!m_network)
        m_network = m_deps.networkFactory ? m_deps.networkFactory(this) : new QNetworkAccessManager(this);
    return *m_network;
}

KeepAliveHttpClient &BackendClient::keepAliveClient()
{
    if (!m_keepAliveClient)
        m_keepAliveClient = new KeepAliveHttpClient(m_clock, this);
    return *m_keepAliveClient;
}

BackendTokenStore *BackendClient::tokenStore() const
{
    return m_deps.tokenStore ? m_deps.tokenStore() : nullptr;
}

BackendSessionState *BackendClient::session() const
{
    return m_deps.session ? m_deps.session() : nullptr;
}

QString BackendClient::faultDomain()
{
    return AppIdentity::qualified(u"backend"_s);
}

qint64 BackendClient::attemptLimitMs(std::optional<qint64> budgetMs)
{
    // A budget can only lengthen an attempt: no budget gives 30000 ms, a budget of 10000 also
    // gives 30000, and one of 120000 gives 120000. It applies to each attempt, not to the call as
    // a whole.
    return budgetMs ? std::max(*budgetMs, kResourceTimeoutMs) : kResourceTimeoutMs;
}

QCoro::Task<QJsonValue> BackendClient::postWithEnvelope(QString path, QJsonObject payload)
{
    Call call{"POST", path, BackendJson::encode(payload), 2, AnswerForm::Enveloped, path};
    Decoder<QJsonValue> asIs = [](const QJsonValue &value) { return value; };
    co_return co_await send<QJsonValue>(std::move(call), std::move(asIs));
}

QCoro::Task<QJsonValue> BackendClient::get(QString path)
{
    Call call{"GET", path, {}, 2, AnswerForm::Bare, path};
    Decoder<QJsonValue> asIs = [](const QJsonValue &value) { return value; };
    co_return co_await send<QJsonValue>(std::move(call), std::move(asIs));
}

QCoro::Task<> BackendClient::perform(Call call, std::function<void(const QJsonValue &)> decode)
{
    // The secret comes first: without it nothing is read, refreshed or sent.
    const QString secret = m_deps.appSecret();
    if (secret.isEmpty())
        throw BackendError::missingAppSecret();

    const QUrl url = EndpointURL::append(m_baseURL, call.path);
    const bool isPost = call.method == "POST";
    // This may itself run a token refresh before anything is sent. Without a bearer the request
    // still goes out, just with no Authorization header.
    const AuthSnapshot snapshot = co_await authSnapshot();

    QNetworkRequest request = HttpExchange::makeRequest(url);
    if (isPost)
        request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("X-App-Secret", secret.toUtf8());
    if (snapshot.freshBearer)
        request.setRawHeader("Authorization", "Bearer " + snapshot.freshBearer->toUtf8());
    // The key is made once per call, ahead of the retry loop, so all attempts carry the same one
    // and the server can recognise a repeat. Creating it further down would make each retry look
    // like new work.
    if (isPost)
        request.setRawHeader("Idempotency-Key", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1());

    const QByteArray body = isPost ? call.body : QByteArray();
    const HttpAnswer answer = co_await sendWithAuthRetry(request, call.method, body, call.attempts,
                                                         attemptLimitMs(call.budgetMs), call.lowLatency);
    readAnswer(answer, call, decode);
}

void BackendClient::readAnswer(const HttpAnswer &answer, const Call &call,
                               const std::function<void(const QJsonValue &)> &decode)
{
    if (!answer.isSuccessStatus()) {
        // An error body the backend phrased itself is passed on without a fault report. Only a
        // failure that does not decode this way becomes a plain HTTP error and is offered to the
        // reporter.
        if (const auto error = APIError::decodeBody(answer.body)) {
            handleAuthRequiredIfSessionUnavailable(*error);
            throw BackendError::apiError(*error);
        }
        const BackendError error = BackendError::http(answer.status, utf8OrEmpty(answer.body));
        captureBackendFault(m_faults, error, call.label);
        throw error;
    }

    // Kept outside the try block because it is thrown only after the result beside it has been
    // decoded.
    std::optional<APIError> envelopeError;
    try {
        const QJsonValue value = BackendJson::parse(answer.body);
        if (call.form == AnswerForm::Bare) {
            // The decoder runs inside the try block, so a JsonDecodeError from the caller's own
            // type is converted and reported just like malformed JSON.
            decode(value);
            return;
        }
        const QJsonObject envelope = BackendJson::requireObject(value, u"the envelope"_s);
        const bool hasError = !BackendJson::isAbsent(envelope, u"error"_s);
        const bool hasResult = !BackendJson::isAbsent(envelope, u"result"_s);
        if (hasError) {
            envelopeError = APIError::fromJson(envelope.value(u"error"_s));
            if (!envelopeError)
                throw JsonDecodeError(u"The member \"error\" is not an error body."_s);
        }
        // A result that does not fit fails the envelope as a whole, an error beside it included.
        // The bare form is only the fallback of an envelope that carries neither member: an
        // error alone must reach the caller as that error, whatever the result type needs.
        if (hasResult)
            decode(envelope.value(u"result"_s));
        else if (!hasError)
            decode(value);
    } catch (const JsonDecodeError &failure) {
        const BackendError error = BackendError::decoding(failure.description());
        captureBackendFault(m_faults, error, call.label);
        throw error;
    }
    // When an envelope holds both members, the result has been decoded by now, but the error still
    // wins: the caller gets the exception and not the value.
    if (envelopeError) {
        handleAuthRequiredIfSessionUnavailable(*envelopeError);
        throw BackendError::apiError(*envelopeError);
    }
}

QCoro::Task<HttpAnswer> BackendClient::sendWithRetry(QNetworkRequest request, QByteArray method, QByteArray body,
                                                     int attempts, qint64 attemptMs, bool lowLatency)
{
    // Without this check a count of zero would still send once, since the loop tests for the last
    // attempt only after it has begun.
    if (attempts <= 0)
        throw BackendError::transport(UrlError(UrlError::Code::BadServerResponse));

    for (int attempt = 0;; ++attempt) {
        // With two attempts, attempt 0 is not the last and attempt 1 is.
        const bool isLast = attempt >= attempts - 1;
        HttpAnswer answer = co_await sendOnce(request, method, body, attemptMs, lowLatency);
        if (!answer.failure) {
            // A transient status on the last attempt is returned like any other answer, so its
            // body can still be read for an error.
            if (!answer.isHttp || !NetworkConfig::Retry::transientStatusCodes().contains(answer.status) || isLast)
                co_return answer;
            const auto retryAfter = RetryPolicy::parseRetryAfter(answer.header("Retry-After"), m_clock.now());
            // A wait named by the server takes precedence over the client's own backoff, which
            // depends on the attempt number.
            const double wait = retryAfter ? RetryPolicy::jittered(*retryAfter) : RetryPolicy::backoffSeconds(attempt);
            const bool waited = co_await GuardedSleep(m_clock, RetryPolicy::toMilliseconds(wait), *this);
            if (!waited)
                throw BackendError::transport(UrlError(UrlError::Code::Cancelled));
            continue;
        }
        // Unlike a bad status, a transport failure has no answer to return, so it is thrown once
        // retrying is over.
        if (answer.failure->endsRetries() || isLast)
            throw BackendError::transport(*answer.failure);
        const bool waited =
            co_await GuardedSleep(m_clock, RetryPolicy::toMilliseconds(RetryPolicy::backoffSeconds(attempt)), *this);
        if (!waited)
            throw BackendError::transport(UrlError(UrlError::Code::Cancelled));
    }
}

QCoro::Task<HttpAnswer> BackendClient::sendOnce(const QNetworkRequest &request, const QByteArray &method,
                                                const QByteArray &body, qint64 timeoutMs, bool lowLatency)
{
    // Waiting for the network to come back would hold a dictation for half a minute; failing
    // now lets the retry schedule and the caller's fallbacks decide.
    if (m_deps.isOnline && !m_deps.isOnline()) {
        // Being offline is reported as a failed answer rather than thrown, so the retry loop
        // treats it like any other network failure.
        HttpAnswer offline;
        offline.failure = UrlError(UrlError::Code::NotConnectedToInternet);
        co_return offline;
    }
    // Both conditions must hold; otherwise even a low-latency call goes through the shared network
    // access manager.
    if (lowLatency && KeepAliveHttpClient::reachesDirectly(network(), request.url())) {
        QCoro::Task<HttpAnswer> direct = keepAliveClient().send(request, method, body, timeoutMs);
        co_return co_await std::move(direct);
    }
    co_return co_await HttpExchange::send(network(), m_clock, request, method, body, timeoutMs);
}

QCoro::Task<> BackendClient::prewarmConnection()
{
    // The uploads' own connection is opened whenever none is open: it sends nothing, and the
    // server may have closed the last one well within the probe's minute.
    if (KeepAliveHttpClient::reachesDirectly(network(), m_baseURL))
        keepAliveClient().prewarm(m_baseURL);
    const qint64 now = m_clock.monotonicMs();
    // With a probe at 100000 ms, a call at 159999 returns here and one at 160000 probes again. The
    // monotonic clock keeps changes to the system time from affecting this.
    if (m_lastPrewarmAtMs && now - *m_lastPrewarmAtMs < kPrewarmIntervalMs)
        co_return;
    // Set before the probe leaves, so a call while it is on the network sends nothing.
    m_lastPrewarmAtMs = now;
    const QNetworkRequest request = HttpExchange::makeRequest(EndpointURL::append(m_baseURL, u"healthz"_s));
    const QByteArray method = "GET";
    const QByteArray noBody;
    // The answer is dropped, failures included, and there is no retry. The time set above stays,
    // so a failed probe also holds off the next one for a minute.
    co_await sendOnce(request, method, noBody, kPrewarmTimeoutMs);
}

void BackendClient::captureBackendFault(FaultReporter &faults, const BackendError &error, const QString &label)
{
    if (!faults.isEnabled())
        return;
    const Fault fault{u"BackendError"_s, faultDomain(), 0, error.errorDescription()};
    switch (error.kind()) {
    case BackendError::Kind::Http:
        // Statuses below 500 are not reported: a 404 stops here, while a 503 on "v2/ai" is
        // captured as "backend.http.503|v2/ai".
        if (error.statusCode() < 500)
            return;
        // Both values go into one arg() call, which substitutes in a single pass, so a percent
        // sign followed by a digit in the label is not taken for a placeholder.
        faults.capture(u"backend.http.%1|%2"_s.arg(QString::number(error.statusCode()), label), fault,
                       {{u"status_code"_s, error.statusCode()}, {u"path"_s, label}});
        return;
    case BackendError::Kind::Decoding:
        faults.capture(u"backend.decoding|"_s + label, fault,
                       {{u"path"_s, label}, {u"underlying_type"_s, error.underlyingType()}});
        return;
    case BackendError::Kind::MissingAppSecret:
        faults.capture(u"backend.missingAppSecret"_s, fault, {{u"path"_s, label}});
        return;
    // These kinds are listed instead of using a default, so a compiler that checks enum switches
    // can point out a newly added kind.
    case BackendError::Kind::ApiError:
    case BackendError::Kind::Transport:
        return;
    }
}
