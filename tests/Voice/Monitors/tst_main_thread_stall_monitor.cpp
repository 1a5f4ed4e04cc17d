// The main-thread stall monitor on the manual clock: the GUI thread "blocks" while the clock moves
// and no posted block is run, then runs them all; what is a stall, what is logged and what only
// counted, and the settings it falls back from.
#include "Voice/Monitors/MainThreadStallMonitor.h"

#include "Core/SettingsStore.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString stallEnabledKey = u"perfMainThreadStallLoggingEnabled"_s;
}

class TestMainThreadStallMonitor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    RecordingEventLog m_log;

    // The GUI thread is held for `ms` while the probe keeps ticking, then runs what waited.
    void blockFor(qint64 ms)
    {
        m_clock.advance(ms);
        QCoreApplication::sendPostedEvents();
    }
    // The GUI thread answers each block as soon as it is posted.
    void runFreely(qint64 ms, qint64 stepMs)
    {
        for (qint64 done = 0; done < ms; done += stepMs)
            blockFor(stepMs);
    }
    [[nodiscard]] QList<RecordingEventLog::Entry> stalls() const
    {
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : m_log.entries()) {
            if (entry.payload.value(u"step"_s) == u"main_thread_stall_detected"_s)
                found << entry;
        }
        return found;
    }

private Q_SLOTS:
    void init()
    {
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"settings.conf"_s));
        const QStringList keys = m_settings->keys();
        for (const QString &key : keys)
            m_settings->remove(key);
        m_log.clear();
    }

    // Switched off, the only event is the start, however long the GUI thread is held.
    void offTheStartIsTheOnlyEvent()
    {
        MainThreadStallMonitor monitor(*m_settings, m_clock, m_log);
        monitor.start();
        monitor.start();
        blockFor(3000);
        QCOMPARE(m_log.steps(), QStringList{u"main_thread_stall_monitor_started"_s});
        QCOMPARE(m_log.entries().first().message, u"MainThreadStallMonitor started — threshold 100ms, interval 0.5s"_s);
        QCOMPARE(monitor.stallCount(), 0u);
    }

    // At a 0.05 s interval, a 300 ms hold leaves blocks that waited 300, 250 … 0 ms: the first is
    // logged, the four others at or above 100 ms are counted only, and so are the stalls of the
    // next hold inside the 5 s cooldown; the first stall after it is logged with the count so far.
    void oneStallIsLoggedPerCooldown()
    {
        m_settings->setValue(stallEnabledKey, true);
        m_settings->setValue(u"perfMainThreadStallSampleIntervalSec"_s, 0.05);
        MainThreadStallMonitor monitor(*m_settings, m_clock, m_log);
        monitor.start();
        m_clock.advance(50);
        blockFor(300);
        QCOMPARE(stalls().size(), 1);
        QCOMPARE(stalls().first().message, u"Main-thread stall: 300ms (threshold 100ms)"_s);
        QCOMPARE(stalls().first().payload.value(u"tick_id"_s).toULongLong(), 1u);
        QCOMPARE(monitor.stallCount(), 5u);

        blockFor(50);
        QCOMPARE(monitor.stallCount(), 5u);
        blockFor(200);
        QCOMPARE(stalls().size(), 1);
        QCOMPARE(monitor.stallCount(), 7u);

        runFreely(4800, 50);
        QCOMPARE(monitor.stallCount(), 7u);
        blockFor(200);
        QCOMPARE(stalls().size(), 2);
        QCOMPARE(stalls().last().payload.value(u"tick_id"_s).toULongLong(), 8u);
        QCOMPARE(stalls().last().payload.value(u"elapsed_ms"_s).toDouble(), 150.0);
        QCOMPARE(monitor.stallCount(), 9u);
    }

    // Numbers that would spin the timer or make every answer a stall give the built-in values.
    void unusableNumbersGiveTheBuiltInValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("message");
        const QString interval = u"perfMainThreadStallSampleIntervalSec"_s;
        const QString threshold = u"perfMainThreadStallThresholdMs"_s;
        const QString builtIn = u"MainThreadStallMonitor started — threshold 100ms, interval 0.5s"_s;
        QTest::newRow("interval 0") << interval << QVariant(0) << builtIn;
        QTest::newRow("interval negative") << interval << QVariant(-1) << builtIn;
        QTest::newRow("interval infinite") << interval << QVariant(u"inf"_s) << builtIn;
        QTest::newRow("interval text") << interval << QVariant(u"soon"_s) << builtIn;
        QTest::newRow("interval 2") << interval << QVariant(2) << u"MainThreadStallMonitor started — threshold 100ms, interval 2.0s"_s;
        QTest::newRow("threshold not a number") << threshold << QVariant(u"nan"_s) << builtIn;
        QTest::newRow("threshold 0") << threshold << QVariant(0) << builtIn;
        QTest::newRow("threshold 250.7") << threshold << QVariant(250.7) << u"MainThreadStallMonitor started — threshold 250ms, interval 0.5s"_s;
    }
    void unusableNumbersGiveTheBuiltInValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, message);
        m_settings->setValue(key, stored);
        MainThreadStallMonitor monitor(*m_settings, m_clock, m_log);
        monitor.start();
        QCOMPARE(m_log.entries().first().message, message);
    }

    // The switch is read at every tick: switched off while running, nothing more is probed.
    void theSwitchIsReadAtEveryTick()
    {
        m_settings->setValue(stallEnabledKey, true);
        MainThreadStallMonitor monitor(*m_settings, m_clock, m_log);
        monitor.start();
        blockFor(1000);
        QCOMPARE(monitor.stallCount(), 1u);
        m_settings->setValue(stallEnabledKey, false);
        blockFor(3000);
        QCOMPARE(monitor.stallCount(), 1u);
    }
};

QTEST_GUILESS_MAIN(TestMainThreadStallMonitor)
#include "tst_main_thread_stall_monitor.moc"
