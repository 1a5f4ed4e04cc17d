// The outbox transport end to end: reports kept as private files and posted to a reporting
// endpoint on 127.0.0.1.
#include "Diagnostics/SentryMonitoringService.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/CrashReporting/CrashReportClient.h"
#include "Platform/CrashReporting/OutboxCrashReportTransport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{
// Answers every request with one scripted status and keeps what it received.
class ReportEndpoint : public QObject
{
public:
    // The head stops before the blank line, and the body holds exactly the number of bytes that
    // Content-Length announced.
    struct Request {
        QByteArray head;
        QByteArray body;
    };

    explicit ReportEndpoint(int status, QByteArray extraHeader = {})
        : m_status(status)
        , m_extraHeader(std::move(extraHeader))
    {
        // No port is given, so the system picks a free one. Tests have to build their key from
        // port().
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several connections, so the queue is emptied each time.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        });
    }

    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    QList<Request> requests;

private:
    // A request can arrive in pieces. Each call adds what has come and returns until head and body
    // are complete; only then is the request recorded and answered.
    void readFrom(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QByteArray head = buffer.left(headEnd);
        qsizetype length = 0;
        // Splitting at the line feed leaves a carriage return on the line, which trimmed()
        // removes. "content-length:" is 15 characters long, hence mid(15). Without that header the
        // length stays 0 and the head alone completes the request.
        for (const QByteArray &line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        // The 4 is the blank line's CR LF CR LF: a 200-byte head with a 50-byte body needs 254
        // bytes.
        if (buffer.size() < headEnd + 4 + length)
            return;
        requests.append({head, buffer.mid(headEnd + 4, length)});
        // The buffer reference is invalid from here on, so the body has to be copied out first.
        m_buffers.remove(socket);
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\n" + m_extraHeader
                      + "Content-Length: 2\r\nConnection: close\r\n\r\n{}");
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    int m_status;
    // A whole header line, CR LF included, or nothing.
    QByteArray m_extraHeader;
    // Kept per socket, so pieces from parallel connections do not mix.
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

int modeOf(const QString &path)
{
    // Zeroed first, so a path that does not exist gives mode 0 and fails the comparison. lstat()
    // looks at a link itself, not at its target.
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}
}

class CrashReportOutboxTest : public QObject
{
    Q_OBJECT

private:
    // The order of the members matters: the outbox path is made from root, and the service,
    // declared last, is destroyed first, while the folder, settings and clock it works with still
    // exist.
    struct Fixture {
        QTemporaryDir root;
        QString outbox = root.filePath(u"data/nolvar/crash-reports"_s);
        SettingsStore settings{root.filePath(u"nolvar.conf"_s)};
        ManualClock clock;
        // Not owned: the transport belongs to the client, which was handed to the service, so the
        // pointer is good only while the service lives.
        OutboxCrashReportTransport *transport = nullptr;
        std::unique_ptr<SentryMonitoringService> service;

        explicit Fixture(const QString &dsn)
        {
            // The outbox names its files by the real time, as the application's does.
            auto owned = std::make_unique<OutboxCrashReportTransport>(outbox, dsn, Clock::system());
            // Taken before the move below, which leaves owned empty.
            transport = owned.get();
            service = std::make_unique<SentryMonitoringService>(
                dsn, settings, clock, std::make_unique<CrashReportClient>(clock, std::move(owned)));
            service->start();
        }
        // A folder that has not been created yet simply gives an empty list.
        [[nodiscard]] QStringList waiting() const { return QDir(outbox).entryList({u"*.json"_s}, QDir::Files); }
        void report()
        {
            // The message carries a made-up bearer token on purpose; later checks look for it in
            // what is stored and sent.
            service->captureFailure(u"backend.http.401.v1/me"_s, u"refused: Bearer abcdefghijklmnopqrstuv"_s,
                                    CrashLevel::Error, {{u"stage"_s, u"me"_s}});
        }
    };

private Q_SLOTS:
    // The last path segment is the project and whatever precedes it stays as a prefix: /base/7
    // becomes /base/api/7/store/. Rows with an empty endpoint are keys that must be refused.
    void endpointOfAKey_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << u"https://abc@errors.example.org/42"_s << u"https://errors.example.org/api/42/store/"_s << u"abc"_s;
        QTest::newRow("port and path") << u"http://abc@127.0.0.1:9000/base/7"_s << u"http://127.0.0.1:9000/base/api/7/store/"_s << u"abc"_s;
        QTest::newRow("no key") << u"https://errors.example.org/42"_s << QString() << QString();
        QTest::newRow("no project") << u"https://abc@errors.example.org/"_s << QString() << QString();
        QTest::newRow("not http") << u"ftp://abc@errors.example.org/42"_s << QString() << QString();
        QTest::newRow("clear text to another host") << u"http://abc@errors.example.org/42"_s << QString() << QString();
        // This host only begins like the loopback address, so a prefix comparison would wrongly
        // let clear text through.
        QTest::newRow("clear text to a look-alike of this machine")
            << u"http://abc@127.0.0.1.example.org/42"_s << QString() << QString();
        QTest::newRow("clear text to localhost")
            << u"http://abc@localhost:9000/7"_s << u"http://localhost:9000/api/7/store/"_s << u"abc"_s;
        QTest::newRow("clear text to ::1")
            << u"http://abc@[::1]:9000/7"_s << u"http://[::1]:9000/api/7/store/"_s << u"abc"_s;
    }
    void endpointOfAKey()
    {
        QFETCH(QString, dsn);
        QFETCH(QString, endpoint);
        QFETCH(QString, key);
        QString publicKey;
        // A refused key gives an empty URL, and the public key has to stay empty with it.
        QCOMPARE(OutboxCrashReportTransport::endpointFor(dsn, &publicKey).toString(), endpoint);
        QCOMPARE(publicKey, key);
    }

    void anAcceptedReportLeavesTheOutbox()
    {
        ReportEndpoint endpoint(200);
        Fixture f(u"http://publickey@127.0.0.1:%1/7"_s.arg(endpoint.port()));
        QSignalSpy delivered(f.transport, &OutboxCrashReportTransport::delivered);
        f.report();
        // The event loop has not run since the report was made, so the file is written before any
        // answer can come. A crash in between would not lose it.
        QCOMPARE(f.waiting().size(), 1);
        QVERIFY(delivered.wait(5000));
        // The signal's second argument tells whether the endpoint accepted the report.
        QCOMPARE(delivered.first().at(1).toBool(), true);
        QVERIFY(f.waiting().isEmpty());

        QCOMPARE(endpoint.requests.size(), 1);
        const auto &request = endpoint.requests.constFirst();
        QVERIFY(request.head.startsWith("POST /api/7/store/ HTTP/1.1"));
        QVERIFY(request.head.contains("sentry_key=publickey"));
        const QJsonObject report = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(report[u"tags"_s][u"signature"_s].toString(), u"backend.http.401.v1/me"_s);
        QCOMPARE(report[u"message"_s][u"formatted"_s].toString(), u"refused: Bearer [redacted]"_s);
    }

    // A redirect does not carry the report and its key to another address: the report waits.
    void aRedirectIsNotFollowed()
    {
        ReportEndpoint elsewhere(200);
        const QByteArray location = "Location: http://127.0.0.1:" + QByteArray::number(elsewhere.port()) + "/api/7/store/\r\n";
        // 307 asks a client to repeat the same POST, body included, so following it would hand the
        // whole report to the other endpoint.
        ReportEndpoint redirecting(307, location);
        Fixture f(u"http://publickey@127.0.0.1:%1/7"_s.arg(redirecting.port()));
        QSignalSpy delivered(f.transport, &OutboxCrashReportTransport::delivered);
        f.report();
        QVERIFY(delivered.wait(5000));
        QCOMPARE(delivered.first().at(1).toBool(), false);
        QCOMPARE(redirecting.requests.size(), 1);
        // Gives a followed redirect time to arrive; a count of 0 taken at once would prove
        // nothing.
        QTest::qWait(100);
        QCOMPARE(elsewhere.requests.size(), 0);
        QCOMPARE(f.waiting().size(), 1);
    }

    void aRefusedReportWaitsPrivatelyForTheNextStart()
    {
        ReportEndpoint refusing(503);
        Fixture f(u"http://publickey@127.0.0.1:%1/7"_s.arg(refusing.port()));
        QSignalSpy delivered(f.transport, &OutboxCrashReportTransport::delivered);
        f.report();
        QVERIFY(delivered.wait(5000));
        QCOMPARE(delivered.first().at(1).toBool(), false);
        const QStringList waiting = f.waiting();
        QCOMPARE(waiting.size(), 1);
        // Folder and file are open to their owner only, whatever else the process creates.
        QCOMPARE(modeOf(f.outbox), 0700);
        const QString file = f.outbox + u'/' + waiting.first();
        QCOMPARE(modeOf(file), 0600);
        QFile content(file);
        QVERIFY(content.open(QIODevice::ReadOnly));
        // The token is removed before the report is written, not just before it is sent.
        QVERIFY(!content.readAll().contains("abcdefghijklmnopqrstuv"));

        // The next run sends what was left.
        ReportEndpoint accepting(200);
        OutboxCrashReportTransport nextRun(f.outbox, u"http://publickey@127.0.0.1:%1/7"_s.arg(accepting.port()),
                                           Clock::system());
        QSignalSpy sentLater(&nextRun, &OutboxCrashReportTransport::delivered);
        // Nothing is reported through this transport, so what it delivers can only be the file
        // left in the shared folder.
        nextRun.resume();
        QVERIFY(sentLater.wait(5000));
        QCOMPARE(sentLater.first().at(1).toBool(), true);
        QVERIFY(f.waiting().isEmpty());
        QCOMPARE(accepting.requests.size(), 1);
    }

    // Reports come in bursts (one failure repeating), many within one millisecond: the cap must
    // still drop the oldest, the one left by an earlier run first.
    void aFullOutboxKeepsTheNewestReports()
    {
        QTemporaryDir root;
        // A clock that stands still: every report of the burst shares one millisecond.
        ManualClock clock;
        OutboxCrashReportTransport transport(root.filePath(u"outbox"_s), QString(), clock);
        // Sent only to obtain a genuine file, the single one in the folder, which is then renamed
        // so that its low leading number marks it as the oldest.
        transport.send(QJsonObject{{u"seq"_s, -1}});
        const QString earlierRun = transport.folder() + u"/000000000000001-0123456789abcdef0123456789abcdef.json"_s;
        QVERIFY(QFile::rename(transport.folder() + u'/' + QDir(transport.folder()).entryList(QDir::Files).first(), earlierRun));

        // With the earlier report this makes 21 more than the cap. That one and 0 to 19 must go,
        // leaving 20 up to the last.
        const int sent = OutboxCrashReportTransport::maxWaitingReports + 20;
        for (int seq = 0; seq < sent; ++seq)
            transport.send(QJsonObject{{u"seq"_s, seq}});

        QList<int> kept;
        for (const QString &name : QDir(transport.folder()).entryList({u"*.json"_s}, QDir::Files)) {
            QFile file(transport.folder() + u'/' + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            kept.append(QJsonDocument::fromJson(file.readAll()).object().value(u"seq"_s).toInt());
        }
        // The test is about which reports survive, not the order the folder lists them in. Had the
        // earlier one survived, its -1 would now come first.
        std::sort(kept.begin(), kept.end());
        QList<int> newest;
        for (int seq = sent - OutboxCrashReportTransport::maxWaitingReports; seq < sent; ++seq)
            newest.append(seq);
        QCOMPARE(kept, newest);
    }

    void withoutAnEndpointReportsOnlyWait()
    {
        Fixture f(u"https://no-project-here"_s);
        f.report();
        // Having nowhere to send does not stop the report from being stored.
        QCOMPARE(f.waiting().size(), 1);
    }
};

// Sockets and signals need an event loop but no display.
QTEST_GUILESS_MAIN(CrashReportOutboxTest)
#include "tst_crash_report_outbox.moc"
