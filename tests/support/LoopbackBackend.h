// A real HTTP/1.1 server on 127.0.0.1 for network tests: scripted answers per method and path,
// every request recorded, with delays, held answers, dropped connections and event streams.
//
// Use:
//     LoopbackBackend backend;
//     QVERIFY(backend.start());                       // 127.0.0.1, port chosen by the OS
//     backend.enqueue("POST", "/v2/ai", LoopbackBackend::Reply::json(503, {}));   // served once
//     backend.setReply("POST", "/v2/ai", LoopbackBackend::Reply::json(200, object)); // then always
//     ... point the client at backend.baseUrl() ...
//     QTRY_COMPARE(backend.count("POST", "/v2/ai"), 2);
//     backend.requests().at(0).header("Idempotency-Key");
//
// Which answer a request gets: the route's handler when one is set; else the next queued reply
// of the route; else the route's standing reply; else 404 with an error body
// {"error": {"code": "not_found", "message": ...}}. Routes match the method exactly and the
// path without its query (percent-decoded). Request bodies must come with Content-Length.
// Connections are kept alive; requests on one connection are answered in order.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>

#include <functional>

class QSslConfiguration;
class QTcpServer;
class QTcpSocket;

class LoopbackBackend : public QObject
{
    Q_OBJECT

public:
    using HeaderList = QList<QPair<QByteArray, QByteArray>>;

    struct Request {
        QByteArray method;
        // Percent-decoded, without the query: "/v1/auth/refresh".
        QString path;
        QString query;
        // In the order received, names as sent.
        HeaderList headers;
        QByteArray body;

        // Case-insensitive; a null array when absent.
        [[nodiscard]] QByteArray header(const QByteArray &name) const;
        [[nodiscard]] bool hasHeader(const QByteArray &name) const;
        // The body as a JSON object (empty when it is not one).
        [[nodiscard]] QJsonObject json() const;
    };

    struct Reply {
        enum class Drop {
            None,
            // Close the connection without answering.
            BeforeAnswer,
            // Send the status line, the headers with the full Content-Length and half the body, then close.
            MidBody,
        };

        int status = 200;
        // Added after the server's own Content-Length / Content-Type / Connection headers;
        // a "Content-Type" here replaces the default "application/json".
        HeaderList headers;
        QByteArray body;
        // Real-time wait before the answer is written.
        int delayMs = 0;
        // Kept back until releaseHeld().
        bool hold = false;
        Drop drop = Drop::None;
        // Server-sent events: when not empty the answer is a "text/event-stream" without a
        // length; each chunk is written as given (include the "data: ...\n\n" framing),
        // `eventIntervalMs` apart, then the connection closes unless `keepStreamOpen`.
        QList<QByteArray> events;
        int eventIntervalMs = 0;
        bool keepStreamOpen = false;

        [[nodiscard]] static Reply json(int status, const QJsonValue &body);
        [[nodiscard]] static Reply text(int status, const QByteArray &body,
                                        const QByteArray &contentType = "text/plain; charset=utf-8");
        [[nodiscard]] static Reply eventStream(const QList<QByteArray> &events, int intervalMs = 0);
        // {"error": {"code": code, "message": message}}
        [[nodiscard]] static Reply error(int status, const QString &code, const QString &message);

        Reply &withHeader(const QByteArray &name, const QByteArray &value);
        Reply &delayed(int ms);
        Reply &held();
        Reply &dropped(Drop how);
    };

    using Handler = std::function<Reply(const Request &)>;

    explicit LoopbackBackend(QObject *parent = nullptr);
    ~LoopbackBackend() override;

    // Listens on 127.0.0.1 only.
    [[nodiscard]] bool start();
    // The same over TLS, with the test certificate of tests/fixtures/tls (valid for 127.0.0.1 and
    // localhost); call instead of start(). baseUrl() then reads "https://127.0.0.1:<port>".
    [[nodiscard]] bool startTls();
    // A client configuration that trusts the test certificate's authority besides the system's.
    // For tests only: nothing outside the tests may trust that authority.
    [[nodiscard]] static QSslConfiguration trustingTestAuthority();
    void stop();
    [[nodiscard]] quint16 port() const;
    // "http://127.0.0.1:<port>"
    [[nodiscard]] QUrl baseUrl() const;

    void enqueue(const QByteArray &method, const QString &path, const Reply &reply);
    void setReply(const QByteArray &method, const QString &path, const Reply &reply);
    void setHandler(const QByteArray &method, const QString &path, Handler handler);
    // Forgets every script (queued, standing, handlers); keeps the recorded requests.
    void clearScripts();

    // Writes every held answer now.
    void releaseHeld();
    [[nodiscard]] int heldCount() const;

    [[nodiscard]] QList<Request> requests() const { return m_requests; }
    [[nodiscard]] QList<Request> requests(const QByteArray &method, const QString &path) const;
    [[nodiscard]] int count(const QByteArray &method, const QString &path) const;
    void clearRequests() { m_requests.clear(); }

Q_SIGNALS:
    void requestReceived(const LoopbackBackend::Request &request);
    // One chunk of an event-stream answer went into the connection (`index` into Reply::events).
    void eventWritten(int index);

private:
    struct Connection;
    struct Route {
        QList<Reply> queue;
        std::optional<Reply> standing;
        Handler handler;
    };

    void accept();
    void readFrom(Connection *connection);
    void dispatch(Connection *connection, const Request &request);
    void answer(Connection *connection, const Reply &reply);
    void writeEvents(QPointer<QTcpSocket> socket, Reply reply, int index);
    void finishAnswer(Connection *connection);
    [[nodiscard]] Reply replyFor(const Request &request);
    [[nodiscard]] static QString routeKey(const QByteArray &method, const QString &path);

    QTcpServer *m_server = nullptr;
    bool m_tls = false;
    QList<Connection *> m_connections;
    QHash<QString, Route> m_routes;
    QList<Request> m_requests;
    QList<QPair<QPointer<QObject>, Reply>> m_held;
};
