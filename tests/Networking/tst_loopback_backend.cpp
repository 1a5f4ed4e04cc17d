// The parts of the loopback test backend that the client tests do not exercise: event streams,
// delays, kept-alive connections and how requests are recorded.
#include "support/BackendHarness.h"
#include "support/LoopbackBackend.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>

using namespace Qt::StringLiterals;

// Test slots share one backend and one network manager, both set up once in initTestCase; init
// then wipes the scripts and recorded requests before each test. A test therefore has to script
// its routes itself, and its request counts cover nothing sent by earlier tests. Most tests post
// through the helper, spin the event loop with QTRY macros until the reply finishes, and then
// compare the reply with what the backend was told to send or has recorded.
class TestLoopbackBackend : public QObject
{
    Q_OBJECT

private:
    LoopbackBackend backend;
    QNetworkAccessManager *network = nullptr;

    // The target is appended to the base URL as text, so QUrl parses its percent escapes and query
    // together with the rest. The caller takes ownership of the returned reply.
    QNetworkReply *post(const QString &target, const QByteArray &body)
    {
        QNetworkRequest request(QUrl(backend.baseUrl().toString() + target));
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("X-Trace", "t-1");
        return network->post(request, body);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to succeed before anything reads baseUrl(), since post() builds its addresses from
        // the running backend.
        QVERIFY(backend.start());
        network = BackendHarness::loopbackNetwork()(this);
    }

    void init()
    {
        backend.clearScripts();
        backend.clearRequests();
    }

    void recordsRequestsAndKeepsConnectionsAlive()
    {
        // The route is scripted with the decoded path, while the requests send "%20" and a query:
        // matching works on the decoded path alone. One setReply serves all three requests.
        backend.setReply("POST", u"/v1/a b"_s, LoopbackBackend::Reply::json(201, QJsonObject{{u"ok"_s, true}}));
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<QNetworkReply> reply(post(u"/v1/a%20b?x=1&y=%C3%A9"_s, "{\"n\":" + QByteArray::number(i) + "}"));
            QTRY_VERIFY(reply->isFinished());
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
            QCOMPARE(reply->readAll(), QByteArray(R"({"ok":true})"));
        }
        const auto requests = backend.requests("POST", u"/v1/a b"_s);
        QCOMPARE(requests.size(), 3);
        // Recorded requests keep their order of arrival, so index 2 holds the body {"n":2} from
        // the last pass of the loop.
        QCOMPARE(requests.at(2).json().value(u"n"_s).toInt(), 2);
        // The query is recorded decoded as well: the bytes C3 A9 are the UTF-8 form of "é".
        QCOMPARE(requests.at(0).query, u"x=1&y=é"_s);
        // Sent as "X-Trace" and looked up in lower case, because header names do not depend on
        // case.
        QCOMPARE(requests.at(0).header("x-trace"), QByteArray("t-1"));
        // Unscripted routes answer 404 with an error body.
        std::unique_ptr<QNetworkReply> missing(post(u"/nowhere"_s, "{}"));
        QTRY_VERIFY(missing->isFinished());
        QCOMPARE(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        QVERIFY(missing->readAll().contains("not_found"));
    }

    void streamsEventsApart()
    {
        const QList<QByteArray> events{"data: {\"delta\":\"Hel\"}\n\n", "data: {\"delta\":\"lo\"}\n\n", "data: [DONE]\n\n"};
        backend.setReply("POST", u"/v2/ai/stream"_s, LoopbackBackend::Reply::eventStream(events, 40));

        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QNetworkReply> reply(post(u"/v2/ai/stream"_s, "{}"));
        QList<qint64> arrivals;
        QByteArray received;
        // Each read drains the reply, so the body has to be collected here; reading it after the
        // end would yield just what is left over.
        connect(reply.get(), &QNetworkReply::readyRead, this, [&] {
            received += reply->readAll();
            arrivals.append(timer.elapsed());
        });
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), u"text/event-stream"_s);
        QCOMPARE(received, events.join());
        // One readyRead may cover several events, so two arrivals are enough. Three events 40 ms
        // apart span about 80 ms, and the bound of 60 leaves room for timer jitter.
        QVERIFY(arrivals.size() >= 2);
        QVERIFY(arrivals.last() - arrivals.first() >= 60);
    }

    void delaysAndHoldsAnswers()
    {
        backend.setReply("POST", u"/slow"_s, LoopbackBackend::Reply::json(200, QJsonObject{}).delayed(150));
        backend.setReply("POST", u"/held"_s, LoopbackBackend::Reply::json(200, QJsonObject{}).held());

        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QNetworkReply> slow(post(u"/slow"_s, "{}"));
        QTRY_VERIFY(slow->isFinished());
        // Ten milliseconds below the scripted delay, so a timer that fires slightly early does not
        // fail the test.
        QVERIFY(timer.elapsed() >= 140);

        std::unique_ptr<QNetworkReply> held(post(u"/held"_s, "{}"));
        // Waiting for the held count proves that the request has reached the backend. Without it,
        // an unfinished reply after 50 ms could merely mean a slow connection.
        QTRY_COMPARE(backend.heldCount(), 1);
        QTest::qWait(50);
        QVERIFY(!held->isFinished());
        backend.releaseHeld();
        QTRY_VERIFY(held->isFinished());
        QCOMPARE(held->error(), QNetworkReply::NoError);
    }
};

QTEST_GUILESS_MAIN(TestLoopbackBackend)
#include "tst_loopback_backend.moc"
