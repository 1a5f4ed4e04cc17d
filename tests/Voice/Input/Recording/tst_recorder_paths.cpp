/*
 * Drives the recorder through a simulated RecorderWorld, whose devices, clock, power state,
 * settings and log the test controls, and checks which capture path each start takes. A typical
 * case sets up settings and devices, starts the recorder, pushes sample cycles, stops, and
 * compares the file's rate and samples with what was pushed. Tests advance the world's clock by
 * hand to step over debounce and spacing times, and call pump() to let pending events arrive
 * before they look. The names of logged steps show which branch ran where the resulting state
 * alone would not. Each test builds its own world, so no state carries over between rows or tests.
 */
#include "AppState/EnvironmentMode.h"
#include "Models/ModelContext.h"
#include "Voice/Shared/InputBusSettings.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include "support/AudioFixtures.h"
#include "RecorderWorld.h"

#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;
using Kind = AudioRecorderState::Kind;

// Registered so that values of these types can travel through the QVariant-based data tables, in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(BusInvalidationReason)
Q_DECLARE_METATYPE(std::optional<float>)

namespace
{
// The same UID names the scripted device and the source the echo canceller hands out, so the
// recorder finds the device when it is given the source. The two must stay equal.
const QString ecUID = u"nolvar_echo_cancel_1_1"_s;

// Blocks until the start coroutine is done. The result is empty when the recording runs, else the
// error that refused it; a preRollMs of 0 asks for no pre-roll.
std::optional<AudioRecorderError> startWithPreRoll(RecorderWorld &world, int preRollMs)
{
    return QCoro::waitFor(world.recorder.start(preRollMs));
}

// Stops and returns the file's samples at its rate.
std::vector<float> stopAndRead(RecorderWorld &world, int *rate)
{
    // A failed stop or an error on closing gives an empty vector and leaves `rate` untouched.
    // Callers set it to 0 beforehand, so their check of the rate fails too and the failure can't
    // pass for an empty recording.
    const auto stopped = world.recorder.stop();
    if (!stopped || world.awaitFileClosed())
        return {};
    // The file is read only after it has been closed and finalization has ended, so nothing is
    // still working on it.
    world.awaitFinalization();
    return AudioFixtures::readFile(stopped.value().path, rate);
}

// An echo-cancelled source at 32 kHz mono, as the sound server makes one.
AudioDeviceID addEchoCancelSource(RecorderWorld &world)
{
    // The rate of 32000 differs on purpose from the 48000 of the built-in microphone: the rate of
    // the recording alone then tells which of the two sources was captured.
    return world.hardware.addDevice({ecUID, u"Echo-Cancel Source"_s, AudioTransport::virtualDevice, 32000, 1, 0});
}
}

// How the recorder's starts choose their capture: the shared bus or its own engine for a fast
// start, echo cancellation and pre-roll for the other, the floors of away mode, and the engine's
// rebuild when the input route changes while it idles.
class RecorderPathsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The bus is taken only when the setting is on, the caller doesn't force the own engine and
    // the bus hasn't been switched off for the run. Each of the three conditions has a row in
    // which it alone rules the bus out.
    void fastStartChoosesItsSource_data()
    {
        QTest::addColumn<bool>("singleBus");
        QTest::addColumn<bool>("forceLegacy");
        QTest::addColumn<bool>("busDisabled");
        QTest::addColumn<bool>("viaBus");
        QTest::newRow("bus off") << false << false << false << false;
        QTest::newRow("bus on") << true << false << false << true;
        QTest::newRow("bus on, forced legacy") << true << true << false << false;
        QTest::newRow("bus switched off for the run") << true << false << true << false;
    }

    void fastStartChoosesItsSource()
    {
        QFETCH(bool, singleBus);
        QFETCH(bool, forceLegacy);
        QFETCH(bool, busDisabled);
        QFETCH(bool, viaBus);
        RecorderWorld world;
        world.settings.set(InputBusSettings::singleBus, singleBus);
        if (busDisabled) {
            world.clock.advance(10'000);
            // Three fallbacks at the same clock time all fall within the counting window, which is
            // enough to switch the bus off although its setting stays on.
            for (int i = 0; i < 3; ++i)
                world.bus.recordBusFallback(u"test"_s);
            QVERIFY(world.bus.isSessionDisabled());
        }
        // The world may already have built engines before the start, so the test compares with
        // this count and not with zero.
        const int enginesBefore = world.engines.created;

        QCOMPARE(QCoro::waitFor(world.recorder.startFastHotkey(forceLegacy)), std::nullopt);
        QCOMPARE(world.recorder.state().kind(), Kind::recording);
        QCOMPARE(world.recorder.usingBusPath(), viaBus);
        QCOMPARE(world.bus.subscriberCount(TapID::ambientRaw), viaBus ? 1 : 0);
        // Only the own engine takes the microphone from the ambient listener (and builds a graph).
        QCOMPARE(world.ambient.exclusiveSuspensions, viaBus ? 0 : 1);
        // A start over the bus must build no engine at all, while one on the own engine must build
        // at least one more.
        QCOMPARE(world.engines.created > enginesBefore, !viaBus);
        QCOMPARE(world.log.steps().contains(u"fast_hotkey_recorder_started_via_bus"_s), viaBus);
        QCOMPARE(world.log.steps().contains(u"fast_hotkey_recorder_started"_s), !viaBus);

        // Five cycles, each followed by a pump, because the meter must have taken at least five
        // readings by the end.
        for (int i = 0; i < 5; ++i) {
            world.pushCycle(0.5f);
            world.pump();
        }
        int rate = 0;
        const auto samples = stopAndRead(world, &rate);
        QCOMPARE(rate, 48000);
        // Exact equality: no sample may be lost, added or changed between the device and the file,
        // on either path.
        QVERIFY(samples == world.pushed);
        QVERIFY(world.recorder.meterSampleCount() >= 5);
        // Zero holds for both paths, as the own engine never subscribed. The log line below tells
        // a real release from a subscription that never was.
        QCOMPARE(world.bus.subscriberCount(TapID::ambientRaw), 0);
        QCOMPARE(world.log.steps().contains(u"fast_hotkey_bus_subscription_released"_s), viaBus);
    }

    void busThatCannotStartCountsAFallbackAndRecordsOnTheOwnEngine()
    {
        RecorderWorld world;
        world.settings.set(InputBusSettings::singleBus, true);
        // The setting still asks for the bus, but the bus can't start its capture. The start must
        // succeed all the same, on the own engine, which takes the microphone from the ambient
        // listener once.
        world.busMayStart = false;
        world.clock.advance(10'000);

        QCOMPARE(world.startFast(), std::nullopt);
        QVERIFY(!world.recorder.usingBusPath());
        QVERIFY(world.log.steps().contains(u"recorder_bus_subscribe_failed_fallback"_s));
        QCOMPARE(world.ambient.exclusiveSuspensions, 1);
        world.recorder.cancel();

        // The third counted refusal within five minutes switches the bus off for the run.
        for (int i = 0; i < 2; ++i) {
            // The cancelled recording must be finalized before the next start. With the refusal
            // above, these two rounds make three, one second apart and so well inside the five
            // minutes.
            world.awaitFinalization();
            world.clock.advance(1000);
            QCOMPARE(world.startFast(), std::nullopt);
            world.recorder.cancel();
        }
        QVERIFY(world.bus.isSessionDisabled());
    }

    void busPausedForSleepRefusesTheStartWithoutCounting()
    {
        RecorderWorld world;
        world.settings.set(InputBusSettings::singleBus, true);
        world.clock.advance(10'000);
        // The pump lets the sleep notice reach the bus; the check that follows makes sure it is
        // paused before the start is tried.
        world.power.sleep();
        world.pump();
        QVERIFY(world.bus.isPausedForSleep());

        const auto refused = world.startFast();
        QVERIFY(refused);
        QCOMPARE(refused->kind(), AudioRecorderError::Kind::audioSystemWaking);
        QCOMPARE(refused->description(), u"Audio system is waking up — try again in a moment"_s);
        QCOMPARE(world.recorder.state().kind(), Kind::idle);
        // Despite the word fallback in this step, nothing falls back: the start returns an error,
        // the recorder stays idle and the ambient listener keeps the microphone. The
        // refused-subscription step must be absent, since a sleeping machine should not count
        // towards switching the bus off.
        QVERIFY(world.log.steps().contains(u"recorder_bus_paused_for_sleep_fallback"_s));
        QVERIFY(!world.log.steps().contains(u"recorder_bus_subscribe_failed_fallback"_s));
        QCOMPARE(world.ambient.exclusiveSuspensions, 0);
    }

    void busInvalidationDuringARecording_data()
    {
        QTest::addColumn<BusInvalidationReason>("reason");
        QTest::addColumn<bool>("stopsTheRecording");
        QTest::newRow("route changed") << BusInvalidationReason::routeChanged(u"old-mic"_s) << true;
        QTest::newRow("device disappeared") << BusInvalidationReason::deviceDisappeared(u"old-mic"_s) << true;
        // The release of a secondary engine is the one reason here that a running recording
        // survives.
        QTest::newRow("secondary engine released") << BusInvalidationReason::secondaryEngineReleased() << false;
    }

    void busInvalidationDuringARecording()
    {
        QFETCH(BusInvalidationReason, reason);
        QFETCH(bool, stopsTheRecording);
        RecorderWorld world;
        world.settings.set(InputBusSettings::singleBus, true);
        QCOMPARE(world.startFast(), std::nullopt);
        QVERIFY(world.recorder.usingBusPath());

        // The same rebuild call is made in every row, so it is the reason passed along, not the
        // rebuild itself, that decides whether the recording is stopped.
        world.bus.rebuildPrimaryEngine(reason);
        world.pump();
        // The recorder reports through its auto-stop signal and does not end the recording itself:
        // stop() further down still has a recording to return in every row.
        QCOMPARE(world.silenceAutoStops.count(), stopsTheRecording ? 1 : 0);
        QCOMPARE(world.log.steps().count(u"fast_hotkey_bus_invalidated_during_recording"_s), stopsTheRecording ? 1 : 0);

        // Once stopped, a later invalidation is no news.
        QVERIFY(world.recorder.stop());
        // A changed route would have stopped a running recording, as in the first row. After
        // stop() the count must stay where it was.
        world.bus.rebuildPrimaryEngine(BusInvalidationReason::routeChanged(std::nullopt));
        world.pump();
        QCOMPARE(world.silenceAutoStops.count(), stopsTheRecording ? 1 : 0);
    }

    // The own engine reads the permission afresh just before it starts: one withdrawn since the
    // last reading fails the start cleanly.
    void fastStartNoticesAPermissionWithdrawnSinceTheLastReading()
    {
        RecorderWorld world;
        world.liveMicrophone = MicrophonePermissionState::Denied;
        const auto refused = world.startFast();
        QVERIFY(refused);
        QCOMPARE(refused->kind(), AudioRecorderError::Kind::startFailed);
        QVERIFY2(refused->description().contains(u"Microphone permission not granted"_s),
                 qPrintable(refused->description()));
        QCOMPARE(world.recorder.state().kind(), Kind::idle);
        // A failed start must give the microphone back: the last lease call is the resume for the
        // ambient listener, and no WAV file is left in the folder.
        QCOMPARE(world.ambient.leaseCalls.last(), u"resume:fast hotkey recorder start failed"_s);
        QVERIFY(QDir(world.folder).entryList({u"*.wav"_s}).isEmpty());
    }

    void echoCancellationDecision_data()
    {
        QTest::addColumn<int>("preRollMs");
        QTest::addColumn<QVariant>("echoSetting");
        QTest::addColumn<bool>("rawAudio");
        QTest::addColumn<bool>("monitorRunning");
        QTest::addColumn<bool>("outputPlayed");
        QTest::addColumn<bool>("asked");
        // `asked` says whether the canceller is to be acquired. With nothing set it is, so an
        // absent setting means on.
        QTest::newRow("plain") << 0 << QVariant() << false << false << false << true;
        QTest::newRow("pre-roll") << 500 << QVariant() << false << false << false << false;
        QTest::newRow("switched off") << 0 << QVariant(false) << false << false << false << false;
        // A stored value that isn't a boolean is treated like an absent one, so it doesn't switch
        // echo cancellation off.
        QTest::newRow("setting not a boolean") << 0 << QVariant(u"sometimes"_s) << false << false << false << true;
        QTest::newRow("raw second stream") << 0 << QVariant() << true << false << false << false;
        // Only a running monitor can prove the speakers silent, and then there is no echo to
        // remove. In the plain row the monitor isn't running, so silence is unknown and the
        // canceller is still asked for.
        QTest::newRow("speakers silent") << 0 << QVariant() << false << true << false << false;
        QTest::newRow("speakers playing") << 0 << QVariant() << false << true << true << true;
    }

    void echoCancellationDecision()
    {
        QFETCH(int, preRollMs);
        QFETCH(QVariant, echoSetting);
        QFETCH(bool, rawAudio);
        QFETCH(bool, monitorRunning);
        QFETCH(bool, outputPlayed);
        QFETCH(bool, asked);
        RecorderWorld world;
        const AudioDeviceID ec = addEchoCancelSource(world);
        world.echo.source = EchoCanceller::Source{ecUID, true};
        // An invalid QVariant means the key is left unwritten, to test the default. Writing by
        // name with setValue lets a row store a string where a boolean belongs.
        if (echoSetting.isValid())
            world.settings.setValue(RecorderSettings::hotkeyEchoCancellation.name(), echoSetting);
        world.settings.set(VoiceTuningSettings::dualStreamRawAudio, rawAudio);
        world.outputMonitor.running = monitorRunning;
        // Playback at a level of 0.2, 400 ms before the start, is recent enough to count as
        // speakers playing.
        if (outputPlayed)
            world.outputMonitor.played.append({world.clock.now().addMSecs(-400), {0.2f, -0.2f}});

        QCOMPARE(startWithPreRoll(world, preRollMs), std::nullopt);
        QCOMPARE(world.echo.calls().contains(u"acquire:alsa_input.pci.analog-stereo"_s), asked);
        // With echo cancellation the echo-cancelled source is what the file holds.
        QCOMPARE(world.recorder.sampleRate(), asked ? 32000 : 48000);
        if (asked) {
            // 3200 samples at 32 kHz are a tenth of a second. They are pushed on the
            // echo-cancelled device only, so finding exactly these in the file proves it was the
            // one recorded.
            world.hardware.pushCycle(ec, QList<float>(3200, 0.25f), 1);
            world.pump();
        }
        int rate = 0;
        const auto samples = stopAndRead(world, &rate);
        QCOMPARE(rate, asked ? 32000 : 48000);
        // The canceller must be let go once the recording has stopped; where it was never asked
        // for, zero holds anyway.
        QCOMPARE(world.echo.held(), 0);
        if (asked)
            QCOMPARE(samples, std::vector<float>(3200, 0.25f));
    }

    void bluetoothRoutesSkipEchoCancellationAndWarmUp_data()
    {
        QTest::addColumn<bool>("headsetInput");
        QTest::addColumn<bool>("headsetOutput");
        QTest::addColumn<QStringList>("skipSteps");
        QTest::newRow("input") << true << false << QStringList{u"legacy_aec_vpio_skipped_bluetooth"_s};
        QTest::newRow("output") << false << true << QStringList{u"legacy_aec_vpio_skipped_bluetooth_output"_s};
        // With a headset on both sides both skips are logged, and the list comparison also fixes
        // their order: input first, then output.
        QTest::newRow("both") << true << true
                              << QStringList{u"legacy_aec_vpio_skipped_bluetooth"_s,
                                             u"legacy_aec_vpio_skipped_bluetooth_output"_s};
    }

    void bluetoothRoutesSkipEchoCancellationAndWarmUp()
    {
        QFETCH(bool, headsetInput);
        QFETCH(bool, headsetOutput);
        QFETCH(QStringList, skipSteps);
        RecorderWorld world;
        // A working canceller is on offer, so the absence of calls to it below comes from the
        // Bluetooth route and not from a missing source.
        world.echo.source = EchoCanceller::Source{ecUID, true};
        addEchoCancelSource(world);
        if (headsetInput)
            world.hardware.setDefaultInput(world.headset);
        if (headsetOutput)
            world.hardware.setDefaultOutput(world.headset);
        // The refresh makes the device queries take in the new defaults; clearing the log
        // afterwards leaves only the steps of the start itself.
        world.devices.refresh();
        world.log.clear();

        QCOMPARE(startWithPreRoll(world, 0), std::nullopt);
        QVERIFY(world.echo.calls().isEmpty());
        QStringList skipped;
        for (const QString &step : world.log.steps()) {
            if (step.startsWith(u"legacy_aec_vpio_skipped"_s))
                skipped.append(step);
        }
        QCOMPARE(skipped, skipSteps);
        // Only a headset used as microphone needs the warm-up. One used just for output skips echo
        // cancellation but starts without it.
        QCOMPARE(world.log.steps().contains(u"legacy_aec_bluetooth_warmup"_s), headsetInput);
        world.recorder.cancel();
    }

    // Both own-engine starts pin the hotkey device the same way and give a headset's call profile
    // its warm-up; a microphone pinned by hand is bound by its id.
    void bothOwnEngineStartsBindTheHotkeyDevice_data()
    {
        QTest::addColumn<bool>("fast");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("warmUp");
        for (const bool fast : {true, false}) {
            const char *path = fast ? "fast" : "echo-cancelling";
            QTest::addRow("%s, built-in default", path) << fast << u"built-in"_s << false;
            QTest::addRow("%s, headset default", path) << fast << u"headset"_s << true;
            QTest::addRow("%s, USB microphone pinned", path) << fast << u"usb"_s << false;
            // The pinned microphone wins over the headset default, so no warm-up is due although a
            // headset is the system's input.
            QTest::addRow("%s, USB microphone pinned, headset default", path) << fast << u"usb+headset"_s << false;
        }
    }
    void bothOwnEngineStartsBindTheHotkeyDevice()
    {
        QFETCH(bool, fast);
        QFETCH(QString, input);
        QFETCH(bool, warmUp);
        RecorderWorld world;
        // The text in `input` carries two independent switches: "headset" anywhere makes the
        // headset the default, and a leading "usb" pins the USB microphone. "usb+headset" does
        // both.
        if (input.contains(u"headset"_s))
            world.hardware.setDefaultInput(world.headset);
        if (input.startsWith(u"usb"_s))
            world.devices.select(world.uid(world.usbMic), true);
        world.devices.refresh();
        world.log.clear();

        // Passing true forces the fast start off the bus, so both sides of this choice run on the
        // own engine.
        QCOMPARE(fast ? QCoro::waitFor(world.recorder.startFastHotkey(true)) : startWithPreRoll(world, 0),
                 std::nullopt);
        const QString warmUpStep = fast ? u"fast_hotkey_bluetooth_warmup"_s : u"legacy_aec_bluetooth_warmup"_s;
        QCOMPARE(world.log.steps().contains(warmUpStep), warmUp);
        QVariantList pinned;
        for (const auto &entry : world.log.entries()) {
            if (entry.payload.value(u"step"_s) == u"pin_bind"_s)
                pinned.append(entry.payload.value(u"device_id"_s));
        }
        // The whole list is compared, so the pinned microphone must be bound exactly once and no
        // other device bound before or after it.
        if (input.startsWith(u"usb"_s))
            QCOMPARE(pinned, QVariantList{qint64(world.usbMic)});
        world.recorder.cancel();
    }

    void echoCancellerThatCannotStartIsRetriedWithoutIt()
    {
        RecorderWorld world;
        const AudioDeviceID ec = addEchoCancelSource(world);
        world.echo.source = EchoCanceller::Source{ecUID, true};
        // Only the echo-cancelled device refuses; the built-in microphone still starts, which is
        // what lets the second attempt succeed.
        world.hardware.refuseCaptureStartsOn(ec, AudioStatus{6, u"Invalid argument"_s});

        QCOMPARE(startWithPreRoll(world, 0), std::nullopt);
        QCOMPARE(world.recorder.state().kind(), Kind::recording);
        QCOMPARE(world.log.steps().count(u"voice_processing_retry"_s), 1);
        QCOMPARE(world.recorder.sampleRate(), 48000);
        QCOMPARE(world.echo.held(), 0);
        // One file only: the failed first attempt must not leave its own WAV beside the one being
        // recorded.
        QCOMPARE(QDir(world.folder).entryList({u"*.wav"_s}).size(), 1);
        for (int i = 0; i < 3; ++i)
            world.pushCycle(0.5f);
        int rate = 0;
        QVERIFY(stopAndRead(world, &rate) == world.pushed);
        QCOMPARE(rate, 48000);
    }

    void engineThatCannotStartWithoutEchoCancellationFails()
    {
        RecorderWorld world;
        // Here every device refuses and no canceller source is set. The first attempt already runs
        // without echo cancellation, so there is nothing to drop for a retry and the error goes
        // straight to the caller.
        world.hardware.refuseCaptureStarts(AudioStatus{6, u"Invalid argument"_s});
        const auto refused = startWithPreRoll(world, 0);
        QVERIFY(refused);
        QCOMPARE(refused->kind(), AudioRecorderError::Kind::startFailed);
        QVERIFY(!world.log.steps().contains(u"voice_processing_retry"_s));
        QVERIFY(world.log.steps().contains(u"legacy_aec_voice_processing_unavailable"_s));
        QCOMPARE(world.recorder.state().kind(), Kind::idle);
        QCOMPARE(world.ambient.leaseCalls.last(), u"resume:legacy hotkey recorder start failed"_s);
        QVERIFY(QDir(world.folder).entryList({u"*.wav"_s}).isEmpty());
    }

    void preRollOpensTheFile_data()
    {
        QTest::addColumn<double>("ambientRate");
        QTest::addColumn<int>("expectedSamples");
        QTest::addColumn<QString>("step");
        // 500 ms at 48000 Hz are 24000 samples. Ambient audio at another rate is left out and not
        // resampled, so the 44100 row expects 0 samples and not 22050.
        QTest::newRow("same rate") << 48000.0 << 24000 << u"recorder_preroll_injected"_s;
        QTest::newRow("within a hertz") << 48000.4 << 24000 << u"recorder_preroll_injected"_s;
        QTest::newRow("other rate") << 44100.0 << 0 << u"recorder_preroll_skipped_rate_mismatch"_s;
        QTest::newRow("no captured format") << 0.0 << 0 << u"recorder_preroll_skipped_rate_mismatch"_s;
    }

    void preRollOpensTheFile()
    {
        QFETCH(double, ambientRate);
        QFETCH(int, expectedSamples);
        QFETCH(QString, step);
        RecorderWorld world;
        world.echo.source = EchoCanceller::Source{ecUID, true};
        // A rate of 0 leaves the listener without a captured format, which is handled like a rate
        // that doesn't match.
        if (ambientRate > 0)
            world.ambient.format = AudioFormat::float32(ambientRate, 1, true);
        // The ring holds 60000 samples, more than the 24000 wanted, so the pre-roll must be cut
        // from its newest end. Its values stay below 0.25 and can't be mistaken for the live 0.5.
        for (int i = 0; i < 60000; ++i)
            world.ambient.ring.push_back(float(i % 1000) / 4000.0f);
        world.ambient.setState(AmbientListenerState::listening());

        QCOMPARE(startWithPreRoll(world, 500), std::nullopt);
        // Pre-roll keeps echo cancellation off, so the pre-roll and the live audio line up.
        QVERIFY(world.echo.calls().isEmpty());
        // The canceller stays off even in the rows whose pre-roll is skipped: having asked for a
        // pre-roll is what decides, not whether one was written.
        QVERIFY(world.log.steps().contains(step));
        QVERIFY(world.log.steps().contains(u"hotkey_suspend_ambient"_s));
        for (int i = 0; i < 2; ++i)
            world.pushCycle(0.5f);
        int rate = 0;
        const auto samples = stopAndRead(world, &rate);
        // With 0 expected samples this range is empty, and the file must then hold the live audio
        // alone.
        std::vector<float> expected(world.ambient.ring.end() - expectedSamples, world.ambient.ring.end());
        expected.insert(expected.end(), world.pushed.begin(), world.pushed.end());
        QCOMPARE(samples.size(), expected.size());
        QVERIFY(samples == expected);
    }

    void awayModeFloorsFollowTheLastCalibration_data()
    {
        QTest::addColumn<bool>("away");
        QTest::addColumn<std::optional<float>>("noiseFloor");
        QTest::addColumn<qint64>("sampleCount");
        QTest::addColumn<std::optional<float>>("floor");
        QTest::addColumn<std::optional<float>>("voicedFloor");
        const std::optional<float> none;
        // The quiet room's floors lie 2 dB and 10 dB above its noise: -55 gives -53 and -45. The
        // same steps from -25 would give -23 and -15, but the loud room gets -30 and -20, so both
        // floors have an upper limit.
        QTest::newRow("away, quiet room") << true << std::optional(-55.0f) << qint64(10) << std::optional(-53.0f)
                                          << std::optional(-45.0f);
        QTest::newRow("away, loud room") << true << std::optional(-25.0f) << qint64(10) << std::optional(-30.0f)
                                         << std::optional(-20.0f);
        // The latest calibration has no samples and so sets no floors. The older one, with 50
        // samples, is not used in its place.
        QTest::newRow("away, no samples") << true << std::optional(-55.0f) << qint64(0) << none << none;
        QTest::newRow("away, no calibration") << true << none << qint64(0) << none << none;
        QTest::newRow("home") << false << std::optional(-55.0f) << qint64(10) << none << none;
    }

    void awayModeFloorsFollowTheLastCalibration()
    {
        QFETCH(bool, away);
        QFETCH(std::optional<float>, noiseFloor);
        QFETCH(qint64, sampleCount);
        QFETCH(std::optional<float>, floor);
        QFETCH(std::optional<float>, voicedFloor);
        RecorderWorld world;
        EnvironmentModes::setCurrent(world.settings, away ? EnvironmentMode::away : EnvironmentMode::home);
        if (noiseFloor) {
            // An older, quieter calibration must not count.
            ModelContext &context = world.store.container().mainContext();
            const QDateTime now = QDateTime::currentDateTimeUtc();
            context.insert(std::make_shared<EnvironmentProfile>(QUuid::createUuid(), -80.0f, QList<float>{}, 50,
                                                                now.addDays(-3), u"old"_s));
            context.insert(std::make_shared<EnvironmentProfile>(QUuid::createUuid(), *noiseFloor, QList<float>{},
                                                                sampleCount, now, u"latest"_s));
            QVERIFY(context.save());
        }

        QCOMPARE(startWithPreRoll(world, 0), std::nullopt);
        QCOMPARE(world.recorder.floorDbOverride(), floor);
        QCOMPARE(world.recorder.voicedFloorDbOverride(), voicedFloor);
        // Without an override the recorder's own voiced floor of -42 dB applies.
        QCOMPARE(world.recorder.effectiveVoicedFloorDb(), voicedFloor.value_or(-42.0f));
        world.recorder.cancel();
        world.awaitFinalization();

        // A fast start keeps to the recorder's own floors.
        QCOMPARE(world.startFast(), std::nullopt);
        // The same recorder has just run with the away floors, so this also shows that a fast
        // start clears what an earlier start left set.
        QCOMPARE(world.recorder.floorDbOverride(), std::nullopt);
        QCOMPARE(world.recorder.voicedFloorDbOverride(), std::nullopt);
        world.recorder.cancel();
    }

    void idleRouteChangeRebuildsTheEngineOnce()
    {
        RecorderWorld world;
        world.pump();
        // Moves the clock on from the world's set-up, so that the time an engine is left alone
        // after being built has passed before the first change.
        world.clock.advance(5000);
        world.pump();
        int engines = world.engines.created;

        // The first pump delivers the property event, which starts the debounce; advancing by the
        // debounce time makes the check due, and the second pump lets it finish.
        auto switchInput = [&world](AudioDeviceID device) {
            world.hardware.setDefaultInput(device);
            world.hardware.fire(AudioHardwareProperty::defaultInputDevice);
            world.pump();
            world.clock.advance(AudioRecorderService::routeChangeDebounceMs);
            world.pump();
        };
        switchInput(world.usbMic);
        QCOMPARE(world.log.steps().count(u"hotkey_recorder_route_recovery"_s), 1);
        QCOMPARE(world.engines.created, ++engines);

        // Within the spacing a further change waits; after it, it rebuilds again.
        world.clock.advance(1800);
        // This check comes 1800 ms plus one debounce after the rebuild and is held back. The
        // headset's comes a further 1500 ms plus one debounce later, which is past the spacing, so
        // it rebuilds.
        switchInput(world.builtInMic);
        QCOMPARE(world.engines.created, engines);
        world.clock.advance(1500);
        switchInput(world.headset);
        QCOMPARE(world.engines.created, ++engines);
        QCOMPARE(world.log.steps().count(u"hotkey_recorder_route_recovery"_s), 2);

        // A check that finds the engine's route unchanged leaves it alone.
        world.clock.advance(4000);
        // The loss of an unrelated device prompts a route check without any debounce, so a pump is
        // enough and the clock stays put.
        Q_EMIT world.devices.deviceDisappeared(u"some-other-device"_s);
        world.pump();
        QCOMPARE(world.engines.created, engines);
        QCOMPARE(world.log.steps().count(u"hotkey_recorder_route_recovery_noop"_s), 1);

        // While a recording runs nothing is rebuilt; the next start builds for the new route.
        QCOMPARE(world.startFast(), std::nullopt);
        // The start itself may have built an engine, so the count is taken again. The 4000 ms that
        // follow rule out the spacing as the cause: only the running recording holds the rebuild
        // back.
        engines = world.engines.created;
        world.clock.advance(4000);
        switchInput(world.builtInMic);
        QCOMPARE(world.engines.created, engines);
        world.recorder.cancel();
    }

    void idleRouteComparison_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<quint32>("transport");
        QTest::addColumn<bool>("rebuilds");
        QTest::newRow("unchanged") << 48000.0 << AudioTransport::builtIn << false;
        // Rates are compared with a tolerance, so 48000.4 against 48000 is the same route, while
        // 44100 is another.
        QTest::newRow("rate off by under a hertz") << 48000.4 << AudioTransport::builtIn << false;
        QTest::newRow("another rate") << 44100.0 << AudioTransport::builtIn << true;
        QTest::newRow("now a headset") << 48000.0 << AudioTransport::bluetooth << true;
    }

    // The same microphone counts as another route when its rate or its Bluetooth nature changed.
    void idleRouteComparison()
    {
        QFETCH(double, rate);
        QFETCH(quint32, transport);
        QFETCH(bool, rebuilds);
        RecorderWorld world;
        world.clock.advance(5000);
        world.pump();
        const int engines = world.engines.created;
        // The default input keeps its id and no property event is fired. The engine's recorded
        // rate and transport must therefore be compared with the device's present ones to notice
        // the change.
        world.hardware.updateDevice(world.builtInMic, [&](ScriptedAudioHardware::Device &device) {
            device.rate = rate;
            device.transport = transport;
        });
        Q_EMIT world.devices.deviceDisappeared(u"some-other-device"_s);
        world.pump();
        QCOMPARE(world.engines.created, engines + (rebuilds ? 1 : 0));
        // Each check logs exactly one of the two steps, so the pair also shows that a single check
        // ran.
        QCOMPARE(world.log.steps().count(u"hotkey_recorder_route_recovery"_s), rebuilds ? 1 : 0);
        QCOMPARE(world.log.steps().count(u"hotkey_recorder_route_recovery_noop"_s), rebuilds ? 0 : 1);
    }

    // The idle engine's configuration changes settle into one route check 0.9 s after the last of
    // a burst; the engine a rebuild makes is given 1.5 s before its own changes count.
    void idleEngineConfigurationChangesSettleIntoOneCheck()
    {
        RecorderWorld world;
        world.clock.advance(5000);
        world.pump();
        const int engines = world.engines.created;
        // Reads `last` at each call, so after a rebuild the signal comes from the new engine and
        // not from the one it replaced.
        auto configurationChanged = [&world] {
            Q_EMIT world.engines.last->configurationChanged();
            world.pump();
        };
        // Counts finished checks whatever their outcome; the step names are compared whole, so the
        // two counts don't overlap.
        auto checks = [&world] {
            return world.log.steps().count(u"hotkey_recorder_route_recovery_noop"_s)
                + world.log.steps().count(u"hotkey_recorder_route_recovery"_s);
        };

        for (int i = 0; i < 3; ++i) {
            configurationChanged();
            world.clock.advance(300);
        }
        // The last of the three changes was 300 ms ago when the loop ends. Advancing 900 - 301 =
        // 599 ms reaches 899 ms, still too early; the next millisecond completes the 900 and runs
        // the one check.
        world.clock.advance(AudioRecorderService::configChangeDebounceMs - 301);
        QCOMPARE(checks(), 0);
        world.clock.advance(1);
        QCOMPARE(checks(), 1);
        QCOMPARE(world.engines.created, engines);

        // The input moved without a route event of its own: the engine's change finds it.
        world.hardware.setDefaultInput(world.usbMic);
        configurationChanged();
        world.clock.advance(AudioRecorderService::configChangeDebounceMs);
        QCOMPARE(world.log.steps().count(u"hotkey_recorder_route_recovery"_s), 1);
        QCOMPARE(world.engines.created, engines + 1);

        // This change comes from the engine just rebuilt, inside its 1500 ms of grace, so the
        // count stays at 2 even after a full debounce. Once the grace is over, the next change is
        // checked again and finds the route unchanged.
        configurationChanged();
        world.clock.advance(AudioRecorderService::configChangeDebounceMs);
        QCOMPARE(checks(), 2);
        world.clock.advance(AudioRecorderService::configChangeIgnoreMs);
        configurationChanged();
        world.clock.advance(AudioRecorderService::configChangeDebounceMs);
        QCOMPARE(checks(), 3);
        QCOMPARE(world.engines.created, engines + 1);
    }
};

// Supplies a main() with a QCoreApplication and no GUI, which the event loops behind waiting and
// pumping need.
QTEST_GUILESS_MAIN(RecorderPathsTest)
#include "tst_recorder_paths.moc"
