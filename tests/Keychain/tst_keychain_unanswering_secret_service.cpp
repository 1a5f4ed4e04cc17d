// The real secret-store layer against a Secret Service that owns its bus name but never answers
// (a keyring hung behind an unlock prompt): the thread that asks keeps turning its event loop,
// nothing reads as "no such item" (which would be remembered and lose the session), and the
// storage says the keyring is not answering.
#include "Core/Clock.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace
{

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

    // The launch's reads, a write and a deletion all put to the silent keyring at once: a timer on
    // the asking thread keeps firing on time, as the tray's and the window's events would.
    void theAskingThreadKeepsTurningAndNothingIsTakenAsMissing()
    {
        KeychainStorage keychain(std::make_unique<QtKeychainSecretStore>(), Clock::system());
        const QStringList items{u"apple_user_json"_s, u"backend_access_token"_s, u"backend_refresh_token"_s};

        QElapsedTimer sinceTick;
        qint64 longestGapMs = 0;
        QTimer tick;
        tick.setInterval(10);
        connect(&tick, &QTimer::timeout, this, [&] { longestGapMs = std::max(longestGapMs, sinceTick.restart()); });
        sinceTick.start();
        tick.start();

        keychain.preload(items);
        QVERIFY(keychain.write(u"fresh-access"_s, u"backend_access_token"_s));
        QVERIFY(keychain.remove(u"userId"_s));
        QCOMPARE(keychain.read(u"backend_access_token"_s), std::optional(u"fresh-access"_s));

        QTRY_COMPARE_WITH_TIMEOUT(keychain.health(), KeychainStorage::Health::NotAnswering,
                                  int(KeychainStorage::kSlowAnswerMs) + 2000);
        // Once more the time the answer is overdue by: still nothing waited for.
        QTest::qWait(1000);
        tick.stop();
        QVERIFY2(longestGapMs < 250, qPrintable(QString::number(longestGapMs)));

        for (const QString &item : {u"apple_user_json"_s, u"backend_refresh_token"_s})
            QVERIFY2(!keychain.isKnown(item), qPrintable(item));
        QVERIFY(!keychain.isSettled());
        QVERIFY(!keychain.isMemoryOnly());
        // A fresh read of a keyring that is not answering is not waited for either.
        QElapsedTimer fresh;
        fresh.start();
        QCOMPARE(keychain.readFreshUnlessFailed(u"web_auth_pending_v1"_s), std::nullopt);
        QVERIFY2(fresh.elapsed() < 100, qPrintable(QString::number(fresh.elapsed())));
    }
};

QTEST_GUILESS_MAIN(KeychainUnansweringSecretServiceTest)
#include "tst_keychain_unanswering_secret_service.moc"
