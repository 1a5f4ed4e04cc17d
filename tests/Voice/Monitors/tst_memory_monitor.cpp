// The memory monitor on a scripted probe: which readings trigger an event and which are dropped,
// periodic events, what an event says with the allocation counters that grew, and the release of
// idle speaker models (real tiny models written at test time).
#include "Voice/Monitors/MemoryMonitorService.h"
#include "support/BuildTree.h"

#include "Core/MemoryDiagnostics.h"
#include "Platform/Onnx/ECAPASpeakerEmbedder.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"

#include "MonitorRig.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Drives the memory monitor by hand: reasonsPerTick() writes a scripted reading into the rig's
// probe, moves the manual clock on by one interval, and reads back the event that the tick left in
// the recording log. The triggers, the periodic events and the restart are all checked as one list
// of reasons, one string per tick. The event's payload and the release of models are checked by
// direct calls on the same rig. In every test the settings, and the environment variable where one
// is used, are in place before the monitor is built and started.
constexpr qint64 intervalMs = 30000;

// The defaults describe a machine at rest, so a test names only the figures it wants to push. It
// stays an aggregate: Reading{100, 200} sets footprint and free memory and leaves swap and
// compressor at 0.
struct Reading {
    double footprintMB = 100;
    double freeMB = 8192;
    double swapMB = 0;
    double compressorMB = 0;
};
}
// Lets the list travel through QTest::addColumn() and QFETCH, which work on Qt's meta types. The
// macro specialises a Qt template, so it has to stand in the global scope, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(QList<Reading>)

class TestMemoryMonitor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_models;

    // The reason of each tick's event, "" for a tick without one.
    static QStringList reasonsPerTick(MonitorRig &rig, const QList<Reading> &readings, bool systemFiguresRead = true)
    {
        QStringList reasons;
        for (const Reading &reading : readings) {
            // The probe's snapshot is an optional and must hold a value here. Only these five
            // fields are written, so anything else a test has put in the snapshot stays.
            rig.probe.memory->physFootprintMB = reading.footprintMB;
            rig.probe.memory->systemFreeMB = reading.freeMB;
            rig.probe.memory->swapUsedMB = reading.swapMB;
            rig.probe.memory->systemCompressorMB = reading.compressorMB;
            rig.probe.memory->systemFiguresRead = systemFiguresRead;
            // The log grows over the whole test, so the count before the tick tells a new event
            // from an old one. Without it a quiet tick would report the last event again.
            const qsizetype before = rig.log.entries(EventKind::perfMemory).size();
            // One step of exactly one interval gives one tick per reading. A longer step would let
            // several ticks see the same figures and shift the list of reasons.
            rig.advance(intervalMs);
            const auto events = rig.log.entries(EventKind::perfMemory);
            reasons << (events.size() > before ? events.last().payload.value(u"reason"_s).toString() : QString());
        }
        return reasons;
    }

private Q_SLOTS:
    // Qt Test runs this after every test function and every data row, also after a failed one. The
    // variable belongs to the whole process, so the row with "1" would otherwise turn on periodic
    // events in the rows after it.
    void cleanup()
    {
        qunsetenv("NOLVAR_MEMORY_PERIODIC_SNAPSHOTS");
    }

    void readingsTriggerOneEventPerCooldown_data()
    {
        QTest::addColumn<QList<Reading>>("readings");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QStringList>("reasons");
        // Each row gives the readings of consecutive ticks, 30 s apart, and the reason expected at
        // each. Its limits are inclusive, which is why the rows sit right on them.
        const Reading calm;
        const auto footprint = [](double mb) { return Reading{mb}; };
        const QStringList none{u""_s, u""_s};
        // Growth of 40 MB, from 100 to 140, stays below the 50 MB that the next row shows to be
        // enough.
        QTest::newRow("calm") << QList<Reading>{calm, footprint(140)} << QVariantMap() << QByteArray() << none;
        QTest::newRow("growth exactly at the threshold")
            << QList<Reading>{calm, footprint(150)} << QVariantMap() << QByteArray()
            << QStringList{u""_s, u"process_spike"_s};
        QTest::newRow("free exactly at the floor") << QList<Reading>{Reading{100, 200}, calm} << QVariantMap()
                                                   << QByteArray() << QStringList{u"system_free_low"_s, u""_s};
        QTest::newRow("swap exactly at the ceiling") << QList<Reading>{Reading{100, 8192, 5120}, calm} << QVariantMap()
                                                     << QByteArray() << QStringList{u"swap_high"_s, u""_s};
        QTest::newRow("compressor exactly at the ceiling")
            << QList<Reading>{Reading{100, 8192, 0, 2048}, calm} << QVariantMap() << QByteArray()
            << QStringList{u"compressor_high"_s, u""_s};
        // Both conditions hold on the same tick, 50 MB of growth and free memory at 200 MB, and
        // the reasons are joined with "+" into one event.
        QTest::newRow("two reasons, one event") << QList<Reading>{calm, Reading{150, 200}} << QVariantMap()
                                                << QByteArray() << QStringList{u""_s, u"process_spike+system_free_low"_s};
        // Free memory is low on all three ticks. The event at 30 s silences the tick at 60 s, and
        // the tick at 90 s, 60 s after that event, may report again. The dropped trigger does not
        // extend the wait: counted from 60 s, the third tick would be silent too.
        QTest::newRow("a trigger in the cooldown is dropped")
            << QList<Reading>{Reading{100, 100}, Reading{100, 100}, Reading{100, 100}} << QVariantMap() << QByteArray()
            << QStringList{u"system_free_low"_s, u""_s, u"system_free_low"_s};
        // The reading of 100 MB is exactly 60 s old when 150 MB arrives, and it still counts: 150
        // - 100 = 50. Against the 120 MB of one tick before, the growth would be only 30.
        QTest::newRow("growth over exactly the window") << QList<Reading>{calm, footprint(120), footprint(150)}
                                                       << QVariantMap() << QByteArray()
                                                       << QStringList{u""_s, u""_s, u"process_spike"_s};
        // At the last tick 160 MB is 60 above the first reading, but that one is 90 s old and has
        // left the window. The oldest that counts is 120, so the growth is 40. The tick before
        // also sees 140 - 100 = 40.
        QTest::newRow("growth older than the window") << QList<Reading>{calm, footprint(120), footprint(140), footprint(160)}
                                                     << QVariantMap() << QByteArray()
                                                     << QStringList{u""_s, u""_s, u""_s, u""_s};
        // Two periodic events 30 s apart show that the cooldown of the triggers does not hold back
        // periodic events.
        QTest::newRow("periodic with 1") << QList<Reading>{calm, calm} << QVariantMap() << QByteArray("1")
                                         << QStringList{u"periodic"_s, u"periodic"_s};
        QTest::newRow("periodic not with true") << QList<Reading>{calm, calm} << QVariantMap() << QByteArray("true") << none;
        // The stored setting is asked first, and a stored false wins although the variable says
        // "1". The variable counts only where the setting is absent, as in the two rows above.
        QTest::newRow("periodic setting beats environment")
            << QList<Reading>{calm, calm} << QVariantMap{{u"nolvar.perf.memoryPeriodicSnapshotsEnabled"_s, false}}
            << QByteArray("1") << none;
        // The tick with low free memory gives the trigger as its reason instead of "periodic". It
        // comes 30 s after a periodic event, so such an event does not start the cooldown.
        QTest::newRow("a trigger outranks periodic") << QList<Reading>{calm, Reading{100, 100}} << QVariantMap()
                                                     << QByteArray("1") << QStringList{u"periodic"_s, u"system_free_low"_s};
        // Low free memory, then 300 MB of growth: either would raise an event if logging were on.
        QTest::newRow("logging off") << QList<Reading>{Reading{100, 100}, footprint(400)}
                                     << QVariantMap{{u"nolvar.perf.memoryLoggingEnabled"_s, false}} << QByteArray() << none;
    }
    void readingsTriggerOneEventPerCooldown()
    {
        QFETCH(QList<Reading>, readings);
        QFETCH(QVariantMap, settings);
        QFETCH(QByteArray, environment);
        QFETCH(QStringList, reasons);
        if (!environment.isEmpty())
            qputenv("NOLVAR_MEMORY_PERIODIC_SNAPSHOTS", environment);
        // A fresh rig for each row, so neither log entries nor clock time carry over from the row
        // before.
        MonitorRig rig;
        rig.set(settings);
        MemoryDiagnostics counters;
        MemoryMonitorService monitor(rig.probe, {}, counters, rig.context, rig.settings, rig.clock, rig.log);
        monitor.start();
        QCOMPARE(reasonsPerTick(rig, readings), reasons);
    }

    // Figures the machine does not give are no sign of pressure.
    void unreadableSystemFiguresRaiseNoTrigger()
    {
        // Free memory of 0 is far below the 200 MB floor and would trigger if it were taken at its
        // word. The flag says that the system figures were not read, so only the process's own
        // growth of 50 MB counts, on the second tick.
        MonitorRig rig;
        MemoryDiagnostics counters;
        MemoryMonitorService monitor(rig.probe, {}, counters, rig.context, rig.settings, rig.clock, rig.log);
        monitor.start();
        QCOMPARE(reasonsPerTick(rig, {Reading{100, 0}, Reading{150, 0}}, false),
                 (QStringList{u""_s, u"process_spike"_s}));
    }

    // Two periodic ticks with the same figures: the first event reports what the counters gained,
    // the second has no gain to report and falls back on totals. The counters are bumped before
    // the first tick and never again.
    void anEventCarriesTheFiguresTheMachineryAndTheCountersThatGrew()
    {
        qputenv("NOLVAR_MEMORY_PERIODIC_SNAPSHOTS", "1");
        MonitorRig rig;
        rig.phase = DictationPhase::listening(2.5, 0.4f);
        MemoryDiagnostics counters;
        // Three calls of 32000 bytes add up to the count of 3 and the 96000 bytes expected below.
        // The other tag is counted once with no bytes, to see how a zero is reported.
        for (int i = 0; i < 3; ++i)
            counters.bump(u"whisper_transcribe"_s, 32000);
        counters.bump(u"speculative_ecapa_arm"_s, 0);
        MemoryMonitorService monitor(rig.probe, {}, counters, rig.context, rig.settings, rig.clock, rig.log);
        monitor.start();
        // A reference into the probe's optional snapshot, valid as long as that snapshot is not
        // reset. The figures stay for both ticks.
        MemorySnapshot &memory = *rig.probe.memory;
        memory.physFootprintMB = 412.3;
        memory.physFootprintPeakMB = 530.0;
        memory.systemFreeMB = 812.5;
        memory.systemCompressorMB = 824.7;
        memory.threadCount = 31;
        rig.advance(intervalMs);
        rig.advance(intervalMs);

        const auto events = rig.log.entries(EventKind::perfMemory);
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.first().message,
                 u"Memory periodic: Nolvar 412.3 MB (peak 530.0); system free 812.5 MB; swap 0.0 MB; compressor 824.7 MB"_s);
        QCOMPARE(events.first().host, u"app.nolvar.Nolvar"_s);
        const QVariantMap &first = events.first().payload;
        QCOMPARE(first.value(u"phys_footprint_mb"_s).toDouble(), 412.3);
        // The first reading has no earlier one to be measured against, so its growth is 0 and not
        // the whole footprint.
        QCOMPARE(first.value(u"growth_mb_in_window"_s).toDouble(), 0.0);
        QCOMPARE(first.value(u"growth_window_seconds"_s).toLongLong(), 60);
        QCOMPARE(first.value(u"thread_count"_s).toInt(), 31);
        QCOMPARE(first.value(u"swap_pressure_ceiling_mb"_s).toLongLong(), 5120);
        QCOMPARE(first.value(u"dictation_phase"_s).toString(), u"listening"_s);
        QCOMPARE(first.value(u"ambient_ring_buffer_bytes"_s).toLongLong(), 64000);
        QCOMPARE(first.value(u"verifier_template_count"_s).toInt(), 3);
        QCOMPARE(first.value(u"delta_count_whisper_transcribe"_s).toULongLong(), 3u);
        QCOMPARE(first.value(u"delta_bytes_whisper_transcribe"_s).toULongLong(), 96000u);
        QCOMPARE(first.value(u"delta_count_speculative_ecapa_arm"_s).toULongLong(), 1u);
        // A tag that gained no bytes gets a count but no byte entry, and an event with gains
        // carries no total for the tag that grew.
        QVERIFY(!first.contains(u"delta_bytes_speculative_ecapa_arm"_s));
        QVERIFY(!first.contains(u"total_bytes_whisper_transcribe"_s));
        // Nothing grew since: no deltas, but the totals of every tag counted.
        const QVariantMap &second = events.last().payload;
        QVERIFY(!second.contains(u"delta_count_whisper_transcribe"_s));
        QVERIFY(!second.contains(u"delta_count_speculative_ecapa_arm"_s));
        QCOMPARE(second.value(u"total_count_whisper_transcribe"_s).toULongLong(), 3u);
        QCOMPARE(second.value(u"total_count_speculative_ecapa_arm"_s).toULongLong(), 1u);
    }

    // A stop and start begins a new history: growth from before the stop triggers nothing.
    void aRestartBeginsANewHistory()
    {
        MonitorRig rig;
        MemoryDiagnostics counters;
        MemoryMonitorService monitor(rig.probe, {}, counters, rig.context, rig.settings, rig.clock, rig.log);
        monitor.start();
        // This reading of 100 MB is the bait: at 180 MB one tick later the growth would be 80, and
        // at 190 MB it would be 90 over exactly 60 s. Both would trigger if the history outlived
        // the stop.
        QCOMPARE(reasonsPerTick(rig, {Reading{100}}), QStringList{u""_s});
        monitor.stop();
        monitor.start();
        QCOMPARE(reasonsPerTick(rig, {Reading{180}, Reading{190}}), (QStringList{u""_s, u""_s}));
    }

    // A model is released at the first tick 600 s or more after its last use (its load counts as
    // one) and noted once; 599 s is not enough, and a model used since stays. With monitoring off
    // nothing is released.
    void idleSpeakerModelsAreReleased_data()
    {
        QTest::addColumn<bool>("loggingOn");
        QTest::newRow("monitoring on") << true;
        QTest::newRow("monitoring off") << false;
    }
    void idleSpeakerModelsAreReleased()
    {
        QFETCH(bool, loggingOn);
        QVERIFY(m_models.isValid());
        // The folder is a member and outlives a single row, so the script writes the models once
        // and the second row finds them there.
        if (!QFileInfo::exists(m_models.filePath(u"ecapa_tdnn.onnx"_s))) {
            QProcess python;
            python.start(u"/usr/bin/python3"_s, {BuildTree::path(NOLVAR_SPEAKER_MODEL_SCRIPT), m_models.path()});
            // Also false when the interpreter cannot be started, so a missing one fails here and
            // not later as a model that does not load.
            QVERIFY(python.waitForFinished(60000));
            QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        }
        MonitorRig rig;
        rig.settings.setValue(u"nolvar.perf.memoryLoggingEnabled"_s, loggingOn);
        // Both embedders are declared before the monitor that gets their addresses. Locals are
        // destroyed in reverse order, so the monitor goes first.
        ECAPASpeakerEmbedder ecapa(m_models.path(), rig.clock, rig.log);
        WeSpeakerEmbedder wespeaker(m_models.path(), rig.clock, rig.log);
        // Loads this model at 0 s. Without the use at 300 s further down it would be idle for 600
        // s at the 600 s tick and be released there.
        QVERIFY(wespeaker.prewarm());
        MemoryDiagnostics counters;
        MemoryMonitorService monitor(rig.probe, {&ecapa, &wespeaker}, counters, rig.context, rig.settings, rig.clock,
                                     rig.log);
        monitor.start();
        const std::vector<float> voice(8000, 0.001f);
        // From here the clock reads 1 s, and the first model's only use falls on it. That one
        // second is what makes it 599 s idle at the 600 s tick.
        rig.advance(1000);
        QVERIFY(ecapa.extract(voice));
        rig.advance(299000);
        QVERIFY(wespeaker.extract(voice));

        rig.advance(300000); // the tick at 600 s: the first model idle for 599 s
        QVERIFY(ecapa.isModelLoaded());
        // The clock now reads 660 s. The first model is past its limit, while the second, used at
        // 300 s, has been idle for 360 s and stays.
        rig.advance(60000);
        QCOMPARE(ecapa.isModelLoaded(), !loggingOn);
        QVERIFY(wespeaker.isModelLoaded());
        rig.advance(240000); // the tick at 900 s: the second model idle for 600 s
        QCOMPARE(wespeaker.isModelLoaded(), !loggingOn);

        QStringList notes;
        // Other steps may be logged under the same kind, so only messages about an unload are
        // kept. Comparing the whole list also catches a second note from the ticks that follow a
        // release.
        for (const auto &entry : rig.log.entries(EventKind::perfStep)) {
            if (entry.message.contains(u"unloaded"_s))
                notes << entry.payload.value(u"step"_s).toString() + u": "_s + entry.message;
        }
        const QStringList expected{
            u"ecapa_idle_unload: ECAPA model unloaded — idle > 600s, reclaiming ~50-150 MB"_s,
            u"wespeaker_idle_unload: WeSpeaker model unloaded — idle > 600s, reclaiming ~200-400 MB"_s,
        };
        QCOMPARE(notes, loggingOn ? expected : QStringList());
    }
};

// Runs the tests on a QCoreApplication, without a window system. The moc include follows because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMemoryMonitor)
#include "tst_memory_monitor.moc"
