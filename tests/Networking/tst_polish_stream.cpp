// The streamed polish against the loopback backend: chunks however the bytes arrive, the end
// only after "done", the single replay after a 401, and cancellation.
#include "Networking/PolishStream.h"
#include "support/AIServiceHarness.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;

const QString kStreamPath = u"/v2/ai/stream"_s;
const QString kRefreshPath = u"/v1/auth/refresh"_s;

// Wraps the JSON as one server-sent event: a single data line, then the blank line that ends the
// event. The JSON must not contain a raw line feed, which would break the data line in two.
QByteArray sse(const QByteArray &json)
{
    return "data: " + json + "\n\n";
}

// The input is one character longer than the 4000 that chunksSplitAnywhere expects to be sent, so
// each request built here also goes through the shortening.
PolishRequest request()
{
    PolishRequest polish;
    polish.inputText = QString(4001, u'x');
    polish.tone = u"casual"_s;
    polish.userVoiceProfile = u"{}"_s;
    polish.hostApplicationID = u"slack"_s;
    polish.polishIntensity = PolishIntensity::Tidy;
    // No entries are given besides the final number, and chunksSplitAnywhere expects such a
    // dictionary to be left out of the request.
    polish.dictionary = DictionaryPayload{std::nullopt, QStringList(), std::nullopt, 3};
    return polish;
}

// Waits for the stream to end; false when it did not within five seconds.
bool ends(const std::shared_ptr<PolishStream> &stream)
{
    // Runs the event loop, which the transfer needs to make progress. Any state other than Running
    // counts as an end, so callers still have to check which one was reached.
    return QTest::qWaitFor([&] { return stream->state() != PolishStream::State::Running; }, 5000);
}

// Flattens the chunks to their texts, whatever their type. The message of an error event shows up
// here too, as the "error event" row relies on.
QStringList texts(const std::shared_ptr<PolishStream> &stream)
{
    QStringList result;
    for (const PolishStreamChunk &chunk : stream->chunks())
        result << chunk.text;
    return result;
}
}

// Each test gets its own harness with a started service and a signed-in user, but no stored
// tokens. Tests that need an Authorization header or a refresh seed tokens first, before
// polishStreamed sends the request. The usual path is to script the backend, start a stream, run
// the event loop until the stream leaves Running, and then check its state, chunks and error
// against the requests the backend recorded.
class TestPolishStream : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AIServiceHarness> h;

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<AIServiceHarness>();
        QVERIFY(h->startService());
        h->session.signIn(u"user-a"_s);
    }

    // Runs after the test function has returned, so the test's own stream pointers are gone before
    // the harness is destroyed.
    void cleanup() { h.reset(); }

    void chunksSplitAnywhere()
    {
        h->tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        const QByteArray first = sse(R"({"type":"delta","text":"Grüße, "})");
        const QByteArray second = sse(R"({"type":"delta","text":"👍🏽 ok"})");
        const QByteArray done = sse(R"({"type":"done","fullText":"Grüße, 👍🏽 ok","detectedLanguage":"de"})");
        // "ü" takes two bytes in UTF-8, so one past its start falls between them.
        const qsizetype insideU = first.indexOf("ü") + 1;
        // The thumb takes four bytes and the skin tone that follows another four; two past the
        // start splits the thumb itself.
        const qsizetype insideThumb = second.indexOf("👍") + 2;
        // Cuts inside "ü", inside the emoji, inside "data:", between CR-free line feeds.
        h->backend.setReply("POST", kStreamPath,
                            Reply::eventStream({first.left(insideU), first.mid(insideU) + second.left(3),
                                                second.mid(3, insideThumb - 3), second.mid(insideThumb) + done.left(1),
                                                done.mid(1)},
                                               30));

        auto stream = h->service->polishStreamed(request());
        // The spies are attached after the stream has started. The count of three below holds
        // because no chunk is delivered until the event loop runs in ends().
        QSignalSpy chunks(stream.get(), &PolishStream::chunkReceived);
        QSignalSpy ended(stream.get(), &PolishStream::ended);
        QVERIFY(ends(stream));
        QCOMPARE(stream->state(), PolishStream::State::Completed);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(chunks.size(), 3);
        // Deltas carry their own piece of text, while the final chunk repeats the full text and
        // adds the language.
        QCOMPARE(stream->chunks(),
                 (QList<PolishStreamChunk>{PolishStreamChunk::delta(u"Grüße, "_s), PolishStreamChunk::delta(u"👍🏽 ok"_s),
                                           PolishStreamChunk::done(u"Grüße, 👍🏽 ok"_s, u"de"_s, {})}));

        const auto sent = h->backend.requests("POST", kStreamPath);
        QCOMPARE(sent.size(), 1);
        const auto &post = sent.first();
        QCOMPARE(post.header("Accept"), QByteArray("text/event-stream"));
        QCOMPARE(post.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(post.header("X-App-Secret"), QByteArray(BackendHarness::kAppSecret));
        QCOMPARE(post.header("Authorization"), QByteArray("Bearer access-1"));
        // The stream exposes the same key that it sent, so a caller can match the two.
        QCOMPARE(post.header("Idempotency-Key"), stream->idempotencyKey());
        QCOMPARE(post.json().value(u"schemaId"_s).toString(), u"message_generation"_s);
        const QJsonObject input = post.json().value(u"input"_s).toObject();
        // 4001 characters went in and 4000 were sent.
        QCOMPARE(input.value(u"inputText"_s).toString().size(), 4000);
        QCOMPARE(input.value(u"polish_intensity"_s).toString(), u"tidy"_s);
        QVERIFY(!input.contains(u"dictionary"_s));
    }

    // The meaning of "detail" depends on the kind: the error body for Http, the error code for
    // ApiError. For Transport, neither status nor detail is compared, so 0 and the empty string
    // merely fill the columns.
    void endingsWithoutDone_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<BackendError::Kind>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QStringList>("delivered");

        // The last event lacks its closing brace and blank line, so it never becomes a chunk. The
        // connection then ends without "done", which counts as a transport failure, yet the two
        // deltas already delivered stay.
        QTest::newRow("cut after two deltas")
            << Reply::eventStream({sse(R"({"type":"delta","text":"Half "})"), sse(R"({"type":"delta","text":"a"})"),
                                   "data: {\"type\":\"done\""},
                                  20)
            << BackendError::Kind::Transport << 0 << QString() << QStringList{u"Half "_s, u"a"_s};
        // The error event is delivered as a chunk with its message as text and ends the stream;
        // the "done" after it leaves no trace in the chunks.
        QTest::newRow("error event")
            << Reply::eventStream({sse(R"({"type":"delta","text":"a"})"),
                                   sse(R"({"type":"error","message":"Quota used up","code":"quota"})"),
                                   sse(R"({"type":"done","fullText":"ignored"})")})
            << BackendError::Kind::ApiError << 0 << u"quota"_s << QStringList{u"a"_s, u"Quota used up"_s};
        // The HTML page does not reach the caller: the error body holds a fixed text and no chunk
        // is delivered.
        QTest::newRow("server error status") << Reply::text(500, "<html>down</html>") << BackendError::Kind::Http << 500
                                             << u"stream non-2xx status"_s << QStringList();
    }

    void endingsWithoutDone()
    {
        QFETCH(Reply, reply);
        QFETCH(BackendError::Kind, kind);
        QFETCH(int, status);
        QFETCH(QString, detail);
        QFETCH(QStringList, delivered);
        h->backend.setReply("POST", kStreamPath, reply);

        auto stream = h->service->polishStreamed(request());
        QVERIFY(ends(stream));
        QCOMPARE(stream->state(), PolishStream::State::Failed);
        QCOMPARE(texts(stream), delivered);
        // QVERIFY leaves the function when it fails, so the lines below can dereference the error.
        QVERIFY(stream->error());
        QCOMPARE(stream->error()->kind(), kind);
        if (kind == BackendError::Kind::Http) {
            QCOMPARE(stream->error()->statusCode(), status);
            QCOMPARE(stream->error()->body(), detail);
        }
        if (kind == BackendError::Kind::ApiError)
            QCOMPARE(stream->error()->apiErrorBody().code, detail);
    }

    void replaysOnceAfter401()
    {
        h->tokens.seed(u"old-access"_s, 3600, u"refresh-1"_s);
        // Queued replies are used in order: the first request gets the 401 and the second gets the
        // stream. The refresh in between yields "new-access", which the second request then
        // carries.
        h->backend.enqueue("POST", kStreamPath, Reply::error(401, u"auth_required"_s, u"expired"_s));
        h->backend.enqueue("POST", kStreamPath, Reply::eventStream({sse(R"({"type":"done","fullText":"ok"})")}));
        h->backend.setReply("POST", kRefreshPath, Reply::json(200, h->signInAnswer(u"user-a"_s)));

        auto stream = h->service->polishStreamed(request());
        QVERIFY(ends(stream));
        QCOMPARE(stream->state(), PolishStream::State::Completed);
        const auto sent = h->backend.requests("POST", kStreamPath);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).header("Authorization"), QByteArray("Bearer old-access"));
        QCOMPARE(sent.at(1).header("Authorization"), QByteArray("Bearer new-access"));
        // Key and body must be identical in both requests, so that a server can recognise the
        // replay as the same operation and not as a second one.
        QCOMPARE(sent.at(1).header("Idempotency-Key"), sent.at(0).header("Idempotency-Key"));
        QCOMPARE(sent.at(1).body, sent.at(0).body);
    }

    void second401Fails()
    {
        h->tokens.seed(u"old-access"_s, 3600, u"refresh-1"_s);
        // Set with setReply instead of enqueue, so the replay is refused as well. The counts show
        // where it stops: two stream requests around one refresh, with no second refresh after the
        // second 401.
        h->backend.setReply("POST", kStreamPath, Reply::error(401, u"auth_required"_s, u"expired"_s));
        h->backend.setReply("POST", kRefreshPath, Reply::json(200, h->signInAnswer(u"user-a"_s)));

        auto stream = h->service->polishStreamed(request());
        QVERIFY(ends(stream));
        QCOMPARE(stream->error()->statusCode(), 401);
        QCOMPARE(stream->error()->body(), u"stream non-2xx status"_s);
        QCOMPARE(h->backend.count("POST", kStreamPath), 2);
        QCOMPARE(h->backend.count("POST", kRefreshPath), 1);
    }

    void signedOutRefreshGivesNothing()
    {
        // No tokens were seeded, so the request goes out without an Authorization header and there
        // is nothing to refresh with. The error keeps the status 401 but names the failed refresh,
        // and the request is not sent again.
        h->backend.setReply("POST", kStreamPath, Reply::error(401, u"auth_required"_s, u"who are you"_s));

        auto stream = h->service->polishStreamed(request());
        QVERIFY(ends(stream));
        QVERIFY(!h->backend.requests("POST", kStreamPath).first().hasHeader("Authorization"));
        QCOMPARE(stream->error()->statusCode(), 401);
        QCOMPARE(stream->error()->body(), u"auth refresh failed"_s);
        QCOMPARE(h->backend.count("POST", kStreamPath), 1);
    }

    void missingSecretSendsNothing()
    {
        // Cleared after init has started the service, so the secret has to be looked up when the
        // request is made.
        h->appSecret.clear();
        auto stream = h->service->polishStreamed(request());
        QVERIFY(ends(stream));
        QCOMPARE(stream->error()->kind(), BackendError::Kind::MissingAppSecret);
        // Gives a stray request time to reach the backend; a count taken at once would be zero
        // either way.
        QTest::qWait(30);
        QCOMPARE(h->backend.count("POST", kStreamPath), 0);
    }

    void cancelStopsTheTransfer()
    {
        QList<QByteArray> events;
        for (int i = 0; i < 40; ++i)
            events << sse(R"({"type":"delta","text":"w "})");
        // Forty events 25 ms apart last about a second, so plenty are still to come when the test
        // cancels after two.
        Reply slow = Reply::eventStream(events, 25);
        slow.keepStreamOpen = true;
        h->backend.setReply("POST", kStreamPath, slow);

        auto stream = h->service->polishStreamed(request());
        QTRY_VERIFY(stream->chunks().size() >= 2);
        stream->cancel();
        // Checked without running the event loop: cancel() changes the state before it returns.
        QCOMPARE(stream->state(), PolishStream::State::Cancelled);
        const qsizetype seen = stream->chunks().size();
        // Time for about six more events at 25 ms each, any of which would raise the count if the
        // transfer were still delivering.
        QTest::qWait(150);
        QCOMPARE(stream->chunks().size(), seen);
    }

    void droppingTheStreamCancelsIt()
    {
        // Holding the answer keeps the transfer in flight while the stream is dropped.
        Reply held = Reply::eventStream({sse(R"({"type":"done","fullText":"x"})")}).held();
        h->backend.setReply("POST", kStreamPath, held);
        auto stream = h->service->polishStreamed(request());
        // A QPointer does not keep the object alive and turns null once it is destroyed. The check
        // below retries, so deletion may also happen later from the event loop.
        QPointer<PolishStream> watched = stream.get();
        QTRY_COMPARE(h->backend.heldCount(), 1);
        stream.reset();
        QTRY_VERIFY(watched.isNull());
        // Answers a request whose stream no longer exists; the short wait lets late callbacks run
        // while the test is still active.
        h->backend.releaseHeld();
        QTest::qWait(30);
    }

    void cancelDuringRefreshStartsNoTransfer()
    {
        h->tokens.seed(u"old-access"_s, 3600, u"refresh-1"_s);
        h->backend.setReply("POST", kStreamPath, Reply::error(401, u"auth_required"_s, u"expired"_s));
        // The refresh is held, not the stream request. A held count of one therefore means that
        // the 401 has been handled and the refresh is under way, which is the moment to cancel.
        h->backend.setReply("POST", kRefreshPath, Reply::json(200, h->signInAnswer(u"user-a"_s)).held());

        auto stream = h->service->polishStreamed(request());
        QTRY_COMPARE(h->backend.heldCount(), 1);
        stream->cancel();
        h->backend.releaseHeld();
        // Cancelling the stream does not abandon the refresh: the new token is still stored.
        // Waiting for it first matters, because a replay could not start before then, and the
        // count below would prove nothing.
        QTRY_VERIFY(h->tokens.read(u"backend_access_token"_s) == u"new-access"_s);
        QTest::qWait(50);
        QCOMPARE(h->backend.count("POST", kStreamPath), 1);
        QCOMPARE(stream->state(), PolishStream::State::Cancelled);
    }
};

QTEST_GUILESS_MAIN(TestPolishStream)
#include "tst_polish_stream.moc"
