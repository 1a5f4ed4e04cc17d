#include "Networking/HttpExchange.h"

#include "Core/Clock.h"

#include <QCoro/QCoroNetworkReply>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

constexpr char kTimedOutProperty[] = "nolvarTimedOut";

// Connection and proxy failures: whatever status arrived before them is not an answer.
bool isLoadFailure(QNetworkReply::NetworkError error)
{
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}
}

QByteArray HttpAnswer::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QNetworkRequest HttpExchange::makeRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Every backend request carries the secret and often a bearer: a redirect is read as the
    // answer it is, never followed with those headers to wherever it points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QCoro::Task<HttpAnswer> HttpExchange::send(QNetworkAccessManager &network, Clock &clock, QNetworkRequest request,
                                           QByteArray method, QByteArray body, qint64 timeoutMs)
{
    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        method == "GET" ? network.get(request) : network.sendCustomRequest(request, method, body));
    QNetworkReply *raw = reply.get();
    // Qt's own transfer time-out reports a cancellation, which must not be retried; a time-out must.
    // The reply is the context: once it is gone the time-out cannot fire.
    const Clock::TimerId timeout = clock.schedule(timeoutMs, raw, [raw] {
        if (raw->isRunning()) {
            raw->setProperty(kTimedOutProperty, true);
            raw->abort();
        }
    });
    if (!raw->isFinished())
        co_await raw;
    clock.cancel(timeout);

    HttpAnswer answer;
    const QNetworkReply::NetworkError error = raw->error();
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (raw->property(kTimedOutProperty).toBool()) {
        answer.failure = UrlError(UrlError::Code::TimedOut);
    } else if (status.isValid() && !isLoadFailure(error)) {
        answer.isHttp = true;
        answer.status = status.toInt();
        answer.body = raw->readAll();
        answer.headers = raw->rawHeaderPairs();
    } else if (error == QNetworkReply::NoError) {
        answer.body = raw->readAll();
    } else {
        answer.failure = UrlError::fromReplyError(error);
    }
    co_return answer;
}
