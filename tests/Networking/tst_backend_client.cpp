// The backend client against a real HTTP server on 127.0.0.1: headers, retries and their
// waits, answer reading into results and typed errors, fault reports and the warm-up probe.
#include "Networking/BackendClient.h"
#include "Networking/BackendJson.h"
#include "support/BackendHarness.h"
#include "support/TaskProbe.h"

#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;

// The label is not the path: requests go to "/v2/ai", while fault signatures and the fault's
// "path" entry carry this text.
const QString kLabel = u"/v2/ai/voice_transcribe"_s;

// `lowLatency`: over the client's own upload connection rather than the network access manager.
BackendClient::Call aiCall(int attempts, bool lowLatency = false)
{
    // The path has no leading slash, yet the server sees "/v2/ai", the route the tests script. The
    // body is already encoded, so the bytes on the wire can be compared with it.
    return BackendClient::Call{"POST", u"v2/ai"_s, R"({"input":{"a":"b/c"},"schemaId":"voice_transcribe"})",
                               attempts, BackendClient::AnswerForm::Enveloped, kLabel, lowLatency};
}

const char *roadName(bool lowLatency)
{
    // String literals, because the row functions of Qt Test take a const char * for the name and
    // for "%s".
    return lowLatency ? "upload connection" : "network manager";
}

// Sends with an identity decoder, so a test sees exactly the JSON value that the envelope reading
// hands over. Rules of a typed result are covered by typedResultReading.
QCoro::Task<QJsonValue> send(BackendClient &client, BackendClient::Call call)
{
    return client.send<QJsonValue>(std::move(call), [](const QJsonValue &value) { return value; });
}
}

// Tests script the loopback server, start a call in a TaskProbe and compare what the server
// recorded with what the caller received. Time-outs and back-offs run on the harness clock. A test
// first waits until the request has arrived and the client is waiting, then advances to just below
// a bound, where nothing may happen, and then up to the bound, where it must. Many tests run once
// per road: the network access manager and the client's own upload connection.
class TestBackendClient : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BackendHarness> h;

    // Moves time by `ms` and checks that the server then has seen `expected` requests of the route.
    void advanceAndExpect(qint64 ms, int expected, const QString &path = u"/v2/ai"_s,
                          const QByteArray &method = "POST")
    {
        // A failed compare in here returns from this helper alone: the test is marked as failed,
        // but the calling function carries on.
        h->clock.advance(ms);
        // The absence of a request cannot be polled for, so a stray one gets 30 ms of real time to
        // arrive before the count is taken.
        QTest::qWait(30);
        QCOMPARE(h->backend.count(method, path), expected);
    }

private Q_SLOTS:
    void init()
    {
        // Requests, scripts, faults and the clock start afresh for each row, so counts can be
        // absolute.
        h = std::make_unique<BackendHarness>();
        QVERIFY(h->start());
    }

    void cleanup() { h.reset(); }

    void headerTable_data()
    {
        // `lowLatency` appears with POST alone, since the upload call built in the test is a POST.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("lowLatency");
        QTest::newRow("POST with a valid access token") << QByteArray("POST") << true << false;
        QTest::newRow("POST signed out") << QByteArray("POST") << false << false;
        QTest::newRow("GET with a valid access token") << QByteArray("GET") << true << false;
        QTest::newRow("GET signed out") << QByteArray("GET") << false << false;
        QTest::newRow("upload with a valid access token") << QByteArray("POST") << true << true;
        QTest::newRow("upload signed out") << QByteArray("POST") << false << true;
    }

    void headerTable()
    {
        QFETCH(QByteArray, method);
        QFETCH(bool, signedIn);
        QFETCH(bool, lowLatency);
        if (signedIn)
            h->tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        // The POST answer is enveloped and the GET answer is bare, matching the way each call
        // reads its answer.
        h->backend.setReply("POST", u"/v1/app/thing"_s, Reply::json(200, QJsonObject{{u"result"_s, 1}}));
        h->backend.setReply("GET", u"/v1/app/thing"_s, Reply::json(200, QJsonObject{{u"ok"_s, true}}));

        // Built by hand because the road is chosen by the last member of Call. Path and body match
        // the postWithEnvelope case, so all the checks below apply to both.
        BackendClient::Call upload{"POST", u"v1/app/thing"_s, R"({"k":1})", 2, BackendClient::AnswerForm::Enveloped,
                                   u"v1/app/thing"_s, true};
        auto probe = TaskProbe<QJsonValue>::start(lowLatency        ? send(*h->client, upload)
                                                  : method == "POST" ? h->client->postWithEnvelope(u"v1/app/thing"_s, {{u"k"_s, 1}})
                                                                     : h->client->get(u"v1/app/thing"_s));
        QTRY_VERIFY(probe->finished());
        QVERIFY(!probe->failed());

        const auto requests = h->backend.requests();
        // Exactly one request: the token is valid for an hour, so no refresh precedes it, and
        // being signed out does not hold the call back.
        QCOMPARE(requests.size(), 1);
        const auto &request = requests.first();
        const bool isPost = method == "POST";
        QCOMPARE(request.method, method);
        QCOMPARE(request.header("X-App-Secret"), QByteArray(BackendHarness::kAppSecret));
        QCOMPARE(request.header("Authorization"), signedIn ? QByteArray("Bearer access-1") : QByteArray());
        // A missing header also reads as an empty QByteArray above, so presence is checked on its
        // own.
        QCOMPARE(request.hasHeader("Authorization"), signedIn);
        QCOMPARE(request.header("Content-Type"), isPost ? QByteArray("application/json") : QByteArray());
        QCOMPARE(request.hasHeader("Idempotency-Key"), isPost);
        if (isPost) {
            // Upper-case hex digits without braces. The expression is static so that it is
            // compiled once for all rows.
            static const QRegularExpression uuid(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
            QVERIFY2(uuid.match(QString::fromLatin1(request.header("Idempotency-Key"))).hasMatch(),
                     request.header("Idempotency-Key").constData());
            // postWithEnvelope encodes its object compactly, giving the same bytes as the literal
            // body of the upload call.
            QCOMPARE(request.body, QByteArray(R"({"k":1})"));
        }
        // Neither road may add headers of its own, such as a default Accept or a stored cookie.
        QVERIFY(!request.hasHeader("Accept"));
        QVERIFY(!request.hasHeader("Cookie"));
    }

    void missingSecretSendsNothing()
    {
        h->appSecret.clear();
        // An expired access token would otherwise be refreshed first.
        h->tokens.seed(u"stale"_s, -10, u"refresh-1"_s);
        auto probe = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(3)));
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->errorAs<BackendError>()->kind(), BackendError::Kind::MissingAppSecret);
        QCOMPARE(probe->errorAs<BackendError>()->errorDescription(),
                 u"Backend secret is not configured (NOLVAR_APP_SECRET)."_s);
        // Real time for a late refresh or a late attempt to show up before the log is expected to
        // be empty.
        QTest::qWait(30);
        QVERIFY(h->backend.requests().isEmpty());
        QVERIFY(h->faults.captures().isEmpty());
    }

    void oneIdempotencyKeyAcrossThreeAttempts_data()
    {
        QTest::addColumn<bool>("lowLatency");
        QTest::newRow(roadName(false)) << false;
        QTest::newRow(roadName(true)) << true;
    }
    void oneIdempotencyKeyAcrossThreeAttempts()
    {
        QFETCH(bool, lowLatency);
        // Queued answers are served first, in order, and the one from setReply after them: 503,
        // 502, then 200 for the third attempt and for the separate call at the end.
        h->backend.enqueue("POST", u"/v2/ai"_s, Reply::text(503, "busy"));
        h->backend.enqueue("POST", u"/v2/ai"_s, Reply::text(502, "bad gateway"));
        h->backend.setReply("POST", u"/v2/ai"_s, Reply::json(200, QJsonObject{{u"result"_s, QJsonObject{{u"text"_s, u"hi"_s}}}}));

        auto probe = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(3, lowLatency)));
        QTRY_COMPARE(h->backend.count("POST", u"/v2/ai"_s), 1);
        // The clock may move once the back-off is set; an earlier advance would be lost on it.
        QVERIFY(backendClientIsWaiting(h->clock));
        // First wait: 0.4 s times 0.8..1.2.
        advanceAndExpect(319, 1);
        // 319 + 161 = 480 ms, the upper end of the range. Nothing may go out at 319, and the
        // second attempt must be out by 480 whatever the random factor was.
        h->clock.advance(161);
        QTRY_COMPARE(h->backend.count("POST", u"/v2/ai"_s), 2);
        QVERIFY(backendClientIsWaiting(h->clock));
        // Second wait: 1.0 s times 0.8..1.2.
        advanceAndExpect(799, 2);
        // 799 + 401 = 1200 ms, the upper end of the second range of 800 to 1200 ms.
        h->clock.advance(401);
        QTRY_VERIFY(probe->finished());
        QCOMPARE(h->backend.count("POST", u"/v2/ai"_s), 3);
        QCOMPARE(probe->value()->toObject().value(u"text"_s).toString(), u"hi"_s);

        const auto requests = h->backend.requests();
        const QByteArray key = requests.at(0).header("Idempotency-Key");
        // Three requests without the header would otherwise pass the comparison in the loop.
        QVERIFY(!key.isEmpty());
        for (const auto &request : requests) {
            QCOMPARE(request.header("Idempotency-Key"), key);
            QCOMPARE(request.body, requests.at(0).body);
        }
        // The stable form keeps "/" unescaped on the wire.
        QVERIFY(requests.at(0).body.contains("b/c"));

        // The key belongs to one call and its attempts. A new call with an identical body must get
        // another key, or the server could take it for a repeat.
        auto second = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(3, lowLatency)));
        QTRY_VERIFY(second->finished());
        QVERIFY(h->backend.requests().last().header("Idempotency-Key") != key);
    }

    // An exchange the server never answers times out after 30 s (the client's whole-exchange
    // limit for a request without a budget of its own) and is retried like any network failure; a
    // time-out must never read as a cancellation, which would end the retries.
    void aTimedOutExchangeIsRetried_data()
    {
        QTest::addColumn<int>("unanswered");
        QTest::addColumn<bool>("lowLatency");
        // Both roads must keep the same limit, so each case is run on each of them.
        for (const bool lowLatency : {false, true}) {
            QTest::addRow("second attempt answers, %s", roadName(lowLatency)) << 1 << lowLatency;
            QTest::addRow("every attempt times out, %s", roadName(lowLatency)) << 2 << lowLatency;
        }
    }
    void aTimedOutExchangeIsRetried()
    {
        QFETCH(int, unanswered);
        QFETCH(bool, lowLatency);
        // A held answer lets the request arrive and be counted but is not sent. With two of them
        // both attempts hang, and the answer below is not reached.
        for (int i = 0; i < unanswered; ++i)
            h->backend.enqueue("POST", u"/v2/ai"_s, Reply::json(200, QJsonObject{}).held());
        h->backend.setReply("POST", u"/v2/ai"_s, Reply::json(200, QJsonObject{{u"result"_s, 7}}));

        auto probe = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(2, lowLatency)));
        // The time-out is set before the request leaves, so it is on the clock once the server has it.
        QTRY_COMPARE(h->backend.count("POST", u"/v2/ai"_s), 1);
        // The next timer due is the limit itself, so the full 30 s are still ahead. The two
        // advances below then split them into 29,999 ms, where the call must still be open, and
        // the last one.
        QCOMPARE(h->clock.nextDueInMs(), BackendClient::kResourceTimeoutMs);
        advanceAndExpect(BackendClient::kResourceTimeoutMs - 1, 1);
        QVERIFY(!probe->finished());
        h->clock.advance(1);
        // The expired exchange leads into a back-off and not to the end of the call.
        QVERIFY(backendClientIsWaiting(h->clock));
        QVERIFY(!probe->finished());
        // The first back-off: 0.4 s times 0.8..1.2.
        h->clock.advance(480);
        QTRY_COMPARE(h->backend.count("POST", u"/v2/ai"_s), 2);
        if (unanswered == 1) {
            QTRY_VERIFY(probe->finished());
            QCOMPARE(probe->value()->toInt(), 7);
            return;
        }
        // Part of the 480 ms already ran past the back-off, into the second exchange.
        const qint64 left = h->clock.nextDueInMs();
        // With a back-off of 320 ms, 160 of the 480 ms already count against the second exchange,
        // leaving 29,840 ms. The range covers every back-off from 320 to 480 ms.
        QVERIFY2(left > BackendClient::kResourceTimeoutMs - 480 && left <= BackendClient::kResourceTimeoutMs,
                 QByteArray::number(left).constData());
        advanceAndExpect(left - 1, 2);
        QVERIFY(!probe->finished());
        h->clock.advance(1);
        QTRY_VERIFY(probe->finished());
        const auto error = probe->errorAs<BackendError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), BackendError::Kind::Transport);
        // After the last attempt the caller gets the time-out itself, as a transport error.
        QCOMPARE(error->urlError().code(), UrlError::Code::TimedOut);
        QCOMPARE(h->backend.count("POST", u"/v2/ai"_s), 2);
    }

    void retryAfterIsHonoured_data()
    {
        QTest::addColumn<QString>("retryAfter");
        QTest::addColumn<qint64>("earliestMs");
        QTest::addColumn<qint64>("latestMs");
        // The bounds are the header's value times 0.8 to 1.2, the same spread as for the client's
        // own waits: 3 s gives 2400 to 3600 ms.
        QTest::newRow("3 seconds") << u"3"_s << 2400LL << 3600LL;
        // The cap comes before the spread: 120 s becomes 10 s and then 8 to 12 s, so the wait can
        // exceed the cap itself.
        QTest::newRow("capped at 10 s") << u"120"_s << 8000LL << 12000LL;
        QTest::newRow("fractional with spaces") << u" 1.5 "_s << 1200LL << 1800LL;
        QTest::newRow("zero sends again at once") << u"0"_s << 0LL << 0LL;
        QTest::newRow("negative sends again at once") << u"-4"_s << 0LL << 0LL;
        // A placeholder that the test turns into a real date. Five seconds ahead gives 4 to 6 s.
        QTest::newRow("HTTP date 5 s ahead") << u"date+5"_s << 4000LL << 6000LL;
        QTest::newRow("HTTP date in the past") << u"date-30"_s << 0LL << 0LL;
        // Unreadable text counts as no header, which leaves the normal first back-off of 320 to
        // 480 ms.
        QTest::newRow("neither form falls back to the schedule") << u"soon"_s << 320LL << 480LL;
    }

    void retryAfterIsHonoured()
    {
        QFETCH(QString, retryAfter);
        QFETCH(qint64, earliestMs);
        QFETCH(qint64, latestMs);
        if (retryAfter.startsWith(u"date"_s)) {
            // "date+5" leaves "+5" and so 5; "date-30" leaves -30.
            const int offset = retryAfter.mid(4).toInt();
            // The date is taken from the harness clock, which the waits run on, and not from the
            // wall clock. The C locale gives the English day and month names that HTTP dates need.
            retryAfter = QLocale::c().toString(h->clock.now().addSecs(offset), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'"_s);
        }
        h->backend.enqueue("POST", u"/v2/ai"_s, Reply::text(429, "slow down").withHeader("Retry-After", retryAfter.toLatin1()));
        h->backend.setReply("POST", u"/v2/ai"_s, Reply::json(200, QJsonObject{{u"result"_s, 7}}));

        auto probe = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(2)));
        // The clock stays still here, so reaching the second request shows that there was no wait
        // at all.
        if (latestMs == 0) {
            QTRY_VERIFY(probe->finished());
            QCOMPARE(h->backend.count("POST", u"/v2/ai"_s), 2);
            return;
        }
        QTRY_COMPARE(h->backend.count("POST", u"/v2/ai"_s), 1);
        QVERIFY(backendClientIsWaiting(h->clock));
        advanceAndExpect(earliestMs - 1, 1);
        // Both advances add up to latestMs: for 3 s, 2399 + 1201 = 3600 ms.
        h->clock.advance(latestMs - earliestMs + 1);
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->value()->toInt(), 7);
        QCOMPARE(h->backend.count("POST", u"/v2/ai"_s), 2);
    }

    void answerReading_data()
    {
        QTest::addColumn<bool>("lowLatency");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("errorKind"); // -1: success
        QTest::addColumn<QString>("expected"); // the result as JSON, or the error's text
        QTest::addColumn<QString>("faultSignature");

        // -1 lies outside the error kinds compared here, so the test can treat any negative value
        // as success.
        const int success = -1;
        const int api = int(BackendError::Kind::ApiError);
        const int http = int(BackendError::Kind::Http);
        const int decoding = int(BackendError::Kind::Decoding);
        for (const bool lowLatency : {false, true}) {
            // Fills the first column and returns the row, so each line below streams the remaining
            // five in the order they were declared.
            const auto row = [lowLatency](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", name, roadName(lowLatency)) << lowLatency;
            };
            row("result member") << 200 << QByteArray(R"({"result":{"x":1}})") << success << u"{\"x\":1}"_s << QString();
            row("bare result") << 200 << QByteArray(R"({"x":2})") << success << u"{\"x\":2}"_s << QString();
            // A null member counts as absent. With neither an error nor a result left, the body
            // itself is the result, nulls included.
            row("null members read as the bare body")
                << 200 << QByteArray(R"({"error":null,"result":null})") << success << u"{\"error\":null,\"result\":null}"_s << QString();
            row("status 299 is success") << 299 << QByteArray(R"({"result":3})") << success << u"3"_s << QString();
            // The error decides even beside a usable result. Its message is trimmed, and the code
            // follows in brackets.
            row("error wins beside a result")
                << 200 << QByteArray(R"({"result":1,"error":{"code":"quota","message":" Too many "}})") << api
                << u"Too many (quota)"_s << QString();
            // An error member that is no object makes the answer undecodable; it must not be
            // skipped or shown as a message.
            row("error member that is a string")
                << 200 << QByteArray(R"({"error":"boom"})") << decoding << QString() << u"backend.decoding|"_s + kLabel;
            row("HTML page on success")
                << 200 << QByteArray("<html>portal</html>") << decoding << QString() << u"backend.decoding|"_s + kLabel;
            row("enveloped error body")
                << 422 << QByteArray(R"({"error":{"code":"bad_input","message":"Nope"}})") << api << u"Nope (bad_input)"_s << QString();
            // Both members are present, so this still counts as an error body. Both texts are
            // blank after trimming, which leaves the fixed sentence.
            row("bare error body with empty texts")
                << 400 << QByteArray(R"({"code":" ","message":""})") << api << u"Backend returned an empty response."_s << QString();
            // An error body needs code and message. With one missing, the answer is a plain HTTP
            // error that quotes the body.
            row("code without message is no error body")
                << 400 << QByteArray(R"({"code":"x"})") << http << u"HTTP 400: {\"code\":\"x\"}"_s << QString();
            row("server error is reported")
                << 500 << QByteArray("oops") << http << u"HTTP 500: oops"_s << u"backend.http.500|"_s + kLabel;
            // Client errors reach the caller but raise no fault, unlike the 500 above.
            row("not found is not reported") << 404 << QByteArray("<html/>") << http << u"HTTP 404: <html/>"_s << QString();
            row("status 300 is an error") << 300 << QByteArray("moved") << http << u"HTTP 300: moved"_s << QString();
            // 0xFF cannot occur in UTF-8, so the body is dropped as a whole and the text ends
            // after the colon and its space.
            row("body that is not UTF-8 reads as no text")
                << 500 << QByteArray("\xff\xfe broken") << http << u"HTTP 500: "_s << u"backend.http.500|"_s + kLabel;
        }
    }

    void answerReading()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, errorKind);
        QFETCH(QString, expected);
        QFETCH(QString, faultSignature);
        QFETCH(bool, lowLatency);
        // The content type says JSON for every row, even the HTML page, so the outcome depends on
        // status and body alone.
        h->backend.setReply("POST", u"/v2/ai"_s, Reply::text(status, body, "application/json"));

        // One attempt: a 500 is never retried anyway, and nothing here should wait.
        auto probe = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(1, lowLatency)));
        QTRY_VERIFY(probe->finished());
        QCOMPARE(h->backend.count("POST", u"/v2/ai"_s), 1);
        if (errorKind < 0) {
            QVERIFY(!probe->failed());
            // Encoding the value again lets objects and plain numbers be compared as text in a
            // single column.
            QCOMPARE(QString::fromUtf8(BackendJson::encode(*probe->value())), expected);
        } else {
            const auto error = probe->errorAs<BackendError>();
            QVERIFY(error);
            QCOMPARE(int(error->kind()), errorKind);
            // An empty `expected` means that the row does not pin the text, as with decoding
            // errors.
            if (!expected.isEmpty())
                QCOMPARE(error->errorDescription(), expected);
            if (error->kind() == BackendError::Kind::Http)
                QCOMPARE(error->statusCode(), status);
        }
        QCOMPARE(h->faults.signatures(), faultSignature.isEmpty() ? QStringList() : QStringList{faultSignature});
        if (faultSignature.startsWith(u"backend.http."_s)) {
            const auto fault = h->faults.captures().first();
            // The fault carries the error's type and domain, with status and label as extra
            // values, so routes sharing "/v2/ai" can be told apart.
            QCOMPARE(fault.error.typeName, u"BackendError"_s);
            QCOMPARE(fault.error.domain, u"app.nolvar.Nolvar.backend"_s);
            const auto extra = fault.extra;
            QCOMPARE(extra.value(u"status_code"_s).toInt(), status);
            QCOMPARE(extra.value(u"path"_s).toString(), kLabel);
        }
    }

    // A result type with required members: the envelope's own rules must not lean on the
    // identity decoder's leniency.
    void typedResultReading_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("errorKind"); // -1: success
        QTest::addColumn<QString>("expected"); // the decoded text, or the error's text
        const int api = int(BackendError::Kind::ApiError);
        const int decoding = int(BackendError::Kind::Decoding);
        QTest::newRow("result member") << QByteArray(R"({"result":{"text":"hi"}})") << -1 << u"hi"_s;
        QTest::newRow("bare result") << QByteArray(R"({"text":"bare"})") << -1 << u"bare"_s;
        // With no result member, reading the body as a bare result would fail on the missing
        // "text". The error has to be recognised before that.
        QTest::newRow("error alone is the error, not an undecodable result")
            << QByteArray(R"({"error":{"code":"quota","message":"Too many"}})") << api << u"Too many (quota)"_s;
        // The result 5 is no object, so decoding fails even though the error beside it is
        // readable. The identity decoder accepts any value, which is why the similar row in
        // answerReading yields the error.
        QTest::newRow("error beside a result of the wrong shape fails as a whole")
            << QByteArray(R"({"result":5,"error":{"code":"quota","message":"Too many"}})") << decoding << QString();
    }

    void typedResultReading()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, errorKind);
        QFETCH(QString, expected);
        h->backend.setReply("POST", u"/v2/ai"_s, Reply::text(200, body, "application/json"));

        // Both helpers reject a missing or wrongly typed value, and the client turns that into a
        // Decoding error.
        BackendClient::Decoder<QString> text = [](const QJsonValue &value) {
            return BackendJson::requireString(BackendJson::requireObject(value, u"result"_s), u"text"_s);
        };
        auto probe = TaskProbe<QString>::start(h->client->send<QString>(aiCall(1), std::move(text)));
        QTRY_VERIFY(probe->finished());
        if (errorKind < 0) {
            QCOMPARE(*probe->value(), expected);
            QVERIFY(h->faults.captures().isEmpty());
            return;
        }
        const auto error = probe->errorAs<BackendError>();
        QVERIFY(error);
        QCOMPARE(int(error->kind()), errorKind);
        if (!expected.isEmpty())
            QCOMPARE(error->errorDescription(), expected);
        const bool reported = errorKind == int(BackendError::Kind::Decoding);
        QCOMPARE(h->faults.signatures(), reported ? QStringList{u"backend.decoding|"_s + kLabel} : QStringList());
    }

    void transientStatusOnTheLastAttemptIsReadAsAnError()
    {
        h->backend.setReply("POST", u"/v2/ai"_s, Reply::text(503, "down"));
        auto probe = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(2)));
        QTRY_COMPARE(h->backend.count("POST", u"/v2/ai"_s), 1);
        QVERIFY(backendClientIsWaiting(h->clock));
        // 480 ms is the longest first back-off, so the second and last attempt is certain to be
        // sent.
        h->clock.advance(480);
        QTRY_VERIFY(probe->finished());
        QCOMPARE(h->backend.count("POST", u"/v2/ai"_s), 2);
        QCOMPARE(probe->errorAs<BackendError>()->statusCode(), 503);
        // One fault for two 503 answers: the one that was retried is not reported.
        QCOMPARE(h->faults.signatures(), QStringList{u"backend.http.503|"_s + kLabel});
    }

    void faultsStayLocalWhileTheReporterIsOff()
    {
        // The same 500 raises a fault in answerReading, so the empty list below is due to this
        // switch.
        h->faults.setEnabled(false);
        h->backend.setReply("POST", u"/v2/ai"_s, Reply::text(500, "oops"));
        auto probe = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(1)));
        QTRY_VERIFY(probe->finished());
        QVERIFY(h->faults.captures().isEmpty());
    }

    void brokenLoadsAreRetriedThenReported_data()
    {
        QTest::addColumn<int>("drop");
        // How often the server sees the request within one attempt of the client, counting resends
        // made below the client's own retry logic.
        QTest::addColumn<int>("sendsPerAttempt");
        QTest::addColumn<bool>("lowLatency");
        // Qt reconnects once by itself when a kept-alive connection closes before any answer.
        QTest::newRow("connection closed before the answer") << int(Reply::Drop::BeforeAnswer) << 2 << false;
        QTest::newRow("connection closed mid-body") << int(Reply::Drop::MidBody) << 1 << false;
        // The upload connection resends only on a connection it kept open: this one was new.
        QTest::newRow("upload connection closed before the answer") << int(Reply::Drop::BeforeAnswer) << 1 << true;
        QTest::newRow("upload connection closed mid-body") << int(Reply::Drop::MidBody) << 1 << true;
    }

    void brokenLoadsAreRetriedThenReported()
    {
        QFETCH(int, drop);
        QFETCH(int, sendsPerAttempt);
        QFETCH(bool, lowLatency);
        // A body of more than 4000 bytes leaves plenty missing when the connection is cut in the
        // middle.
        Reply broken = Reply::json(200, QJsonObject{{u"result"_s, u"x"_s.repeated(4000)}});
        broken.drop = Reply::Drop(drop);
        // One broken answer per send. Otherwise Qt's own reconnect would get the good answer, and
        // the client's retry would not be tested.
        for (int i = 0; i < sendsPerAttempt; ++i)
            h->backend.enqueue("POST", u"/v2/ai"_s, broken);
        h->backend.setReply("POST", u"/v2/ai"_s, Reply::json(200, QJsonObject{{u"result"_s, 1}}));

        auto probe = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(2, lowLatency)));
        QTRY_COMPARE(h->backend.count("POST", u"/v2/ai"_s), sendsPerAttempt);
        QVERIFY(backendClientIsWaiting(h->clock));
        h->clock.advance(480);
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->value()->toInt(), 1);
        // The server may have acted on the broken attempt: the retry must be recognisable as the same request.
        const auto sent = h->backend.requests();
        // For the first row this is 2 + 1 = 3: the send, Qt's resend and the client's retry.
        QCOMPARE(sent.size(), sendsPerAttempt + 1);
        for (const auto &request : sent) {
            QCOMPARE(request.header("Idempotency-Key"), sent.first().header("Idempotency-Key"));
            QCOMPARE(request.body, sent.first().body);
        }

        // Broken on every attempt: the load error itself reaches the caller, unreported.
        h->backend.clearScripts();
        h->backend.setReply("POST", u"/v2/ai"_s, broken);
        // A single attempt, so the load error comes back without a back-off and the clock can stay
        // still.
        auto failing = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(1, lowLatency)));
        QTRY_VERIFY(failing->finished());
        const auto error = failing->errorAs<BackendError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), BackendError::Kind::Transport);
        QCOMPARE(error->urlError().code(), UrlError::Code::NetworkConnectionLost);
        QVERIFY(h->faults.captures().isEmpty());
    }

    // A redirect is the server's answer: the secret, the bearer and the body go nowhere else.
    void redirectsAreNotFollowed_data()
    {
        QTest::addColumn<bool>("lowLatency");
        QTest::addColumn<int>("status");
        for (const bool lowLatency : {false, true}) {
            for (const int status : {302, 307, 308})
                QTest::addRow("%d, %s", status, roadName(lowLatency)) << lowLatency << status;
        }
    }
    void redirectsAreNotFollowed()
    {
        QFETCH(bool, lowLatency);
        QFETCH(int, status);
        h->tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        h->backend.setReply("POST", u"/v2/ai"_s, Reply::text(status, "").withHeader("Location", "/v2/elsewhere"));
        // The target answers both methods: 302 is commonly followed with a GET, while 307 and 308
        // keep the POST. Either way a followed redirect would succeed and show in the log.
        h->backend.setReply("POST", u"/v2/elsewhere"_s, Reply::json(200, QJsonObject{{u"result"_s, 1}}));
        h->backend.setReply("GET", u"/v2/elsewhere"_s, Reply::json(200, QJsonObject{{u"result"_s, 1}}));
        auto probe = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(1, lowLatency)));
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->errorAs<BackendError>()->statusCode(), status);
        QTest::qWait(30);
        // Counts requests on every route, so a visit to the redirect target would make it 2.
        QCOMPARE(h->backend.requests().size(), 1);
    }

    void unreachableOrOfflineFailsAsTransport()
    {
        // Offline: nothing leaves the machine.
        h->online = false;
        auto offline = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(1)));
        QTRY_VERIFY(offline->finished());
        QCOMPARE(offline->errorAs<BackendError>()->urlError().code(), UrlError::Code::NotConnectedToInternet);
        QVERIFY(h->backend.requests().isEmpty());

        h->online = true;
        // The client now believes it is online, but nothing listens on the port any more, which
        // gives the other transport code.
        h->backend.stop();
        auto refused = TaskProbe<QJsonValue>::start(send(*h->client, aiCall(1)));
        QTRY_VERIFY(refused->finished());
        QCOMPARE(refused->errorAs<BackendError>()->urlError().code(), UrlError::Code::CannotConnectToHost);
        QCOMPARE(refused->errorAs<BackendError>()->errorDescription(), u"Could not connect to the server."_s);
    }

    void warmUpAtMostOncePerMinute()
    {
        // Signed in on purpose: the missing Authorization header below is then a property of the
        // probe and not of the session.
        h->tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        h->backend.setReply("GET", u"/healthz"_s, Reply::text(200, "ok"));

        auto first = TaskProbe<void>::start(h->client->prewarmConnection());
        QTRY_VERIFY(first->finished());
        QCOMPARE(h->backend.count("GET", u"/healthz"_s), 1);
        const auto probe = h->backend.requests().first();
        QVERIFY(!probe.hasHeader("X-App-Secret"));
        QVERIFY(!probe.hasHeader("Authorization"));
        QVERIFY(!probe.hasHeader("Idempotency-Key"));

        h->clock.advance(5'000);
        auto soon = TaskProbe<void>::start(h->client->prewarmConnection());
        QTRY_VERIFY(soon->finished());
        // 5,000 + 54,999 = 59,999 ms since the first probe, one short of a minute. A call that is
        // skipped still finishes normally.
        h->clock.advance(54'999);
        auto stillSoon = TaskProbe<void>::start(h->client->prewarmConnection());
        QTRY_VERIFY(stillSoon->finished());
        QTest::qWait(30);
        QCOMPARE(h->backend.count("GET", u"/healthz"_s), 1);

        // Exactly 60,000 ms after the first probe. The two skipped calls did not restart the
        // minute, or this one would be skipped as well.
        h->clock.advance(1);
        auto later = TaskProbe<void>::start(h->client->prewarmConnection());
        QTRY_VERIFY(later->finished());
        QCOMPARE(h->backend.count("GET", u"/healthz"_s), 2);
    }

    void aFailedProbeStillCounts()
    {
        h->backend.setReply("GET", u"/healthz"_s, Reply::text(200, "still warming up").dropped(Reply::Drop::MidBody));
        auto first = TaskProbe<void>::start(h->client->prewarmConnection());
        QTRY_VERIFY(first->finished());
        // The warm-up is best effort: a broken answer does not reach the caller as an error.
        QVERIFY(!first->failed());
        h->clock.advance(30'000);
        auto second = TaskProbe<void>::start(h->client->prewarmConnection());
        QTRY_VERIFY(second->finished());
        QTest::qWait(30);
        // The minute runs from the attempt, not from a success, so a failing server is not probed
        // again after 30 s.
        QCOMPARE(h->backend.count("GET", u"/healthz"_s), 1);
    }
};

// Sockets and timers need an event loop but no display. The moc output is included here because
// the Q_OBJECT class has no header.
QTEST_GUILESS_MAIN(TestBackendClient)
#include "tst_backend_client.moc"
