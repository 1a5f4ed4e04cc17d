// The CPU spike monitor on a scripted probe: when a load is a spike (threshold, switch, tunables
// from settings and environment), the warm-up and cooldown, what a spike event says, and the
// sample kept fresh while logging is off.
#include "Voice/Monitors/CPUSpikeMonitorService.h"

#include "MonitorRig.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString enabledKey = u"nolvar.perf.cpuSpikeLoggingEnabled"_s;
constexpr qint64 intervalMs = 10000;
}

class TestCpuSpikeMonitor : public QObject
{
    Q_OBJECT

    // Keeps the process busy at `percent` of one core for one default interval, and ticks.
    static void busyFor(MonitorRig &rig, double percent, qint64 ms = intervalMs)
    {
        *rig.probe.cpuSeconds += percent / 100.0 * double(ms) / 1000.0;
        rig.advance(ms);
    }

private Q_SLOTS:
    void cleanup()
    {
        qunsetenv("NOLVAR_CPU_SPIKE_THRESHOLD_PERCENT");
    }

    void aLoadIsASpikeByItsSettings_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<double>("load");
        QTest::addColumn<int>("events");
        const QVariantMap on{{enabledKey, true}};
        const auto with = [&](const QString &key, const QVariant &value) {
            QVariantMap settings = on;
            settings.insert(key, value);
            return settings;
        };
        const QString threshold = u"nolvar.perf.cpuSpikeThresholdPercent"_s;
        QTest::newRow("no settings: logging is off") << QVariantMap() << QByteArray() << 400.0 << 0;
        QTest::newRow("load equal to the threshold") << on << QByteArray() << 50.0 << 1;
        QTest::newRow("load below the threshold") << on << QByteArray() << 49.0 << 0;
        QTest::newRow("four busy cores") << on << QByteArray() << 400.0 << 1;
        QTest::newRow("environment threshold") << on << QByteArray("80") << 60.0 << 0;
        QTest::newRow("setting beats environment") << with(threshold, 40) << QByteArray("80") << 50.0 << 1;
        QTest::newRow("environment abc is ignored") << on << QByteArray("abc") << 50.0 << 1;
        QTest::newRow("stored 0 acts as 1") << with(threshold, 0) << QByteArray() << 1.0 << 1;
        QTest::newRow("stored 0 acts as 1, not 0") << with(threshold, 0) << QByteArray() << 0.5 << 0;
        QTest::newRow("stored infinity is the default") << with(threshold, u"inf"_s) << QByteArray() << 50.0 << 1;
        QTest::newRow("stored infinity is not the floor") << with(threshold, u"inf"_s) << QByteArray() << 2.0 << 0;
    }
    void aLoadIsASpikeByItsSettings()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QByteArray, environment);
        QFETCH(double, load);
        QFETCH(int, events);
        if (!environment.isEmpty())
            qputenv("NOLVAR_CPU_SPIKE_THRESHOLD_PERCENT", environment);
        MonitorRig rig;
        rig.set(settings);
        CPUSpikeMonitorService monitor(rig.probe, rig.context, rig.settings, rig.clock, rig.log);
        monitor.start();
        // The first tick comes one interval after the start, past the 5 s warm-up.
        busyFor(rig, load);
        QCOMPARE(rig.log.entries(EventKind::perfCPU).size(), events);
    }

    // A 15 s warm-up holds the first tick back; after the event at 20 s the 30 s cooldown holds
    // 30 s and 40 s, and 50 s may log again. A stop and start warms up anew but keeps the cooldown.
    void warmUpAndCooldownSpaceTheEvents()
    {
        MonitorRig rig;
        rig.set({{enabledKey, true}, {u"nolvar.perf.cpuSpikeWarmupSeconds"_s, 15}});
        CPUSpikeMonitorService monitor(rig.probe, rig.context, rig.settings, rig.clock, rig.log);
        monitor.start();
        QList<int> counts;
        for (int tick = 0; tick < 5; ++tick) {
            busyFor(rig, 100);
            counts << int(rig.log.entries(EventKind::perfCPU).size());
        }
        QCOMPARE(counts, (QList<int>{0, 1, 1, 1, 2}));

        monitor.stop();
        monitor.start();
        busyFor(rig, 100);
        busyFor(rig, 100);
        QCOMPARE(rig.log.entries(EventKind::perfCPU).size(), 2); // warming up, then inside the cooldown
        busyFor(rig, 100);
        QCOMPARE(rig.log.entries(EventKind::perfCPU).size(), 3);
    }

    void aSpikeEventDescribesTheLoadAndTheVoiceMachinery()
    {
        MonitorRig rig;
        rig.set({{enabledKey, true}});
        rig.phase = DictationPhase::result(u"dear doctor my rash"_s, u"Dear doctor, my rash"_s);
        rig.ambient = AmbientListenerState::error(u"no input"_s);
        rig.continuousEngaged = true;
        rig.continuousCapturing = true;
        rig.continuousInflightTasks = 2;
        GlobalListenMode::setCurrent(rig.settings, AlwaysListenMode::WakeWord);
        CPUSpikeMonitorService monitor(rig.probe, rig.context, rig.settings, rig.clock, rig.log);
        monitor.start();
        busyFor(rig, 87.3);

        const auto events = rig.log.entries(EventKind::perfCPU);
        QCOMPARE(events.size(), 1);
        const auto &event = events.first();
        QCOMPARE(event.message, u"CPU spike: Nolvar 87.3% (>50%); top process unavailable"_s);
        QCOMPARE(event.host, u"app.nolvar.Nolvar"_s);
        const QVariantMap &payload = event.payload;
        QCOMPARE(payload.value(u"nolvar_cpu_percent"_s).toDouble(), 87.3);
        QCOMPARE(payload.value(u"sample_interval_seconds"_s).toDouble(), 10.0);
        QCOMPARE(payload.value(u"threshold_percent"_s).toDouble(), 50.0);
        QCOMPARE(payload.value(u"top_process_error"_s).toString(), u"snapshot_disabled_in_sandbox"_s);
        QCOMPARE(payload.value(u"dictation_phase"_s).toString(), u"result"_s);
        QCOMPARE(payload.value(u"always_listen_mode"_s).toString(), u"wake_word"_s);
        QCOMPARE(payload.value(u"continuous_engaged"_s).toBool(), true);
        QCOMPARE(payload.value(u"continuous_capturing"_s).toBool(), true);
        QCOMPARE(payload.value(u"continuous_inflight_tasks"_s).toInt(), 2);
        QCOMPARE(payload.value(u"ambient_state"_s).toString(), u"error(\"no input\")"_s);
        // What was dictated stays out of the diagnostics.
        for (const QVariant &value : payload)
            QVERIFY(!value.toString().contains(u"rash"_s, Qt::CaseInsensitive));
    }

    // While logging is off the last sample is kept fresh: once it is switched on (taken up at the
    // first re-read 15 s after the last), the load covers the last interval only.
    void switchedOnTheLoadCoversTheLastIntervalOnly()
    {
        MonitorRig rig;
        CPUSpikeMonitorService monitor(rig.probe, rig.context, rig.settings, rig.clock, rig.log);
        monitor.start();
        busyFor(rig, 400);
        rig.settings.setValue(enabledKey, true);
        busyFor(rig, 10);
        busyFor(rig, 10);
        QVERIFY(rig.log.entries(EventKind::perfCPU).isEmpty());
        busyFor(rig, 60);
        QCOMPARE(rig.log.entries(EventKind::perfCPU).size(), 1);
    }

    // A reading the kernel does not give is skipped; the next load spans both intervals.
    void anUnreadableSampleWidensTheNextInterval()
    {
        MonitorRig rig;
        rig.set({{enabledKey, true}});
        CPUSpikeMonitorService monitor(rig.probe, rig.context, rig.settings, rig.clock, rig.log);
        monitor.start();
        const std::optional<double> before = rig.probe.cpuSeconds;
        rig.probe.cpuSeconds.reset();
        rig.advance(intervalMs);
        rig.probe.cpuSeconds = *before + 10.0; // 10 s over 20 s: 50 %
        rig.advance(intervalMs);
        const auto events = rig.log.entries(EventKind::perfCPU);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().payload.value(u"sample_interval_seconds"_s).toDouble(), 20.0);
    }
};

QTEST_GUILESS_MAIN(TestCpuSpikeMonitor)
#include "tst_cpu_spike_monitor.moc"
