#include "support/ManualClock.h"
#include "Voice/Listening/MicMode/MicModeDetectionService.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedAudioHardware.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/ScriptedWakeWordDetector.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
constexpr float quiet = -75.0f;
constexpr float speaking = -30.0f;

// The detection with everything it listens to played by the test: one plain microphone as the
// default input, a level meter, the wake-word recogniser's result count, sleep and wake.
struct Rig {
    ManualClock clock;
    RecordingEventLog log;
    RecordingFaultReporter faults;
    ScriptedAudioHardware hardware;
    ScriptedAmbientListener ambient;
    ScriptedWakeWordDetector wakeWord;
    ScriptedSleepWakeMonitor sleepWake;
    AudioDeviceID mic = hardware.addDevice({u"alsa_input.pci.analog-stereo"_s, u"Built-in Microphone"_s});
    MicModeDetectionService service{hardware, ambient, wakeWord, sleepWake, clock, log, faults};

    Rig() { hardware.setDefaultInput(mic); }

    // Levels every 100 ms for `ms`, as the listener's meter republishes them.
    void levels(float dbfs, qint64 ms)
    {
        for (qint64 at = 0; at < ms; at += 100) {
            ambient.publishDbFS(dbfs);
            clock.advance(100);
        }
    }
    [[nodiscard]] QList<RecordingEventLog::Entry> events(const QString &step) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(u"step"_s).toString() == step)
                found.append(entry);
        }
        return found;
    }
    [[nodiscard]] qsizetype suppressionEvents() const { return events(u"mic_suppression_suspected_started"_s).size(); }
    [[nodiscard]] qsizetype modeEvents() const { return events(u"mic_mode_changed"_s).size(); }
};
}

class MicModeDetectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The mode follows the default input: none is "unknown", a plain microphone "standard", an
    // input that cleans the voice first comes nearest to voice isolation.
    void modeFollowsTheDefaultInput_data()
    {
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<InputProcessing>("processing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no default input") << false << InputProcessing::none << u"unknown"_s;
        QTest::newRow("plain microphone") << true << InputProcessing::none << u"standard"_s;
        QTest::newRow("echo cancelled") << true << InputProcessing::echoCancellation << u"voiceIsolation"_s;
        QTest::newRow("noise suppressed") << true << InputProcessing::noiseSuppression << u"voiceIsolation"_s;
    }
    void modeFollowsTheDefaultInput()
    {
        QFETCH(bool, hasDefault);
        QFETCH(InputProcessing, processing);
        QFETCH(QString, expected);
        Rig rig;
        rig.hardware.updateDevice(rig.mic, [&](ScriptedAudioHardware::Device &device) { device.processing = processing; });
        rig.hardware.setDefaultInput(hasDefault ? rig.mic : 0);
        QSignalSpy announced(&rig.service, &MicModeDetectionService::modeDidChange);

        rig.service.start();
        // The snapshot follows the reading at once; the announcement waits for it to hold.
        QCOMPARE(SystemMicModes::rawValue(rig.service.snapshot().systemMode), expected);
        QCOMPARE(rig.service.snapshot().updatedAt, rig.clock.now());
        QCOMPARE(rig.modeEvents(), 0);
        rig.clock.advance(MicModeDetectionService::modeDebounceMs);

        if (expected == u"unknown"_s) {
            QCOMPARE(announced.size(), 0);
            QCOMPARE(rig.modeEvents(), 0);
            return;
        }
        QCOMPARE(announced.size(), 1);
        const auto events = rig.events(u"mic_mode_changed"_s);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().kind, EventKind::perfStep);
        QCOMPARE(events.first().message, u"MicMode changed: unknown -> "_s + expected);
        QCOMPARE(events.first().payload.value(u"from"_s).toString(), u"unknown"_s);
        QCOMPARE(events.first().payload.value(u"to"_s).toString(), expected);
    }

    // A reading that flips and flips back within the debounce time shows in the snapshot but is
    // never announced; a change that holds is announced once, with the reading it replaced.
    void quickFlipsAreNotAnnouncedAndAChangeThatHoldsIsOnce()
    {
        Rig rig;
        rig.service.start();
        rig.clock.advance(1000);
        rig.log.clear();
        QSignalSpy announced(&rig.service, &MicModeDetectionService::modeDidChange);
        QList<SystemMicMode> seen;
        connect(&rig.service, &MicModeDetectionService::snapshotChanged, this,
                [&](const MicModeSnapshot &snapshot) { seen.append(snapshot.systemMode); });

        rig.sleepWake.wake(); // fast poll: 200 ms
        rig.hardware.updateDevice(rig.mic, [](auto &device) { device.processing = InputProcessing::echoCancellation; });
        rig.clock.advance(MicModeDetectionService::fastPollMs);
        // The tick's own evaluation keeps the fresh reading, not the last announced one.
        QCOMPARE(rig.service.snapshot().systemMode, SystemMicMode::voiceIsolation);
        rig.hardware.updateDevice(rig.mic, [](auto &device) { device.processing = InputProcessing::none; });
        rig.clock.advance(MicModeDetectionService::fastPollMs);
        rig.clock.advance(1000);
        QVERIFY(seen.contains(SystemMicMode::voiceIsolation));
        QCOMPARE(rig.service.snapshot().systemMode, SystemMicMode::standard);
        QCOMPARE(announced.size(), 0);
        QCOMPARE(rig.modeEvents(), 0);

        rig.hardware.setDefaultInput(0);
        rig.clock.advance(3000);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().first().value<SystemMicMode>(), SystemMicMode::unknown);
        QCOMPARE(rig.events(u"mic_mode_changed"_s).first().message, u"MicMode changed: standard -> unknown"_s);

        // Already running: a second start changes nothing.
        rig.clock.advance(500);
        QSignalSpy republished(&rig.service, &MicModeDetectionService::snapshotChanged);
        rig.service.start();
        QCOMPARE(republished.size(), 0);
        rig.clock.advance(1000);
        QCOMPARE(rig.modeEvents(), 1);
    }

    // Two changes in a row are announced once, 250 ms after the latter, naming the reading it replaced.
    void aChangeIsAnnouncedOnlyOnceTheLatestReadingHolds()
    {
        Rig rig;
        rig.service.start();
        rig.clock.advance(1000);
        rig.log.clear();
        QSignalSpy announced(&rig.service, &MicModeDetectionService::modeDidChange);

        rig.sleepWake.wake(); // fast poll: 200 ms
        rig.hardware.updateDevice(rig.mic, [](auto &device) { device.processing = InputProcessing::echoCancellation; });
        rig.clock.advance(MicModeDetectionService::fastPollMs);
        rig.hardware.setDefaultInput(0);
        rig.clock.advance(MicModeDetectionService::fastPollMs);
        rig.clock.advance(MicModeDetectionService::modeDebounceMs - 1);
        QCOMPARE(announced.size(), 0);
        rig.clock.advance(1);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().first().value<SystemMicMode>(), SystemMicMode::unknown);
        const auto events = rig.events(u"mic_mode_changed"_s);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().message, u"MicMode changed: voiceIsolation -> unknown"_s);
    }

    // Activation or wake polls five times a second for 1.5 s after the latest one, then once a second.
    void activationPollsFastForAWhile()
    {
        Rig rig;
        rig.service.start();
        QSignalSpy snapshots(&rig.service, &MicModeDetectionService::snapshotChanged);
        rig.clock.advance(1000);
        QCOMPARE(snapshots.size(), 1); // every tick evaluates and stamps a new snapshot

        rig.sleepWake.wake();
        rig.clock.advance(1000);
        rig.sleepWake.wake();
        snapshots.clear();
        rig.clock.advance(1400);
        QCOMPARE(snapshots.size(), 7);
        snapshots.clear();
        rig.clock.advance(3000);
        QCOMPARE(snapshots.size(), 3); // the first tick past the deadline, then once a second
    }

    // The suppression rule: at least 3 s of levels below -60 dBFS while the recogniser delivered a
    // result within the last 2 s.
    void suppressionRule_data()
    {
        QTest::addColumn<qint64>("quietMs");
        QTest::addColumn<qint64>("resultAgeMs"); // -1: no result ever
        QTest::addColumn<float>("lastLevel");
        QTest::addColumn<bool>("suspected");
        QTest::addColumn<int>("episodes");
        QTest::addColumn<double>("sustained");
        QTest::newRow("2.9 s quiet, fresh result") << qint64(2900) << qint64(0) << quiet << false << 0 << 2.9;
        QTest::newRow("3.0 s quiet, fresh result") << qint64(3000) << qint64(0) << quiet << true << 1 << 3.0;
        QTest::newRow("result 2.0 s old") << qint64(3000) << qint64(2000) << quiet << true << 1 << 3.0;
        QTest::newRow("result 2.1 s old") << qint64(3000) << qint64(2100) << quiet << false << 0 << 3.0;
        QTest::newRow("no result at all") << qint64(4000) << qint64(-1) << quiet << false << 0 << 4.0;
        // Suspected from 3.0 s on; the one louder sample ends the episode, silently.
        QTest::newRow("then one sample at -59 dBFS") << qint64(3500) << qint64(0) << -59.0f << false << 1 << 0.0;
        QTest::newRow("then one sample at -60 dBFS") << qint64(3500) << qint64(0) << -60.0f << false << 1 << 0.0;
        QTest::newRow("empty window") << qint64(0) << qint64(0) << quiet << false << 0 << 0.0;
    }
    void suppressionRule()
    {
        QFETCH(qint64, quietMs);
        QFETCH(qint64, resultAgeMs);
        QFETCH(float, lastLevel);
        QFETCH(bool, suspected);
        QFETCH(int, episodes);
        QFETCH(double, sustained);
        Rig rig;
        rig.service.start();

        // Quiet samples at 0, 100, … ms, the last one (at `quietMs`) at `lastLevel`; one result
        // `resultAgeMs` before that last look.
        for (qint64 at = 0; at <= quietMs; at += 100) {
            if (resultAgeMs >= 0 && at == quietMs - resultAgeMs)
                rig.wakeWord.recogniseResult();
            if (quietMs > 0)
                rig.ambient.publishDbFS(at == quietMs ? lastLevel : quiet);
            if (at < quietMs)
                rig.clock.advance(100);
        }

        const MicModeSnapshot snapshot = rig.service.snapshot();
        QCOMPARE(snapshot.suppressionSuspected, suspected);
        QCOMPARE(rig.suppressionEvents(), episodes);
        QCOMPARE(snapshot.lastSuppressionAt.has_value(), episodes > 0);
        QCOMPARE(snapshot.sustainedSilenceSec, sustained);
        QCOMPARE(snapshot.lastPartialAt.has_value(), resultAgeMs >= 0);
    }

    // One episode, one event, one start time; it ends silently once results stop, and a new
    // result while the input is still quiet starts the next one.
    void anEpisodeIsLoggedOnceAndANewResultStartsTheNext()
    {
        Rig rig;
        rig.service.start();
        for (qint64 at = 0; at <= 4000; at += 100) {
            if (at % 500 == 0)
                rig.wakeWord.recogniseResult();
            rig.ambient.publishDbFS(quiet);
            if (at == 3000) {
                QVERIFY(rig.service.snapshot().suppressionSuspected);
            }
            rig.clock.advance(100);
        }
        const auto firstStart = rig.service.snapshot().lastSuppressionAt;
        QVERIFY(firstStart.has_value());
        QCOMPARE(*firstStart, rig.clock.now().addMSecs(-1100));
        const auto events = rig.events(u"mic_suppression_suspected_started"_s);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().kind, EventKind::perfStep);
        QCOMPARE(events.first().message, u"Mic suppression suspected (mode=standard)"_s);
        QCOMPARE(events.first().payload.value(u"mode"_s).toString(), u"standard"_s);

        rig.levels(quiet, 2100); // no results any more
        QVERIFY(!rig.service.snapshot().suppressionSuspected);
        QCOMPARE(rig.service.snapshot().lastSuppressionAt, firstStart);
        QCOMPARE(rig.suppressionEvents(), 1);

        rig.wakeWord.recogniseResult();
        QVERIFY(rig.service.snapshot().suppressionSuspected);
        QCOMPARE(rig.suppressionEvents(), 2);
        QCOMPARE(rig.service.snapshot().lastSuppressionAt, rig.clock.now());
    }

    // A mode change in the middle of an episode neither ends it nor starts another; the episode
    // names the mode as last read, even before that reading is announced.
    void anEpisodeOutlastsAModeChange()
    {
        Rig rig;
        rig.service.start();
        rig.levels(quiet, 3000);
        rig.hardware.updateDevice(rig.mic, [](auto &device) { device.processing = InputProcessing::echoCancellation; });
        rig.levels(quiet, 1000); // the tick at 4 s reads it; the announcement is 250 ms away
        rig.wakeWord.recogniseResult();
        QVERIFY(rig.service.snapshot().suppressionSuspected);
        QCOMPARE(rig.events(u"mic_suppression_suspected_started"_s).first().message,
                 u"Mic suppression suspected (mode=voiceIsolation)"_s);
        const auto start = rig.service.snapshot().lastSuppressionAt;

        rig.hardware.updateDevice(rig.mic, [](auto &device) { device.processing = InputProcessing::none; });
        for (int i = 0; i < 6; ++i) {
            rig.wakeWord.recogniseResult();
            rig.levels(quiet, 500);
        }
        QCOMPARE(rig.service.snapshot().systemMode, SystemMicMode::standard);
        QVERIFY(rig.service.snapshot().suppressionSuspected);
        QCOMPARE(rig.suppressionEvents(), 1);
        QCOMPARE(rig.service.snapshot().lastSuppressionAt, start);
    }

    // A louder level keeps the window from being quiet until it leaves it, by age or by the
    // 60-entry cap; at 10 levels a second the cap pushes it out first, at 2 a second its age
    // (more than 6 s old) does.
    void aLouderLevelLeavesTheWindow_data()
    {
        QTest::addColumn<qint64>("everyMs");
        QTest::addColumn<qint64>("quietFromMs");
        QTest::addColumn<double>("sustained");
        QTest::newRow("by the cap") << qint64(100) << qint64(6000) << 5.9;
        QTest::newRow("by its age") << qint64(500) << qint64(6500) << 6.0;
    }
    void aLouderLevelLeavesTheWindow()
    {
        QFETCH(qint64, everyMs);
        QFETCH(qint64, quietFromMs);
        QFETCH(double, sustained);
        Rig rig;
        rig.service.start();
        rig.ambient.publishDbFS(speaking);
        for (qint64 at = everyMs; at <= quietFromMs; at += everyMs) {
            rig.clock.advance(everyMs);
            rig.wakeWord.recogniseResult();
            rig.ambient.publishDbFS(quiet);
            QCOMPARE(rig.service.snapshot().suppressionSuspected, at == quietFromMs);
        }
        QCOMPARE(rig.service.snapshot().sustainedSilenceSec, sustained);
    }

    // When the levels stop coming (the listener stopped), the ticks keep looking at what is left.
    void silenceKeepsGrowingWhenLevelsStop()
    {
        Rig rig;
        rig.service.start();
        rig.levels(quiet, 3000);
        rig.clock.advance(5000);
        QVERIFY(rig.service.snapshot().sustainedSilenceSec > 7.5);
    }

    // A detector that starts again counts from zero: that is no new result, the next one is.
    void aDetectorRestartIsNoResult()
    {
        Rig rig;
        rig.service.start();
        rig.wakeWord.recogniseResult();
        rig.wakeWord.recogniseResult();
        const auto first = rig.service.snapshot().lastPartialAt;
        QCOMPARE(first, rig.clock.now());
        rig.clock.advance(500);
        rig.wakeWord.restart();
        QCOMPARE(rig.service.snapshot().lastPartialAt, first);
        rig.clock.advance(500);
        rig.wakeWord.recogniseResult();
        QCOMPARE(rig.service.snapshot().lastPartialAt, rig.clock.now());
    }

    // The meter is cut to one level per 100 ms, and the one that counts is the newest.
    void levelsAreThrottledToTheNewest()
    {
        Rig rig;
        rig.service.start();
        rig.levels(quiet, 3000);
        rig.wakeWord.recogniseResult();
        rig.ambient.publishDbFS(quiet);
        QVERIFY(rig.service.snapshot().suppressionSuspected);
        rig.clock.advance(20);
        rig.ambient.publishDbFS(quiet);
        rig.ambient.publishDbFS(speaking);
        QVERIFY(rig.service.snapshot().suppressionSuspected);
        rig.clock.advance(80);
        QVERIFY(!rig.service.snapshot().suppressionSuspected);
        QCOMPARE(rig.service.snapshot().sustainedSilenceSec, 0.0);
    }
};

QTEST_GUILESS_MAIN(MicModeDetectionTest)
#include "tst_mic_mode_detection.moc"
