#include "Platform/Audio/AudioConverter.h"
#include "Platform/Audio/PulseDeviceMapping.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
AudioPcmBuffer filled(const AudioFormat &format, quint32 frames, const std::function<float(quint32, quint32)> &sample)
{
    auto buffer = *AudioPcmBuffer::make(format, frames);
    for (quint32 frame = 0; frame < frames; ++frame) {
        for (quint32 channel = 0; channel < format.channelCount(); ++channel)
            buffer.setSampleAt(frame, channel, sample(frame, channel));
    }
    buffer.setFrameLength(frames);
    return buffer;
}
}

class TestAudioFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void invalidFormatsAndBuffersAreRefused()
    {
        QVERIFY(!AudioFormat::float32(0, 1, true));
        QVERIFY(!AudioFormat::float32(16000, 0, true));
        QVERIFY(!AudioPcmBuffer::make(AudioFormat(), 16));
        QVERIFY(!AudioPcmBuffer::make(*AudioFormat::float32(16000, 1, true), 0));
        QVERIFY(!AudioConverter::make(AudioFormat(), *AudioFormat::float32(16000, 1, true)));

        auto buffer = *AudioPcmBuffer::make(*AudioFormat::make(AudioFormat::SampleType::int16, 16000, 2, false), 4);
        QVERIFY(buffer.floatChannelData() == nullptr); // wrong sample type
        QVERIFY(buffer.int16ChannelData(1) != nullptr); // one block per channel
        QVERIFY(buffer.int16ChannelData(2) == nullptr);
        buffer.setSampleAt(0, 1, 2.0f); // clamped into range
        QCOMPARE(buffer.int16ChannelData(1)[0], qint16(32767));
        buffer.setFrameLength(99);
        QCOMPARE(buffer.frameLength(), 4u);
    }

    void stereo48kBecomesMono16k()
    {
        const auto source = *AudioFormat::float32(48000, 2, true);
        const auto target = *AudioFormat::float32(16000, 1, true);
        auto converter = *AudioConverter::make(source, target);
        // Left 0.5, right 0.1: the mix is 0.3 everywhere.
        const auto input = filled(source, 4800, [](quint32, quint32 channel) { return channel == 0 ? 0.5f : 0.1f; });
        int pulls = 0;
        auto output = *AudioPcmBuffer::make(target, 1600);
        const auto status = converter.convert(output, [&](quint32, AudioConverter::InputStatus &inputStatus) -> const AudioPcmBuffer * {
            if (pulls++ > 0) {
                inputStatus = AudioConverter::InputStatus::endOfStream;
                return nullptr;
            }
            inputStatus = AudioConverter::InputStatus::haveData;
            return &input;
        });
        QVERIFY(status.ok());
        QCOMPARE(output.frameLength(), 1600u);
        for (quint32 i = 0; i < output.frameLength(); ++i)
            QVERIFY(std::abs(output.floatChannelData()[i] - 0.3f) < 1e-6f);
    }

    void resamplingKeepsItsPlaceAcrossCalls()
    {
        // A ramp at 32 kHz taken to 16 kHz in small output buffers is every second sample.
        const auto source = *AudioFormat::float32(32000, 1, false);
        const auto target = *AudioFormat::float32(16000, 1, false);
        auto converter = *AudioConverter::make(source, target);
        quint32 next = 0;
        std::optional<AudioPcmBuffer> chunk;
        auto pull = [&](quint32, AudioConverter::InputStatus &inputStatus) -> const AudioPcmBuffer * {
            chunk = filled(source, 37, [&](quint32 frame, quint32) { return float(next + frame) / 1000.0f; });
            next += 37;
            inputStatus = AudioConverter::InputStatus::haveData;
            return &*chunk;
        };
        QList<float> out;
        for (int call = 0; call < 5; ++call) {
            auto output = *AudioPcmBuffer::make(target, 50);
            QVERIFY(converter.convert(output, pull).ok());
            QCOMPARE(output.frameLength(), 50u);
            for (quint32 i = 0; i < 50; ++i)
                out.append(output.floatChannelData()[i]);
        }
        for (int i = 0; i < out.size(); ++i)
            QVERIFY2(std::abs(out[i] - float(2 * i) / 1000.0f) < 1e-5f, qPrintable(QString::number(i)));
    }

    void mismatchedBuffersAreErrors()
    {
        const auto source = *AudioFormat::float32(48000, 1, true);
        const auto target = *AudioFormat::float32(16000, 1, true);
        auto converter = *AudioConverter::make(source, target);
        auto wrongOutput = *AudioPcmBuffer::make(source, 10);
        QVERIFY(!converter.convert(wrongOutput, {}).ok());

        const auto wrongInput = filled(target, 10, [](quint32, quint32) { return 0.0f; });
        auto output = *AudioPcmBuffer::make(target, 10);
        const auto status = converter.convert(output, [&](quint32, AudioConverter::InputStatus &inputStatus) -> const AudioPcmBuffer * {
            inputStatus = AudioConverter::InputStatus::haveData;
            return &wrongInput;
        });
        QVERIFY(!status.ok());
    }

    void transports_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("formFactor");
        QTest::addColumn<QString>("deviceClass");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("monitor");
        QTest::addColumn<quint32>("transport");

        QTest::newRow("bluetooth headset") << "bluetooth" << "headset" << "sound" << "module-bluez5-device.c" << false << AudioTransport::bluetooth;
        QTest::newRow("usb") << "usb" << "" << "sound" << "module-alsa-card.c" << false << AudioTransport::usb;
        QTest::newRow("internal pci") << "pci" << "internal" << "sound" << "module-alsa-card.c" << false << AudioTransport::builtIn;
        QTest::newRow("monitor of bluetooth sink") << "bluetooth" << "" << "monitor" << "" << true << AudioTransport::virtualDevice;
        QTest::newRow("null sink") << "" << "" << "abstract" << "module-null-sink.c" << false << AudioTransport::virtualDevice;
        QTest::newRow("echo-cancel filter") << "" << "" << "filter" << "module-echo-cancel.c" << false << AudioTransport::aggregate;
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
        QCOMPARE(PulseDeviceMapping::transport({bus, formFactor, deviceClass, driver, monitor}), transport);
    }

    void bluetoothProfiles()
    {
        QCOMPARE(PulseDeviceMapping::bluetoothProfile(u"a2dp_sink"_s), BluetoothProfile::highQuality);
        QCOMPARE(PulseDeviceMapping::bluetoothProfile(u"headset_head_unit"_s), BluetoothProfile::headset);
        QCOMPARE(PulseDeviceMapping::bluetoothProfile(u"handsfree_head_unit"_s), BluetoothProfile::headset);
        QCOMPARE(PulseDeviceMapping::bluetoothProfile(u"off"_s), BluetoothProfile::none);
        const QStringList profiles{u"off"_s, u"headset_head_unit"_s, u"a2dp_sink_aac"_s};
        QCOMPARE(PulseDeviceMapping::profileName(BluetoothProfile::highQuality, profiles), u"a2dp_sink_aac"_s);
        QCOMPARE(PulseDeviceMapping::profileName(BluetoothProfile::headset, profiles), u"headset_head_unit"_s);
        QCOMPARE(PulseDeviceMapping::profileName(BluetoothProfile::none, profiles), std::nullopt);
        QVERIFY(PulseDeviceMapping::sinkID(0) != PulseDeviceMapping::sourceID(0));
        QVERIFY(PulseDeviceMapping::isSource(PulseDeviceMapping::sourceID(3)));
        QVERIFY(!PulseDeviceMapping::isSource(PulseDeviceMapping::sinkID(3)));
    }
};

QTEST_GUILESS_MAIN(TestAudioFormats)
#include "tst_audio_formats.moc"
