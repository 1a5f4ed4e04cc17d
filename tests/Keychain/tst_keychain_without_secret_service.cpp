// Runs with a session bus address that leads nowhere: no secret store exists for this process.
#include "Core/Clock.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// Shows that a missing secret store is noticed quickly, told once, and never replaced by a file on
// disk. The provider has to be unreachable before the storage is built, or the secret would go to
// a real keyring.
class KeychainWithoutSecretServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokensStayInMemoryAndNeverReachAFile()
    {
        QVERIFY(!QtKeychainSecretStore::providerReachable());
        KeychainStorage keychain(std::make_unique<QtKeychainSecretStore>(), Clock::system());
        QSignalSpy told(&keychain, &KeychainStorage::memoryOnlyChanged);

        QElapsedTimer elapsed;
        elapsed.start();
        const QString secret = u"refresh-0123456789abcdef-secret"_s;
        keychain.setBackendRefreshToken(secret, Clock::system().now().addDays(30));
        QVERIFY(keychain.write(u"user-7"_s, u"userId"_s));
        // The storage learns that the store is missing only from its answers, which come through
        // the event loop, so the check is repeated while events run.
        QTRY_VERIFY_WITH_TIMEOUT(keychain.isMemoryOnly(), 4000);
        QVERIFY2(elapsed.elapsed() < 4000, "a missing secret store must be found missing fast");
        QCOMPARE(told.count(), 1);
        QCOMPARE(keychain.backendRefreshToken(), std::optional(secret));
        QVERIFY(keychain.hasBackendRefreshToken());
        // With no store to ask, a fresh read falls back on the value in memory.
        QCOMPARE(keychain.readFresh(u"userId"_s), std::optional(u"user-7"_s));

        // Nothing of the secret lands in the user's folders.
        const QStringList roots{QDir::homePath(), QDir::tempPath(),
                                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
        for (const QString &root : roots) {
            // Hidden entries are included because settings and data folders often have names
            // starting with a dot. The config and data locations are searched by themselves as
            // well, since the environment can place them outside the home folder.
            QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                if (file.open(QIODevice::ReadOnly))
                    QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(KeychainWithoutSecretServiceTest)
#include "tst_keychain_without_secret_service.moc"
