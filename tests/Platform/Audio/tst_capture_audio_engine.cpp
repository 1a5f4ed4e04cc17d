/*
 * Runs the capture engine over scripted hardware, where cycles arrive and devices vanish only when
 * a test says so. The input node chooses the device, a tap on it receives the cycles pushed after
 * start(), and losing the device in use stops the engine and emits configurationChanged. Each test
 * declares the hardware before the engine built on it, so the engine is destroyed first.
 */
#include "Platform/Audio/CaptureAudioEngine.h"
#include "support/ScriptedAudioHardware.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCaptureAudioEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tapReceivesEachCycleOfTheBoundDevice()
    {
        ScriptedAudioHardware hardware;
        const auto mic = hardware.addDevice({u"mic"_s, u"Mic"_s, AudioTransport::usb, 44100, 2, 0});
        const auto other = hardware.addDevice({u"other"_s, u"Other"_s, AudioTransport::builtIn, 48000, 1, 0});
        // The default is deliberately not the device bound below, so following the default by
        // mistake would show in the format and the samples.
        hardware.setDefaultInput(other);
        CaptureAudioEngine engine(hardware);
        AudioInputNode &node = engine.inputNode();
        QVERIFY(node.setCurrentDevice(mic).ok());
        // A refused id leaves the earlier choice in place, as the next line shows.
        QVERIFY(!node.setCurrentDevice(4242).ok());
        QCOMPARE(node.currentDevice(), mic);
        QCOMPARE(node.outputFormat(0), *AudioFormat::float32(44100, 2, true));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)node.outputFormat(1));

        QList<QList<float>> buffers;
        QList<qint64> times;
        // Samples are gathered frame by frame, channel 0 then 1, the same order in which
        // pushCycle() is given them.
        node.installTap(0, 4096, node.outputFormat(0), [&](const AudioPcmBuffer &buffer, qint64 time) {
            QList<float> samples;
            for (quint32 frame = 0; frame < buffer.frameLength(); ++frame)
                samples << buffer.sampleAt(frame, 0) << buffer.sampleAt(frame, 1);
            buffers.append(samples);
            times.append(time);
        });
        // The bus already has a tap. The second one is refused and the first stays, since it still
        // receives the buffers below.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, node.installTap(0, 4096, node.outputFormat(0), {}));
        QVERIFY(engine.start().ok());
        QCOMPARE(hardware.startedCaptures(mic), 1);

        hardware.pushCycle(mic, {0.1f, -0.1f, 0.2f, -0.2f}, 2);
        hardware.pushCycle(other, {0.9f}, 1); // not ours
        hardware.pushCycle(mic, {0.3f, -0.3f}, 2);
        QCOMPARE(buffers, (QList<QList<float>>{{0.1f, -0.1f, 0.2f, -0.2f}, {0.3f, -0.3f}}));
        // Times count frames: the first cycle held 4 samples in 2 channels, so 2 frames, and the
        // next starts at 2. The other device's cycle does not advance the count.
        QCOMPARE(times, (QList<qint64>{0, 2}));

        QVERIFY(engine.stop().ok());
        QVERIFY(!engine.isRunning());
        QCOMPARE(hardware.startedCaptures(mic), 0);
    }

    void losingTheDeviceStopsTheEngineAndSaysSo_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::newRow("bound device unplugged") << true;
        QTest::newRow("default input moved") << false;
    }

    void losingTheDeviceStopsTheEngineAndSaysSo()
    {
        QFETCH(bool, bound);
        ScriptedAudioHardware hardware;
        const auto mic = hardware.addDevice({u"mic"_s, u"Mic"_s, AudioTransport::usb, 48000, 1, 0});
        const auto other = hardware.addDevice({u"other"_s, u"Other"_s, AudioTransport::builtIn, 48000, 1, 0});
        hardware.setDefaultInput(mic);
        CaptureAudioEngine engine(hardware);
        // Left unbound, the engine follows the default input, so moving the default is then its
        // loss of device.
        if (bound)
            QVERIFY(engine.inputNode().setCurrentDevice(mic).ok());
        QVERIFY(engine.start().ok());
        QSignalSpy changed(&engine, &AudioEngine::configurationChanged);

        // An unrelated event changes nothing.
        hardware.fire(AudioHardwareProperty::devices);
        // Lets a queued notification arrive; without this turn a count of 0 would prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(changed.size(), 0);

        if (bound) {
            hardware.removeDevice(mic);
            // The same event as the unrelated one above; what differs is that the engine's device
            // is now missing.
            hardware.fire(AudioHardwareProperty::devices);
        } else {
            hardware.setDefaultInput(other);
            hardware.fire(AudioHardwareProperty::defaultInputDevice);
        }
        // Waits with the event loop running, as the signal need not come from within fire().
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(!engine.isRunning());
    }

    void startWithoutAnInputFails()
    {
        ScriptedAudioHardware hardware;
        CaptureAudioEngine engine(hardware);
        // With no device the format is empty and nothing is thrown, unlike asking for a bus that
        // does not exist.
        QVERIFY(engine.inputNode().outputFormat(0).isEmpty());
        QVERIFY(!engine.start().ok());
        QVERIFY(!engine.inputNode().setVoiceProcessingEnabled(true).ok());
        // Turning it off succeeds even without a device; only turning it on is refused.
        QVERIFY(engine.inputNode().setVoiceProcessingEnabled(false).ok());
    }
};

QTEST_GUILESS_MAIN(TestCaptureAudioEngine)
#include "tst_capture_audio_engine.moc"
