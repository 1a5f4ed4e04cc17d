#include "Core/RuntimeFolder.h"
#include "Voice/Input/Secondary/DualStreamSecondaryPolicy.h"
#include "Voice/Shared/VoiceTuningSettings.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedEchoCanceller.h"

#include "support/AudioWorld.h"
#include "support/AudioFixtures.h"
#include "SecondaryWorld.h"
#include "support/PrivateUserFolders.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString ecUID = u"nolvar_echo_cancel_1_1"_s;
constexpr qsizetype rate = 16000;
constexpr qsizetype preRoll = 19200; // 1.2 s
constexpr quint32 cycleFrames = 1600;

// The scripted world with the echo-cancelled source the canceller hands out: a 16 kHz mono
// device that the stream records from while its voice processing is on.
struct World : AudioWorld {
    World()
    {
        echo.source = EchoCanceller::Source{ecUID, true};
        folder = RuntimeFolder::subfolder(u"nolvar-secondary-tests"_s);
        QDir(folder).removeRecursively();
        folder = RuntimeFolder::subfolder(u"nolvar-secondary-tests"_s);
    }

    // Every sample pushed into the echo-cancelled source since the stream last started.
    std::vector<float> pushed;

    void start()
    {
        secondary.start();
        pushed.clear();
    }

    // Pushes `frames` distinct samples in cycles of `cycle` frames; returns once the tap has handed
    // them over, before the stream has written them anywhere.
    void push(qsizetype frames, qsizetype cycleLength = cycleFrames)
    {
        for (qsizetype done = 0; done < frames; done += cycleLength) {
            QList<float> cycle;
            cycle.reserve(cycleLength);
            for (qsizetype i = 0; i < cycleLength; ++i) {
                pushed.push_back(float(pushed.size() % 60000) / 65536.0f);
                cycle.append(pushed.back());
            }
            hardware.pushCycle(ec, cycle, 1);
        }
    }

    // Pushes `frames` distinct samples in 0.1 s cycles and waits until the stream has taken them.
    void feed(qsizetype frames)
    {
        push(frames);
        QTRY_COMPARE_WITH_TIMEOUT(secondary.samplesSinceStart(), quint64(pushed.size()), 5000);
    }

    [[nodiscard]] QString path(const QString &name) const { return folder + u'/' + name; }
    [[nodiscard]] QStringList filesLeft() const { return QDir(folder).entryList(QDir::Files); }

    // Lets the teardown dispose of what the stream retired.
    void settle()
    {
        for (int i = 0; i < 200 && rig.teardown.pendingCount() > 0; ++i) {
            clock.advance(AudioEngineTeardown::pollMs);
            QTest::qWait(10);
        }
        QCOMPARE(rig.teardown.pendingCount(), 0);
    }

    ScriptedEchoCanceller echo;
    AudioDeviceID ec = hardware.addDevice({ecUID, u"Echo-Cancel Source"_s, AudioTransport::virtualDevice, 16000, 1, 0});
    SecondaryRig rig{hardware, queries, echo, settings, clock, log, faults};
    DualStreamSecondaryEngine &secondary = rig.secondary;
    QString folder;
};

enum class StartSetup {
    bluetoothInput,
    bluetoothOutput,
    pinnedHeadset,
    microphoneNotGranted,
    microphoneWithdrawnDuringSetup,
    cancellerRefuses,
};
}

class DualStreamSecondaryTest : public QObject
{
    Q_OBJECT

    // Made first, so the test's settings and stores go into it from the start.
    PrivateUserFolders m_userFolders;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The file begins with the newest 1.2 s of the ring at the arm and goes on with what came after.
    void armedCaptureStartsWithTheNewestPreRoll()
    {
        World world;
        world.start();
        QVERIFY(world.secondary.isRunning());
        QCOMPARE(world.echo.calls(), QStringList{u"acquire:alsa_input.pci.analog-stereo"_s});
        const QVariantMap started = world.rig.payload(u"secondary_engine_started"_s);
        QCOMPARE(started.value(u"sample_rate"_s).toDouble(), 16000.0);
        QCOMPARE(started.value(u"preroll_capacity_samples"_s).toLongLong(), 24000);
        QVERIFY(world.secondary.startedAt().has_value());
        QCOMPARE(world.secondary.lastError(), std::nullopt);

        // A second start while running changes nothing.
        world.secondary.start();
        QCOMPARE(world.rig.engines->created, 1);
        QCOMPARE(world.echo.calls().size(), 1);

        world.feed(2 * rate);
        const QString path = world.path(u"utterance.vpio.wav"_s);
        QVERIFY(world.secondary.armCapture(path));
        QVERIFY(world.secondary.isCapturing());
        const std::vector<float> expectedPreRoll(world.pushed.end() - preRoll, world.pushed.end());
        const auto armedAt = qsizetype(world.pushed.size());
        world.feed(rate / 2);

        QCOMPARE(QCoro::waitFor(world.secondary.finalizeCapture()), std::optional<QString>(path));
        QVERIFY(!world.secondary.isCapturing());
        int fileRate = 0;
        const std::vector<float> recorded = AudioFixtures::readFile(path, &fileRate);
        const QByteArray bytes = AudioFixtures::fileBytes(path);
        QCOMPARE(fileRate, 16000);
        QCOMPARE(AudioFixtures::u16(bytes, 20), quint16(3)); // IEEE float
        QCOMPARE(AudioFixtures::u16(bytes, 22), quint16(1));
        QCOMPARE(AudioFixtures::u16(bytes, 34), quint16(32));
        QCOMPARE(qsizetype(recorded.size()), preRoll + rate / 2);
        QVERIFY(std::equal(expectedPreRoll.begin(), expectedPreRoll.end(), recorded.begin()));
        QVERIFY(std::equal(world.pushed.begin() + armedAt, world.pushed.end(), recorded.begin() + preRoll));
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        world.secondary.stop(u"test"_s);
        world.settle();
        QCOMPARE(world.echo.held(), 0);
        QVERIFY(QFile::exists(path));
    }

    void armRefusals_data()
    {
        QTest::addColumn<int>("warmSamples"); // -1: never started
        QTest::addColumn<bool>("armedBefore");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("error");
        QTest::newRow("not running")
            << -1 << false << u"a.wav"_s
            << u"armCapture while not running (eager-start should have started it in coordinator.enable() — check dualStreamRawAudio flag)"_s;
        QTest::newRow("already capturing") << 20000 << true << u"b.wav"_s << u"armCapture while already capturing"_s;
        QTest::newRow("pre-roll not warm") << 16000 << false << u"c.wav"_s
                                           << u"armCapture: secondary pre-roll not warm yet"_s;
        QTest::newRow("file cannot be made") << 20000 << false << u"missing/d.wav"_s << u"writer init: "_s;
    }

    // A refused arm reports why and leaves no file behind.
    void armRefusals()
    {
        QFETCH(int, warmSamples);
        QFETCH(bool, armedBefore);
        QFETCH(QString, fileName);
        QFETCH(QString, error);
        World world;
        if (warmSamples >= 0) {
            world.start();
            world.feed(warmSamples);
        }
        const QString first = world.path(u"first.wav"_s);
        if (armedBefore)
            QVERIFY(world.secondary.armCapture(first));

        QVERIFY(!world.secondary.armCapture(world.path(fileName)));
        QVERIFY2(world.secondary.lastError().value_or(QString()).startsWith(error),
                 qPrintable(world.secondary.lastError().value_or(QString())));
        QCOMPARE(world.secondary.isCapturing(), armedBefore);
        QVERIFY(!QFile::exists(world.path(fileName)));
        if (fileName.contains(u'/'))
            QCOMPARE(world.rig.payload(u"secondary_writer_init"_s).value(u"url"_s), QVariant(u"d.wav"_s));
        // The arm that was there goes on untouched.
        if (armedBefore) {
            world.feed(1600);
            QCOMPARE(QCoro::waitFor(world.secondary.finalizeCapture()), std::optional<QString>(first));
            QCOMPARE(AudioFixtures::readFile(first).size(), size_t(preRoll + 1600));
        } else
            QVERIFY(world.filesLeft().isEmpty());
    }

    // Only a finalize of a capture that reached the file hands a file on; whatever else ends an
    // arm takes its file away.
    void stopAndEmptyFinalizeLeaveNoFile()
    {
        World world;
        QCOMPARE(QCoro::waitFor(world.secondary.finalizeCapture()), std::nullopt);
        world.start();
        world.feed(rate * 3 / 2);
        const QString path = world.path(u"stopped.vpio.wav"_s);
        QVERIFY(world.secondary.armCapture(path));
        world.feed(rate / 4);
        QSignalSpy capturing(&world.secondary, &DualStreamSecondaryEngine::capturingChanged);
        world.secondary.stop(u"userSessionDidEnd"_s);
        QCOMPARE(capturing.count(), 1);
        QVERIFY(!world.secondary.isCapturing());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 5000);
        QCOMPARE(QCoro::waitFor(world.secondary.finalizeCapture()), std::nullopt);
        QCOMPARE(world.rig.payload(u"secondary_engine_stopped"_s).value(u"looked_idle_before_stop"_s), QVariant(false));

        // Armed and finalized at once, while a long buffer keeps the writer from installing the
        // file: still the pre-roll, still a file.
        world.start();
        world.feed(rate * 3 / 2);
        world.push(4'000'000, 4'000'000);
        QVERIFY(world.secondary.armCapture(path));
        const auto finalized = QCoro::waitFor(world.secondary.finalizeCapture());
        QCOMPARE(finalized, std::optional<QString>(path));
        QCOMPARE(AudioFixtures::readFile(*finalized).size(), size_t(preRoll));
    }

    // Quitting while armed, with the file installed or its install still queued, takes the file
    // with it.
    void quittingWhileArmedLeavesNoFile()
    {
        QString installed;
        QString queued;
        {
            World world;
            world.start();
            world.feed(2 * rate);
            installed = world.path(u"installed.vpio.wav"_s);
            QVERIFY(world.secondary.armCapture(installed));
            world.feed(cycleFrames);
            QVERIFY(QFile::exists(installed));
        }
        QVERIFY(!QFile::exists(installed));
        {
            World world;
            world.start();
            world.feed(2 * rate);
            queued = world.path(u"queued.vpio.wav"_s);
            QVERIFY(world.secondary.armCapture(queued));
        }
        QVERIFY(!QFile::exists(queued));
    }

    // Audio the tap handed over just before the finalize still ends the file, however far the
    // writer lags behind: one long buffer keeps it busy while the finalize comes in.
    void finalizeKeepsWhatTheTapHandedOverBeforeIt()
    {
        World world;
        world.start();
        world.feed(2 * rate);
        const QString path = world.path(u"lagging.vpio.wav"_s);
        QVERIFY(world.secondary.armCapture(path));
        const auto armedAt = qsizetype(world.pushed.size());
        constexpr qsizetype longBuffer = 4'000'000;
        world.push(longBuffer, longBuffer);

        QCOMPARE(QCoro::waitFor(world.secondary.finalizeCapture()), std::optional<QString>(path));
        const std::vector<float> recorded = AudioFixtures::readFile(path);
        QCOMPARE(qsizetype(recorded.size()), preRoll + longBuffer);
        QVERIFY(std::equal(world.pushed.begin() + armedAt, world.pushed.end(), recorded.begin() + preRoll));
    }

    // A file whose samples or header did not all reach the disk is no recording: the finalize
    // hands nothing on, removes it and reports why.
    void finalizeOfAnIncompleteFileHandsNothingOn()
    {
        World world;
        world.start();
        world.feed(2 * rate);
        const QString path = world.path(u"full.vpio.wav"_s);
        QVERIFY(world.secondary.armCapture(path));
        world.feed(rate / 2);

        std::optional<QString> finalized;
        {
            const FileSizeLimit diskFull(4096);
            finalized = QCoro::waitFor(world.secondary.finalizeCapture());
        }
        QCOMPARE(finalized, std::nullopt);
        QVERIFY(!world.secondary.isCapturing());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(world.faults.signatures(), QStringList{u"dual_stream.writer_finalize"_s});
        const QVariantMap dropped = world.rig.payload(u"secondary_writer_finalize"_s);
        QCOMPARE(dropped.value(u"url"_s), QVariant(u"full.vpio.wav"_s));
        QVERIFY(!dropped.value(u"error"_s).toString().isEmpty());

        // The stream itself goes on: the next arm makes a whole file.
        world.feed(rate);
        QVERIFY(world.secondary.armCapture(path));
        world.feed(cycleFrames);
        QCOMPARE(QCoro::waitFor(world.secondary.finalizeCapture()), std::optional<QString>(path));
        QCOMPARE(AudioFixtures::readFile(path).size(), size_t(preRoll + cycleFrames));
    }

    void extractMonoSamples_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("interleaved");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QList<float>>("expected"); // empty: no samples
        const int f32 = int(AudioFormat::SampleType::float32);
        QTest::newRow("mono") << f32 << 1 << true << 3 << QList<float>{0.5f, -0.25f, 0.125f};
        // Channel c of frame f holds (f + 1) * (c + 1) / 8.
        QTest::newRow("stereo interleaved") << f32 << 2 << true << 3 << QList<float>{0.1875f, 0.375f, 0.5625f};
        QTest::newRow("stereo planar") << f32 << 2 << false << 3 << QList<float>{0.1875f, 0.375f, 0.5625f};
        QTest::newRow("no frames") << f32 << 1 << true << 0 << QList<float>{};
        QTest::newRow("integer samples") << int(AudioFormat::SampleType::int16) << 1 << true << 3 << QList<float>{};
    }

    // Several channels become their mean; a buffer without float samples gives nothing.
    void extractMonoSamples()
    {
        QFETCH(int, type);
        QFETCH(int, channels);
        QFETCH(bool, interleaved);
        QFETCH(int, frames);
        QFETCH(QList<float>, expected);
        const auto format = AudioFormat::make(AudioFormat::SampleType(type), 16000, quint32(channels), interleaved);
        QVERIFY(format);
        auto buffer = AudioPcmBuffer::make(*format, 4);
        QVERIFY(buffer);
        const QList<float> mono{0.5f, -0.25f, 0.125f};
        for (int frame = 0; frame < 3; ++frame) {
            for (int channel = 0; channel < channels; ++channel)
                buffer->setSampleAt(quint32(frame), quint32(channel),
                                    channels == 1 ? mono[frame] : float((frame + 1) * (channel + 1)) / 8.0f);
        }
        buffer->setFrameLength(quint32(frames));
        const auto samples = DualStreamSecondaryEngine::extractMonoSamples(*buffer);
        if (expected.isEmpty()) {
            QCOMPARE(samples, std::nullopt);
            return;
        }
        QVERIFY(samples);
        QCOMPARE(QList<float>(samples->begin(), samples->end()), expected);
    }

    void startRefusals_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("error"); // empty: the earlier error stays
        QTest::newRow("bluetooth input") << int(StartSetup::bluetoothInput) << u"secondary_vpio_skipped_bluetooth"_s
                                         << QString();
        QTest::newRow("bluetooth output") << int(StartSetup::bluetoothOutput) << u"secondary_vpio_skipped_bluetooth"_s
                                          << QString();
        QTest::newRow("pinned headset") << int(StartSetup::pinnedHeadset) << u"secondary_vpio_skipped_bluetooth"_s
                                        << QString();
        QTest::newRow("microphone not granted")
            << int(StartSetup::microphoneNotGranted) << u"secondary_setup_deferred_no_mic_permission"_s
            << u"setup deferred: mic permission not granted"_s;
        QTest::newRow("microphone withdrawn during setup")
            << int(StartSetup::microphoneWithdrawnDuringSetup) << u"engine_start_deferred_no_mic_permission"_s
            << u"engine start deferred: mic permission not granted"_s;
        QTest::newRow("no echo canceller") << int(StartSetup::cancellerRefuses) << u"secondary_vpio_enable"_s
                                           << u"VPIO enable: no echo canceller here"_s;
    }

    // A start that may not or cannot run leaves the stream stopped, says why, and keeps the
    // microphone of a Bluetooth headset out of echo cancellation altogether.
    void startRefusals()
    {
        QFETCH(int, setup);
        QFETCH(QString, step);
        QFETCH(QString, error);
        World world;
        QVERIFY(!world.secondary.armCapture(world.path(u"x.wav"_s)));
        const std::optional<QString> earlier = world.secondary.lastError();
        switch (StartSetup(setup)) {
        case StartSetup::bluetoothInput:
            world.hardware.setDefaultInput(world.headset);
            break;
        case StartSetup::bluetoothOutput:
            world.hardware.setDefaultOutput(world.headset);
            break;
        case StartSetup::pinnedHeadset:
            world.rig.devices.setPin(world.uid(world.headset), DeviceMode::dualStream);
            break;
        case StartSetup::microphoneNotGranted:
            world.rig.microphoneGranted = [] { return false; };
            break;
        case StartSetup::microphoneWithdrawnDuringSetup:
            world.rig.microphoneGranted = [asked = 0]() mutable { return asked++ == 0; };
            break;
        case StartSetup::cancellerRefuses:
            world.echo.source.reset();
            break;
        }
        world.rig.devices.refresh();
        world.rig.pump();

        world.start();
        QVERIFY(!world.secondary.isRunning());
        QCOMPARE(world.rig.count(step), 1);
        QCOMPARE(world.secondary.lastError(), error.isEmpty() ? earlier : std::optional<QString>(error));
        // Nothing of ours stays in the sound server while the stream is down.
        QCOMPARE(world.echo.held(), 0);
        if (StartSetup(setup) == StartSetup::microphoneWithdrawnDuringSetup) {
            QCOMPARE(world.echo.calls(), (QStringList{u"acquire:alsa_input.pci.analog-stereo"_s, u"release:"_s + ecUID}));
            world.rig.microphoneGranted = [] { return true; };
            world.start();
            QVERIFY(world.secondary.isRunning());
            QCOMPARE(world.secondary.lastError(), std::nullopt);
            return;
        }
        if (StartSetup(setup) == StartSetup::cancellerRefuses)
            return;
        QVERIFY(world.echo.calls().isEmpty());
        const QVariantMap skipped = world.rig.payload(step);
        if (StartSetup(setup) == StartSetup::pinnedHeadset) {
            QCOMPARE(skipped.value(u"bluetooth_input"_s), QVariant(true));
            QCOMPARE(skipped.value(u"pin_bind_failed"_s), QVariant(false));
            QCOMPARE(skipped.value(u"device_id"_s).toLongLong(), qint64(world.headset));
            QCOMPARE(world.rig.count(u"pin_bind"_s), 1);
        }
        if (StartSetup(setup) == StartSetup::bluetoothOutput)
            QCOMPARE(skipped.value(u"bluetooth_output"_s), QVariant(true));
    }

    void pinChanges_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("runningBefore");
        QTest::addColumn<bool>("stopDuringSettle");
        QTest::addColumn<bool>("runningAfter");
        QTest::addColumn<QString>("lastStep");
        const int dual = int(DeviceMode::dualStream);
        QTest::newRow("own pin, running") << dual << true << false << true << u"dual_stream_pin_restart_complete"_s;
        QTest::newRow("global pin, running") << int(DeviceMode::global) << true << false << true
                                             << u"dual_stream_pin_restart_complete"_s;
        QTest::newRow("ambient pin") << int(DeviceMode::ambient) << true << false << true << u"secondary_engine_started"_s;
        QTest::newRow("own pin, stopped") << dual << false << false << false << u"secondary_engine_stopped"_s;
        QTest::newRow("stop while settling") << dual << true << true << false << u"dual_stream_pin_restart_aborted"_s;
    }

    // A pin of this stream (or the global one) stops it; it comes back on the new device 200 ms
    // later only when it ran before and nobody started or stopped it meanwhile.
    void pinChanges()
    {
        QFETCH(int, mode);
        QFETCH(bool, runningBefore);
        QFETCH(bool, stopDuringSettle);
        QFETCH(bool, runningAfter);
        QFETCH(QString, lastStep);
        World world;
        if (runningBefore)
            world.start();
        world.rig.devices.setPin(world.uid(world.usbMic), DeviceMode(mode));
        world.rig.pump();
        const bool handled = mode != int(DeviceMode::ambient);
        QCOMPARE(world.secondary.isRunning(), runningBefore && !handled);
        if (stopDuringSettle)
            world.secondary.stop(u"caller"_s);
        world.clock.advance(DualStreamSecondaryEngine::pinRestartSettleMs);
        world.rig.pump();

        QCOMPARE(world.secondary.isRunning(), runningAfter);
        QStringList ours;
        for (const QString &step : world.log.steps()) {
            if (step.startsWith(u"dual_stream_"_s) || step.startsWith(u"secondary_"_s))
                ours.append(step);
        }
        QCOMPARE(ours.last(), lastStep);
        if (handled)
            QCOMPARE(world.rig.payload(u"dual_stream_pin_stop_triggered"_s).value(u"was_running"_s), QVariant(runningBefore));
        if (runningAfter && handled)
            QCOMPARE(world.echo.calls().filter(u"acquire:"_s).last(), u"acquire:"_s + world.uid(world.usbMic));
    }

    void bluetoothRouteWhileRunning_data()
    {
        QTest::addColumn<bool>("headsetInput");
        QTest::addColumn<bool>("headsetOutput");
        QTest::addColumn<QString>("reason"); // empty: keeps running
        QTest::newRow("input") << true << false << u"bluetooth_input_route_changed"_s;
        QTest::newRow("output") << false << true << u"bluetooth_output_route_changed"_s;
        QTest::newRow("no bluetooth side") << false << false << QString();
    }

    void bluetoothRouteWhileRunning()
    {
        QFETCH(bool, headsetInput);
        QFETCH(bool, headsetOutput);
        QFETCH(QString, reason);
        World world;
        world.start();
        QVERIFY(world.secondary.isRunning());
        if (headsetInput)
            world.hardware.setDefaultInput(world.headset);
        else if (!headsetOutput)
            world.hardware.setDefaultInput(world.usbMic);
        if (headsetOutput)
            world.hardware.setDefaultOutput(world.headset);
        world.rig.devices.refresh();
        world.rig.pump();

        QCOMPARE(world.secondary.isRunning(), reason.isEmpty());
        if (reason.isEmpty()) {
            QCOMPARE(world.rig.count(u"secondary_engine_stopped"_s), 0);
            return;
        }
        QCOMPARE(world.rig.payload(u"dual_stream_stop_on_bluetooth_route"_s).value(u"reason"_s), QVariant(reason));
        QCOMPARE(world.rig.payload(u"secondary_engine_stopped"_s).value(u"reason"_s), QVariant(reason));
        world.settle();
        QCOMPARE(world.echo.held(), 0);
    }

    // The device under a running engine changes: the stream stops once and waits for its caller,
    // who then gets a fresh engine on the new input.
    void configurationChangeStopsUntilTheNextStart()
    {
        World world;
        world.start();
        world.hardware.setDefaultInput(world.usbMic);
        world.hardware.fire(AudioHardwareProperty::defaultInputDevice);
        QTRY_VERIFY_WITH_TIMEOUT(!world.secondary.isRunning(), 5000);
        QCOMPARE(world.rig.count(u"secondary_config_change"_s), 1);
        QCOMPARE(world.rig.payload(u"secondary_engine_stopped"_s).value(u"reason"_s), QVariant(u"secondary config change"_s));
        world.clock.advance(1000);
        world.rig.pump();
        QVERIFY(!world.secondary.isRunning());

        world.start();
        QVERIFY(world.secondary.isRunning());
        QCOMPARE(world.echo.calls().filter(u"acquire:"_s).last(), u"acquire:"_s + world.uid(world.usbMic));
        QCOMPARE(world.rig.count(u"secondary_cold_device_rebuild"_s), 0);
    }

    // The input changed while stopped: the next start says so and builds a new engine; an
    // unchanged input keeps the one it has.
    void inputChangedWhileStoppedRebuilds()
    {
        World world;
        world.start();
        world.secondary.stop(u"first"_s);
        const int engines = world.rig.engines->created;
        world.start();
        world.secondary.stop(u"second"_s);
        QCOMPARE(world.rig.count(u"secondary_cold_device_rebuild"_s), 0);
        QCOMPARE(world.rig.engines->created, engines + 1); // the stop's replacement only

        world.hardware.setDefaultInput(world.usbMic);
        world.rig.devices.refresh();
        world.rig.pump();
        world.start();
        QVERIFY(world.secondary.isRunning());
        const QVariantMap rebuilt = world.rig.payload(u"secondary_cold_device_rebuild"_s);
        QCOMPARE(rebuilt.value(u"previous_input_uid"_s), QVariant(world.uid(world.builtInMic)));
        QCOMPARE(rebuilt.value(u"current_input_uid"_s), QVariant(world.uid(world.usbMic)));
    }

    // A stop of a stream that never ran still tears down; the idle note is spaced 3 s apart, and
    // the last error outlives every stop.
    void idleStopsAreNotedSparingly()
    {
        World world;
        QVERIFY(!world.secondary.armCapture(world.path(u"x.wav"_s)));
        const auto error = world.secondary.lastError();
        world.secondary.stop(u"a"_s);
        world.clock.advance(3000);
        world.secondary.stop(u"b"_s);
        world.clock.advance(1);
        world.secondary.stop(u"c"_s);
        QCOMPARE(world.rig.count(u"secondary_engine_stopped"_s), 3);
        QCOMPARE(world.rig.payload(u"secondary_engine_stopped"_s).value(u"looked_idle_before_stop"_s), QVariant(true));
        QCOMPARE(world.rig.count(u"secondary_stop_idle_forced"_s), 2);
        QCOMPARE(world.secondary.lastError(), error);
        QCOMPARE(world.rig.engines->created, 4);
    }

    void preRollRing_data()
    {
        QTest::addColumn<double>("seconds"); // at 10 samples a second; 0: never reset
        QTest::addColumn<QList<int>>("chunks");
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("held");
        QTest::newRow("below the capacity") << 1.0 << QList<int>{4, 4} << 5 << 8;
        QTest::newRow("exactly full") << 1.0 << QList<int>{6, 4} << 10 << 10;
        QTest::newRow("one past full") << 1.0 << QList<int>{6, 5} << 10 << 10;
        QTest::newRow("many wraps") << 1.5 << QList<int>{7, 7, 7, 7, 7} << 15 << 15;
        QTest::newRow("one chunk larger than the ring") << 1.0 << QList<int>{3, 25} << 10 << 10;
        QTest::newRow("more asked than held") << 1.0 << QList<int>{3} << 10 << 3;
        QTest::newRow("no capacity keeps all") << 0.0 << QList<int>{30, 30} << 60 << 60;
    }

    // The ring holds the newest samples up to its capacity, in order, and gives out the newest.
    void preRollRing()
    {
        QFETCH(double, seconds);
        QFETCH(QList<int>, chunks);
        QFETCH(int, tail);
        QFETCH(int, held);
        PreRollRing ring;
        if (seconds > 0)
            ring.reset(10, seconds);
        std::vector<float> all;
        for (const int chunk : chunks) {
            std::vector<float> samples;
            for (int i = 0; i < chunk; ++i)
                samples.push_back(float(all.size() + samples.size()));
            all.insert(all.end(), samples.begin(), samples.end());
            ring.append(samples);
        }
        QCOMPARE(ring.availableSamples(), qsizetype(held));
        const std::vector<float> newest(all.end() - std::min(tail, held), all.end());
        QCOMPARE(ring.snapshotTail(tail), newest);

        const qsizetype capacity = ring.capacitySamples();
        ring.clear();
        QCOMPARE(ring.availableSamples(), 0);
        QCOMPARE(ring.capacitySamples(), capacity);
        QVERIFY(ring.snapshotTail(tail).empty());
    }

    void policy_data()
    {
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<bool>("headsetInput");
        QTest::addColumn<bool>("headsetOutput");
        QTest::addColumn<bool>("mayStart");
        QTest::newRow("absent") << QVariant() << false << false << false;
        QTest::newRow("off") << QVariant(false) << false << false << false;
        QTest::newRow("on, wired") << QVariant(true) << false << false << true;
        QTest::newRow("on, headset microphone") << QVariant(true) << true << false << false;
        QTest::newRow("on, headset speakers") << QVariant(true) << false << true << false;
    }

    void policy()
    {
        QFETCH(QVariant, flag);
        QFETCH(bool, headsetInput);
        QFETCH(bool, headsetOutput);
        QFETCH(bool, mayStart);
        AudioWorld world;
        if (flag.isValid())
            world.settings.set(VoiceTuningSettings::dualStreamRawAudio, flag.toBool());
        if (headsetInput)
            world.hardware.setDefaultInput(world.headset);
        if (headsetOutput)
            world.hardware.setDefaultOutput(world.headset);
        QCOMPARE(DualStreamSecondaryPolicy::mayStart(world.settings, world.queries), mayStart);
    }
};

QTEST_GUILESS_MAIN(DualStreamSecondaryTest)
#include "tst_dual_stream_secondary.moc"
