#include "Auth/WebAuthMessages.h"
#include "Auth/WebAuthPkce.h"
#include "support/WebAuthFixture.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using Reply = LoopbackBackend::Reply;
using Kind = WebAuthPhase::Kind;
using Handling = WebAuthCallbackHandling::Kind;
using Claim = WebAuthCallbackClaim;

namespace
{
const QString kStart = u"/v1/auth/app/start"_s;
const QString kPoll = u"/v1/auth/app/poll"_s;
const QString kExchange = u"/v1/auth/app/exchange"_s;
const QString kHandoffID = u"6f1c2d3e-4b5a-4c6d-8e7f-0123456789ab"_s;

QJsonObject pending()
{
    return {{u"status"_s, u"pending"_s}};
}
}

class WebAuthCoordinatorTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WebAuthFixture> f;

    // Starts a sign-in that ends up waiting in the browser, its hand-off valid for `expiresIn`.
    void startWaiting(qint64 expiresIn = 600, std::optional<WebAuthProvider> provider = std::nullopt)
    {
        f->harness.backend.enqueue("POST", kStart, Reply::json(200, QJsonObject{{u"handoffId"_s, kHandoffID}, {u"expiresIn"_s, expiresIn}}));
        f->coordinator->start(provider);
        QCOMPARE(f->coordinator->phase().kind, Kind::Starting);
        QTRY_COMPARE(f->coordinator->phase().kind, Kind::WaitingInBrowser);
        QTRY_COMPARE(f->harness.backend.count("POST", kPoll), 1);
    }

    QJsonObject complete(const QString &user = u"user-1"_s) const
    {
        return {{u"status"_s, u"complete"_s}, {u"session"_s, f->harness.signInAnswer(user)}};
    }

    // Ends the pause the poll loop (or the exchange) is waiting in, once it has begun waiting.
    void advanceOnePause(qint64 ms = 1000)
    {
        QTRY_VERIFY(f->harness.clock.pendingCount() > 0);
        f->harness.clock.advance(ms);
    }

    // Lets the poll loop take its next round.
    void nextPollRound(int expectedRequests)
    {
        advanceOnePause();
        QTRY_COMPARE(f->harness.backend.count("POST", kPoll), expectedRequests);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<WebAuthFixture>();
        QVERIFY(f->start());
        f->harness.backend.setReply("POST", kPoll, Reply::json(200, pending()));
    }
    void cleanup() { f.reset(); }

    void startOpensTheExactPageAndKeepsARecordThatSurvivesRelaunch()
    {
        startWaiting(600, WebAuthProvider::Google);
        const auto record = WebAuthPendingState::fromJson(f->stored(KeychainItem::webAuthPending).value_or(QString()));
        QVERIFY(record);
        QCOMPARE(record->handoffId, kHandoffID);
        QCOMPARE(record->ownerProcessID, qint32(QCoreApplication::applicationPid()));
        QCOMPARE(record->expiresAt, f->harness.clock.now().addSecs(600));
        QCOMPARE(record->codeVerifier.size(), 43);
        QVERIFY(record->deviceSecret != record->codeVerifier);

        const QJsonObject body = f->harness.backend.requests("POST", kStart).at(0).json();
        QCOMPARE(body.value("codeChallenge"_L1).toString(), WebAuthPkce::codeChallenge(record->codeVerifier));
        QCOMPARE(body.value("deviceSecret"_L1).toString(), record->deviceSecret);
        QCOMPARE(f->desktop.opened.size(), 1);
        QCOMPARE(f->desktop.opened.at(0).toString(QUrl::FullyEncoded),
                 u"https://web.nolvar.test/auth/app?h=%1&provider=google#s=%2"_s.arg(kHandoffID, record->deviceSecret));
        QCOMPARE(f->desktop.preferred, QStringList{u"nolvar"_s});
        QCOMPARE(f->analytics.events.at(0).second.value(u"provider"_s).toString(), u"google"_s);
        const QJsonObject poll = f->harness.backend.requests("POST", kPoll).at(0).json();
        QCOMPARE(poll.value("codeVerifier"_L1).toString(), record->codeVerifier);

        // A relaunch picks the hand-off up and polls it to the end.
        f->relaunch();
        QCOMPARE(f->coordinator->phase().kind, Kind::WaitingInBrowser);
        QCOMPARE(f->coordinator->pendingState(), record);
        QTRY_COMPARE(f->harness.backend.count("POST", kPoll), 2);
        f->harness.backend.setReply("POST", kPoll, Reply::json(200, complete()));
        QTRY_VERIFY((f->harness.clock.advance(1000), f->coordinator->phase().kind == Kind::Success));
        QCOMPARE(f->session.received.size(), 1);
        QCOMPARE(f->session.received.at(0).user.id, u"user-1"_s);
        QVERIFY(!f->stored(KeychainItem::webAuthPending));
        QCOMPARE(f->desktop.activations, 1);
    }

    void chooserStartOpensAPageWithoutProvider()
    {
        startWaiting();
        QVERIFY(!f->desktop.opened.at(0).query().contains(u"provider"_s));
        QCOMPARE(f->analytics.events.at(0).second.value(u"provider"_s).toString(), u"chooser"_s);
    }

    void startFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("expiresIn");
        QTest::addColumn<bool>("browserOpens");
        QTest::addColumn<bool>("handlesLinks");
        QTest::addColumn<QString>("keyring");
        QTest::addColumn<QString>("message");
        QTest::newRow("backend refuses") << 400 << qint64(600) << true << true << QString()
                                         << u"The sign-in request was rejected. Start again from the app."_s;
        QTest::newRow("already expired") << 200 << qint64(0) << true << true << QString()
                                         << WebAuthMessages::couldNotSaveRequest();
        QTest::newRow("no browser") << 200 << qint64(600) << false << true << QString()
                                    << WebAuthMessages::couldNotOpenPage();
        // The browser's answer would go to another program: the page is never opened.
        QTest::newRow("links go elsewhere")
            << 200 << qint64(600) << true << false << QString() << WebAuthMessages::linksNotHandledHere();
        // A keyring that cannot keep the hand-off is named for what it is.
        QTest::newRow("keyring locked") << 200 << qint64(600) << true << true << u"locked"_s
                                        << WebAuthMessages::keyringLocked();
        QTest::newRow("keyring not answering")
            << 200 << qint64(600) << true << true << u"silent"_s << WebAuthMessages::keyringNotAnswering();
    }
    void startFailures()
    {
        QFETCH(int, status);
        QFETCH(qint64, expiresIn);
        QFETCH(bool, browserOpens);
        QFETCH(bool, handlesLinks);
        QFETCH(QString, keyring);
        QFETCH(QString, message);
        // An item the launch did not read, asked for now.
        if (keyring == u"locked"_s) {
            f->store.setForcedStatus(SecretStore::Status::Locked);
            f->keychain->preload({u"userId"_s});
        } else if (keyring == u"silent"_s) {
            f->store.setHolding(true);
            f->keychain->preload({u"userId"_s});
            f->harness.clock.advance(KeychainStorage::kSlowAnswerMs);
        }
        f->desktop.opens = browserOpens;
        f->desktop.confirmsHandler = handlesLinks;
        f->harness.backend.enqueue("POST", kStart,
                                   status == 200 ? Reply::json(200, QJsonObject{{u"handoffId"_s, kHandoffID}, {u"expiresIn"_s, expiresIn}})
                                                 : Reply::error(status, u"bad_request"_s, u"no"_s));
        f->coordinator->start(std::nullopt);
        QTRY_COMPARE(f->coordinator->phase(), WebAuthPhase::failed(message));
        QVERIFY(!f->stored(KeychainItem::webAuthPending));
        QVERIFY(!f->coordinator->pendingState());
        QCOMPARE(f->harness.backend.count("POST", kPoll), 0);
        if (!handlesLinks)
            QVERIFY(f->desktop.opened.isEmpty());
    }

    void sessionEndDuringStartLeavesNoTrace()
    {
        f->harness.backend.enqueue("POST", kStart, Reply::json(200, QJsonObject{{u"handoffId"_s, kHandoffID}, {u"expiresIn"_s, 600}}).held());
        f->coordinator->start(std::nullopt);
        f->coordinator->start(std::nullopt); // ignored while starting
        QTRY_COMPARE(f->harness.backend.heldCount(), 1);
        f->coordinator->cancelForSessionEnd();
        QCOMPARE(f->coordinator->phase().kind, Kind::Idle);
        f->harness.backend.releaseHeld();
        QTest::qWait(100);
        QCOMPARE(f->coordinator->phase().kind, Kind::Idle);
        QVERIFY(!f->stored(KeychainItem::webAuthPending));
        QVERIFY(f->desktop.opened.isEmpty());
        QCOMPARE(f->analytics.events.size(), 1);
    }

    void pollingEndsAtExpiryWithoutAnotherRequest()
    {
        startWaiting(2);
        nextPollRound(2);
        advanceOnePause();
        QTRY_COMPARE(f->coordinator->phase(), WebAuthPhase::failed(u"This sign-in request expired — start again from the app."_s));
        QCOMPARE(f->harness.backend.count("POST", kPoll), 2);
        QVERIFY(!f->stored(KeychainItem::webAuthPending));
    }

    void pollingRidesOutErrorsAndFailsWhenTokensCannotBeStored()
    {
        startWaiting();
        f->harness.backend.setReply("POST", kPoll, Reply::error(503, u"down"_s, u"down"_s));
        nextPollRound(2);
        QCOMPARE(f->coordinator->phase().kind, Kind::WaitingInBrowser);
        f->harness.backend.setReply("POST", kPoll, Reply::json(200, QJsonObject{{u"status"_s, u"complete"_s}}));
        advanceOnePause();
        QTRY_COMPARE(f->coordinator->phase(), WebAuthPhase::failed(WebAuthMessages::couldNotSaveResult()));
        QVERIFY(f->session.received.isEmpty());
        QVERIFY(!f->stored(KeychainItem::webAuthPending));
    }

    void lateCompleteAnswerAfterSessionEndIsIgnored()
    {
        startWaiting();
        f->harness.backend.setReply("POST", kPoll, Reply::json(200, complete()).held());
        advanceOnePause();
        QTRY_COMPARE(f->harness.backend.heldCount(), 1);
        f->coordinator->cancelForSessionEnd();
        f->harness.backend.releaseHeld();
        QTest::qWait(100);
        QVERIFY(f->session.received.isEmpty());
        QCOMPARE(f->coordinator->phase().kind, Kind::Idle);
    }

    void exchangeRetriesTransientErrors()
    {
        startWaiting();
        f->harness.backend.enqueue("POST", kExchange, Reply::error(503, u"busy"_s, u"busy"_s));
        f->harness.backend.enqueue("POST", kExchange, Reply::error(503, u"busy"_s, u"busy"_s));
        f->harness.backend.enqueue("POST", kExchange, Reply::json(200, f->harness.signInAnswer(u"user-2"_s)));
        // The poll's pause is pending; the exchange's first retry pause joins it.
        QTRY_COMPARE(f->harness.clock.pendingCount(), 1);
        const auto handled = f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=one&h="_s + kHandoffID));
        QCOMPARE(handled.kind, Handling::Started);
        QTRY_COMPARE(f->harness.backend.count("POST", kExchange), 1);
        QTRY_COMPARE(f->harness.clock.pendingCount(), 2);
        f->harness.clock.advance(999);
        QTest::qWait(50);
        QCOMPARE(f->harness.backend.count("POST", kExchange), 1);
        f->harness.clock.advance(1);
        QTRY_COMPARE(f->harness.backend.count("POST", kExchange), 2);
        advanceOnePause(2000);
        QTRY_COMPARE(f->coordinator->phase().kind, Kind::Success);
        QCOMPARE(f->harness.backend.count("POST", kExchange), 3);
        // Every retry asks for the same code with the same proof.
        const auto exchanges = f->harness.backend.requests("POST", kExchange);
        QCOMPARE(exchanges.at(1).body, exchanges.at(0).body);
        QCOMPARE(exchanges.at(2).body, exchanges.at(0).body);
        QCOMPARE(exchanges.at(0).json().value(u"authCode"_s).toString(), u"one"_s);
        QCOMPARE(f->session.received.at(0).user.id, u"user-2"_s);
        const auto completed = WebAuthCompletedCallbackState::fromJson(f->stored(KeychainItem::webAuthCompletedCallback).value_or(QString()));
        QVERIFY(completed);
        QCOMPARE(completed->codeFingerprint, WebAuthPkce::fingerprint(u"one"_s));
        QVERIFY(f->settings->contains(QString::fromLatin1(KeychainItem::webAuthCompletedCallback)));

        // The completed callback is remembered across a relaunch while the user stays signed in.
        f->keychain->setBackendRefreshToken(u"refresh"_s);
        f->relaunch();
        QCOMPARE(f->coordinator->phase().kind, Kind::Success);
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=one"_s)).kind, Handling::Completed);
    }

    void callbackTable()
    {
        // No hand-off at all.
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=x"_s)).kind, Handling::Rejected);
        QCOMPARE(f->coordinator->phase(), WebAuthPhase::failed(u"No sign-in is in progress on this computer — start again from the app."_s));
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"https://example.com/?code=x"_s)).kind, Handling::Rejected);

        f->harness.backend.enqueue("POST", kStart, Reply::json(200, QJsonObject{{u"handoffId"_s, kHandoffID}, {u"expiresIn"_s, 600}}).held());
        f->coordinator->start(std::nullopt);
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=x"_s)).kind, Handling::Busy);
        QTRY_COMPARE(f->harness.backend.heldCount(), 1);
        f->harness.backend.releaseHeld();
        QTRY_COMPARE(f->coordinator->phase().kind, Kind::WaitingInBrowser);

        f->harness.backend.setReply("POST", kExchange, Reply::json(200, f->harness.signInAnswer(u"user-3"_s)).held());
        const QUrl first(u"nolvar://auth?code=first&h="_s + kHandoffID);
        QCOMPARE(f->coordinator->handleCallback(first).kind, Handling::Started);
        QCOMPARE(f->coordinator->phase().kind, Kind::Exchanging);
        QTRY_COMPARE(f->harness.backend.heldCount(), 1);
        const auto identity = *WebAuthCoordinator::callbackIdentity(first);
        QCOMPARE(f->coordinator->callbackExchangeStatus(identity), WebAuthCallbackExchangeStatus::InFlight);
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=first"_s)).kind, Handling::InFlight);
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=second"_s)).kind, Handling::Busy);
        f->harness.backend.releaseHeld();
        QTRY_COMPARE(f->coordinator->phase().kind, Kind::Success);
        QCOMPARE(f->coordinator->handleCallback(first).kind, Handling::Completed);
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=second"_s)).kind, Handling::Busy);
        QCOMPARE(f->coordinator->callbackExchangeStatus(identity), WebAuthCallbackExchangeStatus::Completed);
        QCOMPARE(f->harness.backend.count("POST", kExchange), 1);
        QCOMPARE(f->session.received.size(), 1);
    }

    void expiredStoredHandoffIsDroppedAtLaunch()
    {
        const WebAuthPendingState stale{kHandoffID, QString(43, u'v'), QString(43, u's'), f->harness.clock.now().addSecs(-1), 1};
        f->store.putDirectly(KeychainStorage::service(), QString::fromLatin1(KeychainItem::webAuthPending), stale.toJson());
        f->relaunch();
        QCOMPARE(f->coordinator->phase().kind, Kind::Idle);
        QVERIFY(!f->stored(KeychainItem::webAuthPending));
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=x"_s)).kind, Handling::Rejected);
        QCOMPARE(f->coordinator->phase(), WebAuthPhase::failed(WebAuthMessages::noSignInInProgress()));
        QVERIFY(!f->stored(KeychainItem::webAuthPending));
    }

    void forgedCallbacksLeaveTheSignInAbleToFinish()
    {
        startWaiting();
        // A link naming another hand-off, and one without a code, change nothing.
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=evil&h=00000000-0000-4000-8000-000000000000"_s)).kind,
                 Handling::Rejected);
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?h=x"_s)).kind, Handling::Rejected);
        QCOMPARE(f->coordinator->phase().kind, Kind::WaitingInBrowser);
        QCOMPARE(f->events.entries().size(), 2);
        QCOMPARE(f->events.entries().at(0).payload.value(u"step"_s).toString(), u"web_auth_callback_ignored"_s);
        nextPollRound(2);

        // A forged code without a hand-off id is exchanged once and refused: the user is told the
        // link was not valid, polling takes over again, and the same code is never sent again.
        f->harness.backend.enqueue("POST", kExchange, Reply::error(400, u"invalid_code"_s, u"no"_s));
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=evil"_s)).kind, Handling::Started);
        QTRY_COMPARE(f->coordinator->phase(), WebAuthPhase::failed(WebAuthMessages::linkNotValidForThisSignIn()));
        QTRY_COMPARE(f->harness.backend.count("POST", kPoll), 3);
        QVERIFY(f->stored(KeychainItem::webAuthPending));
        for (const QString &again : {u"nolvar://auth?code=evil"_s, u"nolvar://auth?code=evil&h="_s + kHandoffID})
            QCOMPARE(f->coordinator->handleCallback(QUrl(again)).kind, Handling::Rejected);
        QCOMPARE(f->harness.backend.count("POST", kExchange), 1);

        f->harness.backend.setReply("POST", kPoll, Reply::json(200, complete()));
        // The stopped poll still has a pause pending; keep time moving until the user's approval lands.
        QTRY_VERIFY((f->harness.clock.advance(1000), f->coordinator->phase().kind == Kind::Success));
        QCOMPARE(f->session.received.size(), 1);
    }

    // A backend that answers every exchange with a server error: one delivery of a link gets its
    // round of three attempts, and the same code delivered again, by the browser or as a link
    // without the hand-off, is not tried again; a new code is, and the user's approval still lands.
    void aCodeGetsOneRoundOfAttemptsWhateverTheAnswer()
    {
        startWaiting();
        f->harness.backend.setReply("POST", kExchange, Reply::error(503, u"unavailable"_s, u"busy"_s));
        const QUrl link(u"nolvar://auth?code=flaky&h="_s + kHandoffID);
        QCOMPARE(f->coordinator->handleCallback(link).kind, Handling::Started);
        QTRY_VERIFY((f->harness.clock.advance(1000), f->coordinator->phase().kind == Kind::WaitingInBrowser));
        QCOMPARE(f->harness.backend.count("POST", kExchange), 3);
        const auto pending = WebAuthPendingState::fromJson(f->stored(KeychainItem::webAuthPending).value_or(QString()));
        QVERIFY(pending);
        QCOMPARE(pending->spentCodeFingerprints, QStringList{WebAuthPkce::fingerprint(u"flaky"_s)});
        for (const QUrl &again : {link, QUrl(u"nolvar://auth?code=flaky"_s)})
            QCOMPARE(f->coordinator->handleCallback(again).kind, Handling::Rejected);
        f->harness.clock.advance(10'000);
        QTest::qWait(20);
        QCOMPARE(f->harness.backend.count("POST", kExchange), 3);
        QCOMPARE(f->coordinator->phase().kind, Kind::WaitingInBrowser);

        f->harness.backend.setReply("POST", kExchange, Reply::json(200, f->harness.signInAnswer(u"user-3"_s)));
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=fresh&h="_s + kHandoffID)).kind,
                 Handling::Started);
        QTRY_COMPARE(f->coordinator->phase().kind, Kind::Success);
        QCOMPARE(f->harness.backend.count("POST", kExchange), 4);
    }

    // A backend that closes the connection without a word: the code is written to it once per
    // attempt, three times in all, however the transport would like to try again. Once the round
    // is over the code is spent, and a claim on it from another copy's relay is refused: that
    // copy would otherwise send it a fourth time.
    void aCodeIsSentAtMostThreeTimesWhenTheBackendHangsUp()
    {
        startWaiting();
        f->harness.backend.setReply("POST", kExchange,
                                    Reply::json(200, QJsonObject()).dropped(Reply::Drop::BeforeAnswer));
        const QUrl link(u"nolvar://auth?code=hung-up&h="_s + kHandoffID);
        const auto identity = *WebAuthCoordinator::callbackIdentity(link);
        const QUuid delivery = QUuid::createUuid();
        QCOMPARE(f->coordinator->claimCallbackDelivery(delivery, identity), Claim::Granted);
        QCOMPARE(f->coordinator->handleCallback(link).kind, Handling::Started);
        QTRY_VERIFY((f->harness.clock.advance(1000), f->coordinator->phase().kind == Kind::WaitingInBrowser));
        // Room for a transport's own second try to arrive.
        QTest::qWait(200);
        QCOMPARE(f->harness.backend.count("POST", kExchange), 3);
        QVERIFY(f->lockIsFree());
        QCOMPARE(f->coordinator->claimCallbackDelivery(QUuid::createUuid(), identity), Claim::Refused);
        f->relaunch();
        QCOMPARE(f->coordinator->claimCallbackDelivery(delivery, identity), Claim::Refused);
        QCOMPARE(f->harness.backend.count("POST", kExchange), 3);
    }

    // A code can be valid for as long as its hand-off: one spent early stays spent to the hand-off's
    // last second, however many codes came after it, and after a relaunch too. Forged links spread
    // over the hand-off's ten minutes; each code reaches the backend once.
    void aSpentCodeStaysSpentForTheLifeOfItsHandoff()
    {
        startWaiting(600);
        const QDateTime expiresAt = f->coordinator->pendingState()->expiresAt;
        f->harness.backend.setReply("POST", kExchange, Reply::error(400, u"invalid_code"_s, u"no"_s));
        const int codes = 30;
        const auto link = [](int n) { return QUrl(u"nolvar://auth?code=spent-%1&h="_s.arg(n) + kHandoffID); };
        for (int n = 1; n <= codes; ++n) {
            QCOMPARE(f->coordinator->handleCallback(link(n)).kind, Handling::Started);
            QTRY_COMPARE(f->coordinator->phase(), WebAuthPhase::failed(WebAuthMessages::linkNotValidForThisSignIn()));
            f->harness.clock.advance(19'000);
        }
        QCOMPARE(f->harness.backend.count("POST", kExchange), codes);
        const auto stored = WebAuthPendingState::fromJson(f->stored(KeychainItem::webAuthPending).value_or(QString()));
        QVERIFY(stored);
        QCOMPARE(stored->spentCodeFingerprints.size(), codes);

        f->harness.clock.advance(f->harness.clock.now().msecsTo(expiresAt) - 1000);
        QVERIFY(f->coordinator->pendingState());
        for (const int n : {1, codes / 2, codes})
            QCOMPARE(f->coordinator->handleCallback(link(n)).kind, Handling::Rejected);
        f->relaunch();
        QCOMPARE(f->coordinator->phase().kind, Kind::WaitingInBrowser);
        QCOMPARE(f->coordinator->handleCallback(link(1)).kind, Handling::Rejected);
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=spent-1"_s)).kind, Handling::Rejected);
        QTest::qWait(20);
        QCOMPARE(f->harness.backend.count("POST", kExchange), codes);
    }

    void incompleteCallbackWithoutSignInFails()
    {
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"NOLVAR://AUTH?Code=x"_s)).kind, Handling::Rejected);
        QCOMPARE(f->coordinator->phase(), WebAuthPhase::failed(WebAuthMessages::callbackIncomplete()));
    }

    void deliveryClaims()
    {
        startWaiting();
        const auto identity = *WebAuthCoordinator::callbackIdentity(QUrl(u"nolvar://auth?code=c&h="_s + kHandoffID));
        const QUuid first = QUuid::createUuid();
        const QUuid second = QUuid::createUuid();
        const int writesBefore = f->store.writeCount();
        QCOMPARE(f->coordinator->claimCallbackDelivery(first, identity), Claim::Granted);
        QCOMPARE(f->coordinator->claimCallbackDelivery(first, identity), Claim::Granted);
        QCOMPARE(f->store.writeCount(), writesBefore + 1);
        QCOMPARE(f->coordinator->claimCallbackDelivery(second, identity), Claim::Refused);
        // Another hand-off is not claimable.
        QCOMPARE(f->coordinator->claimCallbackDelivery(second, WebAuthCallbackIdentity{u"c"_s, u"other"_s}), Claim::Refused);

        // The claimed delivery is exchanged and marked completed; it is never released after that.
        f->harness.backend.enqueue("POST", kExchange, Reply::json(200, f->harness.signInAnswer(u"u"_s)));
        QCOMPARE(f->coordinator->handleCallback(QUrl(u"nolvar://auth?code=c&h="_s + kHandoffID)).kind, Handling::Started);
        QTRY_COMPARE(f->coordinator->phase().kind, Kind::Success);
        const auto record = WebAuthCallbackDeliveryState::fromJson(f->stored(KeychainItem::webAuthCallbackDelivery).value_or(QString()));
        QVERIFY(record);
        QCOMPARE(record->phase, WebAuthCallbackDeliveryPhase::Completed);
        QVERIFY(!f->coordinator->releaseCallbackDeliveryAfterFailure(first, identity));
        QCOMPARE(f->coordinator->claimCallbackDelivery(second, identity), Claim::Refused);
        // The delivery's own later runs learn that its code is spent, and need go no further.
        QCOMPARE(f->coordinator->claimCallbackDelivery(first, identity), Claim::Exchanged);
        QVERIFY(f->stored(KeychainItem::webAuthCallbackDelivery));
    }

    // A claim that cannot be granted safely takes nothing: no record that would keep the user's
    // own callback from being claimed, and no exchange. A link naming another hand-off is any
    // page's to open; an unreadable record may hide another copy's claim on this very code.
    void aRefusedClaimTakesNothing_data()
    {
        QTest::addColumn<QString>("handoff");
        QTest::addColumn<bool>("recordUnreadable");
        QTest::newRow("another hand-off") << u"00000000-0000-4000-8000-000000000000"_s << false;
        QTest::newRow("claim record unreadable") << kHandoffID << true;
    }
    void aRefusedClaimTakesNothing()
    {
        QFETCH(QString, handoff);
        QFETCH(bool, recordUnreadable);
        startWaiting();
        const QString deliveryItem = QString::fromLatin1(KeychainItem::webAuthCallbackDelivery);
        const QUrl refusedUrl(u"nolvar://auth?code=c&h="_s + handoff);
        if (recordUnreadable)
            f->store.setForcedStatusFor(InMemorySecretStore::Operation::read, deliveryItem, SecretStore::Status::Failed);

        QCOMPARE(f->coordinator->claimCallbackDelivery(QUuid::createUuid(), *WebAuthCoordinator::callbackIdentity(refusedUrl)), Claim::Refused);
        f->store.setForcedStatusFor(InMemorySecretStore::Operation::read, deliveryItem, std::nullopt);
        // The store that failed is trusted with a fresh read again once a look finds it answering.
        f->harness.clock.advance(KeychainStorage::kRetryMs);
        QVERIFY(!f->stored(KeychainItem::webAuthCallbackDelivery));
        QCOMPARE(f->coordinator->phase().kind, Kind::WaitingInBrowser);
        QCOMPARE(f->harness.backend.count("POST", kExchange), 0);

        // The user's own callback, delivered next, is claimed and exchanged once.
        const QUrl own(u"nolvar://auth?code=own&h="_s + kHandoffID);
        QCOMPARE(f->coordinator->claimCallbackDelivery(QUuid::createUuid(), *WebAuthCoordinator::callbackIdentity(own)), Claim::Granted);
        f->harness.backend.enqueue("POST", kExchange, Reply::json(200, f->harness.signInAnswer(u"u"_s)));
        QCOMPARE(f->coordinator->handleCallback(own).kind, Handling::Started);
        QTRY_COMPARE(f->coordinator->phase().kind, Kind::Success);
        QCOMPARE(f->harness.backend.count("POST", kExchange), 1);
        QCOMPARE(f->harness.backend.requests("POST", kExchange).first().json().value(u"authCode"_s).toString(), u"own"_s);
    }

    // An event handled while a claim waits on the secret store (whose answers come through the
    // event loop) reaches the coordinator again: what it asks is refused or put off, never left
    // waiting on this copy's own lock.
    void workReachedFromInsideAClaimIsRefusedOrPutOff()
    {
        startWaiting();
        const auto identity = *WebAuthCoordinator::callbackIdentity(QUrl(u"nolvar://auth?code=c&h="_s + kHandoffID));
        const QUuid first = QUuid::createUuid();
        const QUuid second = QUuid::createUuid();
        std::optional<WebAuthCallbackClaim> nestedClaim;
        std::optional<bool> nestedRelease;
        f->store.setAfterRead([&](const QString &) {
            if (nestedClaim)
                return;
            nestedClaim = f->coordinator->claimCallbackDelivery(second, identity);
            nestedRelease = f->coordinator->releaseCallbackDeliveryAfterFailure(first, identity);
        });
        QCOMPARE(f->coordinator->claimCallbackDelivery(first, identity), Claim::Granted);
        f->store.setAfterRead({});
        QCOMPARE(nestedClaim, std::optional<WebAuthCallbackClaim>(Claim::Refused));
        QCOMPARE(nestedRelease, std::optional<bool>(false));
        QVERIFY(f->lockIsFree());
        QVERIFY(f->stored(KeychainItem::webAuthCallbackDelivery));

        // The release put off runs once the claim is done, and the code is free again.
        f->harness.clock.advance(100);
        QVERIFY(!f->stored(KeychainItem::webAuthCallbackDelivery));
        QCOMPARE(f->coordinator->claimCallbackDelivery(second, identity), Claim::Granted);
    }

    // A copy launching while another claims the callback must not remove that claim: a third
    // copy would then find the code unclaimed and exchange it a second time.
    void launchLeavesAClaimMadeMeanwhile()
    {
        startWaiting();
        const QString deliveryItem = QString::fromLatin1(KeychainItem::webAuthCallbackDelivery);
        const WebAuthCallbackDeliveryState claim{QUuid::createUuid(), u"fingerprint"_s, kHandoffID,
                                                 f->harness.clock.now().addSecs(600), WebAuthCallbackDeliveryPhase::Exchanging, std::nullopt};
        bool lockHeld = false;
        f->store.setAfterRead([&](const QString &account) {
            if (account != deliveryItem || f->stored(KeychainItem::webAuthCallbackDelivery))
                return;
            lockHeld = !f->lockIsFree();
            f->store.putDirectly(KeychainStorage::service(), deliveryItem, claim.toJson());
        });
        f->relaunch();
        f->store.setAfterRead({});
        QVERIFY(lockHeld);
        QCOMPARE(f->stored(KeychainItem::webAuthCallbackDelivery), claim.toJson());
    }

    void ownershipFollowsTheCopyThatStarted()
    {
        startWaiting();
        QVERIFY(f->coordinator->locallyOwnsCallback(QUrl(u"nolvar://auth?code=c"_s)));
        QVERIFY(!f->coordinator->locallyOwnsCallback(QUrl(u"nolvar://auth?code=c&h=other"_s)));
        QCOMPARE(f->coordinator->callbackOwnerProcessID(QUrl(u"nolvar://auth?code=c"_s)), qint32(QCoreApplication::applicationPid()));
        QVERIFY(!f->coordinator->refreshDurableHandoffStateForLocalFallback());

        // Another copy sees the hand-off but did not start it; polling for its approval does not
        // keep it from exchanging a relayed callback itself.
        f->relaunch();
        QVERIFY(!f->coordinator->locallyOwnsCallback(QUrl(u"nolvar://auth?code=c"_s)));
        QCOMPARE(f->coordinator->phase().kind, WebAuthPhase::Kind::WaitingInBrowser);
        QVERIFY(f->coordinator->refreshDurableHandoffStateForLocalFallback());
    }
};

QTEST_GUILESS_MAIN(WebAuthCoordinatorTest)
#include "tst_web_auth_coordinator.moc"
