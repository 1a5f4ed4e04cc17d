#include "Core/SettingsStore.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Platform/Audio/PulseEchoCanceller.h"
#include "Voice/Shared/InputBusSettings.h"
#include "support/PulseTestServer.h"

#include "RecorderRig.h"

#include "support/AudioFixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace Qt::StringLiterals;

namespace
{
constexpr int waitMs = 5000;

float rampValue(int i)
{
    return float(qint16((i % 2000) * 16 - 16000)) / 32768.0f;
}

// One second of the ramp at 16 kHz, as the pipe source takes it.
QByteArray rampSamples()
{
    QByteArray samples(16000 * 2, '\0');
    for (int i = 0; i < 16000; ++i) {
        const qint16 value = qint16((i % 2000) * 16 - 16000);
        std::memcpy(samples.data() + i * 2, &value, 2);
    }
    return samples;
}

// Where the ramp starts in `recorded`, checked for `length` samples; -1 when it is not there whole.
qint64 rampOffset(const std::vector<float> &recorded, size_t length)
{
    const auto start = std::find(recorded.begin(), recorded.end(), rampValue(0));
    if (start == recorded.end())
        return -1;
    const auto offset = size_t(start - recorded.begin());
    if (recorded.size() - offset < length)
        return -1;
    for (size_t i = 0; i < length; ++i) {
        if (recorded[offset + i] != rampValue(int(i)))
            return -1;
    }
    return qint64(offset);
}

// Feeds the ramp and then silence to the "desk_mic" pipe source. Once the meter hears the silence,
// the whole ramp has passed the recorder, however a loaded machine cuts the stream into buffers;
// the peak holds what the meter heard between two looks.
bool feedRampUntilMetered(PulseTestServer &server, const AudioRecorderService &recorder)
{
    return server.feed(u"desk_mic"_s, rampSamples() + QByteArray(8000 * 2, '\0'))
        && QTest::qWaitFor([&recorder] { return recorder.peakLevel() > 0.5f && recorder.audioLevel() < 0.05f; },
                           waitMs);
}

// The recorder on a private sound server with a "desk_mic" pipe source as the default input, and
// the server's own echo canceller.
struct PulseRecorder {
    PulseTestServer server;
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + u"/nolvar.conf"_s};
    RecordingEventLog log;
    RecordingFaultReporter faults;
    std::unique_ptr<PulseAudioHardware> hardware;
    std::unique_ptr<AudioDeviceQueries> queries;
    std::unique_ptr<PulseEchoCanceller> echo;
    std::unique_ptr<RecorderRig> rig;

    // Empty when it is ready; else why the test cannot run here.
    QString setUp(bool withSpeakers)
    {
        QString error;
        if (!server.start(&error))
            return u"no private sound server here: "_s + error;
        if (!server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=microphone device.bus=usb"_s)
            || !server.pactl({u"set-default-source"_s, u"desk_mic"_s}))
            return u"no pipe source"_s;
        if (withSpeakers && !server.loadNullSink(u"desk_speakers"_s))
            return u"no null sink"_s;
        hardware = std::make_unique<PulseAudioHardware>(server.address());
        queries = std::make_unique<AudioDeviceQueries>(*hardware, settings, Clock::system());
        if (!QTest::qWaitFor([this] { return hardware->isReady(); }, waitMs))
            return u"the sound server did not answer"_s;
        echo = std::make_unique<PulseEchoCanceller>(server.address());
        // Its starting clean-up is over before a test leaves anything of ours behind.
        echo->removeLeftovers();
        rig = std::make_unique<RecorderRig>(*hardware, *queries, settings, Clock::system(), log, faults,
                                            dir.path() + u"/nolvar-recordings"_s, echo.get());
        return {};
    }

    [[nodiscard]] QString modules() const { return server.pactl({u"list"_s, u"short"_s, u"modules"_s}).value_or(QString()); }

    // Feeds the ramp until the recorder has metered it, stops, and reads the file back.
    std::vector<float> recordRamp(int *rate)
    {
        AudioRecorderService &recorder = rig->recorder;
        if (!feedRampUntilMetered(server, recorder))
            return {};
        const auto stopped = recorder.stop();
        if (!stopped || QCoro::waitFor(recorder.awaitFileClosed()))
            return {};
        QCoro::waitFor(recorder.awaitPendingFinalization());
        return AudioFixtures::readFile(stopped.value().path, rate);
    }
};
}

// A recording through a private sound server: what the microphone delivers reaches the file
// sample for sample, and the file is one libsndfile reads.
class AudioRecorderPulseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsTheDefaultMicrophoneToAReadableFile()
    {
        PulseTestServer server;
        QString error;
        if (!server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));
        QVERIFY(server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=microphone device.bus=usb"_s));
        QVERIFY(server.pactl({u"set-default-source"_s, u"desk_mic"_s}));

        QTemporaryDir dir;
        SettingsStore settings{dir.path() + u"/nolvar.conf"_s};
        RecordingEventLog log;
        RecordingFaultReporter faults;
        PulseAudioHardware hardware(server.address());
        AudioDeviceQueries queries(hardware, settings, Clock::system());
        QTRY_VERIFY_WITH_TIMEOUT(hardware.isReady(), waitMs);
        const QString folder = dir.path() + u"/nolvar-recordings"_s;
        RecorderRig rig(hardware, queries, settings, Clock::system(), log, faults, folder);
        AudioRecorderService &recorder = rig.recorder;

        QCOMPARE(QCoro::waitFor(recorder.startFastHotkey(false)), std::nullopt);
        QCOMPARE(recorder.sampleRate(), 16000);

        QVERIFY(feedRampUntilMetered(server, recorder));

        const auto stopped = recorder.stop();
        QVERIFY(stopped);
        QCOMPARE(QCoro::waitFor(recorder.awaitFileClosed()), std::nullopt);

        int rate = 0;
        const auto recorded = AudioFixtures::readFile(stopped.value().path, &rate);
        QCOMPARE(rate, 16000);
        const auto start = std::find(recorded.begin(), recorded.end(), rampValue(0));
        QVERIFY(start != recorded.end());
        const auto offset = size_t(start - recorded.begin());
        QVERIFY(recorded.size() - offset >= 2000);
        for (size_t i = 0; i < 2000; ++i)
            QCOMPARE(recorded[offset + i], rampValue(int(i)));
        QCoro::waitFor(recorder.awaitPendingFinalization());
    }

    // The fast start on the shared bus records what the microphone delivers, and lets the bus go.
    void busRecordingYieldsTheMicrophonesAudio()
    {
        PulseRecorder pulse;
        if (const QString why = pulse.setUp(false); !why.isEmpty())
            QSKIP(qPrintable(why));
        pulse.settings.set(InputBusSettings::singleBus, true);
        AudioRecorderService &recorder = pulse.rig->recorder;
        QCOMPARE(QCoro::waitFor(recorder.startFastHotkey(false)), std::nullopt);
        QVERIFY(recorder.usingBusPath());
        QCOMPARE(pulse.rig->ambient.exclusiveSuspensions, 0);

        int rate = 0;
        const auto recorded = pulse.recordRamp(&rate);
        QCOMPARE(rate, 16000);
        QVERIFY(rampOffset(recorded, 8000) >= 0);
        QCOMPARE(pulse.rig->bus.subscriberCount(TapID::ambientRaw), 0);
    }

    // Half a second of the ambient ring opens the file, then the microphone's own audio follows.
    void preRollPrecedesTheLiveAudio()
    {
        PulseRecorder pulse;
        if (const QString why = pulse.setUp(false); !why.isEmpty())
            QSKIP(qPrintable(why));
        ScriptedAmbientListener &ambient = pulse.rig->ambient;
        ambient.format = AudioFormat::float32(16000, 1, true);
        for (int i = 0; i < 16000; ++i)
            ambient.ring.push_back(0.125f + float(i) / 1e6f);

        QCOMPARE(QCoro::waitFor(pulse.rig->recorder.start(500)), std::nullopt);
        QVERIFY(pulse.log.steps().contains(u"recorder_preroll_injected"_s));
        int rate = 0;
        const auto recorded = pulse.recordRamp(&rate);
        QCOMPARE(rate, 16000);
        QVERIFY(recorded.size() > 8000);
        QVERIFY(std::equal(ambient.ring.end() - 8000, ambient.ring.end(), recorded.begin()));
        QVERIFY(rampOffset(recorded, 8000) >= 8000);
    }

    // Our echo canceller lives exactly as long as the capture; one a crashed run left behind is gone
    // before ours comes.
    void echoCancellerIsLoadedForTheCaptureOnly()
    {
        PulseRecorder pulse;
        if (const QString why = pulse.setUp(true); !why.isEmpty())
            QSKIP(qPrintable(why));
        const auto leftover = pulse.server.pactl(
            {u"load-module"_s, u"module-echo-cancel"_s, u"source_name=nolvar_echo_cancel_1_1"_s,
             u"sink_name=nolvar_echo_cancel_1_1_sink"_s, u"source_master=desk_mic"_s, u"aec_method=webrtc"_s});
        if (!leftover)
            QSKIP("this sound server has no echo-cancel module");
        QVERIFY(pulse.modules().contains(u"nolvar_echo_cancel_1_1 "_s));

        AudioRecorderService &recorder = pulse.rig->recorder;
        QCOMPARE(QCoro::waitFor(recorder.start(0)), std::nullopt);
        const QString ours = u"nolvar_echo_cancel_%1_"_s.arg(QCoreApplication::applicationPid());
        QVERIFY(!pulse.modules().contains(u"nolvar_echo_cancel_1_1 "_s));
        QVERIFY2(pulse.modules().contains(ours), qPrintable(pulse.modules()));
        QVERIFY(!pulse.log.steps().contains(u"voice_processing_retry"_s));

        QVERIFY(pulse.server.feed(u"desk_mic"_s, rampSamples()));
        QVERIFY(QTest::qWaitFor([&recorder] { return recorder.meterSampleCount() > 2; }, waitMs));
        const auto stopped = recorder.stop();
        QVERIFY(stopped);
        QCOMPARE(QCoro::waitFor(recorder.awaitFileClosed()), std::nullopt);
        QCoro::waitFor(recorder.awaitPendingFinalization());
        QVERIFY(AudioFixtures::readFile(stopped.value().path).size() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!pulse.modules().contains(u"module-echo-cancel"_s), waitMs);
    }

    // What a crashed run left behind goes as soon as the next run has an echo canceller, before any
    // capture; the user's own stays, and so does a second copy's for as long as that copy runs.
    void leftoversGoAtStartButARunningCopysStays()
    {
        PulseTestServer server;
        QString error;
        if (!server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));
        QVERIFY(server.loadPipeSource(u"desk_mic"_s));
        QVERIFY(server.loadNullSink(u"desk_speakers"_s));
        auto loadCanceller = [&server](const QString &name) {
            return server.pactl({u"load-module"_s, u"module-echo-cancel"_s, u"source_name="_s + name,
                                 u"sink_name="_s + name + u"_sink"_s, u"source_master=desk_mic"_s,
                                 u"aec_method=webrtc"_s});
        };
        if (!loadCanceller(u"user_ec"_s))
            QSKIP("this sound server has no echo-cancel module");
        auto modules = [&server] { return server.pactl({u"list"_s, u"short"_s, u"modules"_s}).value_or(QString()); };
        auto hasSource = [&modules](const QString &name) { return modules().contains(u"source_name="_s + name + u' '); };
        auto connected = [&server](qint64 pid) {
            return server.pactl({u"list"_s, u"clients"_s})
                .value_or(QString())
                .contains(u"application.process.id = \"%1\""_s.arg(pid));
        };
        // Recorders on the server: one posing as a second copy of the application, one that is
        // some other program.
        auto recorder = [&server](QProcess &process, const QStringList &extra) {
            process.setStandardOutputFile(QProcess::nullDevice());
            process.start(u"parec"_s, QStringList{u"--server="_s + server.address(), u"--device=desk_mic"_s} + extra);
            return process.waitForStarted();
        };
        QProcess secondCopy;
        QProcess stranger;
        if (!recorder(secondCopy, {u"--property=application.id=app.nolvar.Nolvar"_s}) || !recorder(stranger, {}))
            QSKIP("no parec here");
        QTRY_VERIFY_WITH_TIMEOUT(connected(secondCopy.processId()) && connected(stranger.processId()), waitMs);
        const QString secondCopys = u"nolvar_echo_cancel_%1_1"_s.arg(secondCopy.processId());
        const QString strangers = u"nolvar_echo_cancel_%1_1"_s.arg(stranger.processId());
        // Process 1 runs, but it is no copy of ours.
        for (const QString &name : {u"nolvar_echo_cancel_1_1"_s, u"nolvar_echo_cancel_999999999_1"_s, secondCopys, strangers})
            QVERIFY(loadCanceller(name));

        PulseEchoCanceller echo(server.address());
        QTRY_VERIFY_WITH_TIMEOUT(!hasSource(u"nolvar_echo_cancel_1_1"_s), waitMs);
        QCOMPARE(echo.removeLeftovers(), 0);
        QVERIFY2(hasSource(secondCopys), qPrintable(modules()));
        QVERIFY(!hasSource(strangers));
        QVERIFY(!hasSource(u"nolvar_echo_cancel_999999999_1"_s));
        QVERIFY(hasSource(u"user_ec"_s));

        // Once that copy is gone, what it left is a left-over like any other.
        const qint64 gone = secondCopy.processId();
        secondCopy.kill();
        QVERIFY(secondCopy.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(!connected(gone), waitMs);
        QCOMPARE(echo.removeLeftovers(), 1);
        QVERIFY(!modules().contains(u"nolvar_echo_cancel"_s));
        QVERIFY(hasSource(u"user_ec"_s));
        stranger.kill();
        stranger.waitForFinished();
    }

    void usersOwnEchoCancellerIsUsedAndKept_data()
    {
        QTest::addColumn<QString>("userMaster");
        QTest::addColumn<bool>("reused");
        QTest::newRow("over this microphone") << u"desk_mic"_s << true;
        // A name that merely begins with the microphone's is another microphone.
        QTest::newRow("over another microphone") << u"desk_mic_2"_s << false;
    }

    // The user's own echo canceller over the microphone is recorded from as it stands; one over
    // another microphone is not. Either way it outlives every capture and every clean-up of ours.
    void usersOwnEchoCancellerIsUsedAndKept()
    {
        QFETCH(QString, userMaster);
        QFETCH(bool, reused);
        PulseRecorder pulse;
        if (const QString why = pulse.setUp(true); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(pulse.server.loadPipeSource(u"desk_mic_2"_s, u"device.form_factor=microphone"_s));
        if (!pulse.server.pactl({u"load-module"_s, u"module-echo-cancel"_s, u"source_name=user_ec"_s,
                                 u"sink_name=user_ec_sink"_s, u"source_master="_s + userMaster,
                                 u"aec_method=webrtc"_s}))
            QSKIP("this sound server has no echo-cancel module");
        QVERIFY(pulse.server.pactl({u"load-module"_s, u"module-echo-cancel"_s, u"source_name=nolvar_echo_cancel_1_1"_s,
                                    u"sink_name=nolvar_echo_cancel_1_1_sink"_s, u"source_master=desk_mic"_s,
                                    u"aec_method=webrtc"_s}));
        const QString ours = u"nolvar_echo_cancel_%1_"_s.arg(QCoreApplication::applicationPid());

        AudioRecorderService &recorder = pulse.rig->recorder;
        for (int start = 0; start < 2; ++start) {
            QCOMPARE(QCoro::waitFor(recorder.start(0)), std::nullopt);
            QVERIFY(!pulse.log.steps().contains(u"legacy_aec_voice_processing_unavailable"_s));
            QVERIFY(!pulse.modules().contains(u"nolvar_echo_cancel_1_1 "_s));
            QVERIFY2(pulse.modules().contains(ours) != reused, qPrintable(pulse.modules()));
            recorder.cancel();
            QCoro::waitFor(recorder.awaitPendingFinalization());
            QTRY_VERIFY_WITH_TIMEOUT(!pulse.modules().contains(u"nolvar_echo_cancel"_s), waitMs);
            QVERIFY(pulse.modules().contains(u"source_name=user_ec "_s));
        }
    }

    // Without speakers the server cannot make an echo canceller: the recording goes on without one,
    // and says so.
    void recordsWithoutEchoCancellationWhenTheServerCannotCancel()
    {
        PulseRecorder pulse;
        if (const QString why = pulse.setUp(false); !why.isEmpty())
            QSKIP(qPrintable(why));
        AudioRecorderService &recorder = pulse.rig->recorder;
        QCOMPARE(QCoro::waitFor(recorder.start(0)), std::nullopt);
        QVERIFY(pulse.log.steps().contains(u"legacy_aec_voice_processing_unavailable"_s));
        QVERIFY(!pulse.modules().contains(u"module-echo-cancel"_s));

        int rate = 0;
        const auto recorded = pulse.recordRamp(&rate);
        QCOMPARE(rate, 16000);
        QVERIFY(rampOffset(recorded, 8000) >= 0);
    }
};

QTEST_GUILESS_MAIN(AudioRecorderPulseTest)
#include "tst_audio_recorder_pulse.moc"
