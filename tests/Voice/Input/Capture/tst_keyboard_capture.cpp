/*
 * Drives the capture service through whole recordings on the scripted world, with time moved by a
 * manual clock. A start picks one of several roads from the state of the shared microphone and the
 * Bluetooth route, and falls back to the legacy recorder when its first choice fails. The tests
 * then follow what the recording borrowed, namely the lease, the listener's silence delay and the
 * timers, until stop or cancel gives it back. Closing and analysing the file happen after stop
 * returns, so tests wait for them before they read the file or its figures.
 */
#include "CaptureWorld.h"

#include "Core/SettingsStore.h"
#include "Platform/Audio/CaptureLatencyDemand.h"
#include "Voice/Input/Capture/AmbientListenerMicrophone.h"
#include "Voice/Input/Capture/AcousticWakePreRollPolicy.h"
#include "Voice/Input/Capture/CaptureFailure.h"
#include "Voice/Shared/RecorderSettings.h"

#include "support/AudioFixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// These messages are compared whole with the log, so a change of wording in the service has to be
// made here too.
const QString cold = u"Hotkey: built-in mic on Bluetooth — cold-starting shared device capture (same path as "
                     "wake-word / always-on) instead of the silent-tapping fast recorder"_s;
const QString coldFast = u"Hotkey fast path: manual capture uses recorder when ambient is cold"_s;
const QString interrupts = u"Hotkey fast path: manual capture interrupts in-flight ambient startup"_s;

// Picks out the events that explain the choice of road; a hot start writes none, which gives an
// empty list.
QStringList sourceMessages(const RecordingEventLog &log)
{
    QStringList messages;
    for (const auto &entry : log.entries()) {
        if (entry.payload.value(u"step"_s) == u"hotkey_capture_source"_s)
            messages.append(entry.message);
    }
    return messages;
}
}

// The recorder of every dictation session: which road it records on, how it starts, stops and is
// called off, and what it publishes while and after it records.
class KeyboardCaptureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A listening microphone wins over everything, Bluetooth included. Otherwise Bluetooth on
    // either side leads to a cold start, and without it an idle microphone leads to the fast
    // recorder and one in error to the legacy recorder. A hot start asks for 150 ms of pre-roll, a
    // cold one for 1800 ms.
    void roadIsChosenByTheSharedMicrophoneAndTheRoute_data()
    {
        QTest::addColumn<SharedMicrophone::State>("ambient");
        QTest::addColumn<bool>("startInFlight");
        QTest::addColumn<QString>("bluetooth"); // "", "input" or "output"
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("preRoll"); // -1: the shared microphone is not asked
        QTest::addColumn<double>("readyTimeout");

        using S = SharedMicrophone::State;
        QTest::newRow("listening: hot, no source event") << S::listening << false << u""_s << u"ambient_hot"_s
                                                         << QString() << 150 << 3.0;
        QTest::newRow("listening on Bluetooth stays hot") << S::listening << false << u"input"_s << u"ambient_hot"_s
                                                          << QString() << 150 << 3.0;
        QTest::newRow("idle, Bluetooth input: cold start")
            << S::idle << false << u"input"_s << u"ambient_cold_started"_s << cold << 1800 << 3.0;
        QTest::newRow("idle, Bluetooth output: cold start")
            << S::idle << false << u"output"_s << u"ambient_cold_started"_s << cold << 1800 << 3.0;
        QTest::newRow("Bluetooth while the listener is starting waits longer")
            << S::idle << true << u"output"_s << u"ambient_cold_started"_s << cold << 1800 << 11.0;
        QTest::newRow("idle: fast recorder") << S::idle << false << u""_s << u"fast_hotkey_recorder"_s << coldFast
                                             << -1 << 0.0;
        QTest::newRow("starting: fast recorder interrupts")
            << S::idle << true << u""_s << u"fast_hotkey_recorder"_s << interrupts << -1 << 0.0;
        QTest::newRow("error: legacy recorder") << S::error << false << u""_s << u"fallback_recorder"_s << coldFast
                                                << -1 << 0.0;
    }
    void roadIsChosenByTheSharedMicrophoneAndTheRoute()
    {
        QFETCH(SharedMicrophone::State, ambient);
        QFETCH(bool, startInFlight);
        QFETCH(QString, bluetooth);
        QFETCH(QString, source);
        QFETCH(QString, message);
        QFETCH(int, preRoll);
        QFETCH(double, readyTimeout);

        CaptureWorld world;
        world.mic.currentState = ambient;
        world.mic.startInFlight = startInFlight;
        if (bluetooth == u"input"_s)
            world.hardware.setDefaultInput(world.headset);
        if (bluetooth == u"output"_s)
            world.hardware.setDefaultOutput(world.headset);

        world.start();
        QCOMPARE(rawValue(*world.capture.activeSource()), source);
        QCOMPARE(world.capture.state(), HotkeyCaptureState::recording(*captureSourceFromRawValue(source)));
        QCOMPARE(sourceMessages(world.log), message.isEmpty() ? QStringList() : QStringList{message});
        // On the recorder roads the shared microphone must stay untouched: no lease, no pre-roll,
        // and the sample rate is the recorder's own.
        if (preRoll < 0) {
            QVERIFY(world.mic.leaseCalls.isEmpty());
            QVERIFY(world.mic.preRollsAsked.isEmpty());
            QCOMPARE(world.capture.sampleRate(), world.recorder.sampleRate());
        } else {
            QCOMPARE(world.mic.preRollsAsked, QList<int>{preRoll});
            QCOMPARE(world.mic.readinessTimeouts, QList<double>{readyTimeout});
            QCOMPARE(world.mic.leaseCalls.size(), 1);
            // The lease names the application in front when the recording started.
            QVERIFY(world.mic.leaseCalls.first().endsWith(u"@org.kde.kate"_s));
            QCOMPARE(world.capture.sampleRate(), 16000);
        }
        world.capture.cancel();
    }

    // Runs a capture of its own beside the world's, with the real adapter in place of the scripted
    // microphone. It needs its own spy, since the world's listens to the world's capture.
    void ambientListenerServesTheSharedRoads()
    {
        // The container's road: the listener and its lease controller behind the shared microphone.
        CaptureWorld world;
        CaptureLatencyDemand latency;
        // The scripted listener is passed twice because it also plays the lease controller.
        AmbientListenerMicrophone shared(world.ambient, world.ambient, &latency);
        KeyboardCaptureService capture(KeyboardCapturePeers{shared, world.recorder, world.classifier, world.queries,
                                                            world.focus, world.folder},
                                       world.settings, world.clock, world.log, world.faults);
        QSignalSpy autoStops(&capture, &HotkeyCaptureService::silenceAutoStop);
        QVERIFY(!latency.isLowLatencyNeeded());
        world.ambient.setState(AmbientListenerState::listening());
        // Differs from the 16000 Hz of the scripted microphone, so the rate read below can only
        // have come through the adapter.
        world.ambient.publishedSampleRate = 44100;
        world.ambient.silenceOverrideMs = 250;

        QCoro::Task<> hot = capture.start(std::nullopt, std::nullopt);
        QCOMPARE(QCoro::waitFor(CaptureWorld::failureOf(std::move(hot))), QString());
        QCOMPARE(capture.state(), HotkeyCaptureState::recording(CaptureSource::ambientHot));
        // The recording's end must not wait for a long capture cycle.
        QVERIFY(latency.isLowLatencyNeeded());
        QCOMPARE(world.ambient.captures.size(), 1);
        QCOMPARE(world.ambient.captures.first().preRollMs, 150);
        QCOMPARE(capture.sampleRate(), 44100);
        // The capture's default silence delay of two seconds replaces the listener's 250 ms for
        // the length of the recording.
        QCOMPARE(world.ambient.silenceOverrideMs, 2000);
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        world.ambient.publishActivity(AmbientListenerService::Activity::silent);
        QCOMPARE(autoStops.count(), 1);
        capture.stop();
        // The checks on the listener wait for the file to close, because stop() returns before
        // that.
        QCoro::waitFor(capture.awaitFileClosed());
        QVERIFY(!world.ambient.hasActiveUtteranceCapture());
        QVERIFY(!latency.isLowLatencyNeeded());
        QCOMPARE(world.ambient.silenceOverrideMs, 250);
        QVERIFY(world.ambient.leaseCalls.contains(u"acquire:foreground_keyboard:hotkey shared capture using hot ambient listener"_s));
        QVERIFY(world.ambient.leaseCalls.contains(u"release:foreground_keyboard:hotkey shared capture stopped"_s));

        // A refused cold start (Bluetooth) hands the recording to the legacy recorder.
        world.ambient.setState(AmbientListenerState::idle());
        // A reason set here makes the wait for the listener fail with it. The start itself must
        // still succeed, on the other recorder.
        world.ambient.readiness = u"timed out waiting for shared mic engine"_s;
        world.hardware.setDefaultOutput(world.headset);
        QCoro::Task<> cold = capture.start(std::nullopt, std::nullopt);
        QCOMPARE(QCoro::waitFor(CaptureWorld::failureOf(std::move(cold))), QString());
        QCOMPARE(capture.state(), HotkeyCaptureState::recording(CaptureSource::fallbackRecorder));
        QCOMPARE(world.ambient.readinessTimeouts.last(), 3.0);
        capture.cancel();
    }

    void hotRecordingKeepsItsPreRollAndHandsBackAClosedFile()
    {
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        // The ring and the live audio have different amplitudes, so the seam between them can be
        // found in the file.
        world.mic.ring = world.sharedTone(2.0, 0.3f);
        world.mic.holdClose = true;
        world.start();
        // With the pre-roll, five chunks for the scan.
        const std::vector<float> live = world.sharedTone(1.0, 0.5f);
        // 150 ms of pre-roll are 2400 samples and the live second is 16000. Together they make
        // 18400: four chunks of 4096 and a short one of 2016.
        world.mic.feed(live);
        // The duration follows the clock and not the samples: one second was fed, but 1.5 seconds
        // are reported.
        world.clock.advance(1500);

        const CapturedRecording recording = world.capture.stop();
        QCOMPARE(recording.durationSeconds, 1.5);
        QCOMPARE(world.capture.elapsedSeconds(), 1.5);
        QCOMPARE(world.capture.state(), HotkeyCaptureState::stopped(recording.audioURL.toLocalFile(), 1.5));
        QCOMPARE(world.mic.leaseCalls,
                 (QStringList{u"acquire:hotkey shared capture using hot ambient listener@org.kde.kate"_s,
                              u"release:hotkey shared capture stopped@org.kde.kate"_s}));

        // Stop returned at once; the file is only complete once the listener has closed it.
        auto closing = world.capture.awaitFileClosed();
        // Gives a wait that would end too early the chance to do so before it is checked.
        QCoreApplication::processEvents();
        QVERIFY(!closing.isReady());
        world.mic.lastClose->finish();
        QCoro::waitFor(std::move(closing));
        // The speech verdicts are read from the closed file, so they are only valid after this
        // second wait.
        world.awaitFinalization();

        int rate = 0;
        const auto written = AudioFixtures::readFile(recording.audioURL.toLocalFile(), &rate);
        QCOMPARE(rate, 16000);
        QCOMPARE(written.size(), size_t(2400) + live.size()); // 150 ms of pre-roll, then the live audio
        // The pre-roll must be the newest part of the ring: of its 32000 samples it starts at
        // index 29600.
        QCOMPARE(written[0], world.mic.ring[world.mic.ring.size() - 2400]);
        QCOMPARE(written[2400], live[0]);
        QVERIFY(world.capture.containsLikelySpeech());
        QVERIFY(world.capture.containsNonTrivialSpeech());
    }

    // The pre-roll reaches back to 80 ms after the end of the phrase, so that the phrase itself
    // stays out. 500 ms ago gives 420, 3000 ms ago gives 2920 and is held to the configured 1800,
    // and 50 ms ago would be negative and gives 0.
    void wakePhraseEndBoundsThePreRoll_data()
    {
        QTest::addColumn<int>("configured");
        QTest::addColumn<int>("endedMsAgo"); // -1: no end time
        QTest::addColumn<int>("expected");
        QTest::newRow("phrase ended 500 ms ago") << 1800 << 500 << 420;
        QTest::newRow("phrase ended 3 s ago") << 1800 << 3000 << 1800;
        QTest::newRow("phrase ended 50 ms ago") << 1800 << 50 << 0;
        QTest::newRow("end time in the future") << 1800 << -5000 << 0;
        QTest::newRow("no end time") << 1800 << -1 << 1800;
        QTest::newRow("nothing configured") << 0 << 500 << 0;
    }
    void wakePhraseEndBoundsThePreRoll()
    {
        QFETCH(int, configured);
        QFETCH(int, endedMsAgo);
        QFETCH(int, expected);
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000);
        // Only exactly -1 means no end time; other negative values, such as -5000, put the end in
        // the future.
        const std::optional<QDateTime> ended =
            endedMsAgo == -1 ? std::nullopt : std::optional<QDateTime>(now.addMSecs(-endedMsAgo));
        QCOMPARE(AcousticWakePreRollPolicy::resolvedMilliseconds(configured, ended, now), expected);

        // The same rule reaches the shared microphone through a start with a wake anchor.
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        // The anchor is rebuilt from the world's clock, the one the service measures against,
        // because the fixed date above would give another distance.
        const std::optional<QDateTime> anchor =
            ended ? std::optional<QDateTime>(world.clock.now().addMSecs(-endedMsAgo)) : std::nullopt;
        world.start(configured, anchor);
        QCOMPARE(world.mic.preRollsAsked, QList<int>{expected});
        world.capture.cancel();
    }

    void sharedMicrophoneFailureFallsBackToTheLegacyRecorder_data()
    {
        QTest::addColumn<bool>("readinessFails");
        QTest::newRow("not ready in time") << true;
        QTest::newRow("capture already attached") << false;
    }
    void sharedMicrophoneFailureFallsBackToTheLegacyRecorder()
    {
        QFETCH(bool, readinessFails);
        CaptureWorld world;
        // With the shared microphone idle, a Bluetooth output selects the cold start, the road on
        // which both failures can happen.
        world.hardware.setDefaultOutput(world.headset);
        world.mic.overrideMs = 700;
        if (readinessFails)
            world.mic.readiness = ScriptedSharedMicrophone::Readiness::fails;
        else
            world.mic.beginFails = true;

        world.start();
        QCOMPARE(world.capture.state(), HotkeyCaptureState::recording(CaptureSource::fallbackRecorder));
        // One acquire and one release: the lease is given back before the legacy recorder takes
        // over.
        QCOMPARE(world.mic.leaseCalls.size(), 2);
        QCOMPARE(world.mic.leaseCalls.last(), u"release:hotkey shared capture failed before recording@org.kde.kate"_s);
        // The listener's own delay must come out of the failed attempt unchanged.
        QCOMPARE(world.mic.overrideMs, 700);
        QVERIFY(world.log.steps().contains(u"hotkey_shared_capture_fallback"_s));

        // The legacy recorder records and hands its figures over at stop.
        for (int i = 0; i < 6; ++i)
            world.pushCycle(0.5f);
        const CapturedRecording recording = world.capture.stop();
        QVERIFY(QFile::exists(recording.audioURL.toLocalFile()));
        // On this road the figures are there as soon as stop() returns, one per pushed cycle, with
        // no wait for a scan of the file.
        QCOMPARE(world.capture.meterSampleCount(), 6);
        QVERIFY(world.capture.containsLikelySpeech());
        QCOMPARE(world.capture.state().kind(), HotkeyCaptureState::Kind::stopped);
        world.awaitFileClosed();
        world.awaitFinalization();
        // A single file remains, so the failed shared attempt left none of its own behind.
        QCOMPARE(world.recordings(), QStringList{QFileInfo(recording.audioURL.toLocalFile()).fileName()});
    }

    void fastRecorderRecordsAndForwardsItsMeterAndStops()
    {
        CaptureWorld world;
        world.capture.setSilenceAutoStopSeconds(0.5);
        world.capture.setSilenceAutoStopEnabled(true);
        world.start();
        QCOMPARE(world.capture.state(), HotkeyCaptureState::recording(CaptureSource::fastHotkeyRecorder));
        // The silence settings were made on the capture before the start and have to reach the
        // recorder, which does its own detection on this road.
        QCOMPARE(world.recorder.silenceAutoStopSeconds(), 0.5);
        QVERIFY(world.recorder.silenceAutoStopEnabled());

        world.pushCycle(0.5f);
        QVERIFY(world.capture.audioLevel() > 0.8f);
        QCOMPARE(world.capture.elapsedSeconds(), world.recorder.elapsedSeconds());
        // The recorder's own silence stop reaches the session through the capture.
        for (int i = 0; i < 8 && world.autoStops.isEmpty(); ++i)
            world.pushCycle(0.0f);
        // The loop above ends after eight silent cycles at most, so a stop that never comes fails
        // this count instead of hanging the test.
        QCOMPARE(world.autoStops.count(), 1);

        const CapturedRecording recording = world.capture.stop();
        world.awaitFileClosed();
        QVERIFY(!AudioFixtures::readFile(recording.audioURL.toLocalFile()).empty());
        // The recorder's rate, not the 16000 Hz of the shared microphone.
        QCOMPARE(world.capture.sampleRate(), 48000);
    }

    void aRecorderRefusalFailsTheStartAndLeavesItFree_data()
    {
        QTest::addColumn<SharedMicrophone::State>("ambient");
        QTest::addColumn<bool>("triesFastFirst");
        QTest::newRow("fast, then legacy") << SharedMicrophone::State::idle << true;
        QTest::newRow("legacy only") << SharedMicrophone::State::error << false;
    }
    void aRecorderRefusalFailsTheStartAndLeavesItFree()
    {
        QFETCH(SharedMicrophone::State, ambient);
        QFETCH(bool, triesFastFirst);
        CaptureWorld world;
        world.mic.currentState = ambient;
        // The denial hits every recorder attempt, so the fallback fails as well and the caller
        // gets the error.
        world.permissions.microphone = MicrophonePermissionState::Denied;
        QCOMPARE(world.startFailure(), u"AudioRecorderError.permissionDenied"_s);
        QCOMPARE(world.capture.state().kind(), HotkeyCaptureState::Kind::failed);
        QCOMPARE(world.capture.activeSource(), std::nullopt);
        // The recorder has to be back at idle, or the later start with permission would find it
        // occupied.
        QCOMPARE(world.recorder.state().kind(), AudioRecorderState::Kind::idle);
        QCOMPARE(world.log.steps().contains(u"fast_hotkey_fallback_to_legacy"_s), triesFastFirst);
        // Once the microphone is allowed, the next start records.
        world.permissions.microphone = MicrophonePermissionState::Authorized;
        world.start();
        QCOMPARE(world.capture.state().kind(), HotkeyCaptureState::Kind::recording);
    }

    void startsOverlappingAnotherAreRefused()
    {
        CaptureWorld world;
        world.hardware.setDefaultInput(world.headset);
        world.mic.readiness = ScriptedSharedMicrophone::Readiness::waits;
        // The task runs at once up to its first wait, so this start is already under way, held by
        // the gate, when the second one is tried.
        QCoro::Task<> first = world.capture.start(std::nullopt, std::nullopt);
        QCOMPARE(world.startFailure(), u"CaptureError.alreadyRecording"_s);
        world.mic.readyGate->finish();
        QCOMPARE(QCoro::waitFor(CaptureWorld::failureOf(std::move(first))), QString());
        QCOMPARE(world.capture.activeSource(), CaptureSource::ambientColdStarted);
        // Refused again, this time because a recording is running and not because a start is
        // pending.
        QCOMPARE(world.startFailure(), u"CaptureError.alreadyRecording"_s);
        // Neither refused start got as far as asking for a capture.
        QCOMPARE(world.mic.preRollsAsked.size(), 1);
    }

    void cancelWhileTheSharedMicrophoneGetsReadyLeavesNothing()
    {
        CaptureWorld world;
        world.hardware.setDefaultInput(world.headset);
        world.mic.readiness = ScriptedSharedMicrophone::Readiness::waits;
        world.mic.overrideMs = 0;
        QCoro::Task<> inner = world.capture.start(std::nullopt, std::nullopt);
        QCoro::Task<QString> starting = CaptureWorld::failureOf(std::move(inner));
        // The cancel comes while the start is suspended. The start notices only after the gate
        // opens, and must then end with a cancellation instead of beginning to record.
        world.capture.cancel();
        world.mic.readyGate->finish();
        QCOMPARE(QCoro::waitFor(std::move(starting)), u"CancellationError"_s);
        QCOMPARE(world.capture.state(), HotkeyCaptureState::idle());
        QCOMPARE(world.capture.activeSource(), std::nullopt);
        // The lease was acquired before the wait, so calling the start off has to release it.
        QCOMPARE(world.mic.leaseCalls.last(), u"release:hotkey shared capture cancelled@org.kde.kate"_s);
        QVERIFY(world.mic.preRollsAsked.isEmpty());
        // Zero is a value like any other here: it must survive as the listener's own setting and
        // not pass for "nothing saved".
        QCOMPARE(world.mic.overrideMs, 0);
        QVERIFY(world.recordings().isEmpty());
        // A new start is free to run, on the listener the called-off start had woken.
        world.mic.readiness = ScriptedSharedMicrophone::Readiness::ready;
        QCOMPARE(world.startFailure(), QString());
        QCOMPARE(world.capture.state(), HotkeyCaptureState::recording(CaptureSource::ambientHot));
    }

    void aCalledOffSharedStartLeavesTheNextRecordingItsLeaseAndState()
    {
        CaptureWorld world;
        world.hardware.setDefaultInput(world.headset);
        world.mic.readiness = ScriptedSharedMicrophone::Readiness::waits;
        world.mic.overrideMs = 250;
        QCoro::Task<> inner = world.capture.start(std::nullopt, std::nullopt);
        QCoro::Task<QString> calledOff = CaptureWorld::failureOf(std::move(inner));
        world.capture.cancel();
        // Affects only the next start; the first is already waiting on its gate.
        world.mic.readiness = ScriptedSharedMicrophone::Readiness::ready;
        world.start();
        // The called-off start wakes only now, while the next one records.
        world.mic.readyGate->finish();
        QCOMPARE(QCoro::waitFor(std::move(calledOff)), u"CancellationError"_s);
        QCOMPARE(world.capture.state(), HotkeyCaptureState::recording(CaptureSource::ambientColdStarted));
        // The last lease call is still the second start's acquire. A release by the late first
        // start would take the microphone away from the running recording.
        QCOMPARE(world.mic.leaseCalls.last(), u"acquire:hotkey shared capture cold start@org.kde.kate"_s);
        QCOMPARE(world.mic.overrideMs, 2000);
        world.capture.stop();
        QCOMPARE(world.mic.leaseCalls.last(), u"release:hotkey shared capture stopped@org.kde.kate"_s);
        // The value from before both starts comes back. Had the second start saved the 2000 of the
        // first, that would be restored instead.
        QCOMPARE(world.mic.overrideMs, 250);
    }

    void aCalledOffRecorderStartLeavesTheNextRecordingRunning()
    {
        CaptureWorld world;
        // This first recording exists only to leave the recorder busy closing a file, so that the
        // following start has to wait.
        world.start();
        world.pushCycle(0.5f);
        world.capture.stop();
        // This start waits for the recorder to close the last file; it is called off meanwhile.
        QCoro::Task<> inner = world.capture.start(std::nullopt, std::nullopt);
        QCoro::Task<QString> calledOff = CaptureWorld::failureOf(std::move(inner));
        world.capture.cancel();
        world.start();
        // The called-off start learns that its fast start failed only while the next one records.
        world.pushCycle(0.5f);
        // The late start must end here without its usual fallback to the legacy recorder, since
        // the recorder now belongs to the other start.
        QCOMPARE(QCoro::waitFor(std::move(calledOff)), u"CancellationError"_s);
        QCOMPARE(world.capture.state(), HotkeyCaptureState::recording(CaptureSource::fastHotkeyRecorder));
        QCOMPARE(world.recorder.state().kind(), AudioRecorderState::Kind::recording);
        world.pushCycle(0.5f);
        const CapturedRecording recording = world.capture.stop();
        world.awaitFileClosed();
        // Both cycles are in the one recording: the called-off start never restarted the recorder.
        int rate = 0;
        // The rate is read from the file, which makes the bound below a length of time: 0.15 s, or
        // 7200 samples at 48000 Hz.
        const std::vector<float> samples = AudioFixtures::readFile(recording.audioURL.toLocalFile(), &rate);
        QVERIFY2(double(samples.size()) >= 0.15 * rate, qPrintable(QString::number(samples.size())));
    }

    void cancelDeletesTheSharedFileOnceClosed()
    {
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        world.mic.holdClose = true;
        world.start();
        world.mic.feed(world.sharedTone(0.2, 0.5f));
        // The state goes to idle at once, but the file can be deleted only after the listener has
        // finished writing it.
        world.capture.cancel();
        QCOMPARE(world.capture.state(), HotkeyCaptureState::idle());
        QCOMPARE(world.recordings().size(), 1); // still being closed
        world.mic.lastClose->finish();
        // Covers the deletion too, which follows the closing of the file.
        world.awaitFinalization();
        QVERIFY(world.recordings().isEmpty());
    }

    void anAnalysisLandingAfterTheNextStartIsDropped()
    {
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        world.mic.holdClose = true;
        world.start();
        world.mic.feed(world.sharedTone(1.0, 0.5f));
        world.capture.stop();
        // Kept aside because the next recording may put its own close in lastClose.
        const auto firstClose = world.mic.lastClose;
        world.start();
        firstClose->finish();
        // Without this wait the zeros below could merely mean that the scan had not finished yet.
        world.awaitFinalization();
        // The first file was scanned, but its figures would pass for the running recording's.
        QCOMPARE(world.capture.meterSampleCount(), 0);
        QCOMPARE(world.capture.peakLevel(), 0.0f);
    }

    void stopAndCancelWithNothingRecording()
    {
        CaptureWorld world;
        try {
            // stop() is no coroutine, so it throws straight to the caller and can be caught here
            // without a blocking wait.
            world.capture.stop();
            QFAIL("stop without a recording");
        } catch (const CaptureFailure &failure) {
            QCOMPARE(failure.typeName(), u"CaptureError.noActiveSession"_s);
            QCOMPARE(failure.description(), u"No active recording session."_s);
        }
        // In contrast to stop(), a cancel with nothing to call off is allowed and changes nothing.
        world.capture.cancel();
        QCOMPARE(world.capture.state(), HotkeyCaptureState::idle());
        QCOMPARE(world.capture.elapsedSeconds(), 0.0);
        QVERIFY(world.mic.leaseCalls.isEmpty());
    }

    // The delay is held between 0.2 and 8 seconds: 0.05 becomes 0.2 and 30 becomes 8.
    void silenceDelayIsBoundedAndReachesTheListenerOnlyWhileItRecords_data()
    {
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("stored");
        QTest::newRow("too short") << 0.05 << 0.2;
        QTest::newRow("too long") << 30.0 << 8.0;
        QTest::newRow("in range") << 1.5 << 1.5;
    }
    void silenceDelayIsBoundedAndReachesTheListenerOnlyWhileItRecords()
    {
        QFETCH(double, written);
        QFETCH(double, stored);
        CaptureWorld world;
        world.mic.overrideMs = 300;
        world.capture.setSilenceAutoStopSeconds(written);
        QCOMPARE(world.capture.silenceAutoStopSeconds(), stored);
        QCOMPARE(world.recorder.silenceAutoStopSeconds(), stored);
        // Before a recording the value is only stored; the listener serves others too and keeps
        // its own 300 ms.
        QVERIFY(world.mic.overrideWrites.isEmpty());

        world.mic.currentState = SharedMicrophone::State::listening;
        world.start();
        // Seconds become milliseconds on the way to the listener: 0.2 s is written as 200.
        QCOMPARE(world.mic.overrideMs, int(stored * 1000));
        // Two writes during one recording: the latest applies, the first saved value comes back.
        world.capture.setSilenceAutoStopSeconds(1.0);
        world.capture.setSilenceAutoStopSeconds(3.0);
        QCOMPARE(world.mic.overrideMs, 3000);
        world.capture.stop();
        // The 300 was saved once, at the first write. Saving again on each change would bring back
        // 1000 or 2000 here.
        QCOMPARE(world.mic.overrideMs, 300);
    }

    void eachRecordingGivesBackTheSilenceDelayItFound()
    {
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        world.mic.overrideMs = 250;
        world.start();
        world.capture.stop();
        QCOMPARE(world.mic.overrideMs, 250);
        // The listener's own delay changes between recordings; the next one must not bring back the old.
        world.mic.overrideMs = 700;
        world.start();
        QCOMPARE(world.mic.overrideMs, 2000);
        world.capture.stop();
        QCOMPARE(world.mic.overrideMs, 700);
    }

    void silenceBridgeEndsTheRecordingAfterSpeech()
    {
        using A = SharedMicrophone::Activity;
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        world.start();
        // Silence before any speech must not end the recording; the bridge fires only on a silence
        // that follows a voiced report.
        world.mic.report(A::silent);
        QCOMPARE(world.autoStops.count(), 0);
        world.mic.report(A::voiced);
        world.mic.report(A::silent);
        QCOMPARE(world.autoStops.count(), 1);
        world.mic.report(A::voiced);
        world.mic.report(A::silent);
        // The bridge arms itself again with each voiced report, so a second pair gives a second
        // signal.
        QCOMPARE(world.autoStops.count(), 2);
        world.capture.stop();
        // Reports go on after the stop, since the microphone outlives the recording, but they no
        // longer reach the session.
        world.mic.report(A::voiced);
        world.mic.report(A::silent);
        QCOMPARE(world.autoStops.count(), 2);
    }

    void switchedOffSilenceLeavesOnlyTheLengthCap()
    {
        using A = SharedMicrophone::Activity;
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        // Read at the start, where it decides whether this recording gets a bridge at all.
        world.capture.setSilenceAutoStopEnabled(false);
        world.start();
        // Switching it back on mid-recording builds no bridge for this recording.
        world.capture.setSilenceAutoStopEnabled(true);
        world.mic.report(A::voiced);
        world.mic.report(A::silent);
        QCOMPARE(world.autoStops.count(), 0);
        // 600000 ms is the default cap of 600 seconds. The cap arrives through the same signal as
        // a silence stop and works without the bridge.
        world.clock.advance(600'000);
        QCOMPARE(world.autoStops.count(), 1);
    }

    void noTimerOutlivesTheRecording_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("stopped") << false;
        QTest::newRow("cancelled") << true;
    }
    void noTimerOutlivesTheRecording()
    {
        QFETCH(bool, cancelled);
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        world.start();
        world.mic.level = 0.7f;
        world.clock.advance(1000);
        if (cancelled)
            world.capture.cancel();
        else
            world.capture.stop();
        QVERIFY(!world.capture.hasAmbientMaxDurationTimer());
        const double elapsed = world.capture.elapsedSeconds();
        // Long enough for the default cap to fire and for the meter to tick many times, had either
        // timer been left running.
        world.clock.advance(600'000);
        QCOMPARE(world.autoStops.count(), 0);
        QCOMPARE(world.capture.elapsedSeconds(), elapsed);
    }

    // A setting that is absent or zero gives 600 seconds, and others are held between 60 and 600.
    // An override is taken as it is, so 45 passes although it is below the lower bound.
    void lengthCapFollowsTheSettingAndTheOverride_data()
    {
        QTest::addColumn<qint64>("setting"); // -1: absent
        QTest::addColumn<double>("override"); // 0: none
        QTest::addColumn<double>("capSeconds");
        QTest::newRow("absent") << qint64(-1) << 0.0 << 600.0;
        QTest::newRow("zero") << qint64(0) << 0.0 << 600.0;
        QTest::newRow("30 is held to 60") << qint64(30) << 0.0 << 60.0;
        QTest::newRow("90") << qint64(90) << 0.0 << 90.0;
        QTest::newRow("1000 is held to 600") << qint64(1000) << 0.0 << 600.0;
        QTest::newRow("override") << qint64(90) << 45.0 << 45.0;
        // Zero already means "no override" in this column, so a tiny negative number stands for an
        // override of 0; the test turns it into 0.0 before the call.
        QTest::newRow("override of 0 uses the setting") << qint64(90) << -0.001 << 90.0;
    }
    void lengthCapFollowsTheSettingAndTheOverride()
    {
        QFETCH(qint64, setting);
        QFETCH(double, override);
        QFETCH(double, capSeconds);
        CaptureWorld world;
        if (setting >= 0)
            world.settings.set(RecorderSettings::maxDictationSec, setting);
        if (override != 0)
            world.capture.setMaxDurationOverrideSec(override < 0 ? 0.0 : override);
        QCOMPARE(world.capture.maxManualCaptureDuration(), capSeconds);

        world.mic.currentState = SharedMicrophone::State::listening;
        world.start();
        QVERIFY(world.capture.hasAmbientMaxDurationTimer());
        // Stops one millisecond short, at 44999 for the 45 second override, so the cap is pinned
        // from both sides.
        world.clock.advance(qint64(capSeconds * 1000) - 1);
        QCOMPARE(world.autoStops.count(), 0);
        world.clock.advance(1);
        QCOMPARE(world.autoStops.count(), 1);
    }

    void lengthCapChangedMidRecordingCountsFromTheChange()
    {
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        world.start();
        world.clock.advance(100'000);
        // The new cap starts afresh at the change: 100 seconds have passed and 120 more are
        // allowed, so the recording ends at 220 seconds, not at 120.
        world.capture.setMaxDurationOverrideSec(120.0);
        // The override is handed to the recorder as well, even while the shared microphone is
        // recording.
        QCOMPARE(world.recorder.maxDurationOverrideSec(), std::optional<double>(120.0));
        world.clock.advance(119'999);
        QCOMPARE(world.autoStops.count(), 0);
        world.clock.advance(1);
        QCOMPARE(world.autoStops.count(), 1);
        // The cap fires once and leaves no timer behind, even though the recording has not been
        // stopped yet.
        QVERIFY(!world.capture.hasAmbientMaxDurationTimer());
    }

    void sharedMeterPublishesLevelAndElapsedTime()
    {
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        QSignalSpy levels(&world.capture, &HotkeyCaptureService::audioLevelChanged);
        world.start();
        world.mic.level = 0.7f;
        world.clock.advance(50);
        QCOMPARE(world.capture.audioLevel(), 0.7f);
        QCOMPARE(world.capture.elapsedSeconds(), 0.05);
        world.mic.level = 0.2f;
        world.clock.advance(1000);
        QCOMPARE(world.capture.audioLevel(), 0.2f);
        QCOMPARE(world.capture.elapsedSeconds(), 1.05);
        // The meter went on ticking through the whole second at 0.2, yet only the two changes of
        // value were signalled.
        QCOMPARE(levels.count(), 2);
        world.capture.stop();
        world.mic.level = 0.9f;
        world.clock.advance(200);
        // The elapsed time freezes at the stop, so the 200 ms that follow do not count.
        QCOMPARE(world.capture.elapsedSeconds(), 1.05);
    }

    void sharedStatisticsComeFromTheFileAndTheClassifierWindow()
    {
        CaptureWorld world;
        world.mic.currentState = SharedMicrophone::State::listening;
        // Taken before the start, so that the ticks can be placed around the recording, which
        // lasts from 0 to 1000 ms.
        const QDateTime begin = world.clock.now();
        world.classifier.addTick(begin.addMSecs(-200), 0.1f); // before the recording
        world.classifier.addTick(begin.addMSecs(300), 0.8f);
        world.classifier.addTick(begin.addMSecs(900), 0.4f);
        world.classifier.addTick(begin.addMSecs(5000), 0.9f); // after it
        world.classifier.running = true;
        world.start();
        world.mic.feed(world.sharedTone(1.0, 0.5f));
        world.clock.advance(1000);
        world.capture.stop();
        world.awaitFinalization();

        QVERIFY(world.capture.speechClassifierListened());
        // Only the ticks at 300 and 900 ms lie inside the recording. Their mean is (0.8 + 0.4) / 2
        // = 0.6 and the lower one is 0.4.
        QCOMPARE(world.capture.speechClassifierTickCount(), 2);
        QCOMPARE(world.capture.speechConfidenceMean(), 0.6f);
        QCOMPARE(world.capture.speechConfidenceMin(), 0.4f);
        QVERIFY(world.capture.hasSpeechClassifierEvidence());
        // The mean is compared with the threshold, and equality is enough: 0.6 passes and 0.61
        // does not.
        QVERIFY(world.capture.classifierDetectedSpeech(0.6f));
        QVERIFY(!world.capture.classifierDetectedSpeech(0.61f));
        // 16000 samples in chunks of 4096: four chunks, all loud.
        QCOMPARE(world.capture.meterSampleCount(), 4);
        QCOMPARE(world.capture.voicedSampleCount(), 4);
        // Once the recording is finished the level shown is its peak, not the last live reading.
        QCOMPARE(world.capture.audioLevel(), world.capture.peakLevel());
        QVERIFY(world.capture.peakLevel() > 0.8f);

        // The next start clears the figures.
        world.start();
        // Cleared at the start and not at the stop, so the session can read the figures until it
        // records again.
        QCOMPARE(world.capture.meterSampleCount(), 0);
        QVERIFY(!world.capture.hasSpeechClassifierEvidence());
        QVERIFY(!world.capture.speechClassifierListened());

        // A classifier that stopped during the recording did not hear all of it.
        world.classifier.running = false;
        world.clock.advance(1000);
        world.capture.stop();
        world.awaitFinalization();
        QVERIFY(!world.capture.speechClassifierListened());
        QCOMPARE(world.capture.sampleRate(), 16000);
    }
};

// No test needs a window, so a core application is enough to run the tasks and signals.
QTEST_GUILESS_MAIN(KeyboardCaptureTest)
#include "tst_keyboard_capture.moc"
