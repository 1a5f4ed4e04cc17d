// Runs against the Secret Service provider of the test session (a headless keyring daemon).
#include "Core/Clock.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"

#include <QTest>
#include <QTimer>
#include <QUuid>

#include <functional>

using namespace Qt::StringLiterals;

class KeychainSecretServiceTest : public QObject
{
    Q_OBJECT

private:
    static std::unique_ptr<KeychainStorage> makeStorage()
    {
        return std::make_unique<KeychainStorage>(std::make_unique<QtKeychainSecretStore>(), Clock::system());
    }
    static QString uniqueName(const char *stem)
    {
        return QString::fromLatin1(stem) + u'_' + QUuid::createUuid().toString(QUuid::Id128);
    }

private Q_SLOTS:
    void initTestCase()
    {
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
        QVERIFY(makeStorage()->write(value, name));
        // A fresh storage has an empty cache, so this answer comes from the secret store.
        auto reader = makeStorage();
        QCOMPARE(reader->read(name), std::optional(value));
        QVERIFY(!reader->isMemoryOnly());
    }

    void aMissingItemIsADefiniteAbsence()
    {
        QtKeychainSecretStore store;
        const auto result = store.read(KeychainStorage::service(), uniqueName("never_written"));
        QCOMPARE(result.status, SecretStore::Status::NotFound);
    }

    // A caller waits for the keyring without running its thread's event loop: what falls due on
    // that thread meanwhile (a timer, a call from another copy, a click) runs after the answer,
    // never in the middle of the code that asked.
    void theKeyringIsWaitedForWithoutRunningAnythingElse()
    {
        QtKeychainSecretStore store;
        const QString service = KeychainStorage::service();
        const QString name = uniqueName("waited_for");
        const std::function<bool()> calls[] = {
            [&] { return store.write(service, name, u"value"_s) == SecretStore::Status::Ok; },
            [&] { return store.read(service, name).value == u"value"_s; },
            [&] { return store.remove(service, name) == SecretStore::Status::Ok; },
        };
        for (const auto &call : calls) {
            int ran = 0;
            QTimer::singleShot(0, this, [&ran] { ++ran; });
            QMetaObject::invokeMethod(
                this, [&ran] { ++ran; }, Qt::QueuedConnection);
            QVERIFY(call());
            QCOMPARE(ran, 0);
            QTRY_COMPARE(ran, 2);
        }
    }

    void readFreshSeesAnotherCopysChangesAndRemovals()
    {
        const QString name = uniqueName("web_auth_pending_v1");
        auto mine = makeStorage();
        auto theirs = makeStorage();
        QVERIFY(mine->write(u"first"_s, name));
        QCOMPARE(mine->read(name), std::optional(u"first"_s));

        QVERIFY(theirs->write(u"second"_s, name));
        QCOMPARE(mine->read(name), std::optional(u"first"_s));
        QCOMPARE(mine->readFresh(name), std::optional(u"second"_s));

        theirs->remove(name);
        QCOMPARE(mine->readFresh(name), std::nullopt);
        QCOMPARE(makeStorage()->read(name), std::nullopt);
    }

    void tokensWithExpiryRoundTrip()
    {
        const QDateTime expiry = Clock::system().now().addSecs(3600);
        makeStorage()->setBackendAccessToken(u"access-token"_s, expiry);
        auto reader = makeStorage();
        QVERIFY(reader->hasValidBackendAccessToken(30));
        QCOMPARE(reader->backendAccessTokenExpiresAt()->toMSecsSinceEpoch(), expiry.toMSecsSinceEpoch());
        reader->clearBackendAuthTokens();
        QVERIFY(!makeStorage()->hasValidBackendAccessToken(0));
    }
};

QTEST_GUILESS_MAIN(KeychainSecretServiceTest)
#include "tst_keychain_secret_service.moc"
