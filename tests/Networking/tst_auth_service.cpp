// The account endpoint client against the loopback backend: each endpoint's request, the
// answers it accepts bare or enveloped, and every error it turns a scripted answer into.
#include "support/ManualClock.h"
#include "Networking/AuthService.h"
#include "Networking/AuthServiceError.h"
#include "support/BackendHarness.h"
#include "support/LoopbackBackend.h"
#include "support/TaskProbe.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;

// The two logout values share one endpoint and differ only in whether a refresh token is passed,
// which changes the request body.
enum class Operation { Refresh, Start, Exchange, Poll, Logout, LogoutWithoutToken, DeleteMe, CurrentUser };

// Says where an operation is expected to arrive. The same value scripts the backend's answer and
// checks the recorded request.
struct Endpoint {
    QByteArray method;
    QString path;
};

// The paths are spelled out here instead of being asked of the service, so a changed path in the
// service makes the tests fail rather than follow it.
Endpoint endpointOf(Operation operation)
{
    switch (operation) {
    case Operation::Refresh:
        return {"POST", u"/v1/auth/refresh"_s};
    case Operation::Start:
        return {"POST", u"/v1/auth/app/start"_s};
    case Operation::Exchange:
        return {"POST", u"/v1/auth/app/exchange"_s};
    case Operation::Poll:
        return {"POST", u"/v1/auth/app/poll"_s};
    case Operation::Logout:
    case Operation::LogoutWithoutToken:
        return {"POST", u"/v1/auth/logout"_s};
    case Operation::DeleteMe:
        return {"POST", u"/v1/auth/delete-me"_s};
    case Operation::CurrentUser:
        return {"GET", u"/v1/me"_s};
    }
    // Reached only for a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new operation is not handled.
    return {};
}

// Runs one operation; its result, if any, is dropped (the tests read it off the wire instead).
QCoro::Task<> call(AuthService &service, Operation operation)
{
    switch (operation) {
    case Operation::Refresh:
        // The slash in the token is there for the body check: JSON written by Qt escapes it, so
        // "refresh/1" is expected on the wire as "refresh\/1".
        co_await service.refresh(u"refresh/1"_s);
        break;
    case Operation::Start:
        co_await service.startAppAuth(u"challenge"_s, u"device/secret"_s);
        break;
    case Operation::Exchange:
        co_await service.exchangeAppCode(u"code-1"_s, u"verifier"_s, u"device/secret"_s);
        break;
    case Operation::Poll:
        co_await service.pollAppAuth(u"handoff-1"_s, u"verifier"_s, u"device/secret"_s);
        break;
    case Operation::Logout:
        co_await service.logout(u"refresh/1"_s, false, u"access-1"_s);
        break;
    case Operation::LogoutWithoutToken:
        // With no token the member is left out of the body altogether: the expected request is
        // {"all":false}, not one with a null refreshToken.
        co_await service.logout(std::nullopt, false, u"access-1"_s);
        break;
    case Operation::DeleteMe:
        co_await service.deleteMe(u"access-1"_s);
        break;
    case Operation::CurrentUser:
        co_await service.currentUser(u"access-1"_s);
        break;
    }
}

// The names are plain C strings because QVERIFY2 takes its failure message in that form.
// LogoutWithoutToken is not listed, so a loop over this list covers logout with a token.
const QList<std::pair<const char *, Operation>> kOperations{
    {"refresh", Operation::Refresh},   {"start", Operation::Start},       {"exchange", Operation::Exchange},
    {"poll", Operation::Poll},         {"logout", Operation::Logout},     {"delete-me", Operation::DeleteMe},
    {"me", Operation::CurrentUser},
};

// Carries an id and a display name and nothing else. The test that decodes it expects the
// remaining field of AuthUserDTO to be std::nullopt, so adding a member here can break that
// comparison.
QJsonObject user()
{
    return QJsonObject{{u"id"_s, u"u-1"_s}, {u"displayName"_s, u"Ana"_s}};
}
}

// One backend serves the whole run, while init() builds a new service for each test function and
// each data row. Tests script the backend first, then start a call, spin the event loop until its
// probe has finished, and finally inspect the probe and the recorded requests.
class TestAuthService : public QObject
{
    Q_OBJECT

private:
    // Started once and kept, so scripts and recorded requests would leak from one test into the
    // next if init() did not clear them.
    LoopbackBackend backend;
    // The service reads this through a callback that captures the fixture, so a test can change it
    // after the service has been built.
    QString secret = QString::fromLatin1(BackendHarness::kAppSecret);
    // Counts calls of the network factory given to the service, which shows when the service
    // builds a network and when it reuses one.
    int networksBuilt = 0;
    std::unique_ptr<AuthService> service;

    // A successful answer of the operation's own type.
    QJsonObject resultOf(Operation operation) const
    {
        // Both logout variants get the same acknowledgement, and refresh and exchange share the
        // sign-in answer. A completed poll wraps that same sign-in object in "session".
        switch (operation) {
        case Operation::Refresh:
        case Operation::Exchange:
            return signIn();
        case Operation::Start:
            return QJsonObject{{u"handoffId"_s, u"h-1"_s}, {u"expiresIn"_s, 600}};
        case Operation::Poll:
            return QJsonObject{{u"status"_s, u"complete"_s}, {u"session"_s, signIn()}};
        case Operation::Logout:
        case Operation::LogoutWithoutToken:
            return QJsonObject{{u"revoked"_s, true}};
        case Operation::DeleteMe:
            return QJsonObject{{u"deleted"_s, true}};
        case Operation::CurrentUser:
            return QJsonObject{{u"user"_s, user()}};
        }
        return {};
    }

    // One expiry has a fraction of a second and the other has none, so decoding this answer
    // exercises both timestamp forms. The ".5" must come out as 500 milliseconds.
    static QJsonObject signIn()
    {
        return QJsonObject{
            {u"accessToken"_s, u"a"_s},
            {u"accessTokenExpiresAt"_s, u"2026-01-01T10:00:00.5Z"_s},
            {u"refreshToken"_s, u"r"_s},
            {u"refreshTokenExpiresAt"_s, u"2026-02-01T10:00:00Z"_s},
            {u"user"_s, user()},
        };
    }

    // Starts the operation on the shared service and spins the event loop until it ends. A failed
    // operation is not reported here: the caller has to look at the returned probe, which keeps
    // the error.
    std::shared_ptr<TaskProbe<void>> run(Operation operation)
    {
        auto probe = TaskProbe<void>::start(call(*service, operation));
        // QTRY_VERIFY leaves the enclosing function with a bare return when it times out, which
        // does not compile in a function that returns a value. The lambda absorbs that return, so
        // after a timeout the test is marked as failed but run() still hands back the unfinished
        // probe.
        [&] { QTRY_VERIFY(probe->finished()); }();
        return probe;
    }

private Q_SLOTS:
    // Qt Test runs this once before the other slots, and a failure here keeps the test functions
    // from running without a backend.
    void initTestCase() { QVERIFY(backend.start()); }

    // Qt Test calls this before each data row as well as each plain test. The secret is restored
    // because one test clears it, and the counter returns to zero so that it counts the new
    // service's networks alone.
    void init()
    {
        backend.clearScripts();
        backend.clearRequests();
        secret = QString::fromLatin1(BackendHarness::kAppSecret);
        networksBuilt = 0;
        // Copied into the factory lambda below, because that lambda outlives this function.
        const NetworkAccessFactory loopback = BackendHarness::loopbackNetwork();
        service = std::make_unique<AuthService>(
            backend.baseUrl(), Clock::system(),
            [this, loopback](QObject *parent) {
                ++networksBuilt;
                return loopback(parent);
            },
            [this] { return secret; });
    }

    // Bodies are compared byte for byte. QJsonObject keeps its keys sorted, so the poll expects
    // codeVerifier, deviceSecret, handoffId whatever order they were set in, and the compact form
    // has no spaces. An empty authorization column stands for a request without a bearer token.
    void eachEndpointsRequest_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("refresh") << Operation::Refresh << QByteArray(R"({"refreshToken":"refresh\/1"})") << QByteArray();
        QTest::newRow("start") << Operation::Start
                               << QByteArray(R"({"codeChallenge":"challenge","deviceSecret":"device\/secret"})")
                               << QByteArray();
        QTest::newRow("exchange")
            << Operation::Exchange
            << QByteArray(R"({"authCode":"code-1","codeVerifier":"verifier","deviceSecret":"device\/secret"})")
            << QByteArray();
        QTest::newRow("poll")
            << Operation::Poll
            << QByteArray(R"({"codeVerifier":"verifier","deviceSecret":"device\/secret","handoffId":"handoff-1"})")
            << QByteArray();
        QTest::newRow("logout") << Operation::Logout << QByteArray(R"({"all":false,"refreshToken":"refresh\/1"})")
                                << QByteArray("Bearer access-1");
        QTest::newRow("logout without a refresh token")
            << Operation::LogoutWithoutToken << QByteArray(R"({"all":false})") << QByteArray("Bearer access-1");
        // A POST with nothing to say still sends an empty JSON object, whereas the GET in the next
        // row has no body at all.
        QTest::newRow("delete-me") << Operation::DeleteMe << QByteArray("{}") << QByteArray("Bearer access-1");
        QTest::newRow("me") << Operation::CurrentUser << QByteArray() << QByteArray("Bearer access-1");
    }

    void eachEndpointsRequest()
    {
        QFETCH(Operation, operation);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, authorization);
        const Endpoint endpoint = endpointOf(operation);
        backend.setReply(endpoint.method, endpoint.path, Reply::json(200, resultOf(operation)));

        const auto probe = run(operation);
        QVERIFY(!probe->failed());
        // Exactly one request per call: neither a preliminary request nor a repeat is allowed.
        QCOMPARE(backend.requests().size(), 1);
        const auto request = backend.requests().first();
        QCOMPARE(request.method, endpoint.method);
        QCOMPARE(request.path, endpoint.path);
        QCOMPARE(request.body, body);
        // Checked for all operations, so the GET for the current user carries this header too,
        // although its body is empty.
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.header("X-App-Secret"), QByteArray(BackendHarness::kAppSecret));
        QCOMPARE(request.header("Authorization"), authorization);
        QVERIFY(!request.hasHeader("Idempotency-Key"));
        QVERIFY(!request.hasHeader("Cookie"));
    }

    void answersAreReadBareOrEnveloped()
    {
        // The queued answers are used up in order: the first poll gets the bare completed answer,
        // the second the pending one wrapped in "result". Swapping the two lines would break the
        // status checks below.
        backend.enqueue("POST", u"/v1/auth/app/poll"_s, Reply::json(200, resultOf(Operation::Poll)));
        backend.enqueue("POST", u"/v1/auth/app/poll"_s,
                        Reply::json(200, QJsonObject{{u"result"_s, QJsonObject{{u"status"_s, u"pending"_s}}}}));
        auto bare = TaskProbe<AppAuthPollResponse>::start(service->pollAppAuth(u"h"_s, u"v"_s, u"s"_s));
        QTRY_VERIFY(bare->finished());
        QCOMPARE(bare->value()->status, AppAuthPollResponse::Status::Complete);
        // The fraction in "10:00:00.5Z" is half a second, hence 500 milliseconds, and the Z makes
        // the time UTC.
        QCOMPARE(bare->value()->session->accessTokenExpiresAt,
                 QDateTime(QDate(2026, 1, 1), QTime(10, 0, 0, 500), Qt::UTC));
        auto enveloped = TaskProbe<AppAuthPollResponse>::start(service->pollAppAuth(u"h"_s, u"v"_s, u"s"_s));
        QTRY_VERIFY(enveloped->finished());
        QCOMPARE(enveloped->value()->status, AppAuthPollResponse::Status::Pending);

        backend.setReply("GET", u"/v1/me"_s,
                         Reply::json(200, QJsonObject{{u"result"_s, QJsonObject{{u"user"_s, user()}}}}));
        auto me = TaskProbe<AuthMeResponse>::start(service->currentUser(u"a"_s));
        QTRY_VERIFY(me->finished());
        QCOMPARE(me->value()->user, (AuthUserDTO{u"u-1"_s, std::nullopt, u"Ana"_s}));
    }

    // The status column is what the backend answers, and errorStatus is what the error must
    // report. They agree for Http errors; the other failures listed here report 0. An empty code
    // or message means that the error carries none.
    void scriptedAnswersBecomeErrors_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // -1: success.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("errorStatus");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");

        const int ok = -1;
        const int http = int(AuthServiceError::Kind::Http);
        const int decoding = int(AuthServiceError::Kind::Decoding);
        const int google = int(AuthServiceError::Kind::GoogleNotConfigured);
        const QByteArray start = R"({"handoffId":"h","expiresIn":60})";
        const QByteArray googleBody = R"({"error":{"code":"google_not_configured","message":"Not set up"}})";
        const QByteArray onlyError = R"({"error":{"code":"x","message":"y"}})";

        // This row and the next send the same valid body, so the status alone decides: 299 is
        // still a success and 300 is already an Http error.
        QTest::newRow("299 passes") << Operation::Start << 299 << start << ok << 0 << QString() << QString();
        QTest::newRow("300 is refused") << Operation::Start << 300 << start << http << 300 << QString() << QString();
        QTest::newRow("401 keeps the server's code and message")
            << Operation::Refresh << 401 << QByteArray(R"({"error":{"code":"invalid_refresh","message":"Revoked"}})")
            << http << 401 << u"invalid_refresh"_s << u"Revoked"_s;
        QTest::newRow("503 with an empty body") << Operation::Poll << 503 << QByteArray() << http << 503 << QString()
                                                << QString();
        QTest::newRow("503 with a page") << Operation::Poll << 503 << QByteArray("<html>busy</html>") << http << 503
                                         << QString() << QString();
        // The error object counts only when it has both members. Here the code "busy" is present,
        // yet it is dropped along with the missing message and just the status 503 remains.
        QTest::newRow("503 with an error lacking its message")
            << Operation::Poll << 503 << QByteArray(R"({"error":{"code":"busy"}})") << http << 503 << QString()
            << QString();
        // This error code takes precedence over the status: 400 and 500 both give the dedicated
        // kind, with no status, code or message kept.
        QTest::newRow("google not configured on 400") << Operation::Start << 400 << googleBody << google << 0
                                                      << QString() << QString();
        QTest::newRow("google not configured on 500") << Operation::Exchange << 500 << googleBody << google << 0
                                                      << QString() << QString();
        // Different letter case makes it an ordinary Http error, which keeps its status, code and
        // message.
        QTest::newRow("google code compared exactly")
            << Operation::Start << 400 << QByteArray(R"({"error":{"code":"Google_Not_Configured","message":"m"}})")
            << http << 400 << u"Google_Not_Configured"_s << u"m"_s;
        // A null "result" is treated like an absent one, so handoffId and expiresIn are read from
        // the outer object.
        QTest::newRow("null result falls back to the bare body")
            << Operation::Start << 200 << QByteArray(R"({"handoffId":"h","expiresIn":60,"result":null})") << ok << 0
            << QString() << QString();
        // A "result" that is not null is binding. The inner object lacks expiresIn, so decoding
        // fails even though the outer members would make a complete answer.
        QTest::newRow("malformed result never falls back")
            << Operation::Start << 200 << QByteArray(R"({"handoffId":"h","expiresIn":60,"result":{"handoffId":"h"}})")
            << decoding << 0 << QString() << QString();
        QTest::newRow("empty body") << Operation::Start << 200 << QByteArray() << decoding << 0 << QString()
                                    << QString();
        // Logout and delete-me need a JSON answer as well; a 200 with nothing in it does not count
        // as an acknowledgement.
        QTest::newRow("empty body on logout") << Operation::Logout << 200 << QByteArray() << decoding << 0 << QString()
                                              << QString();
        QTest::newRow("empty body on delete-me") << Operation::DeleteMe << 200 << QByteArray() << decoding << 0
                                                 << QString() << QString();
        // The acknowledgement member may be missing: an object without "revoked" or "deleted"
        // still succeeds, and an "error" member under status 200 is not taken as a failure. The
        // current user differs, as its "user" member is required.
        QTest::newRow("only an error member: logout succeeds")
            << Operation::Logout << 200 << onlyError << ok << 0 << QString() << QString();
        QTest::newRow("only an error member: delete-me succeeds")
            << Operation::DeleteMe << 200 << onlyError << ok << 0 << QString() << QString();
        QTest::newRow("only an error member: me fails") << Operation::CurrentUser << 200 << onlyError << decoding << 0
                                                         << QString() << QString();
        // Absent is accepted, but a member that is present must have the right type: the string
        // "yes" is not a boolean.
        QTest::newRow("acknowledgement of the wrong type")
            << Operation::Logout << 200 << QByteArray(R"({"revoked":"yes"})") << decoding << 0 << QString()
            << QString();
        QTest::newRow("captive portal page on a refresh")
            << Operation::Refresh << 200 << QByteArray("<html>Log in to the hotel Wi-Fi</html>") << decoding << 0
            << QString() << QString();
    }

    void scriptedAnswersBecomeErrors()
    {
        QFETCH(Operation, operation);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, kind);
        QFETCH(int, errorStatus);
        QFETCH(QString, code);
        QFETCH(QString, message);
        const Endpoint endpoint = endpointOf(operation);
        // The body goes out as raw text labelled as JSON even when it is HTML or empty, so the
        // outcome depends on the status and the body, not on the content type.
        backend.setReply(endpoint.method, endpoint.path, Reply::text(status, body, "application/json"));

        const auto probe = run(operation);
        // Checked before success and failure part ways, so it also shows that a 503 or an
        // undecodable answer is not followed by another attempt.
        QCOMPARE(backend.count(endpoint.method, endpoint.path), 1);
        if (kind < 0) {
            QVERIFY(!probe->failed());
            return;
        }
        const auto error = probe->errorAs<AuthServiceError>();
        // Stops the test when the probe holds no AuthServiceError, since the lines below
        // dereference it.
        QVERIFY(error);
        QCOMPARE(int(error->kind()), kind);
        QCOMPARE(error->statusCode(), errorStatus);
        // An absent value and an empty string compare equal here, which lets the table use
        // QString() for "none".
        QCOMPARE(error->code().value_or(QString()), code);
        QCOMPARE(error->message().value_or(QString()), message);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("http") << int(AuthServiceError::Kind::Http) << u"The sign-in request was rejected. Try again."_s;
        QTest::newRow("google") << int(AuthServiceError::Kind::GoogleNotConfigured)
                                << u"Google sign-in is temporarily unavailable."_s;
        QTest::newRow("decoding") << int(AuthServiceError::Kind::Decoding)
                                  << u"Nolvar returned an invalid sign-in response. Try again."_s;
    }

    void errorTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        // Each kind is provoked through a real refresh instead of being constructed: a 401 gives
        // Http, the special code on a 400 gives GoogleNotConfigured, and a 200 whose body "nope"
        // is not JSON gives Decoding. The 401 also brings a message of its own, which must not
        // appear in the user-facing text.
        const auto reply = kind == int(AuthServiceError::Kind::Http)
            ? Reply::error(401, u"nope"_s, u"The server's own words"_s)
            : kind == int(AuthServiceError::Kind::GoogleNotConfigured)
            ? Reply::error(400, u"google_not_configured"_s, u"x"_s)
            : Reply::text(200, "nope");
        backend.setReply("POST", u"/v1/auth/refresh"_s, reply);
        const auto probe = run(Operation::Refresh);
        QCOMPARE(probe->errorAs<AuthServiceError>()->errorDescription(), text);
    }

    void withoutASecretNothingIsSent()
    {
        // The service already exists at this point, so the test also shows that the secret is
        // looked up after construction.
        secret.clear();
        for (const auto &[name, operation] : kOperations) {
            const auto probe = run(operation);
            const auto error = probe->errorAs<AuthServiceError>();
            // The operation's name is the failure message, because all operations run inside one
            // test and a bare failure would not tell which one broke.
            QVERIFY2(error && error->kind() == AuthServiceError::Kind::MissingAppSecret, name);
            QCOMPARE(error->errorDescription(), u"Sign-in is temporarily unavailable."_s);
        }
        // Checked after the loop, so one count covers all the listed operations. No reply is
        // scripted because no call may get as far as the backend.
        QCOMPARE(backend.requests().size(), 0);
    }

    // The answer starts as a valid 200 and is cut off in the body. It must be reported as
    // Transport, not as a Decoding error over half a JSON document.
    void aLostConnectionIsTransport()
    {
        backend.setReply("POST", u"/v1/auth/refresh"_s,
                         Reply::json(200, signIn()).dropped(Reply::Drop::MidBody));
        const auto probe = run(Operation::Refresh);
        const auto error = probe->errorAs<AuthServiceError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), AuthServiceError::Kind::Transport);
        QCOMPARE(error->errorDescription(), u"Couldn’t reach Nolvar. Check your connection and try again."_s);
        // One attempt, never retried here.
        QCOMPARE(backend.count("POST", u"/v1/auth/refresh"_s), 1);
    }

    void anEmptyAccessTokenStillSendsTheBearerHeader()
    {
        // The answer is a normal user, so the call can complete and the test can concentrate on
        // the header that was sent.
        backend.setReply("GET", u"/v1/me"_s, Reply::json(200, QJsonObject{{u"user"_s, user()}}));
        auto probe = TaskProbe<AuthMeResponse>::start(service->currentUser(QString()));
        QTRY_VERIFY(probe->finished());
        // The server trims header values, so "Bearer " arrives as "Bearer".
        QVERIFY(backend.requests().first().hasHeader("Authorization"));
        QCOMPARE(backend.requests().first().header("Authorization").trimmed(), QByteArray("Bearer"));
    }

    void theRefreshHasANetworkOfItsOwn()
    {
        backend.setReply("POST", u"/v1/auth/refresh"_s, Reply::json(200, signIn()));
        backend.setReply("GET", u"/v1/me"_s, Reply::json(200, QJsonObject{{u"user"_s, user()}}));
        // Two calls for the current user share one network, so the count is 1 afterwards. That
        // also shows that the refresh network is not built in advance: it appears with the first
        // refresh and raises the count to 2.
        run(Operation::CurrentUser);
        run(Operation::CurrentUser);
        QCOMPARE(networksBuilt, 1);
        run(Operation::Refresh);
        QCOMPARE(networksBuilt, 2);
    }

    void callsDoNotWaitForEachOther()
    {
        // A poll still waiting for its answer must not hold up a refresh.
        backend.setReply("POST", u"/v1/auth/app/poll"_s, Reply::json(200, resultOf(Operation::Poll)).held());
        backend.setReply("POST", u"/v1/auth/refresh"_s, Reply::json(200, signIn()));
        auto poll = TaskProbe<AppAuthPollResponse>::start(service->pollAppAuth(u"h"_s, u"v"_s, u"s"_s));
        // Waits until the poll has reached the backend and is being held there. Without this the
        // refresh could overtake it and the test would prove nothing.
        QTRY_COMPARE(backend.heldCount(), 1);
        auto refresh = TaskProbe<AuthSignInResponse>::start(service->refresh(u"r"_s));
        QTRY_VERIFY(refresh->finished());
        // The poll must still be open once the refresh is done; otherwise the two calls would not
        // have overlapped.
        QVERIFY(!poll->finished());
        QCOMPARE(refresh->value()->user.id, u"u-1"_s);

        backend.releaseHeld();
        QTRY_VERIFY(poll->finished());
        QCOMPARE(poll->value()->status, AppAuthPollResponse::Status::Complete);
    }

    // The refresh may wait a minute for its answer; every other call gives up after half of it.
    void timeLimits_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<qint64>("limitMs");
        QTest::newRow("refresh") << Operation::Refresh << qint64(60'000);
        QTest::newRow("poll") << Operation::Poll << qint64(30'000);
        QTest::newRow("me") << Operation::CurrentUser << qint64(30'000);
    }

    void timeLimits()
    {
        QFETCH(Operation, operation);
        QFETCH(qint64, limitMs);
        // Declared before the service that uses it, so it is destroyed after that service. The
        // fixture's own service runs on the system clock and could not be driven this way.
        ManualClock clock;
        AuthService timed(backend.baseUrl(), clock, BackendHarness::loopbackNetwork(), [this] { return secret; });
        const Endpoint endpoint = endpointOf(operation);
        backend.setReply(endpoint.method, endpoint.path, Reply::json(200, resultOf(operation)).held());

        auto probe = TaskProbe<void>::start(call(timed, operation));
        // The clock may move only once the request is held at the backend; moving it sooner could
        // use up the time before the call is under way.
        QTRY_COMPARE(backend.heldCount(), 1);
        // Stops one millisecond short of the limit: 59,999 for the refresh, 29,999 for the others.
        // The single millisecond added below must then end the call, which pins the limit exactly.
        clock.advance(limitMs - 1);
        // Real time, not the manual clock: it lets the event loop deliver a timeout that fired too
        // early, so the next check can catch it.
        QTest::qWait(20);
        QVERIFY(!probe->finished());
        clock.advance(1);
        QTRY_VERIFY(probe->finished());
        const auto error = probe->errorAs<AuthServiceError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), AuthServiceError::Kind::Transport);
        backend.releaseHeld();
    }

    void pathsStayBelowTheBasePrefix()
    {
        QUrl base = backend.baseUrl();
        // The base ends in a slash and the endpoint paths begin with one. The expected result is
        // "/api/v1/auth/refresh", with the prefix kept and no doubled slash.
        base.setPath(u"/api/"_s);
        AuthService prefixed(base, Clock::system(), BackendHarness::loopbackNetwork(), [this] { return secret; });
        backend.setReply("POST", u"/api/v1/auth/refresh"_s, Reply::json(200, signIn()));
        auto probe = TaskProbe<AuthSignInResponse>::start(prefixed.refresh(u"r"_s));
        QTRY_VERIFY(probe->finished());
        QVERIFY(!probe->failed());
        QCOMPARE(backend.requests().first().path, u"/api/v1/auth/refresh"_s);
    }

    // A sign-in code goes to the backend once per exchange, also on a service that has exchanged
    // before: the backend drops the connection of the first exchange as the second arrives, as a
    // server does with one it has just closed for idling. Sent again on a new connection, the
    // code would reach it twice; the second exchange fails instead, its caller's to try again.
    void aSecondExchangeReachesTheBackendOnce()
    {
        const Endpoint exchange = endpointOf(Operation::Exchange);
        backend.enqueue(exchange.method, exchange.path, Reply::json(200, signIn()));
        // The connection closes before any of the answer is sent, so the client cannot tell
        // whether the code was processed.
        backend.enqueue(exchange.method, exchange.path, Reply::json(200, signIn()).dropped(Reply::Drop::BeforeAnswer));
        // What a second sending would be answered.
        backend.setReply(exchange.method, exchange.path, Reply::json(200, signIn()));

        // The two exchanges use different codes, so the last check can tell the second request
        // from a repeat of the first.
        auto first = TaskProbe<AuthSignInResponse>::start(service->exchangeAppCode(u"code-1"_s, u"v"_s, u"s"_s));
        QTRY_VERIFY(first->finished());
        QVERIFY(!first->failed());
        auto second = TaskProbe<AuthSignInResponse>::start(service->exchangeAppCode(u"code-2"_s, u"v"_s, u"s"_s));
        QTRY_VERIFY(second->finished());
        const auto error = second->errorAs<AuthServiceError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), AuthServiceError::Kind::Transport);
        // Gives a late repeat time to arrive before the requests are counted; with one, the count
        // would be 3 instead of 2.
        QTest::qWait(50);
        const auto sent = backend.requests(exchange.method, exchange.path);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(1).json().value(u"authCode"_s).toString(), u"code-2"_s);
    }
};

// The tests need an event loop for networking but no window system, so a core application is
// enough. The moc output is included below because the Q_OBJECT class is defined in this source
// file rather than in a header.
QTEST_GUILESS_MAIN(TestAuthService)
#include "tst_auth_service.moc"
