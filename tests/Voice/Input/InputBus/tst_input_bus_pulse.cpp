// The bus on a private sound server: a WAV's samples written into a pipe source come out of the
// "ambient.16k" lane unchanged.
#include "Core/SettingsStore.h"
#include "Core/SystemClock.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Platform/AudioFiles/AudioFileReader.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/InputBus/BusFallbackBudget.h"
#include "support/KeyboardDictationMode.h"
#include "support/PulseTestServer.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedSleepWakeMonitor.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Upper limit in milliseconds for each wait on the real server; a wait ends as soon as its
// condition holds.
constexpr int waitMs = 8000;
}

class TestInputBusPulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wavThroughPipeSourceComesOutOfThe16kLane()
    {
        // Declared first so that it is destroyed last, after the hardware and the bus that use it.
        PulseTestServer server;
        QString error;
        if (!server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));
        QVERIFY(server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=internal device.bus=pci"_s));
        // Nothing is pinned in this test, so the default source decides which input the bus opens;
        // the callback checks that it is this one.
        QVERIFY(server.pactl({u"set-default-source"_s, u"desk_mic"_s}));

        // A second and a half of a stepped ramp, written as a 16 kHz mono WAV and read back.
        QTemporaryDir dir;
        const QString wavPath = dir.path() + u"/ramp.wav"_s;
        // The ramp climbs by 8 from -16000 to 15992 and repeats every 4000 samples, so it fits 16
        // bits and a lost or doubled sample shows up as a wrong value.
        std::vector<qint16> ramp(24000);
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = qint16(int(i % 4000) * 8 - 16000);
        {
            // The inner block finalizes and destroys the writer before the file is read back.
            auto writer = WAVStreamWriter::create(wavPath, 16000, 1, WAVStreamWriter::SampleFormat::Int16);
            QVERIFY(writer);
            std::vector<float> asFloat(ramp.size());
            for (size_t i = 0; i < ramp.size(); ++i)
                asFloat[i] = float(ramp[i]) / 32768.0f;
            // Dividing a 16-bit value by 32768 is exact in a float, which is what allows equality
            // checks later instead of a tolerance.
            writer->append(asFloat);
            writer->finalize();
        }
        const auto wav = AudioFileReader::readAll(wavPath);
        QVERIFY(wav);
        QCOMPARE(wav.value().sampleRate, 16000.0);
        // The pipe source takes signed 16-bit samples.
        QByteArray pcm;
        for (const float sample : wav.value().samples) {
            // Undoes the scaling: -16000 was stored as -0.48828125 and comes back as -16000. The
            // two bytes go out in host order.
            const auto value = qint16(qRound(sample * 32768.0f));
            pcm.append(reinterpret_cast<const char *>(&value), 2);
        }

        SettingsStore settings{dir.path() + u"/nolvar.conf"_s};
        RecordingEventLog log;
        RecordingFaultReporter faults;
        PulseAudioHardware hardware(server.address());
        // The connection becomes ready while the event loop runs, so this wait comes before
        // anything queries the devices.
        QTRY_VERIFY_WITH_TIMEOUT(hardware.isReady(), waitMs);
        AudioDeviceQueries queries(hardware, settings, Clock::system());
        AudioInputDeviceService devices(queries, settings, Clock::system(), log, faults);
        ScriptedAmbientListener ambient;
        KeyboardDictationMode modes;
        AudioLivenessWatchdogService watchdog({ambient, ambient, modes, devices, [] { return true; }}, settings,
                                              Clock::system(), log, faults);
        AudioEngineTeardown teardown(queries, Clock::system(), log);
        ScriptedSleepWakeMonitor power;
        BusFallbackBudget fallbacks(Clock::system(), log);
        // Built after its collaborators and so destroyed before them.
        AudioInputBusService bus({devices, teardown, watchdog, power, fallbacks, [] { return true; }},
                                 std::make_unique<CaptureAudioEngineFactory>(hardware), settings, Clock::system(), log,
                                 faults);

        // Declared before the subscription so that it outlives the callback that fills it.
        QList<float> received;
        auto result = bus.subscribe(TapID::ambient16k, [&](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &context) {
            // A failed QCOMPARE here returns from the callback only: the test is marked failed,
            // the buffer is not appended, and the slot runs on.
            QCOMPARE(context.inputUID, u"desk_mic"_s);
            for (quint32 i = 0; i < buffer.frameLength(); ++i)
                received.append(buffer.sampleAt(i, 0));
        });
        QVERIFY2(result, qPrintable(result ? QString() : result.errorDescription()));
        // The handle has to stay in scope while samples arrive, because a dropped subscription
        // cancels itself.
        auto subscription = std::move(result).value();
        // The input itself runs at 16 kHz, so the lane has no rate to convert and can be compared
        // sample by sample.
        QCOMPARE(bus.currentRouteContext()->format.sampleRate(), 16000.0);

        // Fed only once the subscription exists, so that the start of the ramp is not missed.
        QVERIFY(server.feed(u"desk_mic"_s, pcm));
        // Asks for 20000 samples although 24000 were fed, so the wait does not hang on the tail;
        // leading silence counts towards the total.
        QTRY_VERIFY_WITH_TIMEOUT(received.size() >= 20000, waitMs);

        // The server's own silence may come first; from the ramp's first sample on, every sample is the file's.
        const qsizetype start = received.indexOf(-16000.0f / 32768.0f);
        QVERIFY(start >= 0);
        // Compares up to four ramp periods, or fewer if silence took up room: with 20000 received
        // and a start at 6000, 14000 are checked.
        for (qsizetype i = 0; i < 16000 && start + i < received.size(); ++i)
            QCOMPARE(received[start + i], float(ramp[size_t(i)]) / 32768.0f);
        subscription->cancel();
    }
};

QTEST_GUILESS_MAIN(TestInputBusPulse)
#include "tst_input_bus_pulse.moc"
