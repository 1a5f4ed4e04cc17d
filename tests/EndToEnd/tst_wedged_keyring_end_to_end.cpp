// The real application launched while the desktop's keyring daemon is wedged (stopped: the bus
// takes every message for it and nothing answers), as at a login whose keyring hangs behind an
// unlock prompt. Its own probe of the GUI thread, which stamps a call queued to that thread and
// measures how long it waited, finds no stall, also while its window opens; a second launch gives
// way; the user is told; and once the daemon goes on the stored session comes back by itself, the
// stored user record untouched.
#include "AppJournal.h"
#include "Core/Clock.h"
#include "Core/UserAccount.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"
#include "support/AppHome.h"
#include "support/BuildTree.h"
#include "support/LaunchedApp.h"
#include "support/PrivateSessionBus.h"
#include "support/SettledKeychain.h"

#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

class WedgedKeyringEndToEndTest : public QObject
{
    Q_OBJECT

    PrivateBus m_bus;
    std::unique_ptr<PrivateKeyring> m_keyring;

    // Far less than one read's old wait for the keyring (5 s).
    static constexpr qint64 kNoReadWaitedForMs = 2'500;

    // From the first event whose message starts with `from` to the first after it with `to`.
    [[nodiscard]] static qint64 millisecondsBetween(const AppJournal &journal, const QString &from, const QString &to)
    {
        const auto at = [&journal](const QString &prefix) {
            return QDateTime::fromString(journal.firstWithMessage(prefix).value(u"ts"_s).toString(), Qt::ISODateWithMs);
        };
        const QDateTime start = at(from);
        const QDateTime end = at(to);
        return start.isValid() && end.isValid() ? start.msecsTo(end) : -1;
    }

    [[nodiscard]] static std::unique_ptr<KeychainStorage> openKeychain()
    {
        return std::make_unique<KeychainStorage>(std::make_unique<QtKeychainSecretStore>(), Clock::system());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"gnome-keyring-daemon"_s).isEmpty())
            QSKIP("needs gnome-keyring-daemon");
        QVERIFY2(m_bus.start(), "dbus-daemon did not start");
        // This process seeds and reads the keyring on the bus the application uses.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address.toLocal8Bit());
        m_keyring = std::make_unique<PrivateKeyring>();
        QVERIFY2(m_keyring->start(m_bus.address), "the keyring did not come up");
    }

    void cleanupTestCase()
    {
        m_keyring.reset();
        // The keyring library quits a program whose session bus goes away, as GLib programs on a
        // desktop do: this test takes its own bus down as it ends.
        std::signal(SIGTERM, SIG_IGN);
    }

    void aWedgedKeyringFreezesNothingAndTheSessionComesBackWhenItAnswers()
    {
        // A user signed in a year ago, with a session that is still good.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const UserAccount user{u"user-42"_s, u"ada@example.org"_s, u"Ada"_s, u"Lovelace"_s,
                               QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch() - 400 * 86400, Qt::UTC)};
        const QString record = user.toJsonText();
        {
            auto seed = openKeychain();
            seed->write(record, QString::fromLatin1(KeychainItem::appleUserJson));
            seed->write(user.id, QString::fromLatin1(KeychainItem::userId));
            seed->setBackendAccessToken(u"access-token"_s, now.addSecs(3600));
            seed->setBackendRefreshToken(u"refresh-token"_s, now.addDays(30));
            QVERIFY(SettledKeychain::waitUntilSettled(*seed));
            QVERIFY(!seed->isMemoryOnly());
        }

        AppHome home;
        home.markOnboardingFinished();
        {
            // The application's own probe of its GUI thread: any call queued to it that waited a
            // second is journalled.
            QSettings settings(home.settingsPath(), QSettings::IniFormat);
            settings.setValue(u"perfMainThreadStallLoggingEnabled"_s, true);
            settings.setValue(u"perfMainThreadStallThresholdMs"_s, 1000.0);
            settings.setValue(u"perfMainThreadStallSampleIntervalSec"_s, 0.25);
            settings.setValue(u"perfMainThreadStallCooldownSec"_s, 1.0);
        }
        QProcessEnvironment env = home.environment(u"offscreen"_s);
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus.address);
        AppJournal journal(home.journalPath());

        m_keyring->pause();
        LaunchedApp app(BuildTree::path(NOLVAR_EXECUTABLE), env);
        QVERIFY2(app.start(60'000), app.output().constData());
        QTRY_VERIFY2_WITH_TIMEOUT(journal.hasMessage(u"MainThreadStallMonitor started"_s),
                                  qPrintable(journal.messages()), 20'000);
        QTRY_VERIFY2_WITH_TIMEOUT(journal.hasMessage(u"Keyring not answering or locked"_s),
                                  qPrintable(journal.messages()), 20'000);
        // The probe starts late in the launch: before it, the GUI thread builds the session and
        // the sign-in, where a keyring read used to wait seconds. What the journal shows of the
        // GUI thread's own steps there: from the tray to the launch's first step it reads the
        // keyring once per item at most, never a read's wait.
        const qint64 launchMs = millisecondsBetween(journal, u"Tray icon shown"_s, u"Launch step: crash_reporting"_s);
        QVERIFY2(launchMs >= 0 && launchMs < kNoReadWaitedForMs, qPrintable(QString::number(launchMs)));
        // A second launch gives way at once, reading nothing, and the first opens its window, whose
        // views read the session on the GUI thread.
        QProcess second;
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(BuildTree::path(NOLVAR_EXECUTABLE));
        QVERIFY2(second.waitForFinished(20'000), second.readAll().constData());
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY2_WITH_TIMEOUT(journal.hasMessage(u"Companion window opened"_s), qPrintable(journal.messages()),
                                  30'000);
        // Longer than a read once waited for the keyring, twice over.
        QTest::qWait(12'000);
        QVERIFY2(!journal.hasMessage(u"Main-thread stall"_s), qPrintable(journal.messages()));
        QVERIFY(!journal.hasMessage(u"Session read from the keyring"_s));
        QVERIFY(app.isRunning());

        m_keyring->resume();
        QTRY_VERIFY2_WITH_TIMEOUT(journal.hasMessage(u"Session read from the keyring"_s),
                                  qPrintable(journal.messages()), 45'000);
        const QJsonObject known = journal.firstWithMessage(u"Session read from the keyring"_s);
        QVERIFY2(known.value(u"payload"_s).toObject().value(u"signed_in"_s).toBool(), qPrintable(journal.messages()));
        QVERIFY2(!journal.hasMessage(u"Main-thread stall"_s), qPrintable(journal.messages()));
        QVERIFY2(!journal.hasMessage(u"Session rehydrated"_s), qPrintable(journal.messages()));
        QVERIFY2(app.quit(), app.output().constData());

        // Nothing of the stored user was written over.
        auto after = openKeychain();
        QCOMPARE(SettledKeychain::readAnswered(*after, QString::fromLatin1(KeychainItem::appleUserJson)),
                 std::optional(record));
    }
};

QTEST_GUILESS_MAIN(WedgedKeyringEndToEndTest)
#include "tst_wedged_keyring_end_to_end.moc"
