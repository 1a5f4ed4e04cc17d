/*
 * Records from a microphone on a private PulseAudio server and compares the written file with the
 * samples fed in. The test feeds a known ramp into a pipe source, real capture engines pick it up
 * through the real hardware layer, and the ambient listener, classifier, permissions and session
 * are scripted doubles. Order matters: the source becomes the default before the recorder starts,
 * the samples are fed after the start, and the file is read only once it has closed.
 */
#include "Core/SettingsStore.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Voice/AudioEngineTeardown.h"
#include "Voice/AudioInputDeviceService.h"
#include "Voice/Recording/AudioRecorderService.h"
#include "support/PulseTestServer.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedPermissions.h"
#include "support/ScriptedSession.h"
#include "support/ScriptedSoundClassifier.h"

#include "Platform/AudioFiles/AudioFixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace Qt::StringLiterals;

namespace
{
constexpr int waitMs = 5000;

// One ramp climbs in steps of 16 from -16000 to 15984 over 2000 samples, then starts over: i = 0
// and i = 2000 both give -0.48828125, i = 1000 gives 0. Dividing by 32768 is exact in a float, so
// a sample can be searched for by plain equality.
float rampValue(int i)
{
    return float(qint16((i % 2000) * 16 - 16000)) / 32768.0f;
}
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
        // A machine that cannot run the server skips the test instead of failing it.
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
        AudioInputDeviceService devices(queries, settings, Clock::system(), log, faults);
        AudioEngineTeardown teardown(queries, Clock::system(), log);
        CaptureAudioEngineFactory engines(hardware);
        ScriptedAmbientListener ambient;
        ScriptedSoundClassifier classifier;
        ScriptedPermissions permissions;
        ScriptedSession session;
        session.signIn(u"user-1"_s);
        const QString folder = dir.path() + u"/nolvar-recordings"_s;
        AudioRecorderService recorder(
            RecorderCollaborators{engines, teardown, devices, ambient, classifier, permissions, session, folder}, settings,
            Clock::system(), log, faults);

        QCOMPARE(QCoro::waitFor(recorder.startFastHotkey(false)), std::nullopt);
        QCOMPARE(recorder.sampleRate(), 16000);

        // 16000 samples of two bytes hold eight full ramps, so a whole one is still there if the
        // recording misses part of the first.
        QByteArray samples(16000 * 2, '\0');
        for (int i = 0; i < 16000; ++i) {
            const qint16 value = qint16((i % 2000) * 16 - 16000);
            std::memcpy(samples.data() + i * 2, &value, 2);
        }
        QVERIFY(server.feed(u"desk_mic"_s, samples));
        // Capture is asynchronous: stopping before the meter has seen loud samples could leave a
        // file without the ramp.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.meterSampleCount() > 0 && recorder.audioLevel() > 0.5f, waitMs);

        const auto stopped = recorder.stop();
        QVERIFY(stopped);
        QCOMPARE(QCoro::waitFor(recorder.awaitFileClosed()), std::nullopt);

        int rate = 0;
        const auto recorded = AudioFixtures::readFile(stopped.value().path, &rate);
        QCOMPARE(rate, 16000);
        // Other samples may come before the ramp. Its lowest value occurs once in 2000 samples, so
        // the first hit is the start of a ramp.
        const auto start = std::find(recorded.begin(), recorded.end(), rampValue(0));
        QVERIFY(start != recorded.end());
        const auto offset = size_t(start - recorded.begin());
        // Keeps the loop below inside the recorded samples.
        QVERIFY(recorded.size() - offset >= 2000);
        for (size_t i = 0; i < 2000; ++i)
            QCOMPARE(recorded[offset + i], rampValue(int(i)));
        // Lets pending work end while the folder and the collaborators, all locals here, still
        // exist.
        QCoro::waitFor(recorder.awaitPendingFinalization());
    }
};

QTEST_GUILESS_MAIN(AudioRecorderPulseTest)
#include "tst_audio_recorder_pulse.moc"
