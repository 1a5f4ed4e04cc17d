/*
 * Runs the capture service on a real PulseAudio server started for the test, with pipe sources
 * playing the part of microphones. The device queries have to pick the internal source although
 * the headset is the default, and the capture is then bound to that source by its identifier. A
 * known ramp written into the pipe must come out of the callback sample for sample. Where no
 * private server can start, the test is skipped.
 */
#include "Core/SettingsStore.h"
#include "Core/SystemClock.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "support/PulseTestServer.h"
#include "support/RecordingEventLog.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace Qt::StringLiterals;

namespace
{
// Upper bound in real milliseconds for each wait on the server, which runs outside the test's
// control.
constexpr int waitMs = 5000;
}

// Capture through a private sound server: the built-in microphone is found and captured while
// another microphone is the default input.
class TestBuiltInMicPulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInSourceIsCapturedWhileAnotherIsDefault()
    {
        PulseTestServer server;
        QString error;
        if (!server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));
        QVERIFY(server.loadPipeSource(u"laptop_mic"_s, u"device.form_factor=internal device.bus=pci"_s));
        QVERIFY(server.loadPipeSource(u"headset_mic"_s, u"device.bus=bluetooth device.form_factor=headset"_s));
        QVERIFY(server.pactl({u"set-default-source"_s, u"headset_mic"_s}));

        QTemporaryDir dir;
        SettingsStore settings{dir.path() + u"/nolvar.conf"_s};
        RecordingEventLog log;
        PulseAudioHardware hardware(server.address());
        AudioDeviceQueries queries(hardware, settings, Clock::system());
        // The connection comes up asynchronously, so the queries below have to wait until the
        // hardware reports ready.
        QTRY_VERIFY_WITH_TIMEOUT(hardware.isReady(), waitMs);
        QCOMPARE(queries.effectiveCurrentUID(), u"headset_mic"_s);
        const auto builtIn = queries.builtInInputDeviceID();
        QVERIFY(builtIn);
        QCOMPARE(queries.deviceUID(*builtIn), u"laptop_mic"_s);

        BuiltInMicCaptureService capture(queries, Clock::system(), log);
        QList<float> received;
        int chunks = 0;
        QVERIFY(capture.start(u"test"_s, builtIn, [&](const AudioPcmBuffer &buffer) {
            // A failing QCOMPARE returns from the lambda alone. The test is still marked as
            // failed, but the code around it carries on.
            QCOMPARE(buffer.frameLength(), 1600u);
            QCOMPARE(buffer.format().sampleRate(), 16000.0);
            ++chunks;
            for (quint32 i = 0; i < buffer.frameLength(); ++i)
                received.append(buffer.sampleAt(i, 0));
        }));
        QVERIFY(capture.isRunning());
        QCOMPARE(capture.boundDeviceID(), *builtIn);

        // A second of a ramp at the source's own 16 kHz: the samples come through unchanged.
        QByteArray samples(16000 * 2, '\0');
        for (int i = 0; i < 16000; ++i) {
            // The ramp climbs by 16 from -16000 to 15984 and starts over after 2000 samples, so it
            // stays within 16 bits.
            const qint16 value = qint16((i % 2000) * 16 - 16000);
            std::memcpy(samples.data() + i * 2, &value, 2);
        }
        QVERIFY(server.feed(u"laptop_mic"_s, samples));
        QTRY_VERIFY_WITH_TIMEOUT(received.size() >= 8000, waitMs);
        QCOMPARE(capture.framesDelivered(), chunks);

        // Audio may arrive ahead of the ramp, so the comparison lines up on its lowest value,
        // which occurs once per 2000 samples. Dividing by 32768 is exact in float, which lets
        // indexOf find it.
        const qsizetype start = received.indexOf(-16000.0f / 32768.0f);
        QVERIFY(start >= 0);
        for (int i = 0; i < 4000 && start + i < received.size(); ++i)
            QCOMPARE(received[start + i], float(qint16((i % 2000) * 16 - 16000)) / 32768.0f);

        capture.stop(u"done"_s);
        QVERIFY(!capture.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestBuiltInMicPulse)
#include "tst_built_in_mic_pulse.moc"
