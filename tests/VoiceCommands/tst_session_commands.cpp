// Locking the screen and sleeping the display against the run's session bus: a screen saver that
// answers locks; none, or one that never answers, is a failure reported in time while the GUI
// thread runs on. Turning the display off leaves the user's blanking setting as it was.
#include "Platform/Session/LinuxSessionControl.h"
#include "Platform/Session/X11DisplayPower.h"
#include "Platform/X11/X11Connection.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedDisplayPower.h"

#include <QCoro/QCoroTask>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// A desktop's screen saver on a bus connection of its own; a silent one keeps every call waiting.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    bool silent = false;
    int locks = 0;

public Q_SLOTS:
    void Lock(const QDBusMessage &message)
    {
        ++locks;
        if (silent)
            message.setDelayedReply(true);
    }
};

class TestSessionCommands : public QObject
{
    Q_OBJECT

    static constexpr int timeoutMs = 400;
    RecordingEventLog m_log;
    X11Connection m_x11;
    ManualClock m_clock;

    // The session bus, and for logind a connection on which nobody answers as logind.
    LinuxSessionControl control()
    {
        return LinuxSessionControl(QDBusConnection::sessionBus(),
                                   QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"no-logind"_s),
                                   std::make_unique<X11DisplayPower>(m_x11), m_clock, m_log, timeoutMs);
    }

    // Runs the lock, counting the GUI thread's timer ticks meanwhile.
    std::pair<bool, int> lockWhileTicking(LinuxSessionControl &session, qint64 &elapsedMs)
    {
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start();
        QElapsedTimer elapsed;
        elapsed.start();
        const bool locked = QCoro::waitFor(session.lockScreen());
        elapsedMs = elapsed.elapsed();
        return {locked, ticks};
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
    }

    void anAnsweringScreenSaverLocks()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"saver"_s);
        FakeScreenSaver saver;
        QVERIFY(bus.registerObject(u"/org/freedesktop/ScreenSaver"_s, &saver, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(u"org.freedesktop.ScreenSaver"_s));
        auto session = control();
        qint64 elapsedMs = 0;
        QVERIFY(lockWhileTicking(session, elapsedMs).first);
        QCOMPARE(saver.locks, 1);
        bus.unregisterService(u"org.freedesktop.ScreenSaver"_s);
        QDBusConnection::disconnectFromBus(u"saver"_s);
    }

    void noScreenSaverFailsAtOnce()
    {
        auto session = control();
        qint64 elapsedMs = 0;
        QVERIFY(!lockWhileTicking(session, elapsedMs).first);
        QVERIFY(elapsedMs < timeoutMs);
        QVERIFY(!m_log.entries(EventKind::error).isEmpty());
    }

    void aSilentScreenSaverFailsInTimeWhileTheGuiThreadRuns()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"silent-saver"_s);
        FakeScreenSaver saver;
        saver.silent = true;
        QVERIFY(bus.registerObject(u"/org/freedesktop/ScreenSaver"_s, &saver, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(u"org.freedesktop.ScreenSaver"_s));
        auto session = control();
        qint64 elapsedMs = 0;
        const auto [locked, ticks] = lockWhileTicking(session, elapsedMs);
        QVERIFY(!locked);
        QCOMPARE(saver.locks, 1);
        QVERIFY2(elapsedMs >= timeoutMs - 50 && elapsedMs < timeoutMs + 2000, qPrintable(QString::number(elapsedMs)));
        // A blocked thread would have ticked once at most.
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        bus.unregisterService(u"org.freedesktop.ScreenSaver"_s);
        QDBusConnection::disconnectFromBus(u"silent-saver"_s);
    }

    void aDisplayWithoutPowerManagementDoesNotSleep()
    {
        // The test server has no power-management extension (and without a display there is
        // nothing to turn off): the request fails instead of passing for done.
        auto session = control();
        QVERIFY(!QCoro::waitFor(session.sleepDisplay()));
    }

    // The display goes dark either way; a user who had blanking off has it off again once the
    // display wakes, and one who had it on keeps it on.
    void theDisplaySleepsAndBlankingStaysAsTheUserHadIt_data()
    {
        QTest::addColumn<bool>("enabledBefore");
        QTest::newRow("blanking off") << false;
        QTest::newRow("blanking on") << true;
    }
    void theDisplaySleepsAndBlankingStaysAsTheUserHadIt()
    {
        QFETCH(bool, enabledBefore);
        ScriptedDisplayPower power;
        power.enabled = enabledBefore;
        DisplaySleep sleep(power, m_clock, m_log);

        QVERIFY(sleep.sleepNow());
        QVERIFY(power.off);
        // Dark for as long as nobody touches anything: switching blanking off now would light it.
        m_clock.advance(10 * DisplaySleep::wakeCheckIntervalMs);
        QVERIFY(power.off);
        power.wake();
        m_clock.advance(DisplaySleep::wakeCheckIntervalMs);
        QCOMPARE(power.enabled, enabledBefore);
        QCOMPARE(power.enableChanges, enabledBefore ? 0 : 2);
        // Asked again, it does the same again.
        QVERIFY(sleep.sleepNow());
        power.wake();
        m_clock.advance(DisplaySleep::wakeCheckIntervalMs);
        QCOMPARE(power.enabled, enabledBefore);
    }

    void aRefusedOrUnfinishedSleepPutsBlankingBack()
    {
        ScriptedDisplayPower refusing;
        refusing.forceAccepted = false;
        {
            DisplaySleep sleep(refusing, m_clock, m_log);
            QVERIFY(!sleep.sleepNow());
            QVERIFY(!refusing.enabled);
        }
        // Quitting while the display is dark gives the setting back too.
        ScriptedDisplayPower dark;
        {
            DisplaySleep sleep(dark, m_clock, m_log);
            QVERIFY(sleep.sleepNow());
            QVERIFY(dark.enabled);
        }
        QVERIFY(!dark.enabled);
        // Without power management there is nothing to turn off, and nothing is changed.
        ScriptedDisplayPower none;
        none.capable = false;
        DisplaySleep sleep(none, m_clock, m_log);
        QVERIFY(!sleep.sleepNow());
        QCOMPARE(none.enableChanges, 0);
    }
};

QTEST_GUILESS_MAIN(TestSessionCommands)
#include "tst_session_commands.moc"
