// The suggestion request against the loopback backend: the checks before anything is sent, the
// body and headers, a failed status with its capped body, the stream's lines and events, the
// time limits on the clock, and redirects answered, never followed.
#include "Autocomplete/Network/AutocompleteService.h"
#include "Autocomplete/Settings/AutocompleteSettingKeys.h"
#include "Core/SettingsStore.h"
#include "support/BackendHarness.h"
#include "support/TaskProbe.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AutocompleteEvent)
Q_DECLARE_METATYPE(AutocompleteError::Kind)

namespace
{
using Reply = LoopbackBackend::Reply;
using Kind = AutocompleteError::Kind;

const QString kPath = u"/v2/autocomplete"_s;
const QString kRefresh = u"/v1/auth/refresh"_s;

QByteArray sse(const QByteArray &json)
{
    return "data: " + json + "\n\n";
}

AutocompleteInput input(const QString &context = u"Dear team, I"_s)
{
    AutocompleteInput in;
    in.context = context;
    in.hostApplicationID = u"org.gnome.TextEditor"_s;
    return in;
}
}

class TestAutocompleteService : public QObject
{
    Q_OBJECT

    std::unique_ptr<BackendHarness> h;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<AutocompleteService> service;

    using Probe = TaskProbe<std::shared_ptr<AutocompleteStream>>;

    std::shared_ptr<Probe> request(AutocompleteInput in = input())
    {
        return Probe::start(service->streamAutocomplete(std::move(in)));
    }

    // The stream the request resolved to; fails the test when it threw or took too long.
    std::shared_ptr<AutocompleteStream> opened(AutocompleteInput in = input())
    {
        auto probe = request(std::move(in));
        if (!QTest::qWaitFor([&] { return probe->finished(); }, 5000) || probe->failed())
            return nullptr;
        return *probe->value();
    }

    std::optional<AutocompleteError> failure(const std::shared_ptr<Probe> &probe)
    {
        if (!QTest::qWaitFor([&] { return probe->finished(); }, 5000))
            return std::nullopt;
        return probe->errorAs<AutocompleteError>();
    }

    // Every event until the end; stops after five seconds.
    static QList<AutocompleteEvent> drain(const std::shared_ptr<AutocompleteStream> &stream)
    {
        QList<AutocompleteEvent> events;
        for (;;) {
            auto next = TaskProbe<std::optional<AutocompleteEvent>>::start(stream->next());
            if (!QTest::qWaitFor([&] { return next->finished(); }, 5000) || !next->value() || !*next->value())
                return events;
            events.append(**next->value());
        }
    }

    [[nodiscard]] QJsonObject sentBody() const { return h->backend.requests("POST", kPath).last().json(); }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<BackendHarness>();
        QVERIFY(h->start());
        dir = std::make_unique<QTemporaryDir>();
        settings = std::make_unique<SettingsStore>(dir->filePath(u"nolvar.conf"_s));
        settings->set(AutocompleteSettingKeys::delegateStreamingEnabled, true);
        AutocompleteService::Dependencies dependencies;
        dependencies.backendClient = h->client.get();
        dependencies.session = &h->session;
        dependencies.settings = settings.get();
        dependencies.clock = &h->clock;
        dependencies.appSecret = [this] { return h->appSecret; };
        dependencies.networkFactory = BackendHarness::loopbackNetwork();
        service = std::make_unique<AutocompleteService>(h->backend.baseUrl(), std::move(dependencies));
        h->backend.setReply("POST", kPath, Reply::eventStream({sse(R"({"type":"done"})")}));
    }

    void cleanup()
    {
        service.reset();
        h.reset();
    }

    // ---- before anything is sent ----

    // In order: the secret (before any token is asked for), the bearer of a signed-in user, the
    // switch (after the token was taken, refreshed on the way). Nothing typed goes out.
    void refusedBeforeSending_data()
    {
        QTest::addColumn<bool>("secret");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("refreshable");
        QTest::addColumn<QString>("streamingSwitch");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("refreshes");
        const QString noSecret = u"Autocomplete: APP_SECRET is missing or empty"_s;
        const QString noBearer = u"Autocomplete: signed-in session has no valid bearer token"_s;
        const QString switchedOff = u"Autocomplete: streaming transport disabled until delegate SSE is implemented"_s;
        QTest::newRow("no secret") << false << true << true << u"on"_s << Kind::missingAppSecret << noSecret << 0;
        QTest::newRow("signed in without a token")
            << true << true << false << u"on"_s << Kind::authenticationUnavailable << noBearer << 0;
        QTest::newRow("switch absent")
            << true << true << true << u"absent"_s << Kind::streamingTransportUnavailable << switchedOff << 1;
        QTest::newRow("switch off")
            << true << true << true << u"off"_s << Kind::streamingTransportUnavailable << switchedOff << 1;
        QTest::newRow("switch off, signed out")
            << true << false << false << u"off"_s << Kind::streamingTransportUnavailable << switchedOff << 0;
    }
    void refusedBeforeSending()
    {
        QFETCH(bool, secret);
        QFETCH(bool, signedIn);
        QFETCH(bool, refreshable);
        QFETCH(QString, streamingSwitch);
        QFETCH(Kind, kind);
        QFETCH(QString, description);
        QFETCH(int, refreshes);
        if (!secret)
            h->appSecret.clear();
        if (signedIn)
            h->session.signIn(u"user-a"_s);
        if (refreshable) {
            h->tokens.seed(u"expired"_s, -60, u"refresh-1"_s);
            h->backend.setReply("POST", kRefresh, Reply::json(200, h->signInAnswer(u"user-a"_s)));
        }
        if (streamingSwitch == u"absent"_s)
            settings->reset(AutocompleteSettingKeys::delegateStreamingEnabled);
        else
            settings->set(AutocompleteSettingKeys::delegateStreamingEnabled, streamingSwitch == u"on"_s);

        auto error = failure(request());
        QVERIFY(error);
        QCOMPARE(error->kind(), kind);
        QCOMPARE(error->errorDescription(), description);
        QCOMPARE(h->backend.count("POST", kRefresh), refreshes);
        QCOMPARE(h->backend.count("POST", kPath), 0);
    }

    // ---- the request ----

    void headersSignedInAndOut_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed in") << true;
        QTest::newRow("signed out") << false;
    }
    void headersSignedInAndOut()
    {
        QFETCH(bool, signedIn);
        if (signedIn) {
            h->session.signIn(u"user-a"_s);
            h->tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        }
        QVERIFY(opened());
        QVERIFY(opened());
        const auto sent = h->backend.requests("POST", kPath);
        QCOMPARE(sent.size(), 2);
        const auto &post = sent.first();
        QCOMPARE(post.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(post.header("Accept"), QByteArray("text/event-stream"));
        QCOMPARE(post.header("X-App-Secret"), QByteArray(BackendHarness::kAppSecret));
        QCOMPARE(post.hasHeader("Authorization"), signedIn);
        if (signedIn)
            QCOMPARE(post.header("Authorization"), QByteArray("Bearer access-1"));
        const QByteArray key = post.header("Idempotency-Key");
        QCOMPARE(key.size(), 36);
        QCOMPARE(key, key.toUpper());
        QVERIFY(!QUuid::fromString(QString::fromLatin1(key)).isNull());
        QVERIFY(sent.last().header("Idempotency-Key") != key);
        QVERIFY(!post.hasHeader("Cookie"));
    }

    void bodyBounds()
    {
        AutocompleteInput in = input(QString(500, u'a') + QString(2000, u'b'));
        in.alternativesCount = 0;
        in.language = QString();
        for (int i = 0; i < 15; ++i) {
            if (i == 2 || i == 5)
                in.recentExamples.append(u"  \n "_s);
            else if (i == 3)
                in.recentExamples.append(QString(60, u'x') + u"  "_s + QString(238, u'y'));
            else
                in.recentExamples.append(u"example "_s + QString::number(i));
        }
        QVERIFY(opened(in));
        QJsonObject body = sentBody();
        QCOMPARE(body.value(u"context"_s).toString(), QString(2000, u'b'));
        QCOMPARE(body.value(u"hostBundleID"_s).toString(), u"org.gnome.TextEditor"_s);
        QCOMPARE(body.value(u"alternativesCount"_s).toInteger(), 1);
        QVERIFY(body.value(u"language"_s).isString());
        QCOMPARE(body.value(u"language"_s).toString(), QString());
        QVERIFY(!body.contains(u"tone"_s));
        const QJsonArray examples = body.value(u"recentExamples"_s).toArray();
        // Twelve considered, two of them blank.
        QCOMPARE(examples.size(), 10);
        QCOMPARE(examples.at(0).toString(), u"example 0"_s);
        // Its last 240 characters begin with the two blanks: trimmed away.
        QCOMPARE(examples.at(2).toString(), QString(238, u'y'));
        QCOMPARE(examples.last().toString(), u"example 11"_s);

        in = input(QString(2000, u'c'));
        in.alternativesCount = 7;
        in.tone = u"formal"_s;
        in.recentExamples = {u" "_s};
        QVERIFY(opened(in));
        body = sentBody();
        QCOMPARE(body.value(u"context"_s).toString(), QString(2000, u'c'));
        QCOMPARE(body.value(u"alternativesCount"_s).toInteger(), 4);
        QCOMPARE(body.value(u"tone"_s).toString(), u"formal"_s);
        QVERIFY(!body.contains(u"language"_s));
        QVERIFY(!body.contains(u"recentExamples"_s));
    }

    void boundsCountUserPerceivedCharacters()
    {
        // A family emoji is one character of many code units.
        const QString family = u"👨‍👩‍👧"_s;
        QString context;
        for (int i = 0; i < 2001; ++i)
            context += (i == 0 ? u"x"_s : family);
        QCOMPARE(AutocompleteRequest::boundedSuffix(context, 2000), context.mid(1));
        QCOMPARE(AutocompleteRequest::boundedSuffix(u"e\u0301te"_s, 2), u"te"_s);
        QCOMPARE(AutocompleteRequest::boundedSuffix(u"e\u0301te"_s, 3), u"e\u0301te"_s);
    }

    // ---- a failed status ----

    void failedStatusCapsItsBody_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short text") << 500 << QByteArray("upstream down") << u"upstream down"_s;
        QTest::newRow("4097 bytes of a longer body")
            << 503 << QByteArray(5000, 'z') << QString(4097, u'z');
        // Two-byte characters: the cut falls inside one, which leaves no readable text.
        QTest::newRow("cut inside a character") << 502 << QString(3000, u'é').toUtf8() << QString();
        QTest::newRow("a redirect is an answer") << 302 << QByteArray("moved") << u"moved"_s;
    }
    void failedStatusCapsItsBody()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        Reply reply = Reply::text(status, body);
        if (status == 302)
            reply.withHeader("Location", h->backend.baseUrl().toString().toLatin1() + "/elsewhere");
        h->backend.setReply("POST", kPath, reply);
        auto error = failure(request());
        QVERIFY(error);
        QCOMPARE(error->kind(), Kind::httpStatus);
        QCOMPARE(error->status(), status);
        QCOMPARE(error->body(), expected);
        QCOMPARE(error->errorDescription(), u"Autocomplete: backend returned HTTP "_s + QString::number(status)
                                                + u". Body: "_s + expected.left(160));
        QCOMPARE(h->backend.count("POST", u"/elsewhere"_s), 0);
    }

    void connectionRefusedIsTheTransportsFailure()
    {
        h->backend.stop();
        auto error = failure(request());
        QVERIFY(error);
        QCOMPARE(error->kind(), Kind::transport);
        QCOMPARE(error->urlError().code(), UrlError::Code::CannotConnectToHost);
    }

    // ---- the stream ----

    void lineTable_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<AutocompleteEvent>>("expected");
        const auto alt = [](int index, const QString &token) { return AutocompleteEvent::alternativeToken(index, token); };

        QTest::newRow("tokens then done")
            << QList<QByteArray>{sse(R"({"type":"alt","index":0,"token":"Hel"})"),
                                 sse(R"({"type":"alt","index":1,"token":"Hi"})"),
                                 sse(R"({"type":"alt","index":0,"token":"lo "})"), sse(R"({"type":"done"})"),
                                 sse(R"({"type":"alt","index":0,"token":"late"})")}
            << QList<AutocompleteEvent>{alt(0, u"Hel"_s), alt(1, u"Hi"_s), alt(0, u"lo "_s),
                                        AutocompleteEvent::finished()};
        QTest::newRow("lines that carry nothing")
            << QList<QByteArray>{"data:{\"type\":\"alt\",\"index\":0,\"token\":\"a\"}\n", "data: not json\n",
                                 "data: [1]\n", "data: \n", ": comment\n", "event: alt\n",
                                 "data: {\"type\":\"alt\",\"token\":\"no index\"}\n",
                                 "data: {\"type\":\"alt\",\"index\":0}\n",
                                 "data: {\"type\":\"alt\",\"index\":0.5,\"token\":\"x\"}\n",
                                 "data: {\"type\":\"Alt\",\"index\":0,\"token\":\"x\"}\n",
                                 "data: {\"type\":\"other\"}\n", "data: {\"index\":0}\n",
                                 "data: {\"type\":\"alt\",\"index\":2,\"token\":\"kept\"}\n"}
            << QList<AutocompleteEvent>{alt(2, u"kept"_s)};
        QTest::newRow("error without message ends the stream")
            << QList<QByteArray>{sse(R"({"type":"alt","index":0,"token":"a"})"), sse(R"({"type":"error"})"),
                                 sse(R"({"type":"done"})")}
            << QList<AutocompleteEvent>{alt(0, u"a"_s), AutocompleteEvent::failure(u"unknown error"_s)};
        QTest::newRow("error with message")
            << QList<QByteArray>{sse(R"({"type":"error","message":"quota"})")}
            << QList<AutocompleteEvent>{AutocompleteEvent::failure(u"quota"_s)};
        // Carriage returns, with and without line feeds, and a CR LF split between two writes.
        QTest::newRow("every line ending")
            << QList<QByteArray>{"data: {\"type\":\"alt\",\"index\":0,\"token\":\"a\"}\r",
                                 "data: {\"type\":\"alt\",\"index\":0,\"token\":\"b\"}\r",
                                 "\ndata: {\"type\":\"alt\",\"index\":0,\"token\":\"ü",
                                 "\"}\r\ndata: {\"type\":\"alt\",\"index\":0,\"token\":\"d\"}\n\n"}
            << QList<AutocompleteEvent>{alt(0, u"a"_s), alt(0, u"b"_s), alt(0, u"ü"_s), alt(0, u"d"_s)};
        QTest::newRow("a body that ends without done or a line break")
            << QList<QByteArray>{sse(R"({"type":"alt","index":3,"token":"x"})"),
                                 R"(data: {"type":"alt","index":3,"token":"y"})"}
            << QList<AutocompleteEvent>{alt(3, u"x"_s), alt(3, u"y"_s)};
    }
    void lineTable()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<AutocompleteEvent>, expected);
        h->backend.setReply("POST", kPath, Reply::eventStream(chunks, 10));
        auto stream = opened();
        QVERIFY(stream);
        QCOMPARE(drain(stream), expected);
        QVERIFY(stream->isEnded());
    }

    void noContentIsAnEmptyStream()
    {
        h->backend.setReply("POST", kPath, Reply::text(204, {}));
        auto stream = opened();
        QVERIFY(stream);
        QCOMPARE(drain(stream), QList<AutocompleteEvent>{});
    }

    void droppingTheStreamStopsTheTransfer()
    {
        Reply reply = Reply::eventStream({sse(R"({"type":"alt","index":0,"token":"a"})")});
        reply.keepStreamOpen = true;
        h->backend.setReply("POST", kPath, reply);
        auto stream = opened();
        QVERIFY(stream);
        auto first = TaskProbe<std::optional<AutocompleteEvent>>::start(stream->next());
        QTRY_VERIFY(first->finished());
        stream->cancel();
        QVERIFY(stream->isEnded());
        QCOMPARE(drain(stream), QList<AutocompleteEvent>{});
        // No timer of the transfer is left on the clock.
        QCOMPARE(h->clock.nextDueInMs(), -1);
    }

    // ---- time limits ----

    void noHeadWithinTheIdleLimitTimesOut()
    {
        h->backend.setReply("POST", kPath, Reply::eventStream({sse(R"({"type":"done"})")}).held());
        auto probe = request();
        QTRY_COMPARE(h->backend.heldCount(), 1);
        h->clock.advance(AutocompleteService::kRequestTimeoutMs - 1);
        QTest::qWait(50);
        QVERIFY(!probe->finished());
        h->clock.advance(1);
        auto error = failure(probe);
        QVERIFY(error);
        QCOMPARE(error->kind(), Kind::transport);
        QCOMPARE(error->urlError().code(), UrlError::Code::TimedOut);
    }

    void aStalledStreamEndsWithAnError()
    {
        Reply reply = Reply::eventStream({sse(R"({"type":"alt","index":0,"token":"a"})")});
        reply.keepStreamOpen = true;
        h->backend.setReply("POST", kPath, reply);
        auto stream = opened();
        QVERIFY(stream);
        auto first = TaskProbe<std::optional<AutocompleteEvent>>::start(stream->next());
        QTRY_VERIFY(first->finished());
        h->clock.advance(AutocompleteService::kRequestTimeoutMs);
        QCOMPARE(drain(stream),
                 QList<AutocompleteEvent>{
                     AutocompleteEvent::failure(UrlError(UrlError::Code::TimedOut).localizedDescription())});
    }

    void aSlowStreamEndsAtTheResourceLimit()
    {
        Reply reply = Reply::eventStream({sse(R"({"type":"alt","index":0,"token":"a"})"),
                                          sse(R"({"type":"alt","index":0,"token":"b"})")},
                                         300);
        reply.keepStreamOpen = true;
        h->backend.setReply("POST", kPath, reply);
        auto stream = opened();
        QVERIFY(stream);
        auto first = TaskProbe<std::optional<AutocompleteEvent>>::start(stream->next());
        QTRY_VERIFY(first->finished());
        h->clock.advance(AutocompleteService::kRequestTimeoutMs - 1000);
        auto second = TaskProbe<std::optional<AutocompleteEvent>>::start(stream->next());
        QTRY_VERIFY(second->finished());
        QCOMPARE(**second->value(), AutocompleteEvent::alternativeToken(0, u"b"_s));
        // Bytes came 4 s ago: the idle limit is not reached, and the whole transfer's is 1 s away.
        h->clock.advance(4000);
        QTest::qWait(50);
        QVERIFY(!stream->isEnded());
        h->clock.advance(1000);
        const QList<AutocompleteEvent> rest = drain(stream);
        QCOMPARE(rest.size(), 1);
        QCOMPARE(rest.first().kind, AutocompleteEvent::Kind::error);
    }
};

QTEST_GUILESS_MAIN(TestAutocompleteService)
#include "tst_autocomplete_service.moc"
