// The backend's uploads the user waits on, over kept-alive connections of our own: the whole
// request handed to the socket at once with no send delay, the time-out on the clock, a stale
// kept-alive connection replaced once, cancellation, and answers read into the exchange's form.
#pragma once

#include "Networking/HttpExchange.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QSslConfiguration>

#include <memory>
#include <optional>

class Clock;
class HttpConnection;

class KeepAliveHttpClient : public QObject
{
    Q_OBJECT

public:
    // Backend answers are small JSON documents; anything near this is no answer of ours.
    static constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;
    // Connections kept open between exchanges, over every origin.
    static constexpr int kMaxIdleConnections = 4;

    explicit KeepAliveHttpClient(Clock &clock, QObject *parent = nullptr);
    ~KeepAliveHttpClient() override;

    // An http or https URL that `network`'s proxy settings send straight to its host; a request
    // through a proxy stays with the network access manager.
    [[nodiscard]] static bool reachesDirectly(QNetworkAccessManager &network, const QUrl &url);

    enum class Delivery {
        // A kept-alive connection when one is open; a request that finds it closed by the server
        // goes once more on a new one.
        pooled,
        // A connection of its own, closed afterwards, and the request written once whatever
        // happens to it: for a request the server must never see twice (a one-time code).
        once,
    };

    // HttpExchange::send's contract: the answer, or the failure in the same codes; a load still
    // running after `timeoutMs` on the clock fails as timed out. Redirects are answers, never followed.
    QCoro::Task<HttpAnswer> send(QNetworkRequest request, QByteArray method, QByteArray body, qint64 timeoutMs,
                                 Delivery delivery = Delivery::pooled);
    // Opens a connection to `url`'s origin ahead of the requests, unless one is open or opening;
    // `tls` applies to https, the default settings when none is given.
    void prewarm(const QUrl &url, std::optional<QSslConfiguration> tls = std::nullopt);
    // Ends every exchange under way as cancelled: their connections close and nothing more of
    // them is sent.
    void cancelAll();

private:
    struct Exchange;
    struct ConnectionDone;

    [[nodiscard]] HttpConnection *takeConnection(const QUrl &url, std::optional<QSslConfiguration> tls);
    [[nodiscard]] HttpConnection *openConnection(const QUrl &url, std::optional<QSslConfiguration> tls);
    void release(HttpConnection *connection);
    void discard(HttpConnection *connection);

    Clock &m_clock;
    QList<HttpConnection *> m_idle;
    QList<std::weak_ptr<Exchange>> m_exchanges;
};
