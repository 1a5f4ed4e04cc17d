/*
 * Builds cookie-free requests and posts them, reducing each outcome to one delivered flag. Two
 * time limits end a stalled or slow transfer, and both arrive through the same finished handler as
 * an ordinary answer.
 */
#include "Platform/Analytics/TelemetryNetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

QNetworkAccessManager *TelemetryNetwork::makeAccessManager(QObject *owner)
{
    auto *network = new QNetworkAccessManager(owner);
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    network->setTransferTimeout(requestTimeoutMs);
    return network;
}

QNetworkRequest TelemetryNetwork::makeRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(requestTimeoutMs);
    return request;
}

void TelemetryNetwork::post(QNetworkAccessManager &network, const QNetworkRequest &request, const QByteArray &body,
                            std::function<void(bool delivered)> done)
{
    QNetworkReply *reply = network.post(request, body);
    // The transfer time-out restarts whenever bytes move, so a trickling answer could outlast it;
    // this timer caps the total. abort() emits finished, so `done` still runs, with false. With
    // the reply as context, the timer dies with it.
    QTimer::singleShot(resourceTimeoutMs, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        // Deferred, since the reply is still emitting its signal and is read below.
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status means no HTTP answer came, as on a failed connection. A 302 counts as
        // undelivered, because redirects are not followed.
        const int code = status.isValid() ? status.toInt() : 0;
        // A 2xx status with a transfer that broke off is not a confirmed answer.
        const bool delivered =
            status.isValid() && code >= 200 && code <= 299 && reply->error() == QNetworkReply::NoError;
        if (done)
            done(delivered);
    });
}
