// Runs against the Secret Service provider of the test session (a headless keyring daemon).
#include "Core/Clock.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"
#include "support/SettledKeychain.h"

#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

// What one storage wrote is checked through another, so that the keyring and not the writer's
// cache gives the answer. A change has to settle before a second storage asks for it; writeNow()
// is the exception, as its change is already shared when it returns true.
class KeychainSecretServiceTest : public QObject
{
    Q_OBJECT

private:
    static std::unique_ptr<KeychainStorage> makeStorage()
    {
        return std::make_unique<KeychainStorage>(std::make_unique<QtKeychainSecretStore>(), Clock::system());
    }
    // The keyring can outlive a test run, so a random id keeps names from meeting items left
    // earlier: "never_written" becomes never_written_ followed by 32 hex digits.
    static QString uniqueName(const char *stem)
    {
        return QString::fromLatin1(stem) + u'_' + QUuid::createUuid().toString(QUuid::Id128);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Skipping here skips every test function of the class, so a session without a keyring
        // does not fail.
        if (!QtKeychainSecretStore::providerReachable())
            QSKIP("no Secret Service provider on this session bus");
    }

    void valuesSurviveIntoANewProcessView_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("token") << u"eyJhbGciOiJIUzI1NiJ9.payload.signature"_s;
        QTest::newRow("non-ASCII json") << u"{\"name\":\"Zoë 東京\"}"_s;
    }
    void valuesSurviveIntoANewProcessView()
    {
        QFETCH(QString, value);
        const QString name = uniqueName("round_trip");
        auto writer = makeStorage();
        QVERIFY(writer->write(value, name));
        // write() returns before the keyring has the item; without this wait the reader's question
        // could get there first and find nothing.
        QVERIFY(SettledKeychain::waitUntilSettled(*writer));
        // A fresh storage has an empty cache, so this answer comes from the secret store.
        auto reader = makeStorage();
        QCOMPARE(SettledKeychain::readAnswered(*reader, name), std::optional(value));
        QVERIFY(!reader->isMemoryOnly());
    }

    void aMissingItemIsADefiniteAbsence()
    {
        auto reader = makeStorage();
        const QString name = uniqueName("never_written");
        QCOMPARE(SettledKeychain::readAnswered(*reader, name), std::nullopt);
        // nullopt alone may also mean that no answer has come yet; isKnown() tells a definite
        // absence from an open question.
        QVERIFY(reader->isKnown(name));
        QCOMPARE(reader->health(), KeychainStorage::Health::Answering);
    }

    // Every answer comes back through the event loop: the thread that asked goes on with its
    // events at once, and the answer arrives as one of them.
    void theKeyringIsNeverWaitedFor()
    {
        auto keychain = makeStorage();
        const QString name = uniqueName("not_waited_for");
        QVERIFY(keychain->write(u"value"_s, name));
        // Has to be checked before the event loop turns, since the wait below is what lets the
        // answer in.
        QVERIFY(!keychain->isSettled());
        QVERIFY(SettledKeychain::waitUntilSettled(*keychain));

        auto reader = makeStorage();
        // The first read puts the question and returns at once, so this nullopt is not an absence,
        // as isKnown() shows next.
        QCOMPARE(reader->read(name), std::nullopt);
        QVERIFY(!reader->isKnown(name));
        QCOMPARE(SettledKeychain::readAnswered(*reader, name), std::optional(u"value"_s));
        reader->remove(name);
        QCOMPARE(reader->read(name), std::nullopt);
        QVERIFY(SettledKeychain::waitUntilSettled(*reader));
        QCOMPARE(SettledKeychain::readAnswered(*makeStorage(), name), std::nullopt);
    }

    void readFreshSeesAnotherCopysChangesAndRemovals()
    {
        const QString name = uniqueName("web_auth_pending_v1");
        auto mine = makeStorage();
        auto theirs = makeStorage();
        QVERIFY(mine->write(u"first"_s, name));
        QVERIFY(SettledKeychain::waitUntilSettled(*mine));
        QCOMPARE(mine->read(name), std::optional(u"first"_s));

        // Another copy's change is shared at once, for the fresh read that follows it.
        QVERIFY(theirs->writeNow(u"second"_s, name));
        // A plain read still gives the cached "first"; readFresh() is what goes back to the
        // keyring.
        QCOMPARE(mine->read(name), std::optional(u"first"_s));
        QCOMPARE(mine->readFresh(name), std::optional(u"second"_s));

        theirs->remove(name);
        QVERIFY(SettledKeychain::waitUntilSettled(*theirs));
        QCOMPARE(mine->readFresh(name), std::nullopt);
        QCOMPARE(SettledKeychain::readAnswered(*makeStorage(), name), std::nullopt);
    }

    // These items have fixed names, unlike the others here, so the test replaces the tokens the
    // keyring holds under them and removes them at the end.
    void tokensWithExpiryRoundTrip()
    {
        const QDateTime expiry = Clock::system().now().addSecs(3600);
        auto writer = makeStorage();
        writer->setBackendAccessToken(u"access-token"_s, expiry);
        QVERIFY(SettledKeychain::waitUntilSettled(*writer));
        auto reader = makeStorage();
        // Validity needs both the token and its expiry, and a plain read does not wait, so both
        // items have to be in the cache before the check.
        reader->preload({u"backend_access_token"_s, u"backend_access_token_expires_at"_s});
        QVERIFY(SettledKeychain::waitUntilSettled(*reader));
        QVERIFY(reader->hasValidBackendAccessToken(30));
        QCOMPARE(reader->backendAccessTokenExpiresAt()->toMSecsSinceEpoch(), expiry.toMSecsSinceEpoch());
        reader->clearBackendAuthTokens();
        QVERIFY(SettledKeychain::waitUntilSettled(*reader));
        auto after = makeStorage();
        QCOMPARE(SettledKeychain::readAnswered(*after, u"backend_access_token"_s), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(KeychainSecretServiceTest)
#include "tst_keychain_secret_service.moc"
