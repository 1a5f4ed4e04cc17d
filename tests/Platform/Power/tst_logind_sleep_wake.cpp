// Sleep and wake from D-Bus signals on the run's private session bus standing in for both buses:
// logind's PrepareForSleep(true/false) and the screen saver going off.
#include "Platform/Power/LogindSleepWakeMonitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
void emitSignal(const QString &path, const QString &interface, const QString &name, bool value)
{
    QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
    message << value;
    QDBusConnection::sessionBus().send(message);
}
}

class TestLogindSleepWake : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void busSignalsBecomeSleepAndWake()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("no session bus in this run");
        // On this private bus the test itself owns logind's name, as logind would on the system bus.
        // It is taken before the monitor subscribes: the bus library learns a name's owner when a
        // subscription is made, and a signal from an owner it has not learned yet is dropped.
        QVERIFY(bus.registerService(u"org.freedesktop.login1"_s));
        LogindSleepWakeMonitor monitor(bus, bus);
        QVERIFY(monitor.watchesSleep());
        QVERIFY(monitor.watchesScreens());
        QSignalSpy willSleep(&monitor, &SleepWakeMonitor::willSleep);
        QSignalSpy didWake(&monitor, &SleepWakeMonitor::didWake);
        QSignalSpy screens(&monitor, &SleepWakeMonitor::screensDidWake);

        const QString logind = u"org.freedesktop.login1.Manager"_s;
        emitSignal(u"/org/freedesktop/login1"_s, logind, u"PrepareForSleep"_s, true);
        QTRY_COMPARE(willSleep.size(), 1);
        emitSignal(u"/org/freedesktop/login1"_s, logind, u"PrepareForSleep"_s, false);
        QTRY_COMPARE(didWake.size(), 1);

        // The screen saver turning on is no wake; turning off is, whatever path the desktop uses.
        emitSignal(u"/org/freedesktop/ScreenSaver"_s, u"org.freedesktop.ScreenSaver"_s, u"ActiveChanged"_s, true);
        emitSignal(u"/ScreenSaver"_s, u"org.freedesktop.ScreenSaver"_s, u"ActiveChanged"_s, false);
        QTRY_COMPARE(screens.size(), 1);
        QCOMPARE(willSleep.size(), 1);
        QCOMPARE(didWake.size(), 1);
        bus.unregisterService(u"org.freedesktop.login1"_s);
    }

    void missingBusesStaySilent()
    {
        const QDBusConnection none(u"nolvar-no-such-connection"_s);
        LogindSleepWakeMonitor monitor(none, none);
        QVERIFY(!monitor.watchesSleep());
        QVERIFY(!monitor.watchesScreens());
    }
};

QTEST_GUILESS_MAIN(TestLogindSleepWake)
#include "tst_logind_sleep_wake.moc"
