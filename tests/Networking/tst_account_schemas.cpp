// The account bodies byte for byte ("/" written as "\/") and the account answers: what decodes,
// what fails as a whole. Also the configuration record's two forms of "minBuild".
#include "Networking/AccountJson.h"
#include "Networking/AppConfigResponse.h"
#include "Networking/AuthSignInResponse.h"
#include "Networking/BackendJson.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// A bare member without braces or comma, to be set into an object by each test.
const QByteArray kUser = R"("user":{"id":"u-1","email":"a@example.org","displayName":"Ana Lima"})";
// Ends in a comma, so another member has to follow or the last character must be cut off. One
// expiry has a fraction of a second and the other has none, which exercises both forms in every
// answer built from it.
const QByteArray kPair = R"("accessToken":"at","accessTokenExpiresAt":"2026-01-01T10:00:00.250Z",)"
                         R"("refreshToken":"rt","refreshTokenExpiresAt":"2026-02-01T10:00:00Z",)";

// Parses and decodes in one step and turns a JsonDecodeError from either into an empty optional,
// so tables can state success as a bool. Other exceptions pass through.
template<typename T>
std::optional<T> decode(const QByteArray &json)
{
    try {
        return T::fromJson(BackendJson::parse(json));
    } catch (const JsonDecodeError &) {
        return std::nullopt;
    }
}
}

// Checks the account and configuration types in both directions: request bodies are compared as
// exact bytes, answers are built from the fragments above and decoded. Answer tables mostly change
// one member of a valid text at a time, so a refusal can be traced to that member. The tests share
// no changing state and can run in any order.
class TestAccountSchemas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The raw string literals show the backslash as it is sent. Members come in alphabetical order
    // whatever their order in the struct: the poll body is filled starting with the hand-off id,
    // but that id is written last.
    void bodiesAreWrittenSortedWithSlashesEscaped_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QByteArray>("expected");
        // Just the slash is escaped; plus and equals signs pass unchanged.
        QTest::newRow("refresh") << AuthRefreshBody{u"r/1+x=="_s}.toJson() << QByteArray(R"({"refreshToken":"r\/1+x=="})");
        QTest::newRow("start") << AppAuthStartBody{u"ch/al"_s, u"se/cret"_s}.toJson()
                               << QByteArray(R"({"codeChallenge":"ch\/al","deviceSecret":"se\/cret"})");
        QTest::newRow("poll") << AppAuthPollBody{u"h-1"_s, u"ver/ifier"_s, u"s"_s}.toJson()
                              << QByteArray(R"({"codeVerifier":"ver\/ifier","deviceSecret":"s","handoffId":"h-1"})");
        QTest::newRow("exchange") << AppAuthExchangeBody{u"code/1"_s, u"v"_s, u"s"_s}.toJson()
                                  << QByteArray(R"({"authCode":"code\/1","codeVerifier":"v","deviceSecret":"s"})");
        QTest::newRow("sign-out") << AuthLogoutBody{u"r/2"_s, false}.toJson()
                                  << QByteArray(R"({"all":false,"refreshToken":"r\/2"})");
        // An absent token leaves its member out altogether and is not written as null, while a
        // false that was set is still written.
        QTest::newRow("sign-out without a refresh token")
            << AuthLogoutBody{std::nullopt, false}.toJson() << QByteArray(R"({"all":false})");
        // A default-built body has neither value set, which is different from false, so the object
        // is empty.
        QTest::newRow("sign-out with neither member") << AuthLogoutBody{}.toJson() << QByteArray("{}");
        QTest::newRow("non-ASCII text stays UTF-8")
            << AuthRefreshBody{u"ção/é"_s}.toJson() << QByteArray(R"({"refreshToken":"ção\/é"})");
    }

    void bodiesAreWrittenSortedWithSlashesEscaped()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QByteArray, expected);
        // Compares bytes, so member order, spacing and escapes all count here.
        QCOMPARE(AccountJson::encode(body), expected);
        // Escaped or not, it is the same JSON value.
        QCOMPARE(BackendJson::parse(AccountJson::encode(body)).toObject(), body);
    }

    // Decodes a complete answer that also carries an unknown member, which is ignored.
    void signInAnswer()
    {
        const auto answer = decode<AuthSignInResponse>("{" + kPair + kUser + R"(,"extra":[1]})");
        QVERIFY(answer);
        QCOMPARE(answer->accessToken, u"at"_s);
        // The ".250" arrives as 250 milliseconds; the second expiry shows that the fraction may be
        // left out.
        QCOMPARE(answer->accessTokenExpiresAt, QDateTime(QDate(2026, 1, 1), QTime(10, 0, 0, 250), Qt::UTC));
        QCOMPARE(answer->refreshTokenExpiresAt, QDateTime(QDate(2026, 2, 1), QTime(10, 0), Qt::UTC));
        QCOMPARE(answer->user, (AuthUserDTO{u"u-1"_s, u"a@example.org"_s, u"Ana Lima"_s}));
    }

    // Each refused row has one thing wrong, and the answer then fails as a whole, with no partly
    // filled result.
    void signInAnswerVariants_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        // Cutting the trailing comma keeps the text valid JSON, so the missing user is the one
        // reason for the refusal.
        QTest::newRow("no user") << ("{" + kPair.chopped(1) + "}") << false;
        QTest::newRow("null user") << ("{" + kPair + R"("user":null})") << false;
        QTest::newRow("user without id") << ("{" + kPair + R"("user":{"email":"a@b"}})") << false;
        QTest::newRow("numeric user id") << ("{" + kPair + R"("user":{"id":7}})") << false;
        // The e-mail may be null, but a value of another type, as in the next row, is an error and
        // not read as absent.
        QTest::newRow("null e-mail") << ("{" + kPair + R"("user":{"id":"u","email":null}})") << true;
        QTest::newRow("e-mail that is no text") << ("{" + kPair + R"("user":{"id":"u","email":false}})") << false;
        QByteArray numericExpiry = "{" + kPair + kUser + "}";
        // The pattern includes the quotes, so a bare number takes their place. It must match the
        // fragment at the top exactly; otherwise nothing is replaced and the row would decode.
        numericExpiry.replace(R"("2026-02-01T10:00:00Z")", "1767261600");
        QTest::newRow("expiry as a number") << numericExpiry << false;
        QByteArray otherFormat = "{" + kPair + kUser + "}";
        otherFormat.replace(R"("2026-02-01T10:00:00Z")", R"("01/02/2026 10:00")");
        QTest::newRow("expiry in another format") << otherFormat << false;
        QTest::newRow("refresh token missing")
            << QByteArray(R"({"accessToken":"a","accessTokenExpiresAt":"2026-01-01T10:00:00Z",)"
                          R"("refreshTokenExpiresAt":"2026-01-01T10:00:00Z",)" + kUser + "}")
            << false;
    }

    void signInAnswerVariants()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        const auto answer = decode<AuthSignInResponse>(json);
        QCOMPARE(answer.has_value(), decodes);
        // The rows that decode have a null e-mail, so none may be reported. A new decoding row
        // with an address would need its own expectation here.
        if (answer)
            QVERIFY(!answer->user.email.has_value());
    }

    // When decodes is false the last two columns are not looked at.
    void pollAnswer_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("hasSession");
        // Starts with a comma and closes just the session object; each row adds the outer brace.
        const QByteArray session = R"(,"session":{)" + kPair + kUser + "}";
        QTest::newRow("pending") << QByteArray(R"({"status":"pending"})") << true << false << false;
        // Status and session are decoded independently: a pending answer may carry a session, and
        // a complete one may lack it, so callers have to check both.
        QTest::newRow("pending with a session") << (R"({"status":"pending")" + session + "}") << true << false << true;
        QTest::newRow("complete") << (R"({"status":"complete")" + session + "}") << true << true << true;
        QTest::newRow("complete without a session") << QByteArray(R"({"status":"complete"})") << true << true << false;
        QTest::newRow("complete with a null session")
            << QByteArray(R"({"status":"complete","session":null})") << true << true << false;
        // The status is matched exactly, and an unknown one refuses the whole answer instead of
        // counting as pending.
        QTest::newRow("status in another case") << QByteArray(R"({"status":"Complete"})") << false << false << false;
        QTest::newRow("unknown status") << QByteArray(R"({"status":"expired"})") << false << false << false;
        QTest::newRow("status that is no text") << QByteArray(R"({"status":1})") << false << false << false;
        QTest::newRow("no status") << QByteArray(R"({"session":null})") << false << false << false;
        // A session that is present but incomplete refuses the answer, whereas a null one reads as
        // absent.
        QTest::newRow("broken session") << QByteArray(R"({"status":"complete","session":{"accessToken":"a"}})") << false
                                        << false << false;
    }

    void pollAnswer()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(bool, complete);
        QFETCH(bool, hasSession);
        const auto answer = decode<AppAuthPollResponse>(json);
        QCOMPARE(answer.has_value(), decodes);
        // Without an answer there is nothing to compare, and reading through an empty optional
        // would be undefined.
        if (!answer)
            return;
        QCOMPARE(answer->status == AppAuthPollResponse::Status::Complete, complete);
        QCOMPARE(answer->session.has_value(), hasSession);
        if (hasSession)
            QCOMPARE(answer->session->user.id, u"u-1"_s);
    }

    // Decoding checks types and not ranges: a lifetime of 0 or -5 and an empty id all pass, so
    // judging them is left to the caller. Text and fractions are refused, with no conversion or
    // rounding: 1.5 does not become 1.
    void startAnswer_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<qint64>("expiresIn");
        // The LL suffix gives the literal the column's exact type, qint64, which Qt Test insists
        // on.
        QTest::newRow("ten minutes") << QByteArray(R"({"handoffId":"h/1","expiresIn":600,"x":1})") << true << 600LL;
        QTest::newRow("already expired") << QByteArray(R"({"handoffId":"h","expiresIn":0})") << true << 0LL;
        QTest::newRow("negative") << QByteArray(R"({"handoffId":"h","expiresIn":-5})") << true << -5LL;
        QTest::newRow("empty hand-off id") << QByteArray(R"({"handoffId":"","expiresIn":60})") << true << 60LL;
        QTest::newRow("lifetime as text") << QByteArray(R"({"handoffId":"h","expiresIn":"600"})") << false << 0LL;
        QTest::newRow("fractional lifetime") << QByteArray(R"({"handoffId":"h","expiresIn":1.5})") << false << 0LL;
        QTest::newRow("no hand-off id") << QByteArray(R"({"expiresIn":60})") << false << 0LL;
    }

    void startAnswer()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(qint64, expiresIn);
        const auto answer = decode<AppAuthStartResponse>(json);
        QCOMPARE(answer.has_value(), decodes);
        if (answer)
            QCOMPARE(answer->expiresIn, expiresIn);
    }

    void meAnswer()
    {
        QCOMPARE(decode<AuthMeResponse>("{" + kUser + "}")->user.displayName, u"Ana Lima"_s);
        // The user has to sit under its own member; the same id at the top level is refused.
        QVERIFY(!decode<AuthMeResponse>(R"({"id":"u-1"})"));
    }

    // The value may be a whole number or a text holding one. An empty expectation means that
    // decoding must throw.
    void configMinBuild_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<std::optional<qint64>>("expected");
        QTest::newRow("number") << QByteArray("42") << std::optional<qint64>(42);
        QTest::newRow("padded text") << QByteArray(R"(" 42 ")") << std::optional<qint64>(42);
        // Blanks and tabs around the digits are removed, but a line break on either side, as in
        // two later rows, makes the text invalid.
        QTest::newRow("tab-padded text") << QByteArray(R"("\t42")") << std::optional<qint64>(42);
        QTest::newRow("plus sign") << QByteArray(R"("+7")") << std::optional<qint64>(7);
        QTest::newRow("minus sign") << QByteArray(R"("-3")") << std::optional<qint64>(-3);
        // This is the top of the qint64 range, 2^63 - 1. The row one above it is refused and does
        // not wrap to a negative number.
        QTest::newRow("largest build") << QByteArray(R"("9223372036854775807")")
                                       << std::optional<qint64>(Q_INT64_C(9223372036854775807));
        QTest::newRow("decimal text") << QByteArray(R"("4.2")") << std::optional<qint64>();
        QTest::newRow("empty text") << QByteArray(R"("")") << std::optional<qint64>();
        QTest::newRow("lone plus") << QByteArray(R"("+")") << std::optional<qint64>();
        QTest::newRow("trailing line break") << QByteArray(R"("42\n")") << std::optional<qint64>();
        QTest::newRow("leading line break") << QByteArray(R"("\n42")") << std::optional<qint64>();
        QTest::newRow("out of range") << QByteArray(R"("9223372036854775808")") << std::optional<qint64>();
        QTest::newRow("fractional number") << QByteArray("4.2") << std::optional<qint64>();
        QTest::newRow("boolean") << QByteArray("true") << std::optional<qint64>();
        QTest::newRow("null") << QByteArray("null") << std::optional<qint64>();
    }

    void configMinBuild()
    {
        QFETCH(QByteArray, value);
        QFETCH(std::optional<qint64>, expected);
        try {
            const auto config = AppConfigResponse::fromJson(BackendJson::parse(R"({"minBuild":)" + value + "}"));
            // A row that should fail but decodes is caught here too, since a number never equals
            // an empty optional.
            QCOMPARE(std::optional<qint64>(config.minBuild), expected);
        } catch (const JsonDecodeError &error) {
            QVERIFY2(!expected, qPrintable(error.description()));
            // A text that holds no integer is named, untrimmed, in the error.
            if (value.startsWith(QByteArray(1, 0x22))) {
                // Parsing resolves the escapes first, so for "42\n" the message ends in a real
                // line break.
                const QString text = BackendJson::parse(value).toString();
                QCOMPARE(error.description(), u"minBuild is neither an Int nor a numeric String: "_s + text);
            }
        }
    }

    // An absent, null, blank or unparsable address reads as no address and the rest of the record
    // stays usable; a value that is no text refuses the record.
    void configDownloadUrl_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QUrl>("expected");
        QTest::newRow("absent") << QByteArray() << true << QUrl();
        QTest::newRow("null") << QByteArray(R"(,"downloadUrl":null)") << true << QUrl();
        QTest::newRow("blank") << QByteArray(R"(,"downloadUrl":"   ")") << true << QUrl();
        // The padding includes an escaped line break, which is trimmed here although the build
        // number does not allow one.
        QTest::newRow("padded") << QByteArray(",\"downloadUrl\":\" https://nolvar.app/download\\n\"") << true
                                << QUrl(u"https://nolvar.app/download"_s);
        // The bracket of the IPv6 host is never closed, which makes the URL invalid.
        QTest::newRow("unparsable") << QByteArray(",\"downloadUrl\":\"http://[::1\"") << true << QUrl();
        QTest::newRow("a number") << QByteArray(R"(,"downloadUrl":5)") << false << QUrl();
    }

    void configDownloadUrl()
    {
        QFETCH(QByteArray, member);
        QFETCH(bool, decodes);
        QFETCH(QUrl, expected);
        try {
            // The member brings its own leading comma and follows a valid build number, so nothing
            // else can cause a refusal.
            const auto config = AppConfigResponse::fromJson(BackendJson::parse(R"({"minBuild":1)" + member + "}"));
            QVERIFY(decodes);
            // A missing address is folded into a default QUrl, which is what the rows without one
            // expect.
            QCOMPARE(config.downloadURL.value_or(QUrl()), expected);
        } catch (const JsonDecodeError &) {
            QVERIFY(!decodes);
        }
    }
};

QTEST_GUILESS_MAIN(TestAccountSchemas)
#include "tst_account_schemas.moc"
