/*
 * Drives KeychainStorage over an in-memory store and a hand-moved clock, so that caching, retries
 * and overdue answers are checked without real waiting. The tests change the store behind the
 * storage's back, or make it refuse or hold back its answers, then compare what the storage tells
 * its callers with what the store really contains. Retries and the slow-answer limit follow the
 * clock, so a test first sets how the store will behave and then advances the time. Signal spies
 * are set up before the step they watch, because the store answers within the call unless it is
 * told to hold.
 */
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "support/ManualClock.h"
#include "support/InMemorySecretStore.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Status = SecretStore::Status;
// Lets a status be a column of the data tables below, where QFETCH gets it back by type. It has to
// stand outside any namespace and before its first use there.
Q_DECLARE_METATYPE(SecretStore::Status)

class KeychainStorageTest : public QObject
{
    Q_OBJECT

private:
    // The storage owns the store, and `store` only points into it, so it is valid as long as
    // `keychain` is. The clock is declared first and so destroyed last: the storage goes on using
    // it after construction, as the tests that advance it show.
    struct Fixture {
        ManualClock clock;
        InMemorySecretStore *store = nullptr;
        std::unique_ptr<KeychainStorage> keychain;

        Fixture()
        {
            auto owned = std::make_unique<InMemorySecretStore>();
            // Taken before the move, which leaves `owned` null.
            store = owned.get();
            keychain = std::make_unique<KeychainStorage>(std::move(owned), clock);
        }
        // Writes past the storage, as another running copy would: the storage's cache does not
        // learn of it, and it does not count as a read of the store.
        void put(const char *key, const QString &value) { store->putDirectly(KeychainStorage::service(), QString::fromLatin1(key), value); }
        [[nodiscard]] std::optional<QString> peek(const char *key) const
        {
            return store->peek(KeychainStorage::service(), QString::fromLatin1(key));
        }
    };

private Q_SLOTS:
    // The service name is spelled out here instead of taken from service(), because items already
    // stored would no longer be found if it changed.
    void itemsLiveUnderTheBundleIdentifier()
    {
        Fixture f;
        QVERIFY(f.keychain->write(u"abc"_s, u"backend_access_token"_s));
        QCOMPARE(f.store->peek(u"app.nolvar.Nolvar"_s, u"backend_access_token"_s), std::optional(u"abc"_s));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("token") << u"eyJhbGciOiJIUzI1NiJ9.payload.signature"_s;
        QTest::newRow("json with non-ASCII") << u"{\"name\":\"Zoë 東京\"}"_s;
        // An empty value is still an item: the read has to give an optional holding an empty
        // string, not nullopt.
        QTest::newRow("empty") << QString();
    }
    void roundTrip()
    {
        QFETCH(QString, value);
        Fixture f;
        QVERIFY(f.keychain->write(value, u"apple_user_json"_s));
        QCOMPARE(f.keychain->read(u"apple_user_json"_s), std::optional(value));
        // The read above could be answered from the cache alone; this shows that the value reached
        // the store, and that the constant names the same item as the literal.
        QCOMPARE(f.peek(KeychainItem::appleUserJson), std::optional(value));
    }

    void repeatedReadsAreServedFromTheCacheUntilReadFresh()
    {
        Fixture f;
        f.put(KeychainItem::webAuthPending, u"first"_s);
        QCOMPARE(f.keychain->read(u"web_auth_pending_v1"_s), std::optional(u"first"_s));
        // Another running copy changes the item.
        f.put(KeychainItem::webAuthPending, u"second"_s);
        QCOMPARE(f.keychain->read(u"web_auth_pending_v1"_s), std::optional(u"first"_s));
        // Two reads so far but one question to the store, so the second "first" came from the
        // cache. readFresh() below makes it two.
        QCOMPARE(f.store->readCount(), 1);
        QCOMPARE(f.keychain->readFresh(u"web_auth_pending_v1"_s), std::optional(u"second"_s));
        QCOMPARE(f.store->readCount(), 2);
    }

    // Only a definite answer is remembered. A store that failed is asked again at the next read;
    // a locked one is not (its unlock prompt would come straight back) until a probe, which
    // prompts nobody, finds it unlocked.
    void whichFailedReadsAreRemembered_data()
    {
        QTest::addColumn<Status>("firstAnswer");
        QTest::addColumn<bool>("absenceRemembered");
        QTest::addColumn<bool>("askedAgainAtOnce");
        QTest::newRow("no such item") << Status::NotFound << true << false;
        QTest::newRow("store refusing or hung") << Status::Failed << false << true;
        QTest::newRow("store locked") << Status::Locked << false << false;
        // Nothing will ever be stored outside this process.
        QTest::newRow("no secret service") << Status::Unavailable << true << false;
    }
    void whichFailedReadsAreRemembered()
    {
        QFETCH(Status, firstAnswer);
        QFETCH(bool, absenceRemembered);
        QFETCH(bool, askedAgainAtOnce);
        Fixture f;
        // The forced answer arrives inside read(), so a spy set up after it would miss the signal.
        QSignalSpy known(f.keychain.get(), &KeychainStorage::itemKnown);
        f.store->setForcedStatus(firstAnswer);
        QCOMPARE(f.keychain->read(u"backend_refresh_token"_s), std::nullopt);
        QCOMPARE(f.keychain->isKnown(u"backend_refresh_token"_s), absenceRemembered);
        // itemKnown reports a definite answer, an absence included; a failed or locked store gives
        // none.
        QCOMPARE(known.count(), absenceRemembered ? 1 : 0);

        f.store->setForcedStatus(std::nullopt);
        f.put(KeychainItem::backendRefreshToken, u"refresh"_s);
        const auto second = f.keychain->read(u"backend_refresh_token"_s);
        // The item is in the store by now, so the result shows who was asked. After Failed the
        // store is read a second time and gives "refresh"; after the other three the count stays
        // at 1 and the read gives nullopt.
        QCOMPARE(second.has_value(), askedAgainAtOnce);
        QCOMPARE(f.store->readCount(), askedAgainAtOnce ? 2 : 1);
        if (absenceRemembered)
            return;
        // Whatever kept the answer back, the item is asked for again on its own.
        f.clock.advance(KeychainStorage::kRetryMs);
        QCOMPARE(f.keychain->read(u"backend_refresh_token"_s), std::optional(u"refresh"_s));
        // One signal in both rows that get here: Failed had it from the second read, and is not
        // told again, while Locked has it only after the retry time has passed.
        QCOMPARE(known.count(), 1);
        QCOMPARE(f.keychain->health(), KeychainStorage::Health::Answering);
    }

    // A change the store does not take (hung, locked, refusing) is what every read gives at once,
    // and reaches the store when it answers again; nothing is lost or reported as failed.
    void aChangeTheStoreRefusesIsKeptAndWrittenLater_data()
    {
        QTest::addColumn<Status>("refusal");
        QTest::newRow("refusing or hung") << Status::Failed;
        QTest::newRow("locked") << Status::Locked;
    }
    void aChangeTheStoreRefusesIsKeptAndWrittenLater()
    {
        QFETCH(Status, refusal);
        Fixture f;
        f.keychain->setBackendAccessToken(u"old-access"_s, f.clock.now().addSecs(3600));
        QVERIFY(f.keychain->write(u"old-user"_s, u"userId"_s));
        f.store->setForcedStatus(refusal);
        f.keychain->setBackendAccessToken(u"new-access"_s, f.clock.now().addSecs(7200));
        // remove() returns true although the store refuses: the change is accepted and kept, not
        // yet carried out.
        QVERIFY(f.keychain->remove(u"userId"_s));

        QCOMPARE(f.keychain->backendAccessToken(), std::optional(u"new-access"_s));
        // The leeway tells the two expiries apart. The new one is 7200 s ahead and passes 3600;
        // the old one, exactly 3600 s ahead, would not, since an expiry right at the leeway is not
        // valid.
        QVERIFY(f.keychain->hasValidBackendAccessToken(3600));
        QCOMPARE(f.keychain->userId(), std::nullopt);
        QCOMPARE(f.peek(KeychainItem::backendAccessToken), std::optional(u"old-access"_s));
        QVERIFY(!f.keychain->isSettled());

        // Still refusing at the next look: kept again.
        f.clock.advance(KeychainStorage::kRetryMs);
        // The old user is still in the store, so the deletion has failed a second time and has to
        // wait for another retry.
        QCOMPARE(f.peek(KeychainItem::userId), std::optional(u"old-user"_s));

        f.store->setForcedStatus(std::nullopt);
        QSignalSpy settled(f.keychain.get(), &KeychainStorage::settled);
        f.clock.advance(KeychainStorage::kRetryMs);
        QCOMPARE(f.peek(KeychainItem::backendAccessToken), std::optional(u"new-access"_s));
        QVERIFY(f.peek(KeychainItem::backendAccessTokenExpiresAt).has_value());
        QCOMPARE(f.peek(KeychainItem::userId), std::nullopt);
        QVERIFY(f.keychain->isSettled());
        // How often settled fires while several kept changes are written is left open; the test
        // needs it at least once.
        QVERIFY(settled.count() >= 1);
        QCOMPARE(f.keychain->health(), KeychainStorage::Health::Answering);
    }

    // Answers that come late, after this process changed the item meanwhile, do not bring back
    // what the change replaced; a newer change made while an older one is on its way wins too.
    void lateAnswersNeverUndoANewerChange()
    {
        Fixture f;
        f.put(KeychainItem::backendRefreshToken, u"stored-before"_s);
        f.store->setHolding(true);
        f.keychain->preload({u"backend_refresh_token"_s, u"apple_user_json"_s});
        QVERIFY(!f.keychain->isKnown(u"backend_refresh_token"_s));
        // The question is still open, so the value in the store cannot be given yet. The read does
        // not ask again either: the two held questions are those of the preload.
        QCOMPARE(f.keychain->read(u"backend_refresh_token"_s), std::nullopt);
        QCOMPARE(f.store->heldCount(), 2);

        QVERIFY(f.keychain->write(u"refreshed-1"_s, u"backend_refresh_token"_s));
        QVERIFY(f.keychain->write(u"refreshed-2"_s, u"backend_refresh_token"_s));
        QCOMPARE(f.keychain->read(u"backend_refresh_token"_s), std::optional(u"refreshed-2"_s));
        // Holding ends before the held answers are let go, so that whatever the storage asks in
        // response is answered too.
        f.store->setHolding(false);
        f.store->answerHeld();

        // The preload asked before either write, so its answer is older than both. Let into the
        // cache it would show here, and the first write landing last would show in the store.
        QCOMPARE(f.keychain->read(u"backend_refresh_token"_s), std::optional(u"refreshed-2"_s));
        QCOMPARE(f.peek(KeychainItem::backendRefreshToken), std::optional(u"refreshed-2"_s));
        // Nothing was ever stored under this name; its late answer is a definite absence, which
        // counts as known.
        QVERIFY(f.keychain->isKnown(u"apple_user_json"_s));
        QVERIFY(f.keychain->isSettled());
    }

    // The user is told of a keyring that keeps a question open too long, and told no more once it
    // answers; a fresh read is not waited for while anything is open.
    void aQuestionLeftOpenMakesTheStoreNotAnswering()
    {
        Fixture f;
        QSignalSpy changed(f.keychain.get(), &KeychainStorage::healthChanged);
        f.store->setHolding(true);
        f.keychain->preload({u"apple_user_json"_s});
        f.clock.advance(KeychainStorage::kSlowAnswerMs - 1);
        QCOMPARE(f.keychain->health(), KeychainStorage::Health::Answering);
        // The limit itself already counts as too long: at kSlowAnswerMs - 1 the store is still
        // Answering, one millisecond later it is not.
        f.clock.advance(1);
        QCOMPARE(f.keychain->health(), KeychainStorage::Health::NotAnswering);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.keychain->readFreshUnlessFailed(u"web_auth_pending_v1"_s), std::nullopt);
        // false means that the store has not taken the claim, so the caller may not treat it as
        // shared. The change is kept all the same and written later.
        QVERIFY(!f.keychain->writeNow(u"claim"_s, u"web_auth_callback_delivery_v1"_s));

        f.store->setHolding(false);
        f.store->answerHeld();
        QCOMPARE(f.keychain->health(), KeychainStorage::Health::Answering);
        QVERIFY(f.keychain->isKnown(u"apple_user_json"_s));
        // One change to NotAnswering and one back, with none for the steps between.
        QCOMPARE(changed.count(), 2);
        // The claim reaches the store at the next look.
        f.clock.advance(KeychainStorage::kRetryMs);
        QCOMPARE(f.peek(KeychainItem::webAuthCallbackDelivery), std::optional(u"claim"_s));
    }

    void removeRemembersTheAbsence()
    {
        Fixture f;
        QVERIFY(f.keychain->write(u"v"_s, u"web_auth_completed_callback_v1"_s));
        f.keychain->remove(u"web_auth_completed_callback_v1"_s);
        QCOMPARE(f.peek(KeychainItem::webAuthCompletedCallback), std::nullopt);
        f.put(KeychainItem::webAuthCompletedCallback, u"added by another copy"_s);
        const int readsBefore = f.store->readCount();
        // The other copy's item is in the store, but the removal left an absence in the cache, so
        // the read gives nullopt without asking and the read count does not move.
        QCOMPARE(f.keychain->read(u"web_auth_completed_callback_v1"_s), std::nullopt);
        QCOMPARE(f.store->readCount(), readsBefore);
        QCOMPARE(f.keychain->readFresh(u"web_auth_completed_callback_v1"_s), std::optional(u"added by another copy"_s));
        QVERIFY(f.keychain->legacyKeys().isEmpty());
    }

    void withoutASecretServiceSecretsStayInMemoryAndTheUserIsToldOnce()
    {
        Fixture f;
        QSignalSpy told(f.keychain.get(), &KeychainStorage::memoryOnlyChanged);
        f.store->setForcedStatus(Status::Unavailable);
        f.keychain->setBackendAccessToken(u"access"_s, f.clock.now().addSecs(3600));
        QVERIFY(f.keychain->write(u"refresh"_s, u"backend_refresh_token"_s));
        QCOMPARE(f.keychain->read(u"userId"_s), std::nullopt);

        QVERIFY(f.keychain->isMemoryOnly());
        // Several writes and a read have met the missing store by now, yet the signal came once.
        QCOMPARE(told.count(), 1);
        QVERIFY(f.keychain->hasValidBackendAccessToken(30));
        QCOMPARE(f.keychain->backendRefreshToken(), std::optional(u"refresh"_s));
        QCOMPARE(f.peek(KeychainItem::backendAccessToken), std::nullopt);

        // The sign-in hand-off re-reads its state fresh; memory is the only copy, so it stays.
        QVERIFY(f.keychain->write(u"pending"_s, u"web_auth_pending_v1"_s));
        // A fresh read that took the missing store for a missing item would lose the pending
        // sign-in here.
        QCOMPARE(f.keychain->readFresh(u"web_auth_pending_v1"_s), std::optional(u"pending"_s));
        QCOMPARE(f.keychain->read(u"web_auth_pending_v1"_s), std::optional(u"pending"_s));
        f.keychain->remove(u"web_auth_pending_v1"_s);
        QCOMPARE(f.keychain->readFresh(u"web_auth_pending_v1"_s), std::nullopt);
    }

    void accessTokenValidity_data()
    {
        // nullopt in these two columns means that the item is not stored at all, which differs
        // from an item stored with an empty value.
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<std::optional<QString>>("expiry");
        QTest::addColumn<double>("leeway");
        QTest::addColumn<bool>("valid");
        // The manual clock reads 2026-01-15T09:00:00Z.
        const std::optional<QString> token = u"access"_s;
        QTest::newRow("40 s ahead, leeway 30") << token << std::optional(u"2026-01-15T09:00:40.000Z"_s) << 30.0 << true;
        QTest::newRow("20 s ahead, leeway 30") << token << std::optional(u"2026-01-15T09:00:20.000Z"_s) << 30.0 << false;
        // The expiry has to be later than now plus the leeway, not equal to it: 09:00:00 + 30 s is
        // 09:00:30, so this one fails, while 09:00:40 passes.
        QTest::newRow("exactly at the leeway") << token << std::optional(u"2026-01-15T09:00:30.000Z"_s) << 30.0 << false;
        QTest::newRow("without fractions") << token << std::optional(u"2026-01-15T09:00:40Z"_s) << 30.0 << true;
        // 10:00:40.5 at +01:00 is 09:00:40.5 UTC, 40.5 s ahead. Read without its offset it would
        // be over an hour ahead and pass as well.
        QTest::newRow("with an offset") << token << std::optional(u"2026-01-15T10:00:40.5+01:00"_s) << 30.0 << true;
        QTest::newRow("1 s ahead, leeway 0") << token << std::optional(u"2026-01-15T09:00:01Z"_s) << 0.0 << true;
        QTest::newRow("expired, leeway 0") << token << std::optional(u"2026-01-15T08:59:59Z"_s) << 0.0 << false;
        QTest::newRow("expiry missing") << token << std::optional<QString>() << 0.0 << false;
        QTest::newRow("expiry not a date") << token << std::optional(u"tomorrow"_s) << 0.0 << false;
        // Taken as midnight this would lie 15 hours ahead and be valid, so the row shows that a
        // date without a time is refused.
        QTest::newRow("expiry a bare date") << token << std::optional(u"2026-01-16"_s) << 0.0 << false;
        QTest::newRow("expiry empty") << token << std::optional(QString()) << 0.0 << false;
        QTest::newRow("no token") << std::optional<QString>() << std::optional(u"2026-01-16T00:00:00Z"_s) << 0.0 << false;
    }
    void accessTokenValidity()
    {
        QFETCH(std::optional<QString>, token);
        QFETCH(std::optional<QString>, expiry);
        QFETCH(double, leeway);
        QFETCH(bool, valid);
        Fixture f;
        if (token)
            f.put(KeychainItem::backendAccessToken, *token);
        if (expiry)
            f.put(KeychainItem::backendAccessTokenExpiresAt, *expiry);
        QCOMPARE(f.keychain->hasValidBackendAccessToken(leeway), valid);
    }

    void tokensAndExpiriesAreWrittenAsFractionalTimesAndClearedTogether()
    {
        Fixture f;
        // 3,600,250 ms is one hour and a quarter of a second, so 09:00:00 becomes 10:00:00.250; a
        // format that dropped fractions would fail both comparisons below.
        const QDateTime accessExpiry = f.clock.now().addMSecs(3'600'250);
        const QDateTime refreshExpiry = f.clock.now().addDays(30);
        f.keychain->setBackendAccessToken(u"access"_s, accessExpiry);
        f.keychain->setBackendRefreshToken(u"refresh"_s, refreshExpiry);
        f.keychain->setUserId(u"user-1"_s);

        QCOMPARE(f.peek(KeychainItem::backendAccessTokenExpiresAt), std::optional(u"2026-01-15T10:00:00.250Z"_s));
        QCOMPARE(f.keychain->backendAccessTokenExpiresAt(), std::optional(accessExpiry));
        QCOMPARE(f.keychain->backendRefreshTokenExpiresAt(), std::optional(refreshExpiry));
        QVERIFY(f.keychain->hasBackendRefreshToken());

        f.keychain->clearBackendAuthTokens();
        for (const char *item : {KeychainItem::backendAccessToken, KeychainItem::backendAccessTokenExpiresAt,
                                 KeychainItem::backendRefreshToken, KeychainItem::backendRefreshTokenExpiresAt})
            QCOMPARE(f.peek(item), std::nullopt);
        // Clearing the tokens takes the four token items and leaves the user id, which goes only
        // when it is set to nullopt.
        QCOMPARE(f.keychain->userId(), std::optional(u"user-1"_s));
        QVERIFY(!f.keychain->hasValidBackendAccessToken(0));

        f.keychain->setUserId(std::nullopt);
        QCOMPARE(f.peek(KeychainItem::userId), std::nullopt);
    }

    void anEmptyRefreshTokenDoesNotCount()
    {
        Fixture f;
        f.put(KeychainItem::backendRefreshToken, QString());
        // The item exists and reads as a value, but an empty token cannot renew a session, so
        // presence alone is not enough.
        QVERIFY(!f.keychain->hasBackendRefreshToken());
    }
};

QTEST_GUILESS_MAIN(KeychainStorageTest)
#include "tst_keychain_storage.moc"
