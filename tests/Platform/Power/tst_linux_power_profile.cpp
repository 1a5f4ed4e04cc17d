// Whether the machine saves power, from power-profiles-daemon's active profile over the run's
// session bus: the first read, the changes it announces, and no daemon at all.
#include "Platform/Power/LinuxPowerProfile.h"
#include "support/FakePowerProfilesDaemon.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLinuxPowerProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheActiveProfile()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("needs a session bus");
        FakePowerProfilesDaemon daemon(bus);
        daemon.setActiveProfile(u"power-saver"_s);
        QVERIFY(daemon.start());
        LinuxPowerProfile profile(bus);
        QSignalSpy changes(&profile, &LinuxPowerProfile::powerSaverChanged);
        QTRY_VERIFY(profile.isPowerSaver());
        QCOMPARE(changes.count(), 1);

        daemon.setActiveProfile(u"balanced"_s);
        QTRY_COMPARE(profile.activeProfile(), u"balanced"_s);
        QVERIFY(!profile.isPowerSaver());
        daemon.setActiveProfile(u"performance"_s);
        QTRY_COMPARE(profile.activeProfile(), u"performance"_s);
        // Leaving one profile that does not save power for another changes nothing to announce.
        QCOMPARE(changes.count(), 2);
        daemon.setActiveProfile(u"power-saver"_s);
        QTRY_VERIFY(profile.isPowerSaver());
        QCOMPARE(changes.count(), 3);
    }

    void withoutTheDaemonItNeverSavesPower_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("a bus without the daemon") << true;
        QTest::newRow("no bus") << false;
    }
    void withoutTheDaemonItNeverSavesPower()
    {
        QFETCH(bool, connected);
        QDBusConnection bus = connected ? QDBusConnection::sessionBus() : QDBusConnection(u"nolvar-no-such-bus"_s);
        if (connected && !bus.isConnected())
            QSKIP("needs a session bus");
        LinuxPowerProfile profile(bus);
        // The refused read has come back by the time a ping of the bus has.
        if (connected)
            QVERIFY(bus.call(QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                            u"org.freedesktop.DBus.Peer"_s, u"Ping"_s))
                        .type()
                    == QDBusMessage::ReplyMessage);
        QCoreApplication::processEvents();
        QVERIFY(!profile.isPowerSaver());
        QVERIFY(profile.activeProfile().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLinuxPowerProfile)
#include "tst_linux_power_profile.moc"
