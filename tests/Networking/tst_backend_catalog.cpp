// The backend client's plain calls against the loopback backend: the configuration, the two
// catalogs and the classifier, and the bug-report upload with one key across its attempts.
#include "Apps/AppCatalogResponse.h"
#include "Apps/AppClassifyInput.h"
#include "Apps/AppClassifyResult.h"
#include "Apps/BackendEnvelope.h"
#include "Apps/ToneCatalogResponse.h"
#include "Networking/AppConfigResponse.h"
#include "Networking/BackendClient.h"
#include "Networking/DebugBugReportResponse.h"
#include "support/BackendHarness.h"
#include "support/TaskProbe.h"

#include <QJsonArray>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;

// The path as the server records it. Faults name the same route by the short label "bug-report",
// so the two strings are not interchangeable in the checks below.
const QString kBugReport = u"/v2/bug-report"_s;
// Bytes as the report service encodes them: sorted keys, "/" left bare.
const QByteArray kReport = R"({"app":{"bundleID":"app.nolvar.Nolvar"},"jsonlTail":["a/b"],"reportId":"R-1"})";

// Builds the answer to a filed report. The `stored` flag is a parameter so that a row can tell a
// value that was read from one that was assumed.
QJsonObject filed(bool stored = true)
{
    return QJsonObject{{u"ok"_s, true}, {u"reportId"_s, u"5F1C2A3B-0000"_s}, {u"stored"_s, stored}};
}
}

// Each test scripts its routes on `h->backend`, starts one client call inside a TaskProbe and
// spins the event loop with QTRY_VERIFY until the probe has finished. It then checks both ends:
// the value or typed error the caller got, and the requests and faults the harness recorded.
// Back-off waits run on `h->clock`, so a call that has to wait stays unfinished until the test
// advances it.
class TestBackendCatalog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BackendHarness> h;

private Q_SLOTS:
    void init()
    {
        // A new harness per test, so that `requests().first()` is the test's own request and no
        // fault or scripted answer is left over from the test before.
        h = std::make_unique<BackendHarness>();
        // A failed check in init() makes Qt Test skip the test function, so no test runs against a
        // server that did not start.
        QVERIFY(h->start());
    }

    void cleanup() { h.reset(); }

    void theToneCatalogKeepsItsQuery()
    {
        // Letters and "-" pass through percent encoding unchanged, so "pt-BR" reaches the server
        // as it stands and the query can be compared literally.
        const QString locale = QString::fromLatin1(QUrl::toPercentEncoding(u"pt-BR"_s));
        // The answer is scripted for the path alone; the query is no part of the route and is
        // checked separately from the recorded request.
        h->backend.setReply("GET", u"/tones"_s,
                            Reply::json(200, QJsonObject{{u"result"_s, QJsonObject{
                                                                           {u"locale"_s, u"pt-BR"_s},
                                                                           {u"fallback"_s, false},
                                                                           {u"tones"_s, QJsonArray()},
                                                                       }}}));
        // get() is called without a template argument, so the result type comes from the declared
        // type of this variable.
        BackendClient::Decoder<BackendEnvelope<ToneCatalogResponse>> decode = &BackendEnvelope<ToneCatalogResponse>::fromJson;
        auto probe = TaskProbe<BackendEnvelope<ToneCatalogResponse>>::start(
            h->client->get(u"/tones?locale="_s + locale, decode));
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->value()->result->locale, u"pt-BR"_s);
        const auto request = h->backend.requests().first();
        QCOMPARE(request.path, u"/tones"_s);
        QCOMPARE(request.query, u"locale=pt-BR"_s);
    }

    void theCatalogIsAPlainGet()
    {
        // The access token has an hour left, so no refresh goes out ahead of the catalog request
        // and the bearer is the seeded token.
        h->tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        // An answer without a result: the caller keeps the catalog it has.
        h->backend.setReply("GET", u"/apps/catalog"_s, Reply::json(200, QJsonObject{{u"stale"_s, true}}));
        BackendClient::Decoder<BackendEnvelope<AppCatalogResponse>> decode = &BackendEnvelope<AppCatalogResponse>::fromJson;
        auto probe = TaskProbe<BackendEnvelope<AppCatalogResponse>>::start(h->client->get(u"/apps/catalog"_s, decode));
        QTRY_VERIFY(probe->finished());
        // An envelope without a result decodes to an empty optional; the call itself succeeds.
        QVERIFY(!probe->value()->result);
        const auto request = h->backend.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.header("X-App-Secret"), QByteArray(BackendHarness::kAppSecret));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer access-1"));
        // A GET has no body to describe and nothing to deduplicate, so both headers must be
        // absent, not just empty.
        QVERIFY(!request.hasHeader("Content-Type"));
        QVERIFY(!request.hasHeader("Idempotency-Key"));
    }

    void classificationIsReadBareOrEnveloped_data()
    {
        QTest::addColumn<bool>("enveloped");
        QTest::newRow("bare") << false;
        QTest::newRow("enveloped") << true;
    }

    void classificationIsReadBareOrEnveloped()
    {
        QFETCH(bool, enveloped);
        const QJsonObject result{{u"category"_s, u"code"_s},
                                 {u"default_intensity"_s, u"tidy"_s},
                                 {u"confidence"_s, 0.9}};
        // The same object is sent either as the whole body or under "result", and both rows must
        // decode to the same AppClassifyResult.
        h->backend.setReply("POST", u"/apps/classify"_s,
                            Reply::json(200, enveloped ? QJsonObject{{u"result"_s, result}} : result));
        const AppClassifyInput input{u"org.gnome.Builder"_s, u"Builder"_s, std::nullopt};
        BackendClient::Decoder<AppClassifyResult> decode = &AppClassifyResult::fromJson;
        auto probe = TaskProbe<AppClassifyResult>::start(
            h->client->postWithEnvelope(u"/apps/classify"_s, input.toJson(), decode));
        QTRY_VERIFY(probe->finished());
        QCOMPARE(*probe->value(), (AppClassifyResult{AppCategory::Code, u"tidy"_s, std::nullopt, 0.9}));
        const auto request = h->backend.requests().first();
        // The missing third input member is left out of the body, not written as null. Comparing
        // bytes also pins the order of the keys.
        QCOMPARE(request.body, QByteArray(R"({"bundle_id":"org.gnome.Builder","display_name":"Builder"})"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(request.hasHeader("Idempotency-Key"));
    }

    void theConfigurationIsReadBare()
    {
        // Queued answers are used up in order: the first call gets this one, the second call the
        // next. The build number is text with spaces around it and must still read as 120.
        h->backend.enqueue("GET", u"/v1/app/config"_s,
                           Reply::json(200, QJsonObject{{u"minBuild"_s, u" 120 "_s},
                                                        {u"downloadUrl"_s, u"https://nolvar.app/get"_s}}));
        // A fractional build number, with no download address beside it, must fail the decoding
        // and not be rounded to 4 or 5.
        h->backend.enqueue("GET", u"/v1/app/config"_s, Reply::json(200, QJsonObject{{u"minBuild"_s, 4.5}}));
        BackendClient::Decoder<AppConfigResponse> decode = &AppConfigResponse::fromJson;

        auto good = TaskProbe<AppConfigResponse>::start(h->client->get(u"v1/app/config"_s, decode));
        QTRY_VERIFY(good->finished());
        QCOMPARE(*good->value(), (AppConfigResponse{120, QUrl(u"https://nolvar.app/get"_s)}));

        auto bad = TaskProbe<AppConfigResponse>::start(h->client->get(u"v1/app/config"_s, decode));
        QTRY_VERIFY(bad->finished());
        QCOMPARE(bad->errorAs<BackendError>()->kind(), BackendError::Kind::Decoding);
        // The path is given without its leading slash and still reaches "/v1/app/config", while
        // the fault signature keeps it as the caller wrote it. The good answer before it added no
        // fault.
        QCOMPARE(h->faults.signatures(), QStringList{u"backend.decoding|v1/app/config"_s});
    }

    void aBugReportUploadsOnceUnderOneKey()
    {
        h->tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        h->backend.enqueue("POST", kBugReport, Reply::text(503, "busy"));
        h->backend.enqueue("POST", kBugReport, Reply::json(200, filed()));

        auto probe = TaskProbe<DebugBugReportResponse>::start(h->client->submitBugReport(kReport));
        QTRY_COMPARE(h->backend.count("POST", kBugReport), 1);
        // The first attempt has reached the server, but its 503 may still be on the way back.
        // Advancing the clock before the back-off is set would leave the client waiting for good.
        QVERIFY(backendClientIsWaiting(h->clock));
        h->clock.advance(1000);
        QTRY_VERIFY(probe->finished());
        QCOMPARE(*probe->value(), (DebugBugReportResponse{true, u"5F1C2A3B-0000"_s, true}));

        const auto sent = h->backend.requests("POST", kBugReport);
        QCOMPARE(sent.size(), 2);
        const QByteArray key = sent.at(0).header("Idempotency-Key");
        // Without this check two attempts that both lack the header would compare equal below.
        QVERIFY(!key.isEmpty());
        for (const auto &request : sent) {
            QCOMPARE(request.header("Idempotency-Key"), key);
            // The encoded report goes out as given, byte for byte.
            QCOMPARE(request.body, kReport);
            QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer access-1"));
        }
        // A 503 that a later attempt makes good is not reported.
        QVERIFY(h->faults.captures().isEmpty());
    }

    void bugReportAnswers_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("decodes");
        // `stored` is false here, so a decoder that assumed true would be caught.
        QJsonObject unstored = filed(false);
        QTest::newRow("bare") << unstored << true;
        QTest::newRow("enveloped") << QJsonObject{{u"result"_s, unstored}} << true;
        // The flag is required: an answer without it must fail and not read as "not stored".
        unstored.remove(u"stored"_s);
        QTest::newRow("without stored") << unstored << false;
        QTest::newRow("enveloped without stored") << QJsonObject{{u"result"_s, unstored}} << false;
    }

    void bugReportAnswers()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, decodes);
        h->backend.setReply("POST", kBugReport, Reply::json(200, answer));
        auto probe = TaskProbe<DebugBugReportResponse>::start(h->client->submitBugReport(kReport));
        QTRY_VERIFY(probe->finished());
        // The scripted answer would serve further attempts too, so a count of 1 shows that an
        // undecodable answer is not sent again.
        QCOMPARE(h->backend.count("POST", kBugReport), 1);
        if (decodes) {
            QVERIFY(!probe->value()->stored);
            QVERIFY(h->faults.captures().isEmpty());
        } else {
            QCOMPARE(probe->errorAs<BackendError>()->kind(), BackendError::Kind::Decoding);
            QCOMPARE(h->faults.signatures(), QStringList{u"backend.decoding|bug-report"_s});
        }
    }

    void aServerErrorIsReportedUnderBugReport()
    {
        h->backend.setReply("POST", kBugReport, Reply::text(500, "boom"));
        auto probe = TaskProbe<DebugBugReportResponse>::start(h->client->submitBugReport(kReport));
        // The clock is not moved, so finishing here also shows that a 500 enters no back-off.
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->errorAs<BackendError>()->kind(), BackendError::Kind::Http);
        QCOMPARE(h->faults.signatures(), QStringList{u"backend.http.500|bug-report"_s});
    }

    void noSecretNoUpload()
    {
        // The client already exists at this point, so the secret has to be looked up when the call
        // is made.
        h->appSecret.clear();
        auto probe = TaskProbe<DebugBugReportResponse>::start(h->client->submitBugReport(kReport));
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->errorAs<BackendError>()->kind(), BackendError::Kind::MissingAppSecret);
        // The call fails before anything is sent, and the missing secret is an error for the
        // caller, not a reported fault.
        QCOMPARE(h->backend.requests().size(), 0);
        QVERIFY(h->faults.captures().isEmpty());
    }
};

// The client needs an event loop but no display, hence the guiless main. The moc include below is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestBackendCatalog)
#include "tst_backend_catalog.moc"
