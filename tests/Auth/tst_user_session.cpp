// The user session against the loopback backend and an in-memory secret store: construction
// and sign-in, the restore at launch, the sign-in gate, sign-out (with and without the wipe)
// and account deletion.
#include "App/SessionRuntime.h"
#include "Auth/AccountDataKeys.h"
#include "Auth/AccountDeletionError.h"
#include "Auth/AuthGate.h"
#include "Core/NetworkConfig.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "Networking/AuthServiceError.h"
#include "Networking/AuthSignInResponse.h"
#include "Networking/BackendNotifications.h"
#include "SessionFixture.h"
#include "support/ForwardingSecretStore.h"
#include "support/TaskProbe.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;
// The loopback backend sets replies and counts requests by method and path, so the same constant
// has to serve for both; two spellings would let a count of zero pass unnoticed.
const QString kRefreshPath = u"/v1/auth/refresh"_s;
const QString kDeletePath = u"/v1/auth/delete-me"_s;

// The dictionary seed flags, the one in use and its predecessor: a wiped install seeds afresh.
QStringList seedFlags()
{
    return {u"nolvar.dictionary.defaultSeeds.v1"_s, u"nolvar.dictionary.defaultSeeds.v2"_s};
}

// Expiry times are offsets from the given clock, so a negative number makes a token that is
// already expired: -1 expires one second before now. The tokens end in 2 and the user is user-7,
// unlike the stored access-1, refresh-1 and user-1, so a check can tell which source the session
// ended up with.
AuthSignInResponse signInResponse(const QDateTime &now, qint64 accessSeconds, qint64 refreshSeconds)
{
    return AuthSignInResponse{u"access-2"_s, now.addSecs(accessSeconds), u"refresh-2"_s, now.addSecs(refreshSeconds),
                              AuthUserDTO{u"user-7"_s, u"grace@example.org"_s, u"Grace"_s}};
}
}

// Qt Test runs each private slot as a case, and a slot whose name ends in _data supplies the rows
// for the case it is named after. The cases share one order: fill the keychain, the settings and
// the backend replies first, then call buildSession, because the session decides from the stored
// items at construction whether somebody is signed in. Time comes from the fixture's clock, so
// expiry and retry delays pass only when a case advances it, while network answers need the real
// event loop and are awaited with QTRY macros.
class UserSessionTest : public QObject
{
    Q_OBJECT

private:
    // Rebuilt for every row, so stored secrets, settings, recorded calls and the clock never carry
    // over from one case to the next.
    std::unique_ptr<SessionFixture> f;

private Q_SLOTS:
    // Qt Test calls this before each row, not just once per case. When the check in it fails, the
    // case itself is not run.
    void init()
    {
        f = std::make_unique<SessionFixture>();
        QVERIFY(f->start());
    }
    void cleanup() { f.reset(); }

    // A stored user is kept only with tokens that make a usable session.
    void construction_data()
    {
        QTest::addColumn<qint64>("accessSeconds");
        QTest::addColumn<bool>("withRefresh");
        QTest::addColumn<bool>("signedIn");

        // An unexpired access token is enough by itself; a refresh token is not required.
        QTest::newRow("live access token") << qint64(3600) << false << true;
        // The token is still valid for 20 s, yet the user is dropped: the session asks for more
        // time left than that before it calls a token usable.
        QTest::newRow("access expires in 20 s, no refresh") << qint64(20) << false << false;
        // The access token ended 10 s ago, but the refresh token can still buy a new one, so the
        // user stays signed in.
        QTest::newRow("expired access, live refresh") << qint64(-10) << true << true;
    }
    void construction()
    {
        QFETCH(qint64, accessSeconds);
        QFETCH(bool, withRefresh);
        QFETCH(bool, signedIn);
        // Must come before buildSession, since the checks below read what the session concluded
        // from these items while it was being built.
        f->storeSignedIn(u"user-1"_s, accessSeconds, withRefresh);
        UserSession &session = f->buildSession();
        QCOMPARE(session.isSignedIn(), signedIn);
        QCOMPARE(session.hasUsableBackendSession(), signedIn);
        // A dropped user keeps its record, so a later sign-in with the same id merges into it.
        QVERIFY(f->item(KeychainItem::appleUserJson).has_value());
        // A live session needs no restore.
        session.rehydrateFromBackendSessionIfNeeded();
        // The expected value works out false in all three rows: the first and third are signed in,
        // and the second has no refresh token from which a restore could start.
        QCOMPARE(session.isRehydrating(), !signedIn && withRefresh);
    }

    void completeWebAuthChecksWithTheUsualLeeway_data()
    {
        QTest::addColumn<qint64>("accessSeconds");
        QTest::addColumn<qint64>("refreshSeconds");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("both live") << qint64(3600) << qint64(86400) << true;
        // The access token is already dead on arrival, but the sign-in is accepted because the
        // refresh token lives for a day (86400 s).
        QTest::newRow("only the refresh token live") << qint64(-1) << qint64(86400) << true;
        // Usable for 20 s only: reporting success would hand the caller a dead session.
        QTest::newRow("access for 20 s, refresh expired") << qint64(20) << qint64(-1) << false;
    }
    void completeWebAuthChecksWithTheUsualLeeway()
    {
        QFETCH(qint64, accessSeconds);
        QFETCH(qint64, refreshSeconds);
        QFETCH(bool, accepted);
        // Nothing has been stored at this point, so any token or user found afterwards was put
        // there by completeWebAuth.
        UserSession &session = f->buildSession();
        // The spy has to exist before the sign-in, because it records only signals emitted after
        // it was created.
        QSignalSpy exchanged(&f->harness.notifications, &BackendNotifications::userSessionDidExchangeTokens);

        QCOMPARE(session.completeWebAuth(signInResponse(f->harness.clock.now(), accessSeconds, refreshSeconds)), accepted);
        QCOMPARE(session.isSignedIn(), accepted);
        QCOMPARE(session.hasUsableBackendSession(), accepted);
        QCOMPARE(exchanged.size(), accepted ? 1 : 0);
        // A refused answer must leave no access token behind, or the next launch would read a
        // session that was reported as failed.
        QCOMPARE(f->item(KeychainItem::backendAccessToken).has_value(), accepted);
        if (accepted) {
            QCOMPARE(f->item(KeychainItem::userId), u"user-7"_s);
            // The stored record is parsed back and compared as a whole, so a field lost in writing
            // or reading the JSON shows up here.
            QCOMPARE(UserAccount::fromJsonText(*f->item(KeychainItem::appleUserJson)), session.currentUser());
        }
        // Reported as the signed-in user from the sign-in on.
        const QStringList reported{u"identify user-7"_s, u"track signin_completed"_s, u"funnel signin_completed"_s};
        // The whole list is compared, order included: the user is identified before the events are
        // tracked. A refused sign-in must report nothing at all.
        QCOMPARE(f->analytics.calls, accepted ? reported : QStringList());
        if (accepted)
            QCOMPARE(f->analytics.events.first().second, (QVariantMap{{u"provider"_s, u"web"_s}}));
    }

    void signInAgainMergesTheStoredRecord()
    {
        f->storeSignedIn(u"user-7"_s);
        UserSession &session = f->buildSession();
        // Taken before the second sign-in, which must not replace it.
        const QDateTime firstMade = session.currentUser()->createdAt;
        // One minute (60'000 ms) passes, so the creation time offered by the second sign-in
        // differs from the stored one and the two cannot be confused.
        f->harness.clock.advance(60'000);
        // This answer brings only a family name; the two missing fields are empty optionals, not
        // empty strings.
        session.signIn(UserAccount{u"user-7"_s, std::nullopt, std::nullopt, u"Hopper"_s, f->harness.clock.now()});
        // The merge goes field by field: values missing from the new answer come from the stored
        // record, the new family name replaces the stored one, and the creation time stays that of
        // the first sign-in.
        const UserAccount expected{u"user-7"_s, u"ada@example.org"_s, u"Ada"_s, u"Hopper"_s, firstMade};
        QCOMPARE(session.currentUser(), expected);
    }

    // The restore of a session whose user record went missing, by the refresh endpoint's answer.
    void restore_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("tokensKept");
        // The one log step expected from the restore; an empty string means that nothing may be
        // logged.
        QTest::addColumn<QString>("step");

        QTest::newRow("refreshed") << 200 << true << true << u"auth_session_rehydrated"_s;
        // With 401 and 403 the backend has refused the refresh token itself. Asking again cannot
        // help, so the tokens are removed after a single request.
        QTest::newRow("401 ends it") << 401 << false << false << u"auth_rehydrate_tokens_cleared"_s;
        QTest::newRow("403 ends it") << 403 << false << false << u"auth_rehydrate_tokens_cleared"_s;
        // 429 and 408 are 4xx answers too, yet they say nothing about the token. A rule that took
        // every 4xx as final would throw away a session that still works.
        QTest::newRow("429 keeps it") << 429 << false << true << QString();
        QTest::newRow("408 keeps it") << 408 << false << true << QString();
        QTest::newRow("503 keeps it") << 503 << false << true << QString();
    }
    void restore()
    {
        QFETCH(int, status);
        QFETCH(bool, signedIn);
        QFETCH(bool, tokensKept);
        QFETCH(QString, step);
        // The access token expired 10 s ago, which leaves the refresh token as the only way back
        // into the session.
        f->storeSignedIn(u"user-1"_s, -10);
        // Only the user record goes and the tokens stay, which is the state the restore exists
        // for.
        f->keychain.remove(QString::fromLatin1(KeychainItem::appleUserJson));
        // The answer names user-9 while user-1 was stored, so the id checked at the end can only
        // have come from the backend.
        const Reply answer = status == 200 ? Reply::json(200, f->harness.signInAnswer(u"user-9"_s))
                                           : Reply::error(status, u"refresh_rejected"_s, u"no"_s);
        f->harness.backend.setReply("POST", kRefreshPath, answer);
        UserSession &session = f->buildSession();
        QSignalSpy exchanged(&f->harness.notifications, &BackendNotifications::userSessionDidExchangeTokens);

        session.rehydrateFromBackendSessionIfNeeded();
        // The flag is already set when the call returns, before the backend has seen the request,
        // so a caller can rely on it at once.
        QVERIFY(session.isRehydrating());
        QTRY_COMPARE(f->harness.backend.count("POST", kRefreshPath), 1);
        QCOMPARE(f->harness.backend.requests().at(0).json().value(u"refreshToken"_s).toString(), u"refresh-1"_s);
        // Picks exactly the transient rows: 200 has both columns true, 401 and 403 have both
        // false, and only 429, 408 and 503 keep the tokens without a sign-in.
        if (tokensKept && !signedIn) {
            // Transient answers are retried after 4 s, then 8 s, and the tokens stay for the next launch.
            QTRY_COMPARE(f->harness.clock.pendingCount(), 1);
            // One millisecond short of the first delay. The wait for a pending timer comes first,
            // because a timer armed after the advance would count its 4 s from the later time. The
            // short real wait then gives a premature request the chance to arrive and be counted.
            f->harness.clock.advance(3'999);
            QTest::qWait(20);
            QCOMPARE(f->harness.backend.count("POST", kRefreshPath), 1);
            // Completes 3'999 + 1 = 4'000 ms, so the second request must follow.
            f->harness.clock.advance(1);
            QTRY_COMPARE(f->harness.backend.count("POST", kRefreshPath), 2);
            QTRY_COMPARE(f->harness.clock.pendingCount(), 1);
            f->harness.clock.advance(8'000);
            QTRY_COMPARE(f->harness.backend.count("POST", kRefreshPath), 3);
            QTRY_COMPARE(f->harness.clock.pendingCount(), 1);
            // The third transient answer is followed by one more wait, and only when it is over
            // does the restore end. No fourth request goes out, which the count of 3 below
            // confirms.
            f->harness.clock.advance(12'000);
        }
        QTRY_VERIFY(!session.isRehydrating());
        QCOMPARE(f->harness.backend.count("POST", kRefreshPath), tokensKept && !signedIn ? 3 : 1);
        QCOMPARE(session.isSignedIn(), signedIn);
        QCOMPARE(session.hasUsableBackendSession(), signedIn);
        QCOMPARE(exchanged.size(), signedIn ? 1 : 0);
        QCOMPARE(f->item(KeychainItem::backendRefreshToken).has_value(), tokensKept);
        // Comparing the full list also catches surplus steps: a transient failure must leave the
        // log empty, not merely free of the two known steps.
        QCOMPARE(f->log.steps(), step.isEmpty() ? QStringList() : QStringList{step});
        // What the log keeps never carries a token.
        for (const auto &entry : f->log.entries()) {
            // Message and payload are joined into one text, so a token is found wherever it sits,
            // including deep inside a nested payload value.
            const QString logged = entry.message + QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(entry.payload)).toJson());
            QVERIFY2(!logged.contains(u"refresh-1"_s) && !logged.contains(u"new-access"_s), qPrintable(logged));
        }
        const QStringList reported{u"identify user-9"_s, u"track session_rehydrated"_s, u"funnel signin_completed"_s};
        QCOMPARE(f->analytics.calls, signedIn ? reported : QStringList());
        if (signedIn) {
            QCOMPARE(session.currentUserId(), u"user-9"_s);
            QCOMPARE(f->item(KeychainItem::backendAccessToken), u"new-access"_s);
        }
        // When the tokens are cleared, the log entry has to carry both the HTTP status and the
        // backend's own error code, so that the reason for the lost session can be read later.
        if (status == 401) {
            const QVariantMap payload = f->log.entries().constLast().payload;
            QCOMPARE(payload.value(u"status"_s).toInt(), 401);
            QCOMPARE(payload.value(u"code"_s).toString(), u"refresh_rejected"_s);
        }
    }

    void restoreLeavesAnExpiredRefreshTokenAlone()
    {
        // The expiry equals the current time, which is the boundary: a token that expires now
        // already counts as expired. No restore starts, and the token is left in the keychain
        // rather than deleted.
        f->keychain.setBackendRefreshToken(u"refresh-1"_s, f->harness.clock.now());
        UserSession &session = f->buildSession();
        session.rehydrateFromBackendSessionIfNeeded();
        QVERIFY(!session.isRehydrating());
        QVERIFY(f->item(KeychainItem::backendRefreshToken).has_value());
    }

    // The session changed while a restore's refresh was in flight: its late answer must not undo
    // a sign-out, nor drop the tokens of a sign-in that happened meanwhile.
    void restoreAnswerAfterTheSessionChanged_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("signInMeanwhile");

        // The danger here is a valid answer that would bring back a user who has just left.
        QTest::newRow("refreshed after a sign-out") << 200 << false;
        // Here the refusal concerns the old refresh token, and acting on it would delete the
        // tokens of the new session.
        QTest::newRow("refused after a new sign-in") << 401 << true;
        QTest::newRow("refreshed after a new sign-in") << 200 << true;
    }
    void restoreAnswerAfterTheSessionChanged()
    {
        QFETCH(int, status);
        QFETCH(bool, signInMeanwhile);
        f->storeSignedIn(u"user-1"_s, -10);
        f->keychain.remove(QString::fromLatin1(KeychainItem::appleUserJson));
        Reply answer = status == 200 ? Reply::json(200, f->harness.signInAnswer(u"user-9"_s))
                                     : Reply::error(status, u"refresh_rejected"_s, u"no"_s);
        // A held reply lets the backend receive the request but keeps the answer back until
        // releaseHeld, which fixes the order of events without relying on timing.
        f->harness.backend.setReply("POST", kRefreshPath, answer.held());
        UserSession &session = f->buildSession();
        session.rehydrateFromBackendSessionIfNeeded();
        // The request must have reached the backend before the session changes. Otherwise the
        // sign-out could come first and there would be no late answer to test.
        QTRY_COMPARE(f->harness.backend.heldCount(), 1);

        // Runs in every row; the new sign-in, where there is one, comes after it. The restore is
        // therefore overtaken by one change or by two.
        session.signOut(false);
        if (signInMeanwhile)
            QVERIFY(session.completeWebAuth(signInResponse(f->harness.clock.now(), 3600, 86400)));
        f->harness.backend.releaseHeld();
        QTRY_VERIFY(!session.isRehydrating());
        QCOMPARE(session.isSignedIn(), signInMeanwhile);
        // The late answer carries user-9 and new-access, the sign-in user-7 and access-2, so these
        // values show which of the two prevailed. Without a sign-in all of them must be absent.
        QCOMPARE(session.currentUserId(), signInMeanwhile ? std::optional<QString>(u"user-7"_s) : std::nullopt);
        QCOMPARE(f->item(KeychainItem::backendAccessToken), signInMeanwhile ? std::optional<QString>(u"access-2"_s) : std::nullopt);
        QCOMPARE(f->item(KeychainItem::backendRefreshToken), signInMeanwhile ? std::optional<QString>(u"refresh-2"_s) : std::nullopt);
        QCOMPARE(session.hasUsableBackendSession(), signInMeanwhile);
    }

    void gate_data()
    {
        QTest::addColumn<qint64>("accessSeconds");
        QTest::addColumn<bool>("storedUser");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("usable session") << qint64(3600) << true << true;
        QTest::newRow("nobody signed in") << qint64(3600) << false << false;
        // Starts as a good session, exactly like the first row; its token is made to expire after
        // the session has been built.
        QTest::newRow("user whose tokens died") << qint64(3600) << true << false;
    }
    void gate()
    {
        QFETCH(qint64, accessSeconds);
        QFETCH(bool, storedUser);
        QFETCH(bool, allowed);
        if (storedUser)
            f->storeSignedIn(u"user-1"_s, accessSeconds, false);
        UserSession &session = f->buildSession();
        if (storedUser && !allowed) {
            // The token runs out while the user is signed in.
            f->harness.clock.advance(3'600'000);
            // Advancing the clock alone does not tell the session anything, so it is asked to
            // judge its tokens again. The 3'600'000 ms are the full 3600 s of the access token,
            // and no refresh token was stored to fall back on.
            session.refreshBackendSessionAvailability();
        }
        // Both spies are set up before the gate is asked, since the denial and the end of the
        // session are announced during that call.
        QSignalSpy denied(&f->harness.notifications, &BackendNotifications::dictationDeniedNeedsSignIn);
        QSignalSpy ended(&f->harness.notifications, &BackendNotifications::userSessionDidEnd);
        AuthGate gate(session, f->harness.notifications);

        // The argument names what started the dictation, and the gate passes it on in the denial
        // so that a listener can tell where the attempt came from.
        QCOMPARE(gate.allowOrDeny(u"hotkey"_s), allowed);
        QCOMPARE(denied.size(), allowed ? 0 : 1);
        if (!allowed)
            QCOMPARE(denied.at(0).at(0).toMap(), (QVariantMap{{u"activationSource"_s, u"hotkey"_s}}));
        // Only a stale user record is signed out; nobody signed in means nothing to end.
        QCOMPARE(ended.size(), storedUser && !allowed ? 1 : 0);
        // After the gate has spoken, no user may be left signed in and denied at once: either the
        // dictation was allowed or the session is over.
        QVERIFY(!session.isSignedIn() || allowed);
    }

    // A keyring that keeps its answers back (a late unlock, a hung daemon, a locked collection)
    // leaves the session not known: nobody is signed out, no dictation is sent to sign in, the
    // restore does not rebuild the user record from the backend, and the session comes back by
    // itself, with the stored record untouched, once the keyring answers.
    void aKeyringThatKeepsItsAnswerBackSignsNobodyOut_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("answers late") << u"late"_s;
        QTest::newRow("fails, then answers") << u"failed"_s;
        QTest::newRow("locked, then unlocked") << u"locked"_s;
        // The tokens are read, the user record is not: that is no missing record to rebuild.
        QTest::newRow("the user record alone fails") << u"record"_s;
    }
    void aKeyringThatKeepsItsAnswerBackSignsNobodyOut()
    {
        QFETCH(QString, how);
        f->storeSignedInByAnEarlierRun(u"user-1"_s);
        // A copy of the raw stored value, taken from below the keychain layer, for proving at the
        // end that the record was not rewritten.
        const auto storedRecord = f->secrets->peek(KeychainStorage::service(), u"apple_user_json"_s);
        QVERIFY(storedRecord);
        // The backend would gladly answer a refresh. If the session wrongly started a restore it
        // would succeed, and the request count at the end would give it away.
        f->harness.backend.setReply("POST", kRefreshPath, Reply::json(200, f->harness.signInAnswer(u"user-1"_s)));
        if (how == u"late"_s)
            f->secrets->setHolding(true);
        else if (how == u"record"_s)
            f->secrets->setForcedStatusFor(InMemorySecretStore::Operation::read, u"apple_user_json"_s,
                                           SecretStore::Status::Failed);
        else
            f->secrets->setForcedStatus(how == u"locked"_s ? SecretStore::Status::Locked : SecretStore::Status::Failed);
        // The baseline is taken after the stored session was put in place, so every later write
        // belongs to the session under test.
        const int writesBefore = f->secrets->writeCount();

        UserSession &session = f->buildSession();
        QSignalSpy userChanged(&session, &UserSession::currentUserChanged);
        QSignalSpy needsSignIn(&f->harness.notifications, &BackendNotifications::dictationDeniedNeedsSignIn);
        QSignalSpy unknown(&f->harness.notifications, &BackendNotifications::dictationDeniedSessionUnknown);
        QSignalSpy ended(&f->harness.notifications, &BackendNotifications::userSessionDidEnd);
        // Not known is a state of its own. The session reports nobody as signed in, but callers
        // must ask isSessionKnown before they treat that as a sign-out.
        QVERIFY(!session.isSessionKnown());
        QVERIFY(!session.isSignedIn());
        // The restore is asked for while the answers are missing and must not start: a record that
        // could not be read is not the same as one that does not exist.
        session.rehydrateFromBackendSessionIfNeeded();
        QVERIFY(!session.isRehydrating());
        AuthGate gate(session, f->harness.notifications);
        QVERIFY(!gate.allowOrDeny(u"hotkey"_s));
        // The gate still refuses, but through the other notification, so the user is not sent to
        // sign in again over a keyring that is merely slow.
        QCOMPARE(unknown.size(), 1);
        QCOMPARE(needsSignIn.size(), 0);
        QCOMPARE(ended.size(), 0);
        // A locked keyring is not asked again (its prompt would come back) before a look finds it open.
        const int readsWhileKeptBack = f->secrets->readCount();
        // Stops one millisecond before the retry is due; the advance by 1 further down completes
        // the interval.
        f->harness.clock.advance(KeychainStorage::kRetryMs - 1);
        if (how == u"locked"_s)
            QCOMPARE(f->secrets->readCount(), readsWhileKeptBack);

        if (how == u"late"_s) {
            // Holding is switched off before the held answers go out, so reads that follow from
            // those answers are not kept back in turn. This row needs no clock, because the
            // answers arrive by themselves.
            f->secrets->setHolding(false);
            f->secrets->answerHeld();
        } else {
            // Both kinds of forced status are lifted, since the row decides which of them was set.
            // The last millisecond then brings the retry, which now finds a working store.
            f->secrets->setForcedStatus(std::nullopt);
            f->secrets->setForcedStatusFor(InMemorySecretStore::Operation::read, u"apple_user_json"_s, std::nullopt);
            f->harness.clock.advance(1);
        }
        // Plain checks without waiting: the session is known again as soon as the answers or the
        // clock tick have been delivered.
        QVERIFY(session.isSessionKnown());
        QVERIFY(session.isSignedIn());
        QCOMPARE(session.currentUserId(), std::optional(u"user-1"_s));
        QVERIFY(session.hasUsableBackendSession());
        // Exactly one change is announced, so listeners do not first see an empty user and then
        // the real one.
        QCOMPARE(userChanged.size(), 1);
        QVERIFY(f->analytics.calls.contains(u"identify user-1"_s));
        // The same gate object that refused earlier now allows, so it must ask the session each
        // time rather than keep its first verdict.
        QVERIFY(gate.allowOrDeny(u"hotkey"_s));
        // Nothing was rebuilt from the backend, nothing written over what was stored.
        QVERIFY(!session.isRehydrating());
        QCOMPARE(f->harness.backend.count("POST", kRefreshPath), 0);
        QCOMPARE(f->secrets->peek(KeychainStorage::service(), u"apple_user_json"_s), storedRecord);
        QCOMPARE(f->secrets->writeCount(), writesBefore);
    }

    // The restore still rebuilds a record that is truly missing, once the keyring said so.
    void aRecordTheKeyringSaysIsMissingIsRebuiltOnceItAnswers()
    {
        f->storeSignedInByAnEarlierRun(u"user-1"_s);
        // A second keychain over the same secrets plays the earlier run. It takes ownership of the
        // store it is given, so it gets a forwarding one while the fixture keeps the real one.
        KeychainStorage earlier(std::make_unique<ForwardingSecretStore>(*f->secrets), f->harness.clock);
        earlier.remove(u"apple_user_json"_s);
        f->harness.backend.setReply("POST", kRefreshPath, Reply::json(200, f->harness.signInAnswer(u"user-9"_s)));
        // Holding starts only after the record was removed, so the secrets already lack it when
        // the session puts its question.
        f->secrets->setHolding(true);
        UserSession &session = f->buildSession();
        // Called once, while nothing is known yet. The refresh awaited below has to follow from
        // the keyring's answers, without a second call.
        session.rehydrateFromBackendSessionIfNeeded();
        // Real time for a premature request to arrive; without it the count of zero would prove
        // little.
        QTest::qWait(20);
        QCOMPARE(f->harness.backend.count("POST", kRefreshPath), 0);
        f->secrets->setHolding(false);
        f->secrets->answerHeld();
        QTRY_COMPARE(f->harness.backend.count("POST", kRefreshPath), 1);
        QTRY_VERIFY(session.isSignedIn());
        QCOMPARE(session.currentUserId(), std::optional(u"user-9"_s));
    }

    void signOutOrder()
    {
        f->storeSignedIn(u"user-1"_s);
        f->harness.backend.setReply("POST", u"/v1/auth/logout"_s, Reply::json(200, QJsonObject{}));
        UserSession &session = f->buildSession();
        QStringList order;
        // The handlers run inside signOut, as part of the emit, so each sees the keychain exactly
        // as it stands at that step. Looking only after the call would show the final state and
        // not the order.
        connect(&session, &UserSession::refreshCancellationRequested, this, [&] {
            // The tokens are gone before the refresh is cancelled, the user record after.
            QVERIFY(!f->item(KeychainItem::backendRefreshToken));
            QVERIFY(f->item(KeychainItem::appleUserJson));
            order << u"cancelRefresh"_s;
        });
        connect(&session, &UserSession::listeningStopRequested, this, [&] {
            QVERIFY(!f->item(KeychainItem::backendRefreshToken));
            order << u"stopListening"_s;
        });
        QMetaObject::Connection ended = connect(&f->harness.notifications, &BackendNotifications::userSessionDidEnd,
                                                this, [&] {
            QVERIFY(!session.isSignedIn());
            QVERIFY(!f->item(KeychainItem::appleUserJson));
            QVERIFY(!f->item(KeychainItem::userId));
            order << u"didEnd"_s;
        });

        session.signOut(false);
        // The handler writes to a local list while its receiver, the test object, lives on, so the
        // connection is cut before the list goes out of scope.
        disconnect(ended);
        QCOMPARE(order, (QStringList{u"stopListening"_s, u"cancelRefresh"_s, u"didEnd"_s}));
        QCOMPARE(f->analytics.calls, QStringList{u"resetIdentity"_s});
        // A plain sign-out must not touch the user's data: none of the erasers the fixture records
        // may have run.
        QVERIFY(f->calls.isEmpty());
        QVERIFY(!session.hasUsableBackendSession());
        // The request carries the old tokens although they have already left the keychain, so
        // signOut has to read them before it deletes them. It is sent without being awaited, hence
        // the retrying check.
        QTRY_COMPARE(f->harness.backend.count("POST", u"/v1/auth/logout"_s), 1);
        const auto logout = f->harness.backend.requests("POST", u"/v1/auth/logout"_s).at(0);
        QCOMPARE(logout.header("Authorization"), QByteArray("Bearer access-1"));
        QCOMPARE(logout.json(), (QJsonObject{{u"refreshToken"_s, u"refresh-1"_s}, {u"all"_s, false}}));
    }

    void signOutWithoutAccessTokenSendsNoLogout()
    {
        // A refresh token with no stated expiry and no access token beside it: there is something
        // to clear, but nothing with which to authorize a logout request.
        f->keychain.setBackendRefreshToken(u"refresh-1"_s, std::nullopt);
        UserSession &session = f->buildSession();
        QSignalSpy ended(&f->harness.notifications, &BackendNotifications::userSessionDidEnd);
        session.signOut(false);
        // The end is announced even though nobody was signed in, so listeners can rely on it after
        // every sign-out.
        QCOMPARE(ended.size(), 1);
        QVERIFY(!f->item(KeychainItem::backendRefreshToken));
        // Nobody was signed in, and still no identity is left over.
        QCOMPARE(f->analytics.calls, QStringList{u"resetIdentity"_s});
        // Lets a request that should not exist reach the backend before the count is read.
        QTest::qWait(50);
        QCOMPARE(f->harness.backend.requests().size(), 0);
    }

    void tokenExchangeFailureSignsOut()
    {
        f->storeSignedIn(u"user-1"_s);
        UserSession &session = f->buildSession();
        QObject context;
        // Installs the application's own wiring between notifications and session. The local
        // context object limits the connections to this case.
        SessionRuntime::observeSessionNotifications(f->harness.notifications, session, &context);
        // The sign-out happens within the emit, so the checks that follow need no waiting.
        Q_EMIT f->harness.notifications.userSessionTokenExchangeFailed();
        QVERIFY(!session.isSignedIn());
        QVERIFY(!f->item(KeychainItem::appleUserJson));
        QVERIFY(!f->item(KeychainItem::backendAccessToken));
    }

    void wipingSignOutErasesTheUsersData()
    {
        f->storeSignedIn(u"user-1"_s);
        f->seedRecords();
        QCOMPARE(f->recordCount(), 12);
        for (const char *key : AccountDataKeys::voiceAndLanguage)
            f->settings.setValue(QString::fromLatin1(key), 1);
        for (const char *key : AccountDataKeys::signOutWipe)
            f->settings.setValue(QString::fromLatin1(key), 1);
        // Written by name, not from the list under test: a flag the list forgets must show.
        for (const QString &key : seedFlags())
            f->settings.setValue(key, true);
        f->settings.setValue(QString::fromLatin1(AccountDataKeys::onboardingCompleted), true);
        // The key of a single application is the general key plus a dot and the application id.
        // The wipe must take this one but leave the plain nolvar.autoEnterDelayMs, so a prefix
        // match without the dot would erase too much.
        f->settings.setValue(u"nolvar.autoEnterDelayMs.org.gnome.TextEditor"_s, 300);
        f->settings.setValue(u"nolvar.postActionConfigured.slack"_s, true);
        const QStringList kept{u"nolvar.autoEnterDelayMs"_s, u"nolvar.interfaceLanguage"_s};
        for (const QString &key : kept)
            f->settings.setValue(key, 1);
        QVERIFY(f->seedRecordingFolders());
        UserSession &session = f->buildSession();

        // Nothing listens while the data goes: the wake-word detector is stopped before any of it.
        int recordsWhenListeningStopped = -1;
        // The count starts at -1, which no real count can be, so a signal that never came is told
        // apart from one that came after the records were gone. The name goes into the list the
        // erasers use, which makes their order comparable.
        connect(&session, &UserSession::listeningStopRequested, this, [&] {
            recordsWhenListeningStopped = f->recordCount();
            f->calls << u"stopListening"_s;
        });

        QVERIFY(session.signOutReportingWipe(true));
        QCOMPARE(recordsWhenListeningStopped, 12);
        // value(0) yields an empty string on an empty list, so a missing call fails this check and
        // the case stops before removeFirst, which needs an element.
        QCOMPARE(f->calls.value(0), u"stopListening"_s);
        f->calls.removeFirst();
        // The recordings cleared are those of the user signing out (the anonymous ones with them).
        QCOMPARE(f->voiceprintClearedWhileSignedInAs, QStringList{u"user-1"_s});
        QCOMPARE(f->recordCount(), 0);
        // The complete set of remaining keys is compared, so a leftover shows even if no list
        // mentions it.
        QCOMPARE(f->settings.keys(), kept);
        // The debug audio and the recordings kept for a retry go together, after the per-application
        // settings and before the journal.
        QCOMPARE(f->recordingFolders(), QStringList());
        // The voiceprint and its recordings go with the voice settings, first.
        // The voice baselines go right after the records, the speaker statistics after the journal.
        QCOMPARE(f->calls, (QStringList{u"resetVoiceBaselines"_s, u"clearVoiceprint"_s, u"clearClipboardHistory"_s,
                                         u"clearCatalogs"_s, u"clearAppContexts"_s, u"resetPerAppSettings"_s,
                                         u"deleteEventJournal"_s, u"clearSpeakerStatistics"_s}));
        // These are the calls made while the recording folders still existed. resetPerAppSettings
        // is the last of them and deleteEventJournal is missing, which places the removal of the
        // folders between the two.
        QCOMPARE(f->callsWithRecordings, (QStringList{u"resetVoiceBaselines"_s, u"clearVoiceprint"_s,
                                                       u"clearClipboardHistory"_s, u"clearCatalogs"_s,
                                                       u"clearAppContexts"_s, u"resetPerAppSettings"_s}));
        QVERIFY(!session.isSignedIn());
        QVERIFY(!f->item(KeychainItem::appleUserJson));
    }

    // A folder of kept recordings planted as a link is removed itself: the folder it leads to,
    // outside the runtime folder, keeps what it holds, whichever erasure runs.
    void erasingKeptRecordingsNeverFollowsALink_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("deletingAccount");
        QTest::newRow("debug audio, sign-out") << u"nolvar-debug-audio"_s << false;
        QTest::newRow("retry recordings, sign-out") << u"nolvar-retry-cache"_s << false;
        QTest::newRow("debug audio, account deletion") << u"nolvar-debug-audio"_s << true;
        QTest::newRow("retry recordings, account deletion") << u"nolvar-retry-cache"_s << true;
    }

    void erasingKeptRecordingsNeverFollowsALink()
    {
        QFETCH(QString, folder);
        QFETCH(bool, deletingAccount);
        const QTemporaryDir outside;
        QFile mine(outside.filePath(u"mine.txt"_s));
        // Checks that all four bytes of the text were taken; closing the file then writes them out
        // before the erasure runs.
        QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("kept") == 4);
        mine.close();
        // The link takes the very name under which the erasure expects its own folder.
        const QString link = QDir(f->runtime.path()).filePath(folder);
        QVERIFY(QFile::link(outside.path(), link));
        f->storeSignedIn(u"user-1"_s);
        f->harness.backend.setReply("POST", kDeletePath, Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        UserSession &session = f->buildSession();

        if (deletingAccount) {
            // The deletion is an asynchronous task, so the probe starts it and keeps its outcome
            // while the event loop runs.
            auto probe = TaskProbe<void>::start(session.deleteAccountData(f->store->mainContext()));
            QTRY_VERIFY(probe->finished());
            QVERIFY(!probe->failed());
        } else {
            QVERIFY(session.signOutReportingWipe(true));
        }
        QVERIFY(QFile::exists(mine.fileName()));
        // Asks about the link itself. A plain existence check follows a link to its target and
        // would answer a different question.
        QVERIFY(!QFileInfo(link).isSymLink());
    }

    // A record type that cannot be deleted leaves every record in place (nothing half-deleted
    // waits in the context for the next save), while the rest of the wipe goes on.
    void wipeWithFailedRecordDeletionReportsFailure()
    {
        f->storeSignedIn(u"user-1"_s);
        f->seedRecords();
        f->settings.setValue(u"nolvar.spokenLanguages"_s, u"en"_s);
        // With its table gone, deleting this one record type must fail while the others could
        // still succeed.
        QSqlQuery(f->store->connectionForCurrentThread()).exec(u"DROP TABLE KeyboardDictation"_s);
        UserSession &session = f->buildSession();

        QVERIFY(!session.signOutReportingWipe(true));
        // Pending deletions have to be undone after the failure. Left in the context, they would
        // be carried out by whatever saves next.
        QVERIFY(!f->store->mainContext().hasChanges());
        QCOMPARE(f->store->mainContext().fetchCount<Snippet>(), 1);
        // The settings are wiped although the records failed, so the steps do not stop at the
        // first error; only the returned value and the log step tell of it.
        QVERIFY(!f->settings.contains(u"nolvar.spokenLanguages"_s));
        QVERIFY(!session.isSignedIn());
        // The identity goes even when the records stay: the next start must not find a user.
        QVERIFY(!f->item(KeychainItem::appleUserJson));
        QVERIFY(!f->item(KeychainItem::userId));
        QVERIFY(!f->item(KeychainItem::backendRefreshToken));
        QVERIFY(f->log.steps().contains(u"auth_signout_wipe_incomplete"_s));
    }

    void deletion_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("dropTable");
        QTest::addColumn<bool>("deleted");

        QTest::newRow("deleted") << 200 << false << true;
        QTest::newRow("backend refuses") << 500 << false << false;
        // The hardest row: the backend has agreed, but the local records cannot go. It counts as a
        // failure, and the user stays signed in with everything in place.
        QTest::newRow("records cannot be erased") << 200 << true << false;
    }
    void deletion()
    {
        QFETCH(int, status);
        QFETCH(bool, dropTable);
        QFETCH(bool, deleted);
        f->storeSignedIn(u"user-1"_s);
        f->seedRecords();
        if (dropTable)
            QSqlQuery(f->store->connectionForCurrentThread()).exec(u"DROP TABLE DebugEvent"_s);
        // Counted after the table was dropped, so this baseline and the later count cover the same
        // tables.
        const int records = f->recordCount();
        for (const char *key : AccountDataKeys::voiceAndLanguage)
            f->settings.setValue(QString::fromLatin1(key), 1);
        for (const char *key : AccountDataKeys::accountDeletion)
            f->settings.setValue(QString::fromLatin1(key), 1);
        for (const QString &key : seedFlags())
            f->settings.setValue(key, true);
        f->settings.setValue(u"nolvar.environmentMode"_s, u"office"_s);
        f->settings.setValue(u"nolvar.perAppSettings.v1"_s, u"{}"_s);
        f->settings.setValue(QString::fromLatin1(AccountDataKeys::onboardingCompleted), true);
        QVERIFY(f->seedRecordingFolders());
        // Remembered before the attempt, since a failed deletion must leave exactly these folders.
        const QStringList recordingFolders = f->recordingFolders();
        f->harness.backend.setReply("POST", kDeletePath,
                                    status == 200 ? Reply::json(200, QJsonObject{{u"ok"_s, true}})
                                                  : Reply::error(status, u"internal"_s, u"down"_s));
        UserSession &session = f->buildSession();
        QStringList notices;
        auto &notifications = f->harness.notifications;
        // Declared after the list the handlers write to and so destroyed before it, which cuts the
        // connections while the list still exists.
        QObject context;
        connect(&notifications, &BackendNotifications::accountDeletionWillBegin, &context, [&] { notices << u"willBegin"_s; });
        connect(&notifications, &BackendNotifications::accountDeletionDidFail, &context, [&] { notices << u"didFail"_s; });
        connect(&notifications, &BackendNotifications::userSessionDidEnd, &context, [&] { notices << u"didEnd"_s; });

        auto probe = TaskProbe<void>::start(session.deleteAccountData(f->store->mainContext()));
        QTRY_VERIFY(probe->finished());
        QCOMPARE(f->harness.backend.requests("POST", kDeletePath).at(0).header("Authorization"), QByteArray("Bearer access-1"));
        QCOMPARE(probe->failed(), !deleted);
        // Exactly two notices in either outcome: the start, then one ending. A failure must not
        // announce the end of the session as well.
        QCOMPARE(notices, (QStringList{u"willBegin"_s, deleted ? u"didEnd"_s : u"didFail"_s}));
        // The flag has to be cleared on the failing path too, or the session would seem to be
        // deleting for good.
        QVERIFY(!session.isDeletingAccount());
        QCOMPARE(session.isSignedIn(), !deleted);
        QCOMPARE(f->item(KeychainItem::backendAccessToken).has_value(), !deleted);
        QCOMPARE(f->item(KeychainItem::appleUserJson).has_value(), !deleted);
        // On failure the count is unchanged: a refusal by the backend stops the deletion before
        // anything is erased, and a record type that fails leaves the others in place too.
        QCOMPARE(f->recordCount(), deleted ? 0 : records);
        QCOMPARE(f->settings.contains(u"nolvar.spokenLanguages"_s), !deleted);
        for (const QString &key : seedFlags())
            QCOMPARE(f->settings.contains(key), !deleted);
        QCOMPARE(f->settings.contains(QString::fromLatin1(AccountDataKeys::onboardingCompleted)), !deleted);
        // Deletion keeps the environment and per-application settings.
        QVERIFY(f->settings.contains(u"nolvar.environmentMode"_s));
        QVERIFY(f->settings.contains(u"nolvar.perAppSettings.v1"_s));
        // The order differs from the wiping sign-out: the speaker statistics go before the
        // voiceprint, the permission state is reset as well, and catalogs, application contexts
        // and per-application settings are not touched. The empty list on failure shows that the
        // records are erased first and that no other eraser runs unless this succeeded.
        QCOMPARE(f->calls, deleted ? (QStringList{u"resetVoiceBaselines"_s, u"clearSpeakerStatistics"_s,
                                                  u"clearVoiceprint"_s, u"clearClipboardHistory"_s,
                                                  u"deleteEventJournal"_s, u"resetPermissionState"_s})
                                   : QStringList());
        // Kept recordings go with the debug files, after the clipboard history and before the journal;
        // a deletion that fails keeps them for the user who is still signed in.
        QCOMPARE(f->recordingFolders(), deleted ? QStringList() : recordingFolders);
        QCOMPARE(f->callsWithRecordings,
                 deleted ? (QStringList{u"resetVoiceBaselines"_s, u"clearSpeakerStatistics"_s, u"clearVoiceprint"_s,
                                        u"clearClipboardHistory"_s})
                         : QStringList());
        // The user must still be signed in when the voiceprint is cleared, because the recordings
        // to remove are found by that user; ending the session first would leave them behind.
        QCOMPARE(f->voiceprintClearedWhileSignedInAs, deleted ? QStringList{u"user-1"_s} : QStringList());
        // The two failures reach the caller as different types: a refusal keeps the backend's HTTP
        // status, while a local failure has a code of its own.
        if (status == 500)
            QCOMPARE(probe->errorAs<AuthServiceError>()->statusCode(), 500);
        if (dropTable)
            QCOMPARE(probe->errorAs<AccountDeletionError>()->code(), AccountDeletionError::recordsNotErasedCode);
    }

    void deletionWithoutAccessTokenAsksNothing()
    {
        // Nothing was stored, so the session has no access token with which it could authorize the
        // request.
        UserSession &session = f->buildSession();
        QSignalSpy failed(&f->harness.notifications, &BackendNotifications::accountDeletionDidFail);
        auto probe = TaskProbe<void>::start(session.deleteAccountData(f->store->mainContext()));
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->errorAs<AccountDeletionError>()->code(), AccountDeletionError::notSignedInCode);
        // The failure is announced as well as thrown, so a listener that shows progress learns of
        // the end even when the deletion stops before any request.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(f->harness.backend.requests().size(), 0);
    }
};

// Supplies main and the application object whose event loop the waiting checks depend on. The
// generated file included after it needs the full class definition, so it has to stay below the
// class.
QTEST_MAIN(UserSessionTest)
#include "tst_user_session.moc"
