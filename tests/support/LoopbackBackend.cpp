/*
 * Serves scripted HTTP/1.1 answers on the loopback interface, plain or over TLS, and records the
 * requests it gets. Bytes gather per connection in readFrom(), which cuts out one full request at
 * a time and passes it to dispatch(); that picks a reply by method and path and sends it through
 * answer() now, after a delay, or when releaseHeld() is called. The busy flag on a connection
 * keeps its answers in the order of its requests. Everything runs on signals and timers, so the
 * thread needs a running event loop.
 */
#include "support/LoopbackBackend.h"

#include "support/BuildTree.h"

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

// One client's socket with the bytes not yet parsed. It is a QObject so that it can own the
// socket, serve as context for timers and be watched by a QPointer.
struct LoopbackBackend::Connection : QObject {
    QTcpSocket *socket = nullptr;
    QByteArray buffer;
    // True from dispatch until the answer is fully written; meanwhile new bytes are only buffered.
    // It stays true after a stream or a dropped answer, so no further request is taken from that
    // connection.
    bool busy = false;
};

namespace
{
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

bool hasHeaderNamed(const LoopbackBackend::HeaderList &headers, const QByteArray &name)
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
}

// The first match wins, whatever its case. An absent header and an empty one both give an empty
// array; hasHeader() tells them apart.
QByteArray LoopbackBackend::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool LoopbackBackend::Request::hasHeader(const QByteArray &name) const
{
    return hasHeaderNamed(headers, name);
}

// A body that is not valid JSON, or whose top level is not an object, gives an empty object.
QJsonObject LoopbackBackend::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

LoopbackBackend::Reply LoopbackBackend::Reply::json(int status, const QJsonValue &body)
{
    Reply reply;
    reply.status = status;
    if (body.isObject())
        reply.body = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    else if (body.isArray())
        reply.body = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    else if (!body.isUndefined()) {
        // QJsonDocument takes only an object or an array at the top, so a bare value is wrapped
        // and the brackets cut off: true becomes [true], 6 bytes, of which the middle 4 are kept.
        // An undefined value leaves the body empty.
        const QByteArray wrapped = QJsonDocument(QJsonArray{body}).toJson(QJsonDocument::Compact);
        reply.body = wrapped.mid(1, wrapped.size() - 2);
    }
    return reply;
}

LoopbackBackend::Reply LoopbackBackend::Reply::text(int status, const QByteArray &body, const QByteArray &contentType)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.append({"Content-Type", contentType});
    return reply;
}

LoopbackBackend::Reply LoopbackBackend::Reply::eventStream(const QList<QByteArray> &events, int intervalMs)
{
    Reply reply;
    // The events are sent byte for byte, so each must bring its own framing. An empty list makes
    // an ordinary reply with an empty body, since answer() streams only when there are events.
    reply.events = events;
    reply.eventIntervalMs = intervalMs;
    return reply;
}

LoopbackBackend::Reply LoopbackBackend::Reply::error(int status, const QString &code, const QString &message)
{
    return json(status, QJsonObject{{u"error"_s, QJsonObject{{u"code"_s, code}, {u"message"_s, message}}}});
}

LoopbackBackend::Reply &LoopbackBackend::Reply::withHeader(const QByteArray &name, const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}

LoopbackBackend::Reply &LoopbackBackend::Reply::delayed(int ms)
{
    delayMs = ms;
    return *this;
}

LoopbackBackend::Reply &LoopbackBackend::Reply::held()
{
    // Holding takes precedence over a delay: once released, the reply goes out without waiting
    // delayMs.
    hold = true;
    return *this;
}

LoopbackBackend::Reply &LoopbackBackend::Reply::dropped(Drop how)
{
    drop = how;
    return *this;
}

LoopbackBackend::LoopbackBackend(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackBackend::accept);
}

LoopbackBackend::~LoopbackBackend()
{
    stop();
}

bool LoopbackBackend::start()
{
    // Port 0 lets the system pick a free port, so port() and baseUrl() are useful only after this.
    // Calling it again while listening changes nothing.
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, 0);
}

namespace
{
QByteArray tlsFixture(const char *name)
{
    QFile file(BuildTree::path(NOLVAR_TLS_FIXTURES_DIR) + u'/' + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

bool LoopbackBackend::startTls()
{
    // A listening server is not converted: the result is true if it already speaks TLS and false
    // if it was started plain.
    if (m_server->isListening())
        return m_tls;
    const QSslKey key(tlsFixture("server.key"), QSsl::Ec, QSsl::Pem);
    const QList<QSslCertificate> chain = QSslCertificate::fromData(tlsFixture("server.pem"), QSsl::Pem);
    // Checked before the plain server is replaced, so unreadable fixtures leave the object as it
    // was.
    if (key.isNull() || chain.isEmpty())
        return false;
    auto *server = new QSslServer(this);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(key);
    configuration.setLocalCertificateChain(chain);
    // The client is not asked for a certificate of its own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    // A connection is handed over only once its handshake is done.
    connect(server, &QTcpServer::pendingConnectionAvailable, this, &LoopbackBackend::accept);
    delete m_server;
    m_server = server;
    m_tls = true;
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QSslConfiguration LoopbackBackend::trustingTestAuthority()
{
    // Works on a copy, so only requests given this configuration accept the test authority; the
    // process default stays unchanged.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromData(tlsFixture("ca.pem"), QSsl::Pem));
    return configuration;
}

void LoopbackBackend::stop()
{
    m_server->close();
    // abort() can emit disconnected, whose handler removes the connection from m_connections;
    // looping over a copy keeps that from disturbing the iteration. Scripts and recorded requests
    // survive a stop.
    const auto connections = m_connections;
    m_connections.clear();
    for (Connection *connection : connections) {
        connection->socket->abort();
        connection->deleteLater();
    }
    m_held.clear();
}

quint16 LoopbackBackend::port() const
{
    return m_server->serverPort();
}

QUrl LoopbackBackend::baseUrl() const
{
    return QUrl((m_tls ? u"https://127.0.0.1:%1"_s : u"http://127.0.0.1:%1"_s).arg(port()));
}

QString LoopbackBackend::routeKey(const QByteArray &method, const QString &path)
{
    // With the slash added, "v1/items" and "/v1/items" name the same route, "GET /v1/items" for a
    // GET. The method is compared as written, so its case matters.
    QString normalized = path;
    if (!normalized.startsWith(u'/'))
        normalized.prepend(u'/');
    return QString::fromLatin1(method) + u' ' + normalized;
}

void LoopbackBackend::enqueue(const QByteArray &method, const QString &path, const Reply &reply)
{
    // Queued replies are used up one per request, in order; after the last one the standing reply,
    // if set, takes over.
    m_routes[routeKey(method, path)].queue.append(reply);
}

void LoopbackBackend::setReply(const QByteArray &method, const QString &path, const Reply &reply)
{
    m_routes[routeKey(method, path)].standing = reply;
}

void LoopbackBackend::setHandler(const QByteArray &method, const QString &path, Handler handler)
{
    m_routes[routeKey(method, path)].handler = std::move(handler);
}

void LoopbackBackend::clearScripts()
{
    // Forgets the scripts only: recorded requests stay countable and held replies can still be
    // released.
    m_routes.clear();
}

QList<LoopbackBackend::Request> LoopbackBackend::requests(const QByteArray &method, const QString &path) const
{
    const QString key = routeKey(method, path);
    QList<Request> matching;
    for (const Request &request : m_requests) {
        if (routeKey(request.method, request.path) == key)
            matching.append(request);
    }
    return matching;
}

int LoopbackBackend::count(const QByteArray &method, const QString &path) const
{
    return int(requests(method, path).size());
}

int LoopbackBackend::heldCount() const
{
    return int(m_held.size());
}

void LoopbackBackend::releaseHeld()
{
    // The list is emptied first, so a reply held during this loop waits for the next release. A
    // connection that has gone leaves a null pointer and its reply is skipped.
    const auto held = std::exchange(m_held, {});
    for (const auto &[connection, reply] : held) {
        if (connection)
            answer(static_cast<Connection *>(connection.data()), reply);
    }
}

void LoopbackBackend::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        auto *connection = new Connection;
        connection->setParent(this);
        connection->socket = socket;
        // Moves the socket from the server to its connection, so the two are destroyed together.
        socket->setParent(connection);
        m_connections.append(connection);
        connect(socket, &QTcpSocket::readyRead, connection, [this, connection] { readFrom(connection); });
        connect(socket, &QTcpSocket::disconnected, connection, [this, connection] {
            m_connections.removeOne(connection);
            // Deferred because the socket, a child of the connection, is still emitting this
            // signal.
            connection->deleteLater();
        });
    }
}

void LoopbackBackend::readFrom(Connection *connection)
{
    connection->buffer += connection->socket->readAll();
    while (!connection->busy) {
        const qsizetype headerEnd = connection->buffer.indexOf("\r\n\r\n");
        // Nothing is removed from the buffer until a request is complete, so the next readyRead
        // parses it again from its start.
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = connection->buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request request;
        request.method = requestLine.value(0);
        const QByteArray target = requestLine.value(1);
        // The split comes before decoding, so an encoded question mark stays in the path:
        // "/a%3Fb?x=1" gives the path "/a?b" and the query "x=1".
        const qsizetype mark = target.indexOf('?');
        request.path = QUrl::fromPercentEncoding(mark < 0 ? target : target.left(mark));
        if (mark >= 0)
            request.query = QUrl::fromPercentEncoding(target.mid(mark + 1));
        qsizetype contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                contentLength = value.toLongLong();
        }
        const qsizetype bodyStart = headerEnd + 4;
        // The 4 is the blank line's "\r\n\r\n". With the headers ending at offset 60 and a length
        // of 10, the buffer must hold 74 bytes. Without a Content-Length the body counts as empty.
        if (connection->buffer.size() < bodyStart + contentLength)
            return;
        request.body = connection->buffer.mid(bodyStart, contentLength);
        connection->buffer.remove(0, bodyStart + contentLength);
        // An answer completed at once clears busy, and the loop goes on to a following request
        // already buffered; a held or delayed one ends the loop.
        dispatch(connection, request);
    }
}

LoopbackBackend::Reply LoopbackBackend::replyFor(const Request &request)
{
    auto route = m_routes.find(routeKey(request.method, request.path));
    if (route != m_routes.end()) {
        // A handler hides the queue and the standing reply of its route, and a queued reply goes
        // before the standing one.
        if (route->handler)
            return route->handler(request);
        if (!route->queue.isEmpty())
            return route->queue.takeFirst();
        if (route->standing)
            return *route->standing;
    }
    return Reply::error(404, u"not_found"_s, u"No scripted answer for %1 %2"_s.arg(QString::fromLatin1(request.method), request.path));
}

void LoopbackBackend::dispatch(Connection *connection, const Request &request)
{
    connection->busy = true;
    // Recorded and announced before the reply is chosen, so a handler already finds this request
    // in count(), and a directly connected slot can still script its answer.
    m_requests.append(request);
    Q_EMIT requestReceived(request);
    const Reply reply = replyFor(request);
    if (reply.hold) {
        m_held.append({QPointer<QObject>(connection), reply});
    } else if (reply.delayMs > 0) {
        // With the connection as context, the timer is dropped if the client leaves first.
        QTimer::singleShot(reply.delayMs, connection, [this, connection, reply] { answer(connection, reply); });
    } else {
        answer(connection, reply);
    }
}

void LoopbackBackend::answer(Connection *connection, const Reply &reply)
{
    QTcpSocket *socket = connection->socket;
    if (reply.drop == Reply::Drop::BeforeAnswer) {
        socket->abort();
        return;
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    const bool streaming = !reply.events.isEmpty();
    if (streaming) {
        if (!hasHeaderNamed(reply.headers, "Content-Type"))
            head += "Content-Type: text/event-stream\r\n";
        // A stream has no Content-Length, so its end is marked by closing the connection.
        head += "Cache-Control: no-cache\r\nConnection: close\r\n";
    } else {
        if (!hasHeaderNamed(reply.headers, "Content-Type"))
            head += "Content-Type: application/json\r\n";
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: keep-alive\r\n";
    }
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "\r\n";
    socket->write(head);

    if (streaming) {
        // Returns before the MidBody check, so that drop has no effect on a stream.
        writeEvents(QPointer<QTcpSocket>(socket), reply, 0);
        return;
    }
    if (reply.drop == Reply::Drop::MidBody) {
        // The head has announced the full size: for a body of 10 bytes the client is promised 10,
        // gets 5 and then sees the connection close.
        socket->write(reply.body.left(reply.body.size() / 2));
        socket->disconnectFromHost();
        return;
    }
    socket->write(reply.body);
    finishAnswer(connection);
}

// Writes one event and arranges the next. With no interval it calls itself directly and writes
// them all in one go; otherwise a timer bound to the socket spaces them out. The reply is passed
// by value, so it outlives the caller's copy.
void LoopbackBackend::writeEvents(QPointer<QTcpSocket> socket, Reply reply, int index)
{
    // Null once the client has gone and the socket was destroyed.
    if (!socket)
        return;
    if (index >= reply.events.size()) {
        if (!reply.keepStreamOpen)
            socket->disconnectFromHost();
        return;
    }
    socket->write(reply.events.at(index));
    // Pushes the event out now, before eventWritten is emitted, instead of leaving it in the
    // socket's buffer until the event loop runs.
    socket->flush();
    Q_EMIT eventWritten(index);
    if (reply.eventIntervalMs > 0)
        QTimer::singleShot(reply.eventIntervalMs, socket, [this, socket, reply, index] {
            writeEvents(socket, reply, index + 1);
        });
    else
        writeEvents(socket, reply, index + 1);
}

void LoopbackBackend::finishAnswer(Connection *connection)
{
    // Reached only after a complete ordinary answer. The next read is posted instead of called,
    // since this may be running inside the loop of readFrom().
    connection->busy = false;
    // A pipelined request may already wait in the buffer.
    QTimer::singleShot(0, connection, [this, connection] { readFrom(connection); });
}
