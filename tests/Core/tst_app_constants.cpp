/*
 * Checks the configuration helpers of AppConstants and NetworkConfig: credential lookup,
 * deployment URLs, ISO-8601 dates and the retry policy. A slot ending in _data fills a table, and
 * Qt Test then runs the slot of the same name once per row, which fetches the columns and
 * compares. The process environment is shared state: the credential tests write to it, and init()
 * clears it before the next row runs.
 */
#include "Core/AppConstants.h"
#include "Core/NetworkConfig.h"

#include <QTest>

using namespace Qt::StringLiterals;
using AppConstants::CredentialCheck;

namespace
{
// Exactly 64 digits (16 + 6 + 16 + 16 + 10) in both letter cases, so a row that expects it back
// also shows that upper-case hex is accepted and its case kept. Rows cut or extend it by one
// character to test the length limit.
const QString hex64 = u"0123456789abcdefABCDEF0123456789abcdef0123456789abcdef0123456789"_s;
}

class TestAppConstants : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so a variable one row sets
    // cannot serve as the fallback of the next.
    void init()
    {
        qunsetenv("NOLVAR_APP_SECRET");
        qunsetenv("NOLVAR_SENTRY_DSN");
        qunsetenv("NOLVAR_MIXPANEL_TOKEN");
    }

    void credentials_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("check");
        // A QVariant, not a QString, so that a row can pass no value at all or one of the wrong
        // type.
        QTest::addColumn<QVariant>("buildValue");
        QTest::addColumn<QVariant>("environment"); // invalid = unset
        QTest::addColumn<QString>("expected");

        const QString secret = u"NOLVAR_APP_SECRET"_s;
        const int hex = int(CredentialCheck::HexSecret);
        QTest::newRow("build value used") << secret << hex << QVariant(hex64) << QVariant() << hex64;
        // Both values would pass the check, so only precedence decides this row.
        QTest::newRow("build value wins over environment") << secret << hex << QVariant(hex64) << QVariant(QString(64, u'a')) << hex64;
        QTest::newRow("$(KEY) placeholder falls back to environment") << secret << hex << QVariant(u"$(NOLVAR_APP_SECRET)"_s) << QVariant(hex64) << hex64;
        QTest::newRow("${KEY} placeholder") << secret << hex << QVariant(u"${NOLVAR_APP_SECRET}"_s) << QVariant() << QString();
        QTest::newRow("<KEY> placeholder") << secret << hex << QVariant(u"<NOLVAR_APP_SECRET>"_s) << QVariant() << QString();
        // Build value and variable both hold the key's own name, so neither source yields a
        // secret.
        QTest::newRow("bare key placeholder") << secret << hex << QVariant(secret) << QVariant(secret) << QString();
        QTest::newRow("63 hex digits") << secret << hex << QVariant(hex64.left(63)) << QVariant() << QString();
        QTest::newRow("65 hex digits") << secret << hex << QVariant(hex64 + u'a') << QVariant() << QString();
        // The length is right and 'g' is the first letter past the hex digits, so only the digit
        // check can refuse it.
        QTest::newRow("64 chars with a non-hex letter") << secret << hex << QVariant(hex64.left(63) + u'g') << QVariant() << QString();
        // A build value that fails its check does not end the lookup; the environment is still
        // asked.
        QTest::newRow("invalid build value, valid environment") << secret << hex << QVariant(hex64.left(63)) << QVariant(hex64) << hex64;
        QTest::newRow("non-text build value is absent") << secret << hex << QVariant(42) << QVariant(hex64) << hex64;
        // Untrimmed, this is 67 characters (2 + 64 + 1) and would fail the length check.
        QTest::newRow("trimmed before checks") << secret << hex << QVariant(u"  "_s + hex64 + u"\n"_s) << QVariant() << hex64;
        QTest::newRow("environment trimmed too") << secret << hex << QVariant() << QVariant(u"\t"_s + hex64 + u" \n"_s) << hex64;
        // 'é' takes two bytes in UTF-8, which makes 63 + 2 = 65 bytes out of 64 characters.
        QTest::newRow("multi-byte char makes 64 chars more than 64 bytes") << secret << hex << QVariant(hex64.left(63) + u'é') << QVariant() << QString();
        QTest::newRow("nothing anywhere") << secret << hex << QVariant() << QVariant() << QString();

        const QString dsn = u"NOLVAR_SENTRY_DSN"_s;
        const int http = int(CredentialCheck::HttpKey);
        // The scheme is matched without regard to case, yet the text comes back as written.
        QTest::newRow("crash key keeps its case") << dsn << http << QVariant(u"HTTPS://Key@Host/1"_s) << QVariant() << u"HTTPS://Key@Host/1"_s;
        QTest::newRow("crash key plain http") << dsn << http << QVariant(u"http://k@h/2"_s) << QVariant() << u"http://k@h/2"_s;
        QTest::newRow("crash key other scheme") << dsn << http << QVariant(u"ftp://k@h/2"_s) << QVariant() << QString();

        const QString token = u"NOLVAR_MIXPANEL_TOKEN"_s;
        const int none = int(CredentialCheck::None);
        // With no format to check, trimming still applies.
        QTest::newRow("token any text") << token << none << QVariant() << QVariant(u" abc "_s) << u"abc"_s;
        QTest::newRow("token empty after trim") << token << none << QVariant(u"   "_s) << QVariant() << QString();
    }

    void credentials()
    {
        QFETCH(QString, key);
        QFETCH(int, check);
        QFETCH(QVariant, buildValue);
        QFETCH(QVariant, environment);
        QFETCH(QString, expected);
        // An invalid variant leaves the variable unset, as init() left it, which is a different
        // case from a variable holding bad text.
        if (environment.isValid())
            qputenv(key.toUtf8().constData(), environment.toString().toUtf8());
        QCOMPARE(AppConstants::resolveCredential(buildValue, key, CredentialCheck(check)), expected);
    }

    // Goes through the real accessor, so it holds only while the tests are built without a valid
    // secret: one in the build would win over the variable.
    void unconfiguredBuildKeepsPlaceholdersAndReadsTheEnvironment()
    {
        // The build leaves credentials as placeholders unless a deployment fills them in.
        qputenv("NOLVAR_APP_SECRET", hex64.toUtf8());
        QCOMPARE(AppConstants::aiAppSecret(), hex64);
        // The same accessor must now answer differently, so it has to read the environment on each
        // call and not keep its first result.
        qputenv("NOLVAR_APP_SECRET", "not-a-secret");
        QCOMPARE(AppConstants::aiAppSecret(), QString());
        QCOMPARE(AppConstants::resolvedConfigValue(u"NOLVAR_UNKNOWN_KEY"_s, u"fallback"_s), u"fallback"_s);
    }

    // The app secret and the tokens go in clear only to this machine: plain HTTP elsewhere is
    // refused, from the environment and from the build alike.
    void deploymentUrlsTravelEncryptedOffThisMachine_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("used");
        const QString built = u"https://api.nolvar.app"_s;
        QTest::newRow("https anywhere") << u" https://staging.nolvar.app "_s << built << u"https://staging.nolvar.app"_s;
        QTest::newRow("http to localhost") << u"http://localhost:8080"_s << built << u"http://localhost:8080"_s;
        QTest::newRow("http to 127.0.0.1") << u"http://127.0.0.1:9/v1"_s << built << u"http://127.0.0.1:9/v1"_s;
        // The whole 127.x.x.x block is loopback, not just 127.0.0.1.
        QTest::newRow("http to 127.8.9.10") << u"http://127.8.9.10"_s << built << u"http://127.8.9.10"_s;
        QTest::newRow("http to ::1") << u"http://[::1]:8080"_s << built << u"http://[::1]:8080"_s;
        QTest::newRow("http to another host") << u"http://api.nolvar.app"_s << built << built;
        // The host has to be judged whole: a test for the prefix "127." would let this remote name
        // through.
        QTest::newRow("http to a name that starts like loopback") << u"http://127.0.0.1.example.com"_s << built << built;
        QTest::newRow("http to the network") << u"http://192.168.1.4"_s << built << built;
        // Loopback excuses plain HTTP only; other schemes are refused even there.
        QTest::newRow("another scheme") << u"ftp://127.0.0.1"_s << built << built;
        QTest::newRow("nothing set") << QString() << built << built;
        // With the environment empty and the build value refused, no address is left.
        QTest::newRow("a plain-http build value") << QString() << u"http://api.nolvar.app"_s << QString();
    }
    void deploymentUrlsTravelEncryptedOffThisMachine()
    {
        QFETCH(QString, environment);
        QFETCH(QString, build);
        QFETCH(QString, used);
        QCOMPARE(AppConstants::deploymentUrl(environment, build), used.isEmpty() ? QUrl() : QUrl(used));
    }

    // Compares only the end of the path and the host, so it holds for whichever backend address
    // this build resolves to.
    void appcastUrlAppendsItsPath()
    {
        const QUrl appcast = AppConstants::macAppcastURL();
        QVERIFY(appcast.path().endsWith(u"/mac/appcast.xml"_s));
        QCOMPARE(appcast.host(), AppConstants::backendBaseURL().host());
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid = must fail

        const QDateTime whole(QDate(2024, 5, 1), QTime(10, 20, 30), Qt::UTC);
        QTest::newRow("whole seconds") << u"2024-05-01T10:20:30Z"_s << whole;
        QTest::newRow("milliseconds") << u"2024-05-01T10:20:30.123Z"_s << whole.addMSecs(123);
        // The fraction is a decimal, not a count of milliseconds: .5 is 500 ms, and .05 in the
        // next row is 50 ms.
        QTest::newRow("one-digit fraction is tenths") << u"2024-05-01T10:20:30.5Z"_s << whole.addMSecs(500);
        QTest::newRow("two-digit fraction is hundredths") << u"2024-05-01T10:20:30.05Z"_s << whole.addMSecs(50);
        QTest::newRow("microseconds keep milliseconds") << u"2024-05-01T10:20:30.123456Z"_s << whole.addMSecs(123);
        // 12:20:30 less the two hours of offset is 10:20:30 UTC.
        QTest::newRow("offset") << u"2024-05-01T12:20:30+02:00"_s << whole;
        QTest::newRow("bare date") << u"2024-05-01"_s << QDateTime();
        QTest::newRow("no zone") << u"2024-05-01T10:20:30"_s << QDateTime();
        QTest::newRow("impossible day") << u"2024-02-30T10:20:30Z"_s << QDateTime();
        QTest::newRow("offset beyond any zone") << u"2024-05-01T10:20:30+15:00"_s << QDateTime();
        // 00:20:30 on 2 May less 14 hours is 10:20:30 on 1 May, so the limit itself is accepted
        // while +15:00 is not.
        QTest::newRow("widest real offset") << u"2024-05-02T00:20:30+14:00"_s << whole;
        QTest::newRow("garbage") << u"yesterday"_s << QDateTime();
    }

    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QString error;
        const auto decoded = NetworkConfig::decodeIso8601(text, &error);
        if (expected.isValid()) {
            // Must come before the dereference: QVERIFY leaves the slot on failure, and reading an
            // empty optional is undefined.
            QVERIFY(decoded.has_value());
            QCOMPARE(*decoded, expected);
        } else {
            QVERIFY(!decoded.has_value());
            QCOMPARE(error, u"Unparseable ISO-8601 date: "_s + text);
        }
    }

    void datesRoundTripThroughBothForms()
    {
        const QDateTime when(QDate(2026, 12, 16), QTime(4, 5, 6, 789), Qt::UTC);
        QCOMPARE(NetworkConfig::formatIso8601Fractional(when), u"2026-12-16T04:05:06.789Z"_s);
        // The 789 ms are cut, not rounded: the result stays at :06. That is why the round trip
        // below uses the fractional form.
        QCOMPARE(NetworkConfig::formatIso8601(when), u"2026-12-16T04:05:06Z"_s);
        QCOMPARE(*NetworkConfig::parseIso8601(NetworkConfig::formatIso8601Fractional(when)), when);
    }

    void retryPolicy()
    {
        // The set is compared whole, so adding a code such as 500 fails here.
        QCOMPARE(NetworkConfig::Retry::transientStatusCodes(), (QSet<int>{408, 429, 502, 503, 504}));
        QCOMPARE(NetworkConfig::Retry::backoffSeconds(0), 0.4);
        QCOMPARE(NetworkConfig::Retry::backoffSeconds(3), 6.0);
        // The wait has reached its ceiling of 6 seconds by index 3 and stays there.
        QCOMPARE(NetworkConfig::Retry::backoffSeconds(9), 6.0);
    }
};

// Supplies a main() with a QCoreApplication, so no display is needed. The moc include must follow
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAppConstants)
#include "tst_app_constants.moc"
