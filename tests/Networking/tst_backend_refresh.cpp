// The backend client's token refresh against the loopback backend: one refresh for concurrent
// 401s, nothing stored once the session changed, permanent and passing refusals, the end of a
// stale session.
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainTokenStore.h"
#include "Networking/BackendClient.h"
#include "Networking/BackendNotifications.h"
#include "support/BackendHarness.h"
#include "support/InMemorySecretStore.h"
#include "support/TaskProbe.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;

// Paths as the loopback backend records them, with a leading slash; the call in sendAi() names its
// path without one.
const QString kRefresh = u"/v1/auth/refresh"_s;
const QString kAi = u"/v2/ai"_s;

// Starts one AI request and hands back the client's task. With the Enveloped form the client takes
// the value out of "result", so a reply of {"result":"done"} reaches the tests as the string
// "done"; the decoder passes it through unchanged.
QCoro::Task<QJsonValue> sendAi(BackendClient &client)
{
    BackendClient::Call call{"POST", u"v2/ai"_s, R"({"schemaId":"voice_transcribe"})", 3,
                             BackendClient::AnswerForm::Enveloped, u"/v2/ai/voice_transcribe"_s};
    return client.send<QJsonValue>(std::move(call), [](const QJsonValue &value) { return value; });
}

// 401 to any bearer but `accepted`.
Reply acceptOnly(const QByteArray &accepted, const LoopbackBackend::Request &request)
{
    // The whole header value must match, so a request without a bearer is refused as well.
    if (request.header("Authorization") == "Bearer " + accepted)
        return Reply::json(200, QJsonObject{{u"result"_s, u"done"_s}});
    return Reply::error(401, u"unauthorized"_s, u"Token expired"_s);
}
}

// Each test follows the same path: seed tokens, script the backend's replies, start a client task
// in a TaskProbe, let the event loop run until it finishes, then compare requests, stored items,
// notifications and fault reports. setReply gives a standing answer, while enqueue supplies
// answers used up one by one. The waits between refresh attempts run on the manual clock and pass
// only when a test advances it, whereas the network runs in real time.
class TestBackendRefresh : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BackendHarness> h;

    // Drives the manual clock through the refresh's waits until `finished`; returns the waits taken.
    QList<qint64> runThroughWaits(const std::function<bool()> &finished)
    {
        QList<qint64> waits;
        // The limit turns a client that goes on retrying into a wrong number of waits instead of a
        // test that hangs.
        for (int round = 0; round < 5; ++round) {
            // Either the task is done or it has gone to sleep on the manual clock. After 5 s of
            // real time with neither, the loop gives up and the caller's own check reports it.
            if (!QTest::qWaitFor([&] { return finished() || h->clock.pendingCount() > 0; }, 5000))
                break;
            if (finished())
                break;
            const qint64 before = h->clock.monotonicMs();
            // Step in 100 ms slices so the length of each wait can be read off.
            while (h->clock.pendingCount() > 0)
                h->clock.advance(100);
            // The reading is rounded up to whole slices: a wait of 2050 ms is recorded as 2100.
            // Callers have to allow for that.
            waits.append(h->clock.monotonicMs() - before);
        }
        return waits;
    }

private Q_SLOTS:
    // Runs before every test and every data row, so no request count, token or fault carries over.
    // If the backend does not start, Qt Test skips the test function.
    void init()
    {
        h = std::make_unique<BackendHarness>();
        QVERIFY(h->start());
        h->session.signIn(u"user-a"_s);
    }

    // Also runs after a failed check. Probes are locals of the test function and are gone by then,
    // ahead of the client they refer to.
    void cleanup() { h.reset(); }

    // A refresh while the keyring hangs: the new tokens are kept in memory, the request goes out
    // again with them at once, and they reach the keyring when it answers.
    void aRefreshNeverWaitsForAHungKeyring()
    {
        auto owned = std::make_unique<InMemorySecretStore>();
        // The keychain takes ownership of the store below; this reference stays usable for as long
        // as the keychain lives.
        InMemorySecretStore &secrets = *owned;
        KeychainStorage keychain(std::move(owned), h->clock);
        keychain.setBackendAccessToken(u"old-access"_s, h->clock.now().addSecs(3600));
        keychain.setBackendRefreshToken(u"refresh-1"_s, h->clock.now().addDays(30));
        KeychainTokenStore tokens(keychain);
        h->tokenStoreInstead = &tokens;
        // Holding starts only after the old pair is written. Otherwise the store would not contain
        // "old-access", and the later comparison could not tell a held write from a finished one.
        secrets.setHolding(true);
        h->backend.setHandler("POST", kAi, [](const auto &request) { return acceptOnly("new-access", request); });
        h->backend.setReply("POST", kRefresh, Reply::json(200, h->signInAnswer(u"user-a"_s)));

        auto answer = TaskProbe<QJsonValue>::start(sendAi(*h->client));
        QTRY_VERIFY(answer->finished());
        QCOMPARE(answer->value()->toString(), u"done"_s);
        QCOMPARE(h->backend.count("POST", kRefresh), 1);
        // The keychain already answers with the new token while the store beneath it still has the
        // old one, which shows that the resend did not depend on the write.
        QCOMPARE(keychain.backendAccessToken(), std::optional(u"new-access"_s));
        const QString service = KeychainStorage::service();
        const QString accessItem = QString::fromLatin1(KeychainItem::backendAccessToken);
        QCOMPARE(secrets.peek(service, accessItem), std::optional(u"old-access"_s));

        secrets.setHolding(false);
        secrets.answerHeld();
        QCOMPARE(secrets.peek(service, accessItem), std::optional(u"new-access"_s));
        // Settled means no write is still outstanding once the held ones have been answered.
        QVERIFY(keychain.isSettled());
        // The token store is a local and the harness outlives it until cleanup(), so the pointer
        // is cleared before the local goes away.
        h->tokenStoreInstead = nullptr;
    }

    void concurrent401sShareOneRefresh()
    {
        // With 3600 s left the token looks good to the client, so only the 401 can set off the
        // refresh.
        h->tokens.seed(u"old-access"_s, 3600, u"refresh-1"_s);
        h->backend.setHandler("POST", kAi, [](const auto &request) { return acceptOnly("new-access", request); });
        // Holding the refresh reply keeps the refresh in flight until both calls have been
        // refused; an immediate answer could let the second call miss it.
        h->backend.setReply("POST", kRefresh, Reply::json(200, h->signInAnswer(u"user-a"_s)).held());

        auto first = TaskProbe<QJsonValue>::start(sendAi(*h->client));
        auto second = TaskProbe<QJsonValue>::start(sendAi(*h->client));
        QTRY_COMPARE(h->backend.count("POST", kAi), 2);
        QTRY_COMPARE(h->backend.heldCount(), 1);
        // That no second refresh comes cannot be polled for, so a stray one gets 50 ms of real
        // time to show up before the count is taken.
        QTest::qWait(50);
        QCOMPARE(h->backend.count("POST", kRefresh), 1);

        h->backend.releaseHeld();
        QTRY_VERIFY(first->finished() && second->finished());
        QCOMPARE(first->value()->toString(), u"done"_s);
        QCOMPARE(second->value()->toString(), u"done"_s);
        QCOMPARE(h->backend.count("POST", kRefresh), 1);

        const auto sent = h->backend.requests("POST", kAi);
        // Two refused requests and two resends. The first two entries are sure to be the refused
        // ones, because the refresh was released only after both had arrived.
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent.at(2).header("Authorization"), QByteArray("Bearer new-access"));
        QCOMPARE(sent.at(3).header("Authorization"), QByteArray("Bearer new-access"));
        // Each resend repeats its own call's key; the two calls never share one.
        QSet<QByteArray> firstKeys{sent.at(0).header("Idempotency-Key"), sent.at(1).header("Idempotency-Key")};
        QSet<QByteArray> resendKeys{sent.at(2).header("Idempotency-Key"), sent.at(3).header("Idempotency-Key")};
        QCOMPARE(firstKeys.size(), 2);
        // Compared as sets, since either call may be resent first.
        QCOMPARE(resendKeys, firstKeys);

        const auto refresh = h->backend.requests("POST", kRefresh).first();
        QCOMPARE(refresh.json().value(u"refreshToken"_s).toString(), u"refresh-1"_s);
        QCOMPARE(refresh.header("X-App-Secret"), QByteArray(BackendHarness::kAppSecret));
        // The refresh identifies itself by the refresh token in its body and the app secret in a
        // header; unlike the AI calls, it carries no idempotency key.
        QVERIFY(!refresh.hasHeader("Idempotency-Key"));
        QCOMPARE(h->tokens.read(u"backend_access_token"_s), u"new-access"_s);
        QCOMPARE(h->tokens.read(u"backend_refresh_token"_s), u"new-refresh"_s);
        QVERIFY(h->tokens.hasValidBackendAccessToken(30));
        // Two callers shared the refresh, yet the session is told to renew its availability once.
        QCOMPARE(h->session.availabilityRefreshes(), 1);
    }

    void aRefusedResendIsHandedBack()
    {
        h->tokens.seed(u"old-access"_s, 3600, u"refresh-1"_s);
        // A standing 401 refuses the resend too. The client must then give up and pass on the
        // backend's error; refreshing again after every 401 would loop for as long as the backend
        // refuses.
        h->backend.setReply("POST", kAi, Reply::error(401, u"unauthorized"_s, u"Still no"_s));
        h->backend.setReply("POST", kRefresh, Reply::json(200, h->signInAnswer(u"user-a"_s)));

        auto probe = TaskProbe<QJsonValue>::start(sendAi(*h->client));
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->errorAs<BackendError>()->errorDescription(), u"Still no (unauthorized)"_s);
        QCOMPARE(h->backend.count("POST", kAi), 2);
        QCOMPARE(h->backend.count("POST", kRefresh), 1);
    }

    void anExpiringTokenIsRefreshedBeforeTheRequest()
    {
        // 20 s ahead lies inside the 30 s leeway.
        h->tokens.seed(u"old-access"_s, 20, u"refresh-1"_s);
        h->backend.setHandler("POST", kAi, [](const auto &request) { return acceptOnly("new-access", request); });
        // Here the token pair sits inside "result", while other tests send it bare; the client
        // accepts both forms.
        h->backend.setReply("POST", kRefresh, Reply::json(200, QJsonObject{{u"result"_s, h->signInAnswer(u"user-a"_s)}}));

        auto probe = TaskProbe<QJsonValue>::start(sendAi(*h->client));
        QTRY_VERIFY(probe->finished());
        QVERIFY(!probe->failed());
        // A single request shows that the refresh came first and no 401 was needed to prompt it.
        QCOMPARE(h->backend.count("POST", kAi), 1);
        QCOMPARE(h->backend.requests("POST", kAi).first().header("Authorization"), QByteArray("Bearer new-access"));
    }

    void aRefreshLandingAfterTheSessionChangedStoresNothing_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("sign-out") << true;
        QTest::newRow("another account signed in") << false;
    }

    void aRefreshLandingAfterTheSessionChangedStoresNothing()
    {
        QFETCH(bool, signOut);
        // The token ran out a minute ago, so the AI request has to wait for the refresh, leaving
        // time to change the session in between.
        h->tokens.seed(u"old-access"_s, -60, u"refresh-1"_s);
        h->backend.setReply("POST", kAi, Reply::json(200, QJsonObject{{u"result"_s, u"done"_s}}));
        // Queued for one use, so the second refresh further down gets the standing reply set
        // there.
        h->backend.enqueue("POST", kRefresh, Reply::json(200, h->signInAnswer(u"user-a"_s)).held());

        // The request starts the refresh; a second caller joins it.
        auto request = TaskProbe<QJsonValue>::start(sendAi(*h->client));
        QTRY_COMPARE(h->backend.heldCount(), 1);
        auto joiner = TaskProbe<std::optional<QString>>::start(h->client->tryRefreshAccessToken());
        const int writesBefore = h->tokens.writes();

        if (signOut) {
            h->session.signOut(false);
        } else {
            h->session.signIn(u"user-b"_s);
        }
        // Taken after the session change but before the reply is released, so any difference later
        // comes from the late refresh.
        const auto itemsAfterChange = h->tokens.items();

        h->backend.releaseHeld();
        QTRY_VERIFY(request->finished() && joiner->finished());
        // The joiner gets no token although the backend answered 200 with a complete pair: the
        // answer belongs to a session that is over.
        QCOMPARE(*joiner->value(), std::optional<QString>());
        QCOMPARE(h->tokens.items(), itemsAfterChange);
        // Signing out writes to the store once by itself and switching accounts does not. One
        // write more would be the late pair being stored.
        QCOMPARE(h->tokens.writes(), writesBefore + (signOut ? 1 : 0));
        // The request went out without a bearer rather than with the old account's token.
        QVERIFY(!request->failed());
        QVERIFY(!h->backend.requests("POST", kAi).first().hasHeader("Authorization"));

        // The next refresh starts afresh instead of joining the old one.
        h->tokens.setBackendRefreshToken(u"refresh-b"_s, std::nullopt);
        // After the sign-out row there is no current user, and the answer then carries an empty
        // user id.
        h->backend.setReply("POST", kRefresh, Reply::json(200, h->signInAnswer(h->session.currentUserId().value_or(QString()))));
        auto again = TaskProbe<std::optional<QString>>::start(h->client->tryRefreshAccessToken());
        QTRY_VERIFY(again->finished());
        // One refresh for the request and its joiner together, one for the fresh start.
        QCOMPARE(h->backend.count("POST", kRefresh), 2);
        QCOMPARE(h->backend.requests("POST", kRefresh).last().json().value(u"refreshToken"_s).toString(), u"refresh-b"_s);
    }

    // Each status is one queued reply, all sharing the same body. Rows with a single call have no
    // wait, so their bounds stay at 0 and are not looked at.
    void refusals_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<int>("calls");
        QTest::addColumn<qint64>("shortestWaitMs");
        QTest::addColumn<qint64>("longestWaitMs");

        const QByteArray unauthorized = R"({"error":{"code":"invalid_refresh","message":"Revoked"}})";
        const QByteArray pending = R"({"error":{"code":"refresh_pending","message":"Later"}})";
        QTest::newRow("401 ends the session") << QList<int>{401} << unauthorized << true << 1 << 0LL << 0LL;
        QTest::newRow("400 refresh_pending is still final") << QList<int>{400} << pending << true << 1 << 0LL << 0LL;
        QTest::newRow("provider not configured")
            << QList<int>{403} << QByteArray(R"({"error":{"code":"google_not_configured","message":"x"}})") << true << 1
            << 0LL << 0LL;
        // A 200 is no proof of an answer from the backend. A body that cannot be decoded says
        // nothing about the refresh token, so the pair is kept and the call is not repeated.
        QTest::newRow("captive portal page on 200 keeps the session")
            << QList<int>{200} << QByteArray("<html><body>Log in to the hotel Wi-Fi</body></html>") << false << 1
            << 0LL << 0LL;
        QTest::newRow("truncated JSON on 200 keeps the session")
            << QList<int>{200} << QByteArray(R"({"accessToken":"a")") << false << 1 << 0LL << 0LL;
        // A refresh makes at most three attempts. Each wait is 2 s with up to 20 percent either
        // way, giving 1600 to 2400 ms; for refresh_pending 5 s gives 4000 to 6000 ms.
        QTest::newRow("503 three times: two waits of about 2 s")
            << QList<int>{503, 503, 503} << QByteArray("busy") << false << 3 << 1600LL << 2400LL;
        QTest::newRow("429 refresh_pending: waits of about 5 s")
            << QList<int>{429, 429, 429} << pending << false << 3 << 4000LL << 6000LL;
        QTest::newRow("423 is passing but not retried") << QList<int>{423} << QByteArray() << false << 1 << 0LL << 0LL;
        // The pair is complete and far from expiry, but a body with an "error" member is not taken
        // as an answer, even when that member is a plain string and so no readable error. Nothing
        // from it is stored.
        QTest::newRow("pair beside an error member that is no error body is not an answer")
            << QList<int>{200}
            << QByteArray(R"({"accessToken":"a","accessTokenExpiresAt":"2099-01-01T00:00:00Z","refreshToken":"r",)"
                          R"("refreshTokenExpiresAt":"2099-01-01T00:00:00Z","user":{"id":"user-a"},"error":"oops"})")
            << false << 1 << 0LL << 0LL;
    }

    void refusals()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(QByteArray, body);
        QFETCH(bool, permanent);
        QFETCH(int, calls);
        QFETCH(qint64, shortestWaitMs);
        QFETCH(qint64, longestWaitMs);
        h->tokens.seed(u"old-access"_s, -60, u"refresh-1"_s);
        const auto seeded = h->tokens.items();
        for (int status : statuses)
            h->backend.enqueue("POST", kRefresh,
                               Reply::text(status, body, body.startsWith('<') ? "text/html" : "application/json"));
        // The spy has to be connected before the refresh starts, or an early signal would be
        // missed.
        QSignalSpy exchangeFailed(&h->notifications, &BackendNotifications::userSessionTokenExchangeFailed);

        auto probe = TaskProbe<std::optional<QString>>::start(h->client->tryRefreshAccessToken());
        const QList<qint64> waits = runThroughWaits([&] { return probe->finished(); });
        QTRY_VERIFY(probe->finished());

        QCOMPARE(*probe->value(), std::optional<QString>());
        QCOMPARE(h->backend.count("POST", kRefresh), calls);
        // Waits lie between attempts only: three calls take two waits, one call takes none, and
        // there is none after the last refusal.
        QCOMPARE(waits.size(), calls - 1);
        for (qint64 wait : waits) {
            // The 100 ms of slack covers the slices in which runThroughWaits() measures, so 1600
            // to 2400 is checked as 1500 to 2500.
            QVERIFY2(wait >= shortestWaitMs - 100 && wait <= longestWaitMs + 100, QByteArray::number(wait).constData());
        }
        QCOMPARE(exchangeFailed.size(), permanent ? 1 : 0);
        // A final refusal clears the stored tokens, sends the notification once and reports one
        // fault. A passing one leaves the tokens as seeded and does neither.
        if (permanent) {
            QVERIFY(h->tokens.items().isEmpty());
            QCOMPARE(h->faults.signatures(), QStringList{u"auth.token_exchange.permanent"_s});
            QCOMPARE(h->faults.captures().first().error.typeName, u"AuthServiceError"_s);
            const auto extra = h->faults.captures().first().extra;
            QCOMPARE(extra.value(u"stage"_s).toString(), u"refresh_token_exchange"_s);
            QCOMPARE(extra.value(u"classification"_s).toString(), u"permanent"_s);
        } else {
            QCOMPARE(h->tokens.items(), seeded);
            QVERIFY(h->faults.captures().isEmpty());
        }
        // Even a final refusal does not sign the user out from here; the client only announces it
        // through the notification.
        QCOMPARE(h->session.signOutCount(), 0);
        // The name is spelled out so that a change to it is noticed here, since anything that
        // listens by name depends on the exact text.
        QCOMPARE(BackendNotifications::userSessionTokenExchangeFailedName(),
                 u"app.nolvar.Nolvar.userSessionTokenExchangeFailed"_s);
    }

    void cancellingEndsARefreshWaitAtOnce()
    {
        h->tokens.seed(u"old-access"_s, -60, u"refresh-1"_s);
        const auto seeded = h->tokens.items();
        // A standing 503 would be retried, so the single call counted below shows that cancelling
        // stopped the attempts and did not merely shorten the wait.
        h->backend.setReply("POST", kRefresh, Reply::text(503, "busy"));
        QSignalSpy exchangeFailed(&h->notifications, &BackendNotifications::userSessionTokenExchangeFailed);

        auto probe = TaskProbe<std::optional<QString>>::start(h->client->tryRefreshAccessToken());
        // Cancelling has to hit the wait itself, so the test first makes sure that the refresh is
        // asleep on the clock.
        QVERIFY(QTest::qWaitFor([&] { return h->clock.pendingCount() > 0; }, 5000));
        h->client->cancelRefreshInFlight();

        // The clock does not move: the wait of about 2 s is cut short, not sat out.
        QTRY_VERIFY(probe->finished());
        QCOMPARE(*probe->value(), std::optional<QString>());
        // The cancelled wait must also take its timer off the clock.
        QCOMPARE(h->clock.pendingCount(), 0);
        QCOMPARE(h->backend.count("POST", kRefresh), 1);
        // Being cancelled is no verdict on the refresh token: the pair stays, and neither a
        // notification nor a fault report goes out.
        QCOMPARE(h->tokens.items(), seeded);
        QCOMPARE(exchangeFailed.size(), 0);
        QVERIFY(h->faults.captures().isEmpty());
    }

    void aPassingRefusalThenSuccessStoresTheNewPair()
    {
        h->tokens.seed(u"old-access"_s, -60, u"refresh-1"_s);
        h->backend.enqueue("POST", kRefresh, Reply::text(503, "busy"));
        h->backend.enqueue("POST", kRefresh, Reply::text(503, "busy"));
        // Success arrives on the third attempt, the last one a refresh makes, so both waits have
        // to pass first.
        h->backend.enqueue("POST", kRefresh, Reply::json(200, h->signInAnswer(u"user-a"_s)));

        auto probe = TaskProbe<std::optional<QString>>::start(h->client->tryRefreshAccessToken());
        const auto waits = runThroughWaits([&] { return probe->finished(); });
        QTRY_VERIFY(probe->finished());
        QCOMPARE(waits.size(), 2);
        QCOMPARE(*probe->value(), std::optional<QString>(u"new-access"_s));
        // The refresh token is replaced along with the access token; keeping "refresh-1" would
        // leave the next refresh with the old one.
        QCOMPARE(h->tokens.read(u"backend_refresh_token"_s), u"new-refresh"_s);
    }

    void htmlOnRefreshAfter401KeepsTheSession()
    {
        h->tokens.seed(u"old-access"_s, 3600, u"refresh-1"_s);
        const auto seeded = h->tokens.items();
        h->backend.setReply("POST", kAi, Reply::error(401, u"unauthorized"_s, u"Expired"_s));
        h->backend.setReply("POST", kRefresh, Reply::text(200, "<html>Sign in to continue</html>", "text/html"));
        QSignalSpy exchangeFailed(&h->notifications, &BackendNotifications::userSessionTokenExchangeFailed);

        auto probe = TaskProbe<QJsonValue>::start(sendAi(*h->client));
        QTRY_VERIFY(probe->finished());
        // The caller sees the AI call's own 401 error, not the failure to decode the refresh
        // reply.
        QCOMPARE(probe->errorAs<BackendError>()->kind(), BackendError::Kind::ApiError);
        QCOMPARE(h->tokens.items(), seeded);
        QCOMPARE(exchangeFailed.size(), 0);
        QCOMPARE(h->session.signOutCount(), 0);
        QCOMPARE(h->session.currentUserId(), u"user-a"_s);
    }

    // A sign-out takes two things together: the exact code "auth_required" and a session that is
    // no longer usable. The second and third rows each take one of them away.
    void authRequiredEndsOnlyAStaleSession_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<int>("signOuts");
        QTest::newRow("stale session") << u"auth_required"_s << false << 1;
        QTest::newRow("usable session") << u"auth_required"_s << true << 0;
        QTest::newRow("code compared exactly") << u"Auth_Required"_s << false << 0;
    }

    void authRequiredEndsOnlyAStaleSession()
    {
        QFETCH(QString, code);
        QFETCH(bool, usable);
        QFETCH(int, signOuts);
        h->session.setUsable(usable);
        h->backend.setReply("POST", kAi, Reply::error(403, code, u"Sign in again"_s));

        auto probe = TaskProbe<QJsonValue>::start(sendAi(*h->client));
        QTRY_VERIFY(probe->finished());
        // The error reaches the caller unchanged in every row, whether or not the session was
        // ended.
        QCOMPARE(probe->errorAs<BackendError>()->apiErrorBody().code, code);
        QCOMPARE(h->session.signOutCount(), signOuts);
    }

    void noRefreshTokenLeftEndsAStaleSession()
    {
        h->session.setUsable(false);
        // Only an access token is stored, already expired by 5 s, so there is nothing to refresh
        // with.
        h->tokens.setBackendAccessToken(u"old"_s, h->clock.now().addSecs(-5));
        h->backend.setReply("POST", kAi, Reply::error(401, u"unauthorized"_s, u"Expired"_s));

        auto probe = TaskProbe<QJsonValue>::start(sendAi(*h->client));
        QTRY_VERIFY(probe->finished());
        // Without a refresh token no refresh request is sent; the 401 on an unusable session leads
        // straight to one sign-out.
        QCOMPARE(h->backend.count("POST", kRefresh), 0);
        QCOMPARE(h->session.signOutCount(), 1);
    }
};

// Runs under QCoreApplication, which supplies the event loop that sockets and tasks need without
// requiring a display.
QTEST_GUILESS_MAIN(TestBackendRefresh)
#include "tst_backend_refresh.moc"
