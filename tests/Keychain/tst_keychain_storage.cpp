#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "support/ManualClock.h"
#include "support/InMemorySecretStore.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Status = SecretStore::Status;
Q_DECLARE_METATYPE(SecretStore::Status)

class KeychainStorageTest : public QObject
{
    Q_OBJECT

private:
    struct Fixture {
        ManualClock clock;
        InMemorySecretStore *store = nullptr;
        std::unique_ptr<KeychainStorage> keychain;

        Fixture()
        {
            auto owned = std::make_unique<InMemorySecretStore>();
            store = owned.get();
            keychain = std::make_unique<KeychainStorage>(std::move(owned), clock);
        }
        void put(const char *key, const QString &value) { store->putDirectly(KeychainStorage::service(), QString::fromLatin1(key), value); }
        [[nodiscard]] std::optional<QString> peek(const char *key) const
        {
            return store->peek(KeychainStorage::service(), QString::fromLatin1(key));
        }
    };

private Q_SLOTS:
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
        QTest::newRow("empty") << QString();
    }
    void roundTrip()
    {
        QFETCH(QString, value);
        Fixture f;
        QVERIFY(f.keychain->write(value, u"apple_user_json"_s));
        QCOMPARE(f.keychain->read(u"apple_user_json"_s), std::optional(value));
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
        QCOMPARE(f.store->readCount(), 1);
        QCOMPARE(f.keychain->readFresh(u"web_auth_pending_v1"_s), std::optional(u"second"_s));
        QCOMPARE(f.store->readCount(), 2);
    }

    // Only a definite "no such item" is remembered; a store that failed (still locked at login)
    // is asked again at the next read.
    void whichFailedReadsAreRemembered_data()
    {
        QTest::addColumn<Status>("firstAnswer");
        QTest::addColumn<bool>("absenceRemembered");
        QTest::newRow("no such item") << Status::NotFound << true;
        QTest::newRow("store locked or refusing") << Status::Failed << false;
        QTest::newRow("no secret service") << Status::Unavailable << false;
    }
    void whichFailedReadsAreRemembered()
    {
        QFETCH(Status, firstAnswer);
        QFETCH(bool, absenceRemembered);
        Fixture f;
        f.store->setForcedStatus(firstAnswer);
        QCOMPARE(f.keychain->read(u"backend_refresh_token"_s), std::nullopt);

        f.store->setForcedStatus(std::nullopt);
        f.put(KeychainItem::backendRefreshToken, u"refresh"_s);
        const auto second = f.keychain->read(u"backend_refresh_token"_s);
        QCOMPARE(second.has_value(), !absenceRemembered);
        QCOMPARE(f.store->readCount(), absenceRemembered ? 1 : 2);
        QCOMPARE(f.keychain->readFresh(u"backend_refresh_token"_s), std::optional(u"refresh"_s));
    }

    void failedWriteKeepsThePreviousValue()
    {
        Fixture f;
        QVERIFY(f.keychain->write(u"old"_s, u"userId"_s));
        f.store->setForcedStatus(Status::Failed);
        QVERIFY(!f.keychain->write(u"new"_s, u"userId"_s));
        QCOMPARE(f.keychain->read(u"userId"_s), std::optional(u"old"_s));
    }

    void removeRemembersTheAbsence()
    {
        Fixture f;
        QVERIFY(f.keychain->write(u"v"_s, u"web_auth_completed_callback_v1"_s));
        f.keychain->remove(u"web_auth_completed_callback_v1"_s);
        QCOMPARE(f.peek(KeychainItem::webAuthCompletedCallback), std::nullopt);
        f.put(KeychainItem::webAuthCompletedCallback, u"added by another copy"_s);
        const int readsBefore = f.store->readCount();
        QCOMPARE(f.keychain->read(u"web_auth_completed_callback_v1"_s), std::nullopt);
        QCOMPARE(f.store->readCount(), readsBefore);
        QCOMPARE(f.keychain->readFresh(u"web_auth_completed_callback_v1"_s), std::optional(u"added by another copy"_s));
        QVERIFY(f.keychain->legacyKeys().isEmpty());
    }

    // A keyring still locked at sign-out must not leave tokens stored while the app believes
    // them gone: the caller hears of the failure and the items still read as stored.
    void aFailedDeleteIsReportedAndKeepsTheItem_data()
    {
        QTest::addColumn<Status>("answer");
        QTest::addColumn<bool>("reportedGone");
        QTest::newRow("deleted") << Status::Ok << true;
        QTest::newRow("already gone") << Status::NotFound << true;
        QTest::newRow("store locked or refusing") << Status::Failed << false;
    }
    void aFailedDeleteIsReportedAndKeepsTheItem()
    {
        QFETCH(Status, answer);
        QFETCH(bool, reportedGone);
        Fixture f;
        f.keychain->setBackendAccessToken(u"access"_s, f.clock.now().addSecs(3600));
        f.keychain->setBackendRefreshToken(u"refresh"_s, f.clock.now().addDays(30));

        f.store->setForcedStatus(answer);
        QCOMPARE(f.keychain->remove(u"backend_access_token"_s), reportedGone);
        QCOMPARE(f.keychain->clearBackendAuthTokens(), reportedGone);
        QCOMPARE(f.keychain->hasBackendRefreshToken(), !reportedGone);
        QCOMPARE(f.keychain->hasValidBackendAccessToken(0), !reportedGone);
    }

    // One token the store refuses to delete does not keep the others: signing out leaves as
    // little behind as it can, and still says that it did not finish.
    void clearingTokensGoesOnPastARefusedDelete_data()
    {
        QTest::addColumn<QString>("refused");
        for (const char *item : {KeychainItem::backendAccessToken, KeychainItem::backendAccessTokenExpiresAt,
                                 KeychainItem::backendRefreshToken, KeychainItem::backendRefreshTokenExpiresAt})
            QTest::newRow(item) << QString::fromLatin1(item);
    }
    void clearingTokensGoesOnPastARefusedDelete()
    {
        QFETCH(QString, refused);
        Fixture f;
        f.keychain->setBackendAccessToken(u"access"_s, f.clock.now().addSecs(3600));
        f.keychain->setBackendRefreshToken(u"refresh"_s, f.clock.now().addDays(30));

        f.store->setForcedStatusFor(InMemorySecretStore::Operation::remove, refused, Status::Failed);
        QVERIFY(!f.keychain->clearBackendAuthTokens());
        QCOMPARE(f.store->removeCount(), 4);
        for (const char *item : {KeychainItem::backendAccessToken, KeychainItem::backendAccessTokenExpiresAt,
                                 KeychainItem::backendRefreshToken, KeychainItem::backendRefreshTokenExpiresAt}) {
            const QString name = QString::fromLatin1(item);
            QVERIFY2(f.peek(item).has_value() == (name == refused), item);
            QVERIFY2(f.keychain->read(name).has_value() == (name == refused), item);
        }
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
        QCOMPARE(told.count(), 1);
        QVERIFY(f.keychain->hasValidBackendAccessToken(30));
        QCOMPARE(f.keychain->backendRefreshToken(), std::optional(u"refresh"_s));
        QCOMPARE(f.peek(KeychainItem::backendAccessToken), std::nullopt);

        // The sign-in hand-off re-reads its state fresh; memory is the only copy, so it stays.
        QVERIFY(f.keychain->write(u"pending"_s, u"web_auth_pending_v1"_s));
        QCOMPARE(f.keychain->readFresh(u"web_auth_pending_v1"_s), std::optional(u"pending"_s));
        QCOMPARE(f.keychain->read(u"web_auth_pending_v1"_s), std::optional(u"pending"_s));
        f.keychain->remove(u"web_auth_pending_v1"_s);
        QCOMPARE(f.keychain->readFresh(u"web_auth_pending_v1"_s), std::nullopt);
    }

    void accessTokenValidity_data()
    {
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<std::optional<QString>>("expiry");
        QTest::addColumn<double>("leeway");
        QTest::addColumn<bool>("valid");
        // The manual clock reads 2026-01-15T09:00:00Z.
        const std::optional<QString> token = u"access"_s;
        QTest::newRow("40 s ahead, leeway 30") << token << std::optional(u"2026-01-15T09:00:40.000Z"_s) << 30.0 << true;
        QTest::newRow("20 s ahead, leeway 30") << token << std::optional(u"2026-01-15T09:00:20.000Z"_s) << 30.0 << false;
        QTest::newRow("exactly at the leeway") << token << std::optional(u"2026-01-15T09:00:30.000Z"_s) << 30.0 << false;
        QTest::newRow("without fractions") << token << std::optional(u"2026-01-15T09:00:40Z"_s) << 30.0 << true;
        QTest::newRow("with an offset") << token << std::optional(u"2026-01-15T10:00:40.5+01:00"_s) << 30.0 << true;
        QTest::newRow("1 s ahead, leeway 0") << token << std::optional(u"2026-01-15T09:00:01Z"_s) << 0.0 << true;
        QTest::newRow("expired, leeway 0") << token << std::optional(u"2026-01-15T08:59:59Z"_s) << 0.0 << false;
        QTest::newRow("expiry missing") << token << std::optional<QString>() << 0.0 << false;
        QTest::newRow("expiry not a date") << token << std::optional(u"tomorrow"_s) << 0.0 << false;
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
        QCOMPARE(f.keychain->userId(), std::optional(u"user-1"_s));
        QVERIFY(!f.keychain->hasValidBackendAccessToken(0));

        f.keychain->setUserId(std::nullopt);
        QCOMPARE(f.peek(KeychainItem::userId), std::nullopt);
    }

    void anEmptyRefreshTokenDoesNotCount()
    {
        Fixture f;
        f.put(KeychainItem::backendRefreshToken, QString());
        QVERIFY(!f.keychain->hasBackendRefreshToken());
    }
};

QTEST_GUILESS_MAIN(KeychainStorageTest)
#include "tst_keychain_storage.moc"
