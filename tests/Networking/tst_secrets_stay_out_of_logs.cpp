// Every line any logging category writes while the keychain and the backend client handle the
// tokens and the app secret, on their good and their failing paths, is captured and searched:
// none may hold a secret.
#include "support/ManualClock.h"
#include "Keychain/KeychainStorage.h"
#include "Networking/BackendClient.h"
#include "support/InMemorySecretStore.h"
#include "support/BackendHarness.h"
#include "support/TaskProbe.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;
using Status = SecretStore::Status;

// Each value is long and unlike ordinary log text, so a plain substring search finds a leaked
// token and does not match anything harmless by accident.
const QString kAccess = u"at-7Hq2Xv9secretAccess"_s;
const QString kRefreshToken = u"rt-9Zp4Lm3secretRefresh"_s;
const QString kNewAccess = u"at-3Kx8Qw1newAccess"_s;
const QString kNewRefresh = u"rt-5Wm1Jd6newRefresh"_s;

// Qt calls a message handler on whichever thread logs, so `captured` is filled, emptied and
// searched under this mutex.
QMutex capturedMutex;
QStringList captured;
QtMessageHandler previousHandler = nullptr;

// Stored as `category: message`, so the search covers both parts and a failure can name the
// category by cutting at the first colon. A context without a category gives an empty one.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // The lock covers the append alone and ends before the previous handler runs, so slow
        // output does not hold up other threads that log.
        QMutexLocker lock(&capturedMutex);
        captured.append(QString::fromLatin1(context.category ? context.category : "") + u": "_s + message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// The decoder returns the answer unchanged, so it adds no failure of its own. The client is passed
// by reference: the harness must live until the probe has finished.
QCoro::Task<QJsonValue> sendTranscribe(BackendClient &client)
{
    BackendClient::Call call{"POST", u"v2/ai"_s, R"({"schemaId":"voice_transcribe"})", 2,
                             BackendClient::AnswerForm::Enveloped, u"/v2/ai/voice_transcribe"_s};
    return client.send<QJsonValue>(std::move(call), [](const QJsonValue &value) { return value; });
}

// What a misbehaving server or proxy might send back: the request's own credentials.
QByteArray echoedCredentials()
{
    // One body with the access token, the app secret and the refresh token, so logging any of its
    // three lines is caught. It is not JSON, so even a success status cannot turn it into a
    // result.
    return "Authorization: Bearer " + kAccess.toUtf8() + "\nX-App-Secret: " + BackendHarness::kAppSecret
        + "\nrefreshToken=" + kRefreshToken.toUtf8();
}
}

class TestSecretsStayOutOfLogs : public QObject
{
    Q_OBJECT

private:
    // Runs the client's side of a scenario against the loopback backend.
    static void runBackend(const QString &scenario)
    {
        // Built anew for each scenario, so tokens, handlers and queued answers do not carry over
        // to the next row.
        BackendHarness h;
        QVERIFY(h.start());
        h.session.signIn(u"user-a"_s);
        if (scenario == u"request refreshed after 401"_s) {
            h.tokens.seed(kAccess, 3600, kRefreshToken);
            // Only the new token is accepted, so the call can succeed only by way of a refresh:
            // the old token gets 401, the refresh hands out the new pair, and the repeated request
            // gets 200.
            h.backend.setHandler("POST", u"/v2/ai"_s, [](const LoopbackBackend::Request &request) {
                if (request.header("Authorization") == "Bearer " + kNewAccess.toUtf8())
                    return Reply::json(200, QJsonObject{{u"result"_s, u"done"_s}});
                return Reply::error(401, u"unauthorized"_s, u"Token expired"_s);
            });
            h.backend.setReply("POST", u"/v1/auth/refresh"_s, Reply::json(200, h.signInAnswer(u"user-a"_s, kNewAccess, kNewRefresh)));
            auto probe = TaskProbe<QJsonValue>::start(sendTranscribe(*h.client));
            QTRY_VERIFY(probe->finished());
            QVERIFY(!probe->failed());
        } else if (scenario == u"server echoes the credentials"_s) {
            h.tokens.seed(kAccess, 3600, kRefreshToken);
            // The same credentials come back under an error status and under a success status,
            // because a client may log the two on different paths.
            h.backend.enqueue("POST", u"/v2/ai"_s, Reply::text(500, echoedCredentials()));
            h.backend.enqueue("POST", u"/v2/ai"_s, Reply::text(200, echoedCredentials()));
            for (int i = 0; i < 2; ++i) {
                auto probe = TaskProbe<QJsonValue>::start(sendTranscribe(*h.client));
                QTRY_VERIFY(probe->finished());
                QVERIFY(probe->failed());
            }
        } else if (scenario == u"refresh refused with the token echoed"_s) {
            // A negative lifetime stands for a token that has already expired, where the rows
            // above use an hour.
            h.tokens.seed(kAccess, -60, kRefreshToken);
            h.backend.setReply("POST", u"/v1/auth/refresh"_s, Reply::text(401, echoedCredentials()));
            auto probe = TaskProbe<std::optional<QString>>::start(h.client->tryRefreshAccessToken());
            QTRY_VERIFY(probe->finished());
            // A refused refresh ends normally with an empty optional; it does not surface as a
            // failed task.
            QCOMPARE(*probe->value(), std::optional<QString>());
        } else if (scenario == u"garbled refresh answer"_s) {
            h.tokens.seed(kAccess, -60, kRefreshToken);
            // The closing quote and brace are left out on purpose: both new tokens arrive, but the
            // JSON cannot be parsed, and a parse warning that quoted its input would leak them.
            h.backend.setReply("POST", u"/v1/auth/refresh"_s,
                               Reply::text(200, "{\"accessToken\":\"" + kNewAccess.toUtf8() + "\",\"refreshToken\":\""
                                                    + kNewRefresh.toUtf8(), "application/json"));
            auto probe = TaskProbe<std::optional<QString>>::start(h.client->tryRefreshAccessToken());
            QTRY_VERIFY(probe->finished());
        } else {
            // A row without a branch must fail here; otherwise it would pass with nothing
            // exercised.
            QFAIL("unknown scenario");
        }
    }

    // The keychain storing, reading and failing to store or delete the tokens.
    static void runKeychain()
    {
        ManualClock clock;
        auto owned = std::make_unique<InMemorySecretStore>();
        // Taken before the move so that failures can still be forced later; valid only while
        // `keychain` keeps the store.
        InMemorySecretStore *store = owned.get();
        KeychainStorage keychain(std::move(owned), clock);
        keychain.setBackendAccessToken(kAccess, clock.now().addSecs(3600));
        keychain.setBackendRefreshToken(kRefreshToken, clock.now().addDays(30));
        QCOMPARE(keychain.readFresh(u"backend_access_token"_s), std::optional(kAccess));

        store->setForcedStatus(Status::Failed);
        // Kept, and tried again: the retry must not log the secret either.
        QVERIFY(keychain.write(kNewAccess, u"backend_access_token"_s));
        // The refresh token was stored above, yet this read gives nothing: it reports the store's
        // failure and does not fall back on a remembered value.
        QCOMPARE(keychain.readFreshUnlessFailed(u"backend_refresh_token"_s), std::nullopt);
        keychain.clearBackendAuthTokens();
        clock.advance(KeychainStorage::kRetryMs);

        // Unlike `Failed`, this status sends the storage to memory: the write and the clearing
        // both report success although nothing reaches the store.
        store->setForcedStatus(Status::Unavailable);
        QVERIFY(keychain.write(kNewRefresh, u"backend_refresh_token"_s));
        QVERIFY(keychain.isMemoryOnly());
        QVERIFY(keychain.clearBackendAuthTokens());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Our own categories at every level; Qt's internals keep their defaults.
        QLoggingCategory::setFilterRules(u"*.debug=true\nqt.*.debug=false"_s);
        previousHandler = qInstallMessageHandler(capture);
    }

    // Afterwards no line reaches `captured`, which is destroyed when the program ends.
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    // The scenario text selects the branch in runBackend() by exact comparison, so a row and its
    // branch have to be renamed together.
    void noSecretReachesTheLog_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("keychain") << u"keychain"_s;
        QTest::newRow("request refreshed after 401") << u"request refreshed after 401"_s;
        QTest::newRow("server echoes the credentials") << u"server echoes the credentials"_s;
        QTest::newRow("refresh refused with the token echoed") << u"refresh refused with the token echoed"_s;
        QTest::newRow("garbled refresh answer") << u"garbled refresh answer"_s;
    }

    void noSecretReachesTheLog()
    {
        QFETCH(QString, scenario);
        {
            // Emptied for each row, so a hit belongs to this scenario and the size check below
            // counts its lines alone.
            QMutexLocker lock(&capturedMutex);
            captured.clear();
        }
        if (scenario == u"keychain"_s)
            runKeychain();
        else
            runBackend(scenario);
        // A failed QVERIFY in a helper returns from that helper only, so the failure has to be
        // asked for here.
        if (QTest::currentTestFailed())
            return;

        QMutexLocker lock(&capturedMutex);
        // The keychain warns about the failed delete and the memory-only fallback: the capture works.
        if (scenario == u"keychain"_s)
            QVERIFY(captured.size() >= 2);
        const QStringList secrets{QString::fromLatin1(BackendHarness::kAppSecret), kAccess, kRefreshToken, kNewAccess, kNewRefresh};
        for (const QString &line : std::as_const(captured)) {
            // The message names the category and not the line, since printing the line would put
            // the secret into the test's own output.
            for (const QString &secret : secrets)
                QVERIFY2(!line.contains(secret), qPrintable(u"a secret in the log line of category "_s + line.section(u':', 0, 0)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSecretsStayOutOfLogs)
#include "tst_secrets_stay_out_of_logs.moc"
