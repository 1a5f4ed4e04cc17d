// One HTTP exchange over the network access manager: the request's shared settings, the
// time-out, and the split between an answer from the server and a load that failed.
#pragma once

#include "Networking/UrlError.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <functional>
#include <optional>

class Clock;

// Builds the network access manager on first use, owned by `parent`.
using NetworkAccessFactory = std::function<QNetworkAccessManager *(QObject *parent)>;

struct HttpAnswer {
    // Set when the load failed; nothing else is then meaningful.
    std::optional<UrlError> failure;
    bool isHttp = false;
    int status = 0;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;

    // The value of a response header (case-insensitive name), or a null array.
    [[nodiscard]] QByteArray header(const QByteArray &name) const;
    [[nodiscard]] bool isSuccessStatus() const { return !isHttp || (status >= 200 && status <= 299); }
};

namespace HttpExchange
{
// A request that neither sends nor stores cookies, nor follows redirects.
[[nodiscard]] QNetworkRequest makeRequest(const QUrl &url);
// Aborts `reply` and deletes it from the event loop: aborting inside one of the reply's own
// signals makes it report twice.
void abortLater(QNetworkReply *reply);
// A streamed transfer letting go of its reply: forgets it first, so that nothing it still
// reports reaches `receiver`, then aborts it later. Nothing happens when `reply` is already gone.
void letGo(QPointer<QNetworkReply> &reply, const QObject *receiver);
// Sends and waits for the whole answer; a load still running after `timeoutMs` on `clock`
// fails as timed out.
QCoro::Task<HttpAnswer> send(QNetworkAccessManager &network, Clock &clock, QNetworkRequest request,
                             QByteArray method, QByteArray body, qint64 timeoutMs);
}
