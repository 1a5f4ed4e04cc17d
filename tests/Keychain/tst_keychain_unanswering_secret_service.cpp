// The real secret-store layer against a Secret Service that owns its bus name but never answers
// (a keyring hung behind an unlock prompt): every call must give up in time and read as a
// failure, never as "no such item", which would be remembered and lose the session.
#include "Core/Clock.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kTimeoutMs = 300;

// Takes every call addressed to it and never replies.
class SilentService : public QDBusVirtualObject
{
public:
    [[nodiscard]] QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return true; }
};
}

class KeychainUnansweringSecretServiceTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_busDir;
    QProcess m_bus;
    SilentService m_silent;

    [[nodiscard]] static std::unique_ptr<QtKeychainSecretStore> makeStore()
    {
        return std::make_unique<QtKeychainSecretStore>(kTimeoutMs);
    }

    // What `call` returned and how many milliseconds it took.
    template<typename Call>
    static auto timed(Call call)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        auto result = call();
        return std::make_pair(result, elapsed.elapsed());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A private bus of our own, whatever keyring the session runs; nothing on it can be
        // activated, so the silent owner below is the only Secret Service there is.
        QVERIFY(m_busDir.isValid());
        const QString config = m_busDir.filePath(u"bus.conf"_s);
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir="
                   + QFile::encodeName(m_busDir.path())
                   + "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        m_bus.start(u"dbus-daemon"_s, {u"--nofork"_s, u"--print-address=1"_s, u"--config-file="_s + config});
        if (!m_bus.waitForStarted(5000))
            QSKIP("dbus-daemon is not installed");
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 5000);
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Before anything in this process (Qt or the keyring library) opens the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        QDBusConnection owner = QDBusConnection::connectToBus(QString::fromLatin1(address), u"silent-secrets"_s);
        QVERIFY(owner.isConnected());
        QVERIFY(owner.registerVirtualObject(u"/"_s, &m_silent, QDBusConnection::SubPath));
        QVERIFY(owner.registerService(u"org.freedesktop.secrets"_s));
        QVERIFY(QtKeychainSecretStore::providerReachable());
    }

    void cleanupTestCase()
    {
        // The keyring library quits a program whose session bus goes away, as GLib programs on a
        // desktop do: this test takes its own bus down as it ends.
        std::signal(SIGTERM, SIG_IGN);
        QDBusConnection::disconnectFromBus(u"silent-secrets"_s);
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.terminate();
            m_bus.waitForFinished(5000);
        }
    }

    void everyCallGivesUpAsFailed()
    {
        auto store = makeStore();
        const QString service = KeychainStorage::service();

        const auto [read, readMs] = timed([&] { return store->read(service, u"backend_refresh_token"_s); });
        QCOMPARE(read.status, SecretStore::Status::Failed);
        QVERIFY2(readMs >= kTimeoutMs - 20 && readMs < 10 * kTimeoutMs, qPrintable(QString::number(readMs)));

        const auto [written, writeMs] = timed([&] { return store->write(service, u"backend_refresh_token"_s, u"r"_s); });
        QCOMPARE(written, SecretStore::Status::Failed);
        QVERIFY2(writeMs < 10 * kTimeoutMs, qPrintable(QString::number(writeMs)));

        const auto [removed, removeMs] = timed([&] { return store->remove(service, u"backend_refresh_token"_s); });
        QCOMPARE(removed, SecretStore::Status::Failed);
        QVERIFY2(removeMs < 10 * kTimeoutMs, qPrintable(QString::number(removeMs)));
    }

    // The storage above it: no remembered absence, no switch to memory-only secrets, and a
    // sign-out that could not delete the tokens says so.
    void theStorageAsksAgainAndReportsTheFailedDelete()
    {
        KeychainStorage keychain(makeStore(), Clock::system());
        QCOMPARE(keychain.backendRefreshToken(), std::nullopt);
        QVERIFY(!keychain.isMemoryOnly());

        // Had the absence been cached this would answer at once.
        const auto [again, againMs] = timed([&] { return keychain.backendRefreshToken(); });
        QCOMPARE(again, std::nullopt);
        QVERIFY2(againMs >= kTimeoutMs - 20, qPrintable(QString::number(againMs)));

        QVERIFY(!keychain.write(u"access"_s, u"backend_access_token"_s));
        QVERIFY(!keychain.clearBackendAuthTokens());
        QVERIFY(!keychain.isMemoryOnly());
    }
};

QTEST_GUILESS_MAIN(KeychainUnansweringSecretServiceTest)
#include "tst_keychain_unanswering_secret_service.moc"
