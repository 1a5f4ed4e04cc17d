#include "Networking/HttpConnection.h"

#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

HttpConnection::HttpConnection(const QUrl &origin, std::optional<QSslConfiguration> tls, QObject *parent)
    : QObject(parent)
    , m_origin(origin)
    , m_tls(std::move(tls))
    , m_originKey(originKey(origin))
{
}

HttpConnection::~HttpConnection()
{
    // The socket goes with its parent; nothing it says on the way out concerns an exchange.
    if (m_socket)
        m_socket->disconnect(this);
}

bool HttpConnection::isTls(const QUrl &url)
{
    return url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0;
}

QString HttpConnection::originKey(const QUrl &url)
{
    return url.scheme().toLower() + u"://"_s + url.host(QUrl::FullyEncoded) + u':'
           + QString::number(url.port(isTls(url) ? 443 : 80));
}

void HttpConnection::open()
{
    const QString host = m_origin.host();
    const quint16 port = quint16(m_origin.port(isTls(m_origin) ? 443 : 80));
    if (isTls(m_origin)) {
        auto *socket = new QSslSocket(this);
        // The defaults are read only here: reading them loads the TLS library.
        QSslConfiguration tls = m_tls ? *m_tls : QSslConfiguration::defaultConfiguration();
        tls.setAllowedNextProtocols({QByteArray(QSslConfiguration::NextProtocolHttp1_1)});
        socket->setSslConfiguration(tls);
        connect(socket, &QSslSocket::encrypted, this, &HttpConnection::becameReady);
        m_socket = socket;
    } else {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QAbstractSocket::connected, this, &HttpConnection::becameReady);
    }
    // Only requests that need no proxy come here (the pool decides).
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QAbstractSocket::connected, this, [this] {
        // Without this a large body meets the peer's delayed acknowledgement in small segments.
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    });
    connect(m_socket, &QIODevice::readyRead, this, &HttpConnection::readAnswer);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &HttpConnection::socketFailed);
    connect(m_socket, &QAbstractSocket::disconnected, this,
            [this] { socketFailed(QAbstractSocket::RemoteHostClosedError); });
    if (auto *tlsSocket = qobject_cast<QSslSocket *>(m_socket))
        tlsSocket->connectToHostEncrypted(host, port);
    else
        m_socket->connectToHost(host, port);
}

void HttpConnection::start(QByteArray request, bool bodyless, qint64 maxAnswerBytes, std::function<void()> onDone)
{
    Q_ASSERT(m_stage == Stage::Idle);
    m_stage = Stage::Busy;
    m_outcome = {};
    m_parser.emplace(maxAnswerBytes, bodyless);
    m_onDone = std::move(onDone);
    if (!m_up) {
        m_unsent = std::move(request);
        return;
    }
    m_socket->write(request);
    // Hands the kernel what it takes now rather than on the next turn of the event loop.
    m_socket->flush();
}

void HttpConnection::becameReady()
{
    m_up = true;
    if (m_stage == Stage::Busy && !m_unsent.isEmpty()) {
        m_socket->write(std::exchange(m_unsent, {}));
        m_socket->flush();
    }
}

void HttpConnection::readAnswer()
{
    const QByteArray bytes = m_socket->readAll();
    if (m_stage != Stage::Busy) {
        // A server has nothing to say between exchanges; whatever it sends leaves the stream unusable.
        if (m_stage == Stage::Idle && !bytes.isEmpty())
            closeWhileIdle();
        return;
    }
    switch (m_parser->feed(bytes)) {
    case HttpResponseParser::State::Complete:
        // An answer that came before the whole request left (an early refusal) ends the connection too.
        finish(std::nullopt, m_parser->keepsAlive() && m_unsent.isEmpty() && m_socket->bytesToWrite() == 0);
        return;
    case HttpResponseParser::State::Failed:
        finish(UrlError(UrlError::Code::BadServerResponse), false);
        return;
    case HttpResponseParser::State::Incomplete:
        return;
    }
}

void HttpConnection::socketFailed(QAbstractSocket::SocketError error)
{
    if (m_stage == Stage::Closed)
        return;
    if (m_stage == Stage::Idle) {
        closeWhileIdle();
        return;
    }
    if (error == QAbstractSocket::RemoteHostClosedError) {
        // An answer without a length ends with the connection.
        m_parser->feed(m_socket->readAll());
        const HttpResponseParser::State state = m_parser->finishAtClose();
        if (state == HttpResponseParser::State::Complete) {
            finish(std::nullopt, false);
            return;
        }
        if (state == HttpResponseParser::State::Failed) {
            finish(UrlError(UrlError::Code::BadServerResponse), false);
            return;
        }
    }
    finish(UrlError::fromSocketError(error), false);
}

void HttpConnection::fail(UrlError failure)
{
    if (m_stage != Stage::Busy) {
        close();
        return;
    }
    finish(failure, false);
}

void HttpConnection::finish(std::optional<UrlError> failure, bool reusable)
{
    m_outcome.failure = failure;
    m_outcome.answerStarted = m_parser->hasStarted();
    if (!failure) {
        m_outcome.status = m_parser->status();
        m_outcome.headers = m_parser->headers();
        m_outcome.body = m_parser->body();
    }
    m_parser.reset();
    m_unsent.clear();
    if (reusable)
        m_stage = Stage::Idle;
    else
        close();
    // Last: the exchange's owner may hand this connection the next request from here.
    if (std::function<void()> done = std::exchange(m_onDone, {}))
        done();
}

void HttpConnection::close()
{
    m_stage = Stage::Closed;
    m_up = false;
    m_unsent.clear();
    if (m_socket) {
        m_socket->disconnect(this);
        // Abort, not a graceful close: whatever is still unsent must never reach the server.
        m_socket->abort();
    }
}

void HttpConnection::closeWhileIdle()
{
    close();
    Q_EMIT closedWhileIdle();
}
