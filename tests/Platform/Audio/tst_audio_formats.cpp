/*
 * Checks the plain conversions beneath audio capture, with no sound server needed. Formats and PCM
 * buffers come from factories that give an empty result for unusable arguments, so a result is
 * tested before it is dereferenced. The mapping half turns the strings PulseAudio reports for
 * devices and card profiles into transports, Bluetooth profiles and device ids. The tests share no
 * state.
 */
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Platform/Audio/PulseDeviceMapping.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAudioFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void invalidFormatsAndBuffersAreRefused()
    {
        QVERIFY(!AudioFormat::float32(0, 1, true));
        QVERIFY(!AudioFormat::float32(16000, 0, true));
        // A default-constructed format describes no samples, so no buffer can be laid out for it.
        QVERIFY(!AudioPcmBuffer::make(AudioFormat(), 16));
        QVERIFY(!AudioPcmBuffer::make(*AudioFormat::float32(16000, 1, true), 0));

        // Room for 4 frames of 2 channels; the limits below follow from these two numbers.
        auto buffer = *AudioPcmBuffer::make(*AudioFormat::make(AudioFormat::SampleType::int16, 16000, 2, false), 4);
        QVERIFY(buffer.floatChannelData() == nullptr); // wrong sample type
        QVERIFY(buffer.int16ChannelData(1) != nullptr); // one block per channel
        // Channels count from 0, so 2 is one past the last and gives null.
        QVERIFY(buffer.int16ChannelData(2) == nullptr);
        // Full scale is 1.0, so 2.0 becomes 32767 instead of wrapping round to a negative sample.
        buffer.setSampleAt(0, 1, 2.0f); // clamped into range
        QCOMPARE(buffer.int16ChannelData(1)[0], qint16(32767));
        // Cut to the capacity of 4, which keeps loops up to frameLength() inside the buffer.
        buffer.setFrameLength(99);
        QCOMPARE(buffer.frameLength(), 4u);
    }

    void transports_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("formFactor");
        QTest::addColumn<QString>("deviceClass");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("monitor");
        // The rows must stream exactly this type: QTest checks each value against its column at
        // run time.
        QTest::addColumn<quint32>("transport");

        QTest::newRow("bluetooth headset") << "bluetooth" << "headset" << "sound" << "module-bluez5-device.c" << false << AudioTransport::bluetooth;
        QTest::newRow("usb") << "usb" << "" << "sound" << "module-alsa-card.c" << false << AudioTransport::usb;
        QTest::newRow("internal pci") << "pci" << "internal" << "sound" << "module-alsa-card.c" << false << AudioTransport::builtIn;
        // Same bus as the headset above, but being a monitor outweighs it: it carries playback,
        // not a microphone.
        QTest::newRow("monitor of bluetooth sink") << "bluetooth" << "" << "monitor" << "" << true << AudioTransport::virtualDevice;
        QTest::newRow("null sink") << "" << "" << "abstract" << "module-null-sink.c" << false << AudioTransport::virtualDevice;
        QTest::newRow("echo-cancel filter") << "" << "" << "filter" << "module-echo-cancel.c" << false << AudioTransport::aggregate;
        // A driver name alone, with no other hint, is not enough to classify this one.
        QTest::newRow("pipe source") << "" << "" << "" << "module-pipe-source.c" << false << AudioTransport::unknown;
    }

    void transports()
    {
        QFETCH(QString, bus);
        QFETCH(QString, formFactor);
        QFETCH(QString, deviceClass);
        QFETCH(QString, driver);
        QFETCH(bool, monitor);
        QFETCH(quint32, transport);
        // Four strings in a row: swapping two would still compile, so their order must follow the
        // struct's fields.
        QCOMPARE(PulseDeviceMapping::transport({bus, formFactor, deviceClass, driver, monitor}), transport);
    }

    void bluetoothProfiles()
    {
        QCOMPARE(PulseDeviceMapping::bluetoothProfile(u"a2dp_sink"_s), BluetoothProfile::highQuality);
        QCOMPARE(PulseDeviceMapping::bluetoothProfile(u"headset_head_unit"_s), BluetoothProfile::headset);
        QCOMPARE(PulseDeviceMapping::bluetoothProfile(u"handsfree_head_unit"_s), BluetoothProfile::headset);
        QCOMPARE(PulseDeviceMapping::bluetoothProfile(u"off"_s), BluetoothProfile::none);
        const QStringList profiles{u"off"_s, u"headset_head_unit"_s, u"a2dp_sink_aac"_s};
        // The codec suffix does not matter: the profile is found in the card's own list and
        // returned with its full name.
        QCOMPARE(PulseDeviceMapping::profileName(BluetoothProfile::highQuality, profiles), u"a2dp_sink_aac"_s);
        QCOMPARE(PulseDeviceMapping::profileName(BluetoothProfile::headset, profiles), u"headset_head_unit"_s);
        // No name comes back although "off" is in the list and maps to none in the other
        // direction.
        QCOMPARE(PulseDeviceMapping::profileName(BluetoothProfile::none, profiles), std::nullopt);
        // PulseAudio numbers sinks and sources separately, so both can have index 0; the ids must
        // keep them apart.
        QVERIFY(PulseDeviceMapping::sinkID(0) != PulseDeviceMapping::sourceID(0));
        QVERIFY(PulseDeviceMapping::isSource(PulseDeviceMapping::sourceID(3)));
        QVERIFY(!PulseDeviceMapping::isSource(PulseDeviceMapping::sinkID(3)));
    }
};

QTEST_GUILESS_MAIN(TestAudioFormats)
#include "tst_audio_formats.moc"
