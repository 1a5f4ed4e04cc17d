// The rules behind the backend client's decisions that need no server: which error bodies
// count, how errors read, how a refresh refusal is judged, what a "Retry-After" asks for.
#include "Networking/APIError.h"
#include "Networking/BackendError.h"
#include "Networking/RefreshPolicy.h"
#include "Networking/RetryPolicy.h"
#include "Networking/UrlError.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks pure decision functions table by table: Qt Test runs each test once per row of the _data
// function that shares its name, and QFETCH reads the columns by name and type. Enum values travel
// through the tables as int and are cast back or compared as int in the test. Nothing is shared
// between tests, so their order does not matter. No test needs a server, and the only one that
// depends on a point in time passes that time in.
class TestBackendErrors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A body counts as an error only when code and message are both strings, either at the top
    // level or inside an "error" object. Other members beside the envelope, such as "x", do no
    // harm.
    void errorBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("isError");
        QTest::newRow("bare") << QByteArray(R"({"code":"c","message":"m"})") << true;
        QTest::newRow("enveloped") << QByteArray(R"({"error":{"code":"c","message":"m"},"x":1})") << true;
        QTest::newRow("null error") << QByteArray(R"({"error":null})") << false;
        QTest::newRow("code without message") << QByteArray(R"({"code":"c"})") << false;
        QTest::newRow("message is a number") << QByteArray(R"({"code":"c","message":5})") << false;
        QTest::newRow("HTML page") << QByteArray("<html>502</html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void errorBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, isError);
        const auto error = APIError::decodeBody(body);
        QCOMPARE(error.has_value(), isError);
        // A failed QCOMPARE returns from the test, so the optional is known to hold a value here.
        if (isError)
            QCOMPARE(*error, (APIError{u"c"_s, u"m"_s}));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // Both parts are trimmed before they are joined: " quota " and "\nToo many\t" read as "Too
        // many (quota)".
        QTest::newRow("both") << u" quota "_s << u"\nToo many\t"_s << u"Too many (quota)"_s;
        // A code of nothing but spaces counts as absent, so no empty parentheses trail the
        // message.
        QTest::newRow("message only") << u" "_s << u"Nope"_s << u"Nope"_s;
        QTest::newRow("code only") << u"busy"_s << u""_s << u"busy"_s;
        QTest::newRow("blank") << u"  "_s << u"\n"_s << u"Backend returned an empty response."_s;
    }

    void texts()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(APIError({code, message}).localizedDescription(), text);
        // The wrapped error reads exactly like the bare one; only the http and decoding kinds put
        // a prefix in front.
        QCOMPARE(BackendError::apiError({code, message}).errorDescription(), text);
    }

    void httpTextKeepsTheFirst200Characters()
    {
        // The 200th character is the only "b", so a cut one place too early or too late changes
        // the expected text.
        const QString body = u"a"_s.repeated(199) + u"b"_s + u"c"_s.repeated(300);
        QCOMPARE(BackendError::http(503, body).errorDescription(), u"HTTP 503: "_s + body.left(200));
        // A percent marker inside the body has to come out unchanged; chained QString::arg calls
        // could take it for a placeholder.
        QCOMPARE(BackendError::http(502, u"%1 short"_s).errorDescription(), u"HTTP 502: %1 short"_s);
        QCOMPARE(BackendError::decoding(u"bad"_s).errorDescription(), u"Decode failed: bad"_s);
    }

    // Failures that may pass leave retries open, a failed TLS handshake among them. A cancelled
    // request, missing proxy credentials and a redirect to plain HTTP end them.
    void loadErrors_data()
    {
        QTest::addColumn<int>("replyError");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("endsRetries");
        QTest::newRow("timeout") << int(QNetworkReply::TimeoutError) << int(UrlError::Code::TimedOut) << false;
        QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << int(UrlError::Code::CannotConnectToHost) << false;
        QTest::newRow("closed") << int(QNetworkReply::RemoteHostClosedError) << int(UrlError::Code::NetworkConnectionLost) << false;
        QTest::newRow("no host") << int(QNetworkReply::HostNotFoundError) << int(UrlError::Code::CannotFindHost) << false;
        QTest::newRow("TLS") << int(QNetworkReply::SslHandshakeFailedError) << int(UrlError::Code::SecureConnectionFailed) << false;
        QTest::newRow("cancelled") << int(QNetworkReply::OperationCanceledError) << int(UrlError::Code::Cancelled) << true;
        QTest::newRow("proxy credentials")
            << int(QNetworkReply::ProxyAuthenticationRequiredError) << int(UrlError::Code::UserAuthenticationRequired) << true;
        QTest::newRow("redirect to plain HTTP") << int(QNetworkReply::InsecureRedirectError)
                                                << int(UrlError::Code::AppTransportSecurityRequiresSecureConnection) << true;
        // This reply error has no counterpart of its own, so it lands on Unknown, which still
        // allows another try.
        QTest::newRow("anything else") << int(QNetworkReply::UnknownServerError) << int(UrlError::Code::Unknown) << false;
    }

    void loadErrors()
    {
        QFETCH(int, replyError);
        QFETCH(int, code);
        QFETCH(bool, endsRetries);
        const UrlError error = UrlError::fromReplyError(QNetworkReply::NetworkError(replyError));
        QCOMPARE(int(error.code()), code);
        QCOMPARE(error.endsRetries(), endsRetries);
        QVERIFY(!error.localizedDescription().isEmpty());
    }

    // The two verdicts are separate: permanent means the refresh token is finished, promptRetry
    // means another attempt soon is worthwhile. Both can be false, as for 425 or 302: the session
    // stays, but nothing is repeated right away. No row has both true.
    void refreshRefusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<bool>("promptRetry");
        QTest::addColumn<double>("delay");
        const int http = int(AuthServiceError::Kind::Http);
        QTest::newRow("401") << http << 401 << QString() << true << false << 2.0;
        QTest::newRow("499") << http << 499 << QString() << true << false << 2.0;
        QTest::newRow("408") << http << 408 << QString() << false << true << 2.0;
        QTest::newRow("425") << http << 425 << QString() << false << false << 2.0;
        QTest::newRow("429 refresh_pending") << http << 429 << u"refresh_pending"_s << false << true << 5.0;
        // The status outweighs the code when the refusal is judged, so refresh_pending does not
        // soften a 400. The delay goes by the code and is 5 s here just as it is for the 429.
        QTest::newRow("400 refresh_pending") << http << 400 << u"refresh_pending"_s << true << false << 5.0;
        QTest::newRow("500") << http << 500 << QString() << false << true << 2.0;
        QTest::newRow("302") << http << 302 << QString() << false << false << 2.0;
        QTest::newRow("undecodable answer") << int(AuthServiceError::Kind::Decoding) << 0 << QString() << false << false << 2.0;
        QTest::newRow("transport") << int(AuthServiceError::Kind::Transport) << 0 << QString() << false << true << 2.0;
        QTest::newRow("no secret") << int(AuthServiceError::Kind::MissingAppSecret) << 0 << QString() << false << false << 2.0;
        QTest::newRow("provider") << int(AuthServiceError::Kind::GoogleNotConfigured) << 0 << QString() << true << false << 2.0;
    }

    void refreshRefusals()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(bool, permanent);
        QFETCH(bool, promptRetry);
        QFETCH(double, delay);
        // This starting value is also the finished error for the MissingAppSecret row, which is
        // why that case only breaks.
        AuthServiceError error = AuthServiceError::missingAppSecret();
        switch (AuthServiceError::Kind(kind)) {
        case AuthServiceError::Kind::Http:
            // A null QString in the table stands for "no code" and becomes nullopt; an empty
            // string that is not null would be passed on as a code.
            error = AuthServiceError::http(status, code.isNull() ? std::nullopt : std::optional(code), std::nullopt);
            break;
        case AuthServiceError::Kind::Decoding: error = AuthServiceError::decoding(u"x"_s); break;
        case AuthServiceError::Kind::Transport: error = AuthServiceError::transport(UrlError(UrlError::Code::TimedOut)); break;
        case AuthServiceError::Kind::MissingAppSecret: break;
        case AuthServiceError::Kind::GoogleNotConfigured: error = AuthServiceError::googleNotConfigured(); break;
        }
        QCOMPARE(RefreshPolicy::isPermanentRefusal(error), permanent);
        QCOMPARE(RefreshPolicy::isPromptlyRetryable(error), promptRetry);
        QCOMPARE(RefreshPolicy::retryDelaySeconds(error), delay);
    }

    void retryAfterEdges_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("seconds"); // -1: none
        QTest::newRow("absent") << QByteArray() << -1.0;
        QTest::newRow("exponent") << QByteArray("2e0") << 2.0;
        // A number too large for a double is not refused but held to the upper limit of 10 s; its
        // negative twin below ends at 0.
        QTest::newRow("huge") << QByteArray("1e400") << 10.0;
        QTest::newRow("huge negative") << QByteArray("-1e400") << 0.0;
        // NaN has to be turned away explicitly, since its comparisons are all false and it can
        // slip past a clamp.
        QTest::newRow("not a number") << QByteArray("nan") << -1.0;
        QTest::newRow("trailing text") << QByteArray("3s") << -1.0;
        // A date in a zone other than GMT yields no wait at all instead of one that is hours off.
        QTest::newRow("date, other zone") << QByteArray("Thu, 15 Jan 2026 09:00:05 PST") << -1.0;
        QTest::newRow("date ahead") << QByteArray("Thu, 15 Jan 2026 09:00:04 GMT") << 4.0;
    }

    void retryAfterEdges()
    {
        QFETCH(QByteArray, value);
        QFETCH(double, seconds);
        // The fixed time makes date rows exact: 09:00:04 GMT against 09:00:00 UTC gives 4 s.
        const QDateTime now(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);
        const auto parsed = RetryPolicy::parseRetryAfter(value, now);
        // Zero is a real answer, as in the "huge negative" row, so only a negative expectation
        // means "none".
        QCOMPARE(parsed.has_value(), seconds >= 0);
        if (parsed)
            QCOMPARE(*parsed, seconds);
    }

    void jitterStaysWithinItsBounds()
    {
        // The wait is random, so one draw proves little. The bounds are 20 percent either side of
        // 6 s, and the 1e-9 absorbs floating-point rounding.
        for (int i = 0; i < 1000; ++i) {
            const double wait = RetryPolicy::backoffSeconds(7);
            QVERIFY(wait >= 4.8 - 1e-9 && wait <= 7.2 + 1e-9);
        }
    }
};

QTEST_GUILESS_MAIN(TestBackendErrors)
#include "tst_backend_errors.moc"
