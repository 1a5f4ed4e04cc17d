/*
 * Sends HTTP/1.1 requests over a small pool of reusable connections and hands back the answer or a
 * failure. send() encodes the request, registers an Exchange, takes or opens a connection, waits
 * on it through ConnectionDone, then releases or discards it. A connection in use is absent from
 * m_idle, so two exchanges never share one. Time-outs and cancelAll() both go through
 * Exchange::stop, which fails the connection so that the waiting send() can finish.
 */
#include "Networking/KeepAliveHttpClient.h"

#include "Core/Clock.h"
#include "Networking/HttpConnection.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>

#include <coroutine>

using namespace Qt::StringLiterals;

namespace
{
bool isToken(const QByteArray &name)
{
    static const QByteArray kSeparators = "()<>@,;:\\\"/[]?={} \t";
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        // Bytes above 126 are refused whether char is signed or not: as negative numbers they meet
        // the first test, otherwise the second.
        if (c <= 32 || c >= 127 || kSeparators.contains(c))
            return false;
    }
    return true;
}

bool isSafeValue(const QByteArray &value)
{
    // A line break inside a value would end the header line early, and the rest would be read as
    // further headers.
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

// Head and body in one buffer, so the socket gets the request in one write. None when a header
// could break the request's framing.
std::optional<QByteArray> encodeRequest(const QNetworkRequest &request, const QByteArray &method, const QByteArray &body)
{
    const QUrl url = request.url();
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // QUrl gives an IPv6 host without brackets. They are put back so its colons stay apart from
    // the port's: ::1 with port 8080 becomes [::1]:8080.
    if (host.contains(':'))
        host = '[' + host + ']';
    // port() is -1 when the URL names none, and Host then carries no port.
    if (url.port() >= 0)
        host += ':' + QByteArray::number(url.port());

    QByteArray head = method + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    bool hasUserAgent = false;
    for (const QByteArray &name : request.rawHeaderList()) {
        // The framing is ours alone.
        if (name.compare("Host", Qt::CaseInsensitive) == 0 || name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            continue;
        const QByteArray value = request.rawHeader(name);
        if (!isToken(name) || !isSafeValue(value))
            return std::nullopt;
        hasUserAgent = hasUserAgent || name.compare("User-Agent", Qt::CaseInsensitive) == 0;
        head += name + ": " + value + "\r\n";
    }
    // What the network access manager sends, so the backend sees one client either way.
    if (!hasUserAgent)
        head += "User-Agent: Mozilla/5.0\r\n";
    // A POST with an empty body still states "Content-Length: 0", so the server knows that nothing
    // follows; a GET without a body states no length.
    if (!body.isEmpty() || (method != "GET" && method != "HEAD"))
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "\r\n";

    QByteArray whole;
    whole.reserve(head.size() + body.size());
    whole += head;
    whole += body;
    return whole;
}
}

// The state send() shares with whatever may end it early. The first reason to stop is kept: a
// cancel after a time-out changes nothing.
struct KeepAliveHttpClient::Exchange {
    HttpConnection *connection = nullptr;
    std::optional<UrlError> stopped;

    void stop(UrlError reason)
    {
        if (stopped)
            return;
        // Set before fail(), which may resume send(): it reads this field to decide against
        // sending again.
        stopped = reason;
        if (connection)
            connection->fail(reason);
    }
};

// Starts the exchange on the connection and resumes once it has ended.
struct KeepAliveHttpClient::ConnectionDone {
    HttpConnection &connection;
    QByteArray request;
    // True for HEAD, whose answer may state a length yet has no body to wait for.
    bool bodyless = false;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        connection.start(request, bodyless, kMaxAnswerBytes, [handle] { handle.resume(); });
    }
    HttpConnection::Outcome await_resume() { return connection.takeOutcome(); }
};

KeepAliveHttpClient::KeepAliveHttpClient(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

// Exchanges still under way end as cancelled, so no caller is left waiting on an answer that
// can no longer come.
KeepAliveHttpClient::~KeepAliveHttpClient()
{
    cancelAll();
}

bool KeepAliveHttpClient::reachesDirectly(QNetworkAccessManager &network, const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if ((scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty())
        return false;
    QNetworkProxy proxy = network.proxy();
    // The manager's own proxy comes first, then its factory or the application-wide one. Only the
    // first proxy in the list counts, and an empty list means a direct connection.
    if (proxy.type() == QNetworkProxy::DefaultProxy) {
        const QNetworkProxyQuery query(url);
        QNetworkProxyFactory *factory = network.proxyFactory();
        const QList<QNetworkProxy> proxies =
            factory ? factory->queryProxy(query) : QNetworkProxyFactory::proxyForQuery(query);
        proxy = proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy));
    }
    // The look-up may itself answer "default", which is resolved once more; if it is still
    // "default" after that, no proxy is named and the URL counts as direct.
    if (proxy.type() == QNetworkProxy::DefaultProxy)
        proxy = QNetworkProxy::applicationProxy();
    return proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy;
}

QCoro::Task<HttpAnswer> KeepAliveHttpClient::send(QNetworkRequest request, QByteArray method, QByteArray body,
                                                  qint64 timeoutMs, Delivery delivery)
{
    HttpAnswer answer;
    const std::optional<QByteArray> bytes = encodeRequest(request, method, body);
    // Nothing is registered or scheduled yet, so this return has nothing to undo.
    if (!bytes) {
        answer.failure = UrlError(UrlError::Code::Unknown);
        co_return answer;
    }
    auto exchange = std::make_shared<Exchange>();
    m_exchanges.append(exchange);
    // Scheduled once, before the loop, so a second send shares the same time limit instead of
    // getting a fresh one.
    const Clock::TimerId timeout =
        m_clock.schedule(timeoutMs, this, [exchange] { exchange->stop(UrlError(UrlError::Code::TimedOut)); });

    HttpConnection::Outcome outcome;
    const bool once = delivery == Delivery::once;
    // A request's TLS settings are its defaults unless set, and reading those loads the TLS
    // library, which a backend reached over plain http never needs.
    const std::optional<QSslConfiguration> tls = HttpConnection::isTls(request.url())
        ? std::optional(request.sslConfiguration())
        : std::nullopt;
    for (int sends = 1;; ++sends) {
        HttpConnection *connection = once ? openConnection(request.url(), tls) : takeConnection(request.url(), tls);
        // Read before the request starts, since afterwards a failed connection no longer tells
        // whether it had been open. One that was still opening gives false, and its failure is
        // final.
        const bool wasOpen = connection->isUp();
        exchange->connection = connection;
        ConnectionDone done{*connection, *bytes, method == "HEAD"};
        outcome = co_await done;
        // Cleared before the connection goes back to the pool; otherwise a late stop could fail it
        // while it serves another exchange.
        exchange->connection = nullptr;
        if (once)
            discard(connection);
        else
            release(connection);
        // A kept-alive connection the server closed meanwhile fails before any answer: the request
        // never reached a handler, and goes once more on a new connection.
        const bool stale = outcome.failure && !outcome.answerStarted && wasOpen && !exchange->stopped;
        if (once || !stale || sends > 1)
            break;
    }
    m_clock.cancel(timeout);
    // Also sweeps out entries whose exchange is already gone.
    m_exchanges.removeIf([&exchange](const std::weak_ptr<Exchange> &entry) {
        const std::shared_ptr<Exchange> alive = entry.lock();
        return !alive || alive == exchange;
    });

    // A failure wins over whatever part of an answer had arrived: its status and body are not
    // passed on.
    if (outcome.failure) {
        answer.failure = outcome.failure;
        co_return answer;
    }
    answer.isHttp = true;
    answer.status = outcome.status;
    answer.body = std::move(outcome.body);
    answer.headers = std::move(outcome.headers);
    co_return answer;
}

void KeepAliveHttpClient::prewarm(const QUrl &url, std::optional<QSslConfiguration> tls)
{
    const QString key = HttpConnection::originKey(url);
    // Only idle connections are looked at; one busy with a request does not prevent opening
    // another.
    for (HttpConnection *connection : std::as_const(m_idle)) {
        if (connection->originKey() == key && connection->isAvailable())
            return;
    }
    release(openConnection(url, std::move(tls)));
}

void KeepAliveHttpClient::cancelAll()
{
    // Iterates over a copy, because stopping an exchange may resume its send(), which removes
    // entries from m_exchanges.
    const auto exchanges = m_exchanges;
    for (const std::weak_ptr<Exchange> &entry : exchanges) {
        if (const std::shared_ptr<Exchange> exchange = entry.lock())
            exchange->stop(UrlError(UrlError::Code::Cancelled));
    }
}

HttpConnection *KeepAliveHttpClient::takeConnection(const QUrl &url, std::optional<QSslConfiguration> tls)
{
    const QString key = HttpConnection::originKey(url);
    // An open connection first; one still opening beats opening another.
    HttpConnection *opening = nullptr;
    for (HttpConnection *connection : std::as_const(m_idle)) {
        if (connection->originKey() != key || !connection->isAvailable())
            continue;
        if (connection->isUp()) {
            // Changing the list inside the loop is fine here only because the method returns at
            // once.
            m_idle.removeOne(connection);
            return connection;
        }
        if (!opening)
            opening = connection;
    }
    if (opening) {
        m_idle.removeOne(opening);
        return opening;
    }
    return openConnection(url, std::move(tls));
}

HttpConnection *KeepAliveHttpClient::openConnection(const QUrl &url, std::optional<QSslConfiguration> tls)
{
    auto *connection = new HttpConnection(url, std::move(tls), this);
    connect(connection, &HttpConnection::closedWhileIdle, this, [this, connection] { discard(connection); });
    connection->open();
    return connection;
}

void KeepAliveHttpClient::release(HttpConnection *connection)
{
    if (!connection->isAvailable()) {
        discard(connection);
        return;
    }
    m_idle.append(connection);
    // The longest-idle connection goes first: with four idle, releasing a fifth drops the one at
    // the front. discard() takes it off the list, so the loop ends.
    while (m_idle.size() > kMaxIdleConnections)
        discard(m_idle.first());
}

void KeepAliveHttpClient::discard(HttpConnection *connection)
{
    m_idle.removeOne(connection);
    connection->fail(UrlError(UrlError::Code::Cancelled));
    // Deletion is deferred because discard() can run inside the connection's own signal or
    // completion callback.
    connection->deleteLater();
}
