/*
 * Checks the audio device queries against scripted hardware, so that unreadable properties,
 * missing devices and hanging reads can be produced at will. Apart from the name shortening, which
 * is a static call, each test builds a fresh AudioWorld in its own body, changes its hardware or
 * settings and then asks for an answer, so no state passes between tests. The format probe differs
 * in timing: it is a coroutine with a time limit, so it runs on the system clock and has to drain
 * the thread pool before its world is destroyed.
 */
#include "support/AudioWorld.h"

#include "Core/SystemClock.h"
#include "Voice/Input/Devices/AudioInputSettings.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QThreadPool>

#include <cmath>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs the private slots as tests. A slot with a partner ending in _data runs once for
// each row of that partner's table, and QFETCH picks the row's values by column name.
class TestAudioDeviceQueries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bluetoothLooks_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("transport");
        QTest::addColumn<bool>("transportReadable");
        QTest::addColumn<bool>("looksBluetooth");

        QTest::newRow("Bluetooth transport") << "bluez_source.1" << "Headset" << AudioTransport::bluetooth << true << true;
        QTest::newRow("Bluetooth LE transport") << "x" << "Buds" << AudioTransport::bluetoothLE << true << true;
        // The transport says USB and the UID says nothing, so only the name can give the answer.
        // Its capitals also show that letter case does not matter.
        QTest::newRow("USB named like a Bluetooth set") << "usb-1" << "My BEATS Studio" << AudioTransport::usb << true << true;
        QTest::newRow("UID says bluetooth") << "Bluetooth-Adapter" << "Mic" << AudioTransport::usb << true << true;
        // The failed transport read does not settle the question: the name still decides. The USB
        // value in this row is never delivered to the query.
        QTest::newRow("unreadable transport, AirPods name") << "x" << "Jo's AirPods Pro" << AudioTransport::usb << false << true;
        QTest::newRow("plain USB microphone") << "usb-2" << "Yeti" << AudioTransport::usb << true << false;
    }

    void bluetoothLooks()
    {
        QFETCH(QString, uid);
        QFETCH(QString, name);
        QFETCH(quint32, transport);
        QFETCH(bool, transportReadable);
        QFETCH(bool, looksBluetooth);
        AudioWorld world;
        ScriptedAudioHardware::Device device{uid, name, transport, 48000, 1, 0};
        // The table states whether the transport can be read, while the scripted device has a flag
        // for the failure, hence the negation.
        device.transportUnreadable = !transportReadable;
        const auto id = world.hardware.addDevice(device);
        QCOMPARE(world.queries.deviceLooksBluetooth(id), looksBluetooth);
    }

    void userSelectable_data()
    {
        QTest::addColumn<quint32>("transport");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("transportReadable");
        QTest::addColumn<bool>("selectable");

        QTest::newRow("built-in") << AudioTransport::builtIn << "Mic" << true << true;
        // An unknown transport stays selectable, whereas a transport that cannot be read at all
        // (the last row) does not. The two cases must not be merged.
        QTest::newRow("unknown pipe source") << AudioTransport::unknown << "FIFO" << true << true;
        QTest::newRow("monitor") << AudioTransport::virtualDevice << "Monitor" << true << false;
        QTest::newRow("filter") << AudioTransport::aggregate << "Echo-Cancel Source" << true << false;
        QTest::newRow("continuity") << AudioTransport::continuityWireless << "Phone" << true << false;
        // USB alone would be accepted, so this row proves that the name is checked as well as the
        // transport.
        QTest::newRow("aggregate by name") << AudioTransport::usb << "CADefaultDeviceAggregate-42" << true << false;
        QTest::newRow("transport unreadable") << AudioTransport::usb << "Mic" << false << false;
    }

    void userSelectable()
    {
        QFETCH(quint32, transport);
        QFETCH(QString, name);
        QFETCH(bool, transportReadable);
        QFETCH(bool, selectable);
        AudioWorld world;
        // The last three values are the sample rate, the input channels and the output channels,
        // which makes this a microphone with one channel at 48000 Hz.
        ScriptedAudioHardware::Device device{u"d"_s, name, transport, 48000, 1, 0};
        device.transportUnreadable = !transportReadable;
        QCOMPARE(world.queries.isUserSelectableInputDevice(world.hardware.addDevice(device)), selectable);
    }

    void compact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("compacted");
        QTest::newRow("suffix") << "MacBook Pro Microphone" << "MacBook Pro";
        QTest::newRow("russian suffix") << "Гарнитура Микрофон" << "Гарнитура";
        QTest::newRow("parenthesised") << "Webcam (Microphone)" << "Webcam";
        // The longest length left alone. Anything above it is cut to 20 characters plus an
        // ellipsis, as the 23 accented letters below show: they become 20, not 22.
        QTest::newRow("22 characters kept") << "abcdefghijklmnopqrstuv" << "abcdefghijklmnopqrstuv";
        QTest::newRow("30 characters cut") << "abcdefghijklmnopqrstuvwxyz0123" << "abcdefghijklmnopqrst…";
        // Combining accents count as one character each with their letter.
        QTest::newRow("graphemes") << QString(u"e\u0301"_s).repeated(23) << QString(u"e\u0301"_s).repeated(20) + u"…"_s;
    }

    void compact()
    {
        QFETCH(QString, name);
        QFETCH(QString, compacted);
        QCOMPARE(AudioDeviceQueries::compact(name), compacted);
    }

    void effectiveInputAndFingerprint()
    {
        AudioWorld world;
        QCOMPARE(world.queries.effectiveCurrentUID(), world.uid(world.builtInMic));
        // The saved UID belongs to no device in this world. The query must then fall back to the
        // system default instead of returning a UID that cannot be opened.
        world.settings.set(AudioInputSettings::selectedUID, u"alsa_input.usb-Unplugged"_s);
        QCOMPARE(world.queries.effectiveCurrentUID(), world.uid(world.builtInMic));
        world.settings.set(AudioInputSettings::selectedUID, world.uid(world.headset));
        QVERIFY(world.queries.effectiveCurrentInputIsBluetooth());
        // The fingerprint holds the UID, the nominal sample rate and the Bluetooth flag. It
        // describes the effective input, here the selected headset, not the system default.
        const InputRouteFingerprint headset{world.uid(world.headset), 16000, true};
        QCOMPARE(world.queries.currentInputRouteFingerprint(), headset);
        QCOMPARE(world.queries.effectiveCurrentTransportType(), AudioTransport::bluetooth);

        // A pinned Bluetooth set is skipped for the background candidate; the next one is tried.
        world.settings.set(AudioInputSettings::pin(DeviceMode::ambient), world.uid(world.headset));
        world.settings.set(AudioInputSettings::pin(DeviceMode::global), world.uid(world.usbMic));
        // The ambient pin names the headset and is passed over, so the global pin supplies the USB
        // microphone.
        QCOMPARE(world.queries.explicitNonBluetoothBackgroundAmbientInputDeviceID(), world.usbMic);

        // A NaN rate makes a fingerprint unequal even to itself, as NaN is for plain doubles. A
        // comparison involving such a rate therefore reads as a route change.
        const InputRouteFingerprint nan{u"x"_s, std::nan(""), false};
        QVERIFY(!(nan == nan));
    }

    void noDevicesAtAll()
    {
        AudioWorld world;
        // The IDs are copied before the loop, because removing devices while walking the
        // hardware's own list would change it underneath.
        const auto all = world.hardware.deviceIDs().value();
        for (const auto id : all)
            world.hardware.removeDevice(id);
        QVERIFY(world.queries.allInputDeviceIDs().isEmpty());
        // With nothing to ask, the UID queries return fixed placeholder words and the rate becomes
        // 0, while the other single values come back as nullopt. Callers must handle both forms of
        // absence.
        QCOMPARE(world.queries.effectiveCurrentUID(), u"default"_s);
        QVERIFY(!world.queries.effectiveCurrentInputIsBluetooth());
        QCOMPARE(world.queries.effectiveCurrentTransportType(), std::nullopt);
        QCOMPARE(world.queries.builtInInputDeviceID(), std::nullopt);
        QCOMPARE(world.queries.currentInputRouteFingerprint().nominalSampleRate, 0.0);
        QCOMPARE(world.queries.effectiveCurrentOutputUID(), u"default-output"_s);
        QCOMPARE(world.queries.currentInputVolumeScalar(), std::nullopt);
    }

    void builtInCacheIsRevalidated()
    {
        AudioWorld world;
        // This first call is needed to fill the cache. Without it the later call would scan anyway
        // and prove nothing about a stale entry.
        QCOMPARE(world.queries.builtInInputDeviceID(), world.builtInMic);
        // The cached device is no longer built in: a fresh scan finds the new one.
        world.hardware.updateDevice(world.builtInMic, [](auto &device) { device.transport = AudioTransport::usb; });
        const auto other = world.hardware.addDevice({u"internal2"_s, u"Internal"_s, AudioTransport::builtIn, 48000, 1, 0});
        QCOMPARE(world.queries.builtInInputDeviceID(), other);
        // The output side is looked up on its own and is not disturbed by the change of
        // microphone.
        QCOMPARE(world.queries.builtInOutputDeviceID(), world.speakers);
    }

    void wedgedBluetoothOutput_data()
    {
        QTest::addColumn<quint32>("transport");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("wedged");
        // Both conditions are needed: a Bluetooth transport and a rate as low as 16000. The last
        // row has the same rate over USB and is not reported.
        QTest::newRow("headset profile") << AudioTransport::bluetooth << 16000.0 << true;
        QTest::newRow("stereo 44.1k") << AudioTransport::bluetooth << 44100.0 << false;
        QTest::newRow("stereo 48k") << AudioTransport::bluetooth << 48000.0 << false;
        QTest::newRow("wired at 16k") << AudioTransport::usb << 16000.0 << false;
    }

    void wedgedBluetoothOutput()
    {
        QFETCH(quint32, transport);
        QFETCH(double, rate);
        QFETCH(bool, wedged);
        AudioWorld world;
        // The query looks only at the default output, so the new device, with no input and two
        // output channels, has to be made the default first.
        world.hardware.setDefaultOutput(world.hardware.addDevice({u"out"_s, u"Out"_s, transport, rate, 0, 2}));
        QCOMPARE(world.queries.defaultBluetoothOutputIsWedged(), wedged);
    }

    void streamSignatures()
    {
        AudioWorld world;
        QCOMPARE(world.queries.deviceStreamConfigurationSignature(world.builtInMic, AudioScope::input), u"2:4096"_s);
        // A device without input streams and an ID that does not exist give the same empty
        // signature, so an empty result does not tell them apart.
        QCOMPARE(world.queries.deviceStreamConfigurationSignature(world.speakers, AudioScope::input), QString());
        QCOMPARE(world.queries.deviceStreamConfigurationSignature(4242, AudioScope::input), QString());
    }

    void formatProbe_data()
    {
        QTest::addColumn<bool>("hangs");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("ready");
        QTest::newRow("answers") << false << 48000.0 << true;
        QTest::newRow("rate 0") << false << 0.0 << false;
        QTest::newRow("hangs") << true << 48000.0 << false;
    }

    void formatProbe()
    {
        QFETCH(bool, hangs);
        QFETCH(double, rate);
        QFETCH(bool, ready);
        AudioWorld world;
        // This object gets the system clock because the 350 ms limit must run out in real time.
        // The world's own clock moves when a test advances it.
        AudioDeviceQueries queries(world.hardware, world.settings, Clock::system());
        world.hardware.setStreamFormat(world.builtInMic, AudioStreamFormat{rate, 2, 32, true, true});
        world.hardware.setStreamFormatHangs(hangs);
        QElapsedTimer timer;
        timer.start();
        // waitFor runs an event loop until the coroutine finishes, so the timeout can fire while
        // the read is still stuck on another thread.
        const bool answer = QCoro::waitFor(queries.inputStreamFormatReadyForCapture(world.builtInMic, 350));
        QCOMPARE(answer, ready);
        QVERIFY(timer.elapsed() < 3000);
        // The lower bound shows that a hanging read was really waited for, with 50 ms of slack
        // below the limit of 350. The upper bound of 3000 leaves room for a slow machine.
        if (hangs)
            QVERIFY(timer.elapsed() >= 300);
        world.hardware.setStreamFormatHangs(false); // the late answer changes nothing
        QTRY_COMPARE(world.hardware.streamFormatReads(), 1);
        // The pool must be empty before the world goes out of scope, since a read still running
        // would use destroyed hardware. The hang has to be released first, or this wait would
        // never end.
        QThreadPool::globalInstance()->waitForDone();
    }
};

// The guiless main creates a QCoreApplication, which supplies the event loop without needing a
// display. The moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAudioDeviceQueries)
#include "tst_audio_device_queries.moc"
