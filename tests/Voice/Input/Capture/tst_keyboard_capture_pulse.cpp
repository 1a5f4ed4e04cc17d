/*
 * Sends a synthesized sentence through the push-to-talk recording path and checks what comes out.
 * flite writes the sentence to a WAV file, the test turns its samples into 16-bit bytes, and a
 * PulseAudio server started for the test hands them on through a pipe source that the capture
 * service records. The source exists and is the default before the hardware layer connects, the
 * fed audio drains before the stop, and both awaits finish before the speech figures and the
 * recorded file are read.
 */
#include "Core/SettingsStore.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Voice/Input/Capture/KeyboardCaptureService.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Input/Recording/RecorderRig.h"
#include "support/PulseTestServer.h"
#include "support/ScriptedSharedMicrophone.h"
#include "support/ScriptedWorkspace.h"

#include "support/AudioFixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Upper limit for the two long polls below. They end as soon as their condition holds, so a
// generous value costs time only in a failing run.
constexpr int waitMs = 15000;

// Turns float samples into little-endian 16-bit PCM, two bytes each. Clamping comes first because
// a value beyond 1.0 would not fit in qint16 after scaling. 0.5 becomes 16383 (16383.5 with the
// fraction cut off), and -1.0 becomes -32767.
QByteArray asS16(const std::vector<float> &samples)
{
    QByteArray bytes(qsizetype(samples.size() * 2), '\0');
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto value = qint16(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f);
        qToLittleEndian(value, bytes.data() + i * 2);
    }
    return bytes;
}
}

// A spoken sentence through a private sound server: the push-to-talk road records it and the
// figures the session checks say it holds speech.
class KeyboardCapturePulseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pushToTalkRoadRecordsASpokenSentence()
    {
        const QString flite = QStandardPaths::findExecutable(u"flite"_s);
        if (flite.isEmpty())
            QSKIP("flite is not installed");
        // Declared ahead of everything that writes into it, so it is destroyed last and the
        // directory outlives the recorder and the settings.
        QTemporaryDir dir;
        const QString sentencePath = dir.filePath(u"sentence.wav"_s);
        QCOMPARE(QProcess::execute(flite, {u"-t"_s, u"Please send the quarterly report to the finance team."_s,
                                           u"-o"_s, sentencePath}),
                 0);
        int sentenceRate = 0;
        const std::vector<float> sentence = AudioFixtures::readFile(sentencePath, &sentenceRate);
        // More than one second of samples is needed, since the last check asks for at least one
        // second in the recording.
        QVERIFY(sentence.size() > size_t(sentenceRate));

        PulseTestServer server;
        QString error;
        if (!server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));
        // The source runs at the WAV file's own rate, which is what lets the later checks expect
        // that same rate from the capture and from the recorded file.
        QVERIFY(server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=microphone device.bus=usb"_s, sentenceRate));
        QVERIFY(server.pactl({u"set-default-source"_s, u"desk_mic"_s}));

        SettingsStore settings{dir.path() + u"/nolvar.conf"_s};
        RecordingEventLog log;
        RecordingFaultReporter faults;
        PulseAudioHardware hardware(server.address());
        AudioDeviceQueries queries(hardware, settings, Clock::system());
        // The poll runs the event loop while it waits, and the recorder is built only once the
        // hardware layer reports ready.
        QTRY_VERIFY_WITH_TIMEOUT(hardware.isReady(), 5000);
        const QString folder = dir.path() + u"/nolvar-recordings"_s;
        RecorderRig rig(hardware, queries, settings, Clock::system(), log, faults, folder);
        AudioRecorderService &recorder = rig.recorder;
        ScriptedSharedMicrophone shared;
        ScriptedWorkspace workspace;
        FocusedAppService focus(workspace, u"app.nolvar.Nolvar"_s, log, faults);
        // The service gets the rig's own recorder and classifier and the same folder, so the
        // recorder polled below is the one that the service drives.
        KeyboardCaptureService capture(KeyboardCapturePeers{shared, recorder, rig.classifier, queries, focus, folder},
                                       settings, Clock::system(), log, faults);

        QCoro::waitFor(capture.start(std::nullopt, std::nullopt));
        // Makes sure the recorder road was taken; the scripted shared microphone is also among the
        // peers.
        QCOMPARE(capture.activeSource(), CaptureSource::fastHotkeyRecorder);
        QCOMPARE(capture.sampleRate(), sentenceRate);

        // Fed a quarter second at a time, then a little silence so the tail is recorded too.
        std::vector<float> spoken = sentence;
        spoken.resize(spoken.size() + size_t(sentenceRate / 2), 0.0f);
        const QByteArray bytes = asS16(spoken);
        // A quarter second in bytes. Dividing before doubling keeps the size even, so no sample is
        // split between two pieces: at 16000 Hz this is 4000 samples, or 8000 bytes. mid()
        // shortens the last piece to what is left.
        const qsizetype piece = qsizetype(sentenceRate / 4) * 2;
        for (qsizetype offset = 0; offset < bytes.size(); offset += piece) {
            QVERIFY(server.feed(u"desk_mic"_s, bytes.mid(offset, piece)));
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY_WITH_TIMEOUT(recorder.voicedSampleCount() >= 3 && recorder.meterSampleCount() >= 4, waitMs);
        // The server passes on what was fed as fast as it is read, in bursts that a loaded machine
        // can spread out: stop only once the meter has seen no new audio for a while, so the
        // whole sentence is in the recording.
        qint64 metered = -1;
        // True when two readings 300 ms apart agree. The first call compares with -1 and so only
        // records a count; qWait keeps events running in between.
        const auto drained = [&] {
            QTest::qWait(300);
            const bool settled = recorder.meterSampleCount() == metered;
            metered = recorder.meterSampleCount();
            return settled;
        };
        QTRY_VERIFY_WITH_TIMEOUT(drained(), waitMs);
        QVERIFY(capture.audioLevel() > 0 || capture.elapsedSeconds() > 0);

        const CapturedRecording recording = capture.stop();
        // stop() hands back the recording at once, but the file is read only after it has been
        // closed and the pending finalization is done.
        QCoro::waitFor(capture.awaitFileClosed());
        QCoro::waitFor(capture.awaitPendingFinalization());
        QVERIFY(capture.containsLikelySpeech());
        QVERIFY(capture.containsNonTrivialSpeech());
        QVERIFY(capture.peakLevel() > 0.5f);
        int rate = 0;
        const auto recorded = AudioFixtures::readFile(recording.audioURL.toLocalFile(), &rate);
        QCOMPARE(rate, sentenceRate);
        QVERIFY(recorded.size() >= size_t(sentenceRate));
    }
};

QTEST_GUILESS_MAIN(KeyboardCapturePulseTest)
#include "tst_keyboard_capture_pulse.moc"
