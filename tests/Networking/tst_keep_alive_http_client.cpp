// Our own upload connections against real servers on 127.0.0.1: reuse of a kept-alive
// connection, a server that closes one between requests, the time-out on the clock, cancellation,
// failures in the network manager's codes, headers that could split a request, the sockets' send
// option, and which requests may go without a proxy.
#include "support/ManualClock.h"
#include "Networking/HttpExchange.h"
#include "Networking/KeepAliveHttpClient.h"
#include "support/LoopbackBackend.h"
#include "support/TaskProbe.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QProcess>
#include <QSet>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;

// Passes connections through to the backend and counts them; can end them all at once, as a
// server ends the connections it has kept open for too long.
class ConnectionRelay
{
public:
    explicit ConnectionRelay(quint16 target) : m_target(target)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }

    [[nodiscard]] bool start() { return m_server.listen(QHostAddress::LocalHost, 0); }
    [[nodiscard]] QUrl url() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.serverPort())); }
    [[nodiscard]] int accepted() const { return m_accepted; }
    // Connections the client ended: the backend keeps every one open.
    [[nodiscard]] int closedByClient() const { return m_closedByClient; }

    void closeAll()
    {
        for (const QPointer<QTcpSocket> &socket : std::as_const(m_sockets)) {
            if (socket)
                socket->disconnectFromHost();
        }
    }

private:
    void accept()
    {
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            ++m_accepted;
            auto *upstream = new QTcpSocket(client);
            upstream->connectToHost(QHostAddress::LocalHost, m_target);
            QObject::connect(client, &QTcpSocket::readyRead, upstream, [client, upstream] { upstream->write(client->readAll()); });
            QObject::connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
            QObject::connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            QObject::connect(client, &QTcpSocket::disconnected, upstream, [this, upstream] {
                if (upstream->state() == QAbstractSocket::ConnectedState)
                    ++m_closedByClient;
                upstream->disconnectFromHost();
            });
            m_sockets.append(client);
            m_sockets.append(upstream);
        }
    }

    QTcpServer m_server;
    quint16 m_target;
    int m_accepted = 0;
    int m_closedByClient = 0;
    QList<QPointer<QTcpSocket>> m_sockets;
};

// A server that says what it is told to, or nothing, and reads only when asked.
class RawServer
{
public:
    RawServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Reads no further ahead than a test drains, so a client's upload can stall.
                socket->setReadBufferSize(64 * 1024);
                peer = socket;
                ++connections;
                if (!answer.isEmpty())
                    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, said = false]() mutable {
                        if (std::exchange(said, true))
                            return;
                        socket->write(answer);
                        if (hangsUp)
                            socket->disconnectFromHost();
                    });
            }
        });
    }

    [[nodiscard]] bool start() { return m_server.listen(QHostAddress::LocalHost, 0); }
    void stop() { m_server.close(); }
    [[nodiscard]] QUrl url(const QString &scheme = u"http"_s) const
    {
        return QUrl(u"%1://127.0.0.1:%2/v2/ai"_s.arg(scheme).arg(m_server.serverPort()));
    }

    // Written once the request starts to arrive, then the connection closes unless `hangsUp` is off.
    QByteArray answer;
    bool hangsUp = true;
    QPointer<QTcpSocket> peer;
    int connections = 0;

private:
    QTcpServer m_server;
};

// A TLS server for 127.0.0.1 with a certificate made for this run; answers every whole request
// with "ok" and counts connections and requests.
class TlsServer
{
public:
    [[nodiscard]] bool start()
    {
        const QString key = m_dir.filePath(u"key.pem"_s);
        const QString cert = m_dir.filePath(u"cert.pem"_s);
        QProcess openssl;
        openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                                     u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s, u"-keyout"_s, key, u"-out"_s, cert,
                                     u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s,
                                     u"subjectAltName=IP:127.0.0.1"_s});
        if (!openssl.waitForFinished(30'000) || openssl.exitCode() != 0)
            return false;
        certificate = QSslCertificate::fromPath(cert).value(0);
        QFile keyFile(key);
        if (certificate.isNull() || !keyFile.open(QIODevice::ReadOnly))
            return false;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
        m_server.setSslConfiguration(tls);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] { accept(); });
        return m_server.listen(QHostAddress::LocalHost, 0);
    }

    [[nodiscard]] QUrl url() const { return QUrl(u"https://127.0.0.1:%1"_s.arg(m_server.serverPort())); }

    QSslCertificate certificate;
    int connections = 0;
    int requests = 0;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++connections;
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
                const qsizetype lengthAt = buffer->indexOf("Content-Length: ");
                if (headEnd < 0 || lengthAt < 0)
                    return;
                const qsizetype length = buffer->mid(lengthAt + 16, buffer->indexOf('\r', lengthAt) - lengthAt - 16).toLongLong();
                if (buffer->size() < headEnd + 4 + length)
                    return;
                buffer->remove(0, headEnd + 4 + length);
                ++requests;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
            });
        }
    }

    QTemporaryDir m_dir;
    QSslServer m_server;
};

QNetworkRequest upload(const QUrl &base, const QByteArray &key = "K-1")
{
    QNetworkRequest request = HttpExchange::makeRequest(base.resolved(QUrl(u"/v2/ai"_s)));
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Idempotency-Key", key);
    return request;
}

const QByteArray kBody = R"({"input":{"audioBase64":"UklGRg=="},"schemaId":"voice_transcribe"})";
}

class TestKeepAliveHttpClient : public QObject
{
    Q_OBJECT

private:
    ManualClock clock;
    std::unique_ptr<LoopbackBackend> backend;
    std::unique_ptr<ConnectionRelay> relay;
    std::unique_ptr<KeepAliveHttpClient> client;

    std::shared_ptr<TaskProbe<HttpAnswer>> post(const QUrl &base, const QByteArray &body = kBody, qint64 timeoutMs = 30'000)
    {
        return TaskProbe<HttpAnswer>::start(client->send(upload(base), "POST", body, timeoutMs));
    }

    // Sends one upload through the relay and waits for its answer.
    [[nodiscard]] bool roundTrip(const QByteArray &expectedBody)
    {
        auto probe = post(relay->url());
        if (!QTest::qWaitFor([&] { return probe->finished(); }, 5000) || probe->failed())
            return false;
        return !probe->value()->failure && probe->value()->body == expectedBody;
    }

private Q_SLOTS:
    void init()
    {
        backend = std::make_unique<LoopbackBackend>();
        QVERIFY(backend->start());
        relay = std::make_unique<ConnectionRelay>(backend->port());
        QVERIFY(relay->start());
        client = std::make_unique<KeepAliveHttpClient>(clock);
    }

    void cleanup()
    {
        client.reset();
        relay.reset();
        backend.reset();
    }

    void requestGoesOutWholeWithItsHeaders()
    {
        backend->setReply("POST", u"/v2/ai"_s, Reply::json(200, QJsonObject{{u"result"_s, 1}}).withHeader("X-Trace", "t-9"));
        QNetworkRequest request = upload(backend->baseUrl(), "AB-12");
        request.setRawHeader("Authorization", "Bearer access-1");
        auto probe = TaskProbe<HttpAnswer>::start(client->send(request, "POST", kBody, 30'000));
        QTRY_VERIFY(probe->finished());

        const HttpAnswer &answer = *probe->value();
        QVERIFY(!answer.failure);
        QVERIFY(answer.isHttp);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body, QByteArray(R"({"result":1})"));
        QCOMPARE(answer.header("x-trace"), QByteArray("t-9"));

        QCOMPARE(backend->requests().size(), 1);
        const LoopbackBackend::Request sent = backend->requests().first();
        QCOMPARE(sent.body, kBody);
        QCOMPARE(sent.header("Idempotency-Key"), QByteArray("AB-12"));
        QCOMPARE(sent.header("Authorization"), QByteArray("Bearer access-1"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(sent.header("Host"), u"127.0.0.1:%1"_s.arg(backend->port()).toLatin1());
        QCOMPARE(sent.header("Content-Length"), QByteArray::number(kBody.size()));
        QVERIFY(!sent.hasHeader("Cookie"));
        QVERIFY(!sent.hasHeader("Accept-Encoding"));
    }

    void exchangesShareOneKeptAliveConnection()
    {
        backend->setHandler("POST", u"/v2/ai"_s, [](const LoopbackBackend::Request &request) {
            return Reply::text(200, request.body.toUpper());
        });
        // The warm-up opens the connection the uploads then use.
        client->prewarm(relay->url());
        QTRY_COMPARE(relay->accepted(), 1);
        for (int i = 0; i < 3; ++i)
            QVERIFY(roundTrip(kBody.toUpper()));
        client->prewarm(relay->url());
        QTest::qWait(30);
        QCOMPARE(relay->accepted(), 1);
        QCOMPARE(backend->count("POST", u"/v2/ai"_s), 3);
    }

    // The server ends an idle kept-alive connection: noticed while idle, or only once the next
    // request has gone out on it. Either way the request arrives once, on a new connection, at once.
    void aConnectionTheServerClosedIsReplaced()
    {
        backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, "ok"));
        QVERIFY(roundTrip("ok"));
        relay->closeAll();
        QTest::qWait(50);
        QVERIFY(roundTrip("ok"));
        QCOMPARE(relay->accepted(), 2);
        QCOMPARE(backend->count("POST", u"/v2/ai"_s), 2);

        // Closed as the request arrives: the server never handled it.
        backend->enqueue("POST", u"/v2/ai"_s, Reply::text(200, "lost").dropped(Reply::Drop::BeforeAnswer));
        QVERIFY(roundTrip("ok"));
        QCOMPARE(relay->accepted(), 3);
        const auto requests = backend->requests("POST", u"/v2/ai"_s);
        QCOMPARE(requests.size(), 4);
        QCOMPARE(requests.at(3).headers, requests.at(2).headers);
        QCOMPARE(requests.at(3).body, kBody);
    }

    // A request the server must never see twice goes on a connection of its own, which it closes
    // once the answer is in: kept for the next request, that connection could be one the server
    // drops as the request arrives, and the request would be sent again.
    void aOnceRequestClosesItsConnectionAfterTheAnswer()
    {
        backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, "ok"));
        QVERIFY(roundTrip("ok"));
        for (int i = 1; i <= 2; ++i) {
            auto once = TaskProbe<HttpAnswer>::start(
                client->send(upload(relay->url()), "POST", kBody, 30'000, KeepAliveHttpClient::Delivery::once));
            QTRY_VERIFY(once->finished());
            QCOMPARE(once->value()->body, QByteArray("ok"));
            QCOMPARE(relay->accepted(), 1 + i);
            QTRY_COMPARE(relay->closedByClient(), i);
        }
        // The kept-alive connection stays for the requests that may go again.
        QVERIFY(roundTrip("ok"));
        QCOMPARE(relay->accepted(), 3);
        QCOMPARE(relay->closedByClient(), 2);
        QCOMPARE(backend->count("POST", u"/v2/ai"_s), 4);
    }

    // A connection opened for this very request proves nothing stale: its failure is the
    // caller's to retry after its back-off, and an answer cut short is never sent again here.
    void failuresOnAFreshConnectionAreNotResent_data()
    {
        QTest::addColumn<int>("drop");
        QTest::newRow("closed before the answer") << int(Reply::Drop::BeforeAnswer);
        QTest::newRow("closed mid-body") << int(Reply::Drop::MidBody);
    }
    void failuresOnAFreshConnectionAreNotResent()
    {
        QFETCH(int, drop);
        backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, QByteArray(4000, 'x')).dropped(Reply::Drop(drop)));
        auto probe = post(backend->baseUrl());
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->value()->failure, UrlError(UrlError::Code::NetworkConnectionLost));
        QTest::qWait(30);
        QCOMPARE(backend->count("POST", u"/v2/ai"_s), 1);

        // Even on a kept-alive connection, once the answer has begun.
        if (Reply::Drop(drop) == Reply::Drop::MidBody) {
            backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, "ok"));
            QVERIFY(roundTrip("ok"));
            backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, QByteArray(4000, 'x')).dropped(Reply::Drop::MidBody));
            auto cut = post(relay->url());
            QTRY_VERIFY(cut->finished());
            QCOMPARE(cut->value()->failure, UrlError(UrlError::Code::NetworkConnectionLost));
            QCOMPARE(backend->count("POST", u"/v2/ai"_s), 3);
        }
    }

    void anAnswerEndedByTheCloseIsWhole()
    {
        backend->setReply("POST", u"/v2/ai"_s, Reply::eventStream({"data: a\n\n", "data: b\n\n"}));
        QVERIFY(roundTrip("data: a\n\ndata: b\n\n"));
        // That connection is spent.
        backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, "ok"));
        QVERIFY(roundTrip("ok"));
        QCOMPARE(relay->accepted(), 2);
    }

    // On a kept-alive connection too: a request that timed out is not taken for one the server
    // never saw and sent again.
    void theTimeOutRunsOnTheClock_data()
    {
        QTest::addColumn<bool>("keptAlive");
        QTest::newRow("fresh connection") << false;
        QTest::newRow("kept-alive connection") << true;
    }
    void theTimeOutRunsOnTheClock()
    {
        QFETCH(bool, keptAlive);
        if (keptAlive) {
            backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, "warm"));
            QVERIFY(roundTrip("warm"));
        }
        backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, "late").held());
        auto probe = post(relay->url(), kBody, 1000);
        QTRY_COMPARE(backend->heldCount(), 1);
        clock.advance(999);
        QTest::qWait(30);
        QVERIFY(!probe->finished());
        clock.advance(1);
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->value()->failure, UrlError(UrlError::Code::TimedOut));
        QCOMPARE(clock.pendingCount(), 0);

        // The late answer must not be read as the next request's.
        backend->releaseHeld();
        backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, "fresh"));
        QVERIFY(roundTrip("fresh"));
        QCOMPARE(relay->accepted(), 2);
        QCOMPARE(backend->count("POST", u"/v2/ai"_s), keptAlive ? 3 : 2);
    }

    // A kept-alive connection carries its own origin's requests only: another port's request,
    // and the credentials it carries, never ride on it.
    void aConnectionServesItsOwnOriginOnly()
    {
        backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, "ok"));
        QVERIFY(roundTrip("ok"));
        RawServer other;
        other.answer = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nother";
        QVERIFY(other.start());
        auto probe = post(other.url().adjusted(QUrl::RemovePath));
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->value()->body, QByteArray("other"));
        QCOMPARE(other.connections, 1);
        QCOMPARE(backend->count("POST", u"/v2/ai"_s), 1);
    }

    // The server stops reading: most of a large upload is still with the client when it is
    // cancelled, and none of it may follow.
    void aCancelledUploadSendsNothingMore()
    {
        RawServer sink;
        QVERIFY(sink.start());
        const QByteArray body(48 * 1024 * 1024, 'a');
        auto probe = post(sink.url(), body);
        QTRY_VERIFY(sink.peer);
        QTest::qWait(100);
        QVERIFY(!probe->finished());
        client->cancelAll();
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->value()->failure, UrlError(UrlError::Code::Cancelled));
        QVERIFY(probe->value()->failure->endsRetries());

        qint64 received = 0;
        QTcpSocket *peer = sink.peer;
        QVERIFY(QTest::qWaitFor(
            [&] {
                received += peer->readAll().size();
                return peer->state() == QAbstractSocket::UnconnectedState;
            },
            10'000));
        received += peer->readAll().size();
        QVERIFY2(received < body.size() / 2, QByteArray::number(received).constData());
        QCOMPARE(clock.pendingCount(), 0);
    }

    // The server answers before it has read the whole upload, or says something that is not
    // HTTP, and keeps the connection: what is still in flight on it belongs to no next request.
    void aConnectionLeftMidStreamIsNotReused_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("bodyBytes");
        // None when the stream is no answer at all.
        QTest::addColumn<int>("status");
        QTest::newRow("refused before the whole upload")
            << QByteArray("HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\n\r\n") << 48 * 1024 * 1024 << 413;
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << int(kBody.size()) << 0;
    }
    void aConnectionLeftMidStreamIsNotReused()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, bodyBytes);
        QFETCH(int, status);
        RawServer sink;
        QVERIFY(sink.start());
        sink.answer = answer;
        sink.hangsUp = false;
        const QUrl base = sink.url().adjusted(QUrl::RemovePath);
        auto first = post(base, QByteArray(bodyBytes, 'a'));
        QTRY_VERIFY(first->finished());
        if (status == 0) {
            QCOMPARE(first->value()->failure, UrlError(UrlError::Code::BadServerResponse));
        } else {
            QVERIFY(!first->value()->failure);
            QCOMPARE(first->value()->status, status);
        }

        auto next = post(base);
        QTRY_COMPARE(sink.connections, 2);
        QTRY_VERIFY(next->finished());
    }

    void failuresSpeakTheNetworkManagersCodes_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<int>("code");
        QTest::newRow("nobody listening") << u"http"_s << QByteArray() << true << int(UrlError::Code::CannotConnectToHost);
        QTest::newRow("TLS to a plain server") << u"https"_s << QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n") << false
                                              << int(UrlError::Code::SecureConnectionFailed);
        QTest::newRow("not HTTP") << u"http"_s << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << false
                                  << int(UrlError::Code::BadServerResponse);
        QTest::newRow("closed without a word") << u"http"_s << QByteArray() << false << int(UrlError::Code::NetworkConnectionLost);
    }
    void failuresSpeakTheNetworkManagersCodes()
    {
        QFETCH(QString, scheme);
        QFETCH(QByteArray, answer);
        QFETCH(bool, stopped);
        QFETCH(int, code);
        RawServer sink;
        QVERIFY(sink.start());
        sink.answer = answer;
        const QUrl base = sink.url(scheme).adjusted(QUrl::RemovePath);
        if (stopped)
            sink.stop();
        auto probe = post(base);
        // A server that has nothing to say hangs up once the request is in.
        if (!stopped && answer.isEmpty()) {
            QTRY_VERIFY(sink.peer && sink.peer->bytesAvailable() > 0);
            sink.peer->disconnectFromHost();
        }
        QTRY_VERIFY(probe->finished());
        QCOMPARE(int(probe->value()->failure.value_or(UrlError()).code()), code);
    }

    // The production road: the certificate is checked against the host, and a trusted
    // connection is kept alive like a plain one.
    void tlsConnectionsAreCheckedAndKeptAlive()
    {
        TlsServer server;
        QVERIFY(server.start());

        auto untrusted = post(server.url());
        QTRY_VERIFY(untrusted->finished());
        QCOMPARE(untrusted->value()->failure, UrlError(UrlError::Code::SecureConnectionFailed));
        QCOMPARE(server.requests, 0);

        QNetworkRequest request = upload(server.url());
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(server.certificate);
        request.setSslConfiguration(tls);
        const QByteArray large(600 * 1024, 'b');
        for (int i = 0; i < 2; ++i) {
            auto probe = TaskProbe<HttpAnswer>::start(client->send(request, "POST", large, 30'000));
            QTRY_VERIFY(probe->finished());
            QVERIFY(!probe->value()->failure);
            QCOMPARE(probe->value()->body, QByteArray("ok"));
        }
        QCOMPARE(server.requests, 2);
        // The refused handshake never became a connection; both uploads shared one.
        QCOMPARE(server.connections, 1);
    }

    // The server's redirect is its answer: the request and its credentials go nowhere else.
    void redirectsAreAnswersNotFollowed()
    {
        backend->setReply("POST", u"/v2/ai"_s, Reply::text(307, "").withHeader("Location", "/v2/elsewhere"));
        backend->setReply("POST", u"/v2/elsewhere"_s, Reply::text(200, "followed"));
        auto probe = post(backend->baseUrl());
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->value()->status, 307);
        QCOMPARE(probe->value()->header("Location"), QByteArray("/v2/elsewhere"));
        QTest::qWait(30);
        QCOMPARE(backend->count("POST", u"/v2/elsewhere"_s), 0);
    }

    // A server may end a header at a bare line feed or carriage return, and a NUL ends it for some:
    // any of them could start a header of the caller's choosing. Not even a connection is opened.
    void headersThatWouldSplitTheRequestAreRefused_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("line end") << QByteArray("Bearer x\r\nX-Injected: 1");
        QTest::newRow("bare line feed") << QByteArray("Bearer x\nX-Injected: 1");
        QTest::newRow("bare carriage return") << QByteArray("Bearer x\rX-Injected: 1");
        QTest::newRow("NUL") << QByteArray("Bearer x\0X-Injected: 1", 23);
    }
    void headersThatWouldSplitTheRequestAreRefused()
    {
        QFETCH(QByteArray, value);
        QNetworkRequest request = upload(relay->url());
        request.setRawHeader("Authorization", value);
        QCOMPARE(request.rawHeader("Authorization"), value);
        auto probe = TaskProbe<HttpAnswer>::start(client->send(request, "POST", kBody, 30'000));
        QTRY_VERIFY(probe->finished());
        QVERIFY(probe->value()->failure);
        QTest::qWait(30);
        QCOMPARE(relay->accepted(), 0);
        QVERIFY(backend->requests().isEmpty());
    }

    // Two kept-alive connections, both closed by the server as the next request arrives: the
    // request goes once more, on the second, and then fails. A third send would take any server
    // that drops every request into a loop of uploads.
    void aDeadKeptAliveConnectionIsResentOnlyOnce()
    {
        backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, "warm").held());
        auto first = post(relay->url());
        auto second = post(relay->url());
        QTRY_COMPARE(backend->heldCount(), 2);
        QCOMPARE(relay->accepted(), 2);
        backend->releaseHeld();
        QTRY_VERIFY(first->finished() && second->finished());
        QCOMPARE(first->value()->body, QByteArray("warm"));
        QCOMPARE(second->value()->body, QByteArray("warm"));

        backend->clearScripts();
        backend->clearRequests();
        for (int i = 0; i < 2; ++i)
            backend->enqueue("POST", u"/v2/ai"_s, Reply::text(200, "lost").dropped(Reply::Drop::BeforeAnswer));
        backend->setReply("POST", u"/v2/ai"_s, Reply::text(200, "third"));
        auto probe = post(relay->url());
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->value()->failure, UrlError(UrlError::Code::NetworkConnectionLost));
        QTest::qWait(50);
        QCOMPARE(backend->count("POST", u"/v2/ai"_s), 2);
        QCOMPARE(relay->accepted(), 2);
        QCOMPARE(clock.pendingCount(), 0);
    }

    // Read back from the socket itself, while the upload is on it: without the option a body's
    // last segment waits for the server's delayed acknowledgement.
    void uploadSocketsSendWithoutDelay_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("plain") << false;
        QTest::newRow("TLS") << true;
    }
    void uploadSocketsSendWithoutDelay()
    {
        QFETCH(bool, tls);
        LoopbackBackend server;
        QVERIFY(tls ? server.startTls() : server.start());
        server.setReply("POST", u"/v2/ai"_s, Reply::text(200, "ok").held());
        QNetworkRequest request = upload(server.baseUrl());
        if (tls)
            request.setSslConfiguration(LoopbackBackend::trustingTestAuthority());
        auto probe = TaskProbe<HttpAnswer>::start(client->send(request, "POST", QByteArray(256 * 1024, 'a'), 30'000));
        QTRY_COMPARE(server.heldCount(), 1);

        // A TLS socket holds its plain one as a child: both name the same descriptor.
        QSet<qintptr> descriptors;
        for (const QAbstractSocket *socket : client->findChildren<QAbstractSocket *>())
            descriptors.insert(socket->socketDescriptor());
        QCOMPARE(descriptors.size(), 1);
        const qintptr descriptor = *descriptors.begin();
        QVERIFY(descriptor >= 0);
        int noDelay = 0;
        socklen_t length = sizeof(noDelay);
        QCOMPARE(getsockopt(int(descriptor), IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
        QVERIFY(noDelay != 0);

        server.releaseHeld();
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->value()->body, QByteArray("ok"));
    }

    void onlyRequestsWithoutAProxyGoDirect_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("proxyType");
        QTest::addColumn<bool>("direct");
        QTest::newRow("http, no proxy") << u"http://127.0.0.1:1/v2/ai"_s << int(QNetworkProxy::NoProxy) << true;
        QTest::newRow("https, no proxy") << u"https://api.example.org/v2/ai"_s << int(QNetworkProxy::NoProxy) << true;
        QTest::newRow("application default (none)") << u"https://api.example.org/v2/ai"_s << int(QNetworkProxy::DefaultProxy)
                                                     << true;
        QTest::newRow("HTTP proxy") << u"https://api.example.org/v2/ai"_s << int(QNetworkProxy::HttpProxy) << false;
        QTest::newRow("SOCKS proxy") << u"https://api.example.org/v2/ai"_s << int(QNetworkProxy::Socks5Proxy) << false;
        QTest::newRow("not HTTP") << u"ftp://api.example.org/x"_s << int(QNetworkProxy::NoProxy) << false;
        QTest::newRow("no host") << u"http:///v2/ai"_s << int(QNetworkProxy::NoProxy) << false;
    }
    void onlyRequestsWithoutAProxyGoDirect()
    {
        QFETCH(QString, url);
        QFETCH(int, proxyType);
        QFETCH(bool, direct);
        QNetworkAccessManager network;
        const auto type = QNetworkProxy::ProxyType(proxyType);
        network.setProxy(type == QNetworkProxy::NoProxy || type == QNetworkProxy::DefaultProxy
                             ? QNetworkProxy(type)
                             : QNetworkProxy(type, u"proxy.example.org"_s, 3128));
        QCOMPARE(KeepAliveHttpClient::reachesDirectly(network, QUrl(url)), direct);
    }

    void theApplicationsProxyIsHonoured()
    {
        QNetworkAccessManager network;
        const QUrl url(u"https://api.example.org/v2/ai"_s);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, u"proxy.example.org"_s, 3128));
        const bool throughProxy = KeepAliveHttpClient::reachesDirectly(network, url);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QVERIFY(!throughProxy);
        QVERIFY(KeepAliveHttpClient::reachesDirectly(network, url));
    }
};

QTEST_GUILESS_MAIN(TestKeepAliveHttpClient)
#include "tst_keep_alive_http_client.moc"
