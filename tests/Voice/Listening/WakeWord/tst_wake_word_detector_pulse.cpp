// The wake-word detector on this machine's recogniser, listening through a private sound server's
// microphone and the real ambient listener: half a minute of noise and half a minute of music wake
// nothing; the wake phrase said after them is the one match. A quiet room leaves the recogniser as
// it is: hearing no words there is no failure.
#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include "Voice/Listening/Ambient/AmbientStream16kFeed.h"
#include "support/SoundServerAmbient.h"
#include "support/SpokenWakeDetector.h"
#include "support/SpokenWakeMicrophone.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace
{
constexpr int waitMs = SpokenWakeMicrophone::waitMs;
constexpr qsizetype chunkBytes = SpokenWakeMicrophone::chunkBytes;
constexpr qint64 chunkMs = SpokenWakeMicrophone::chunkMs;
// How long the silence after the phrase may run before it must have been heard: the recogniser
// may lag behind the audio on a busy machine.
constexpr int heardWithinMs = 90000;
constexpr double noiseSeconds = 30;
constexpr double musicSeconds = 30;

// The real ambient listener on the test's microphone and the detector over its stream, built but
// not started.
struct ListenerAndDetector {
    explicit ListenerAndDetector(PulseAudioHardware &hardware)
        : mic(hardware)
        , stream(mic.listener, mic.devices)
        , heard(stream)
    {
    }
    // False without the wake phrases' language model, or when the listener did not come up.
    bool listen()
    {
        if (!heard.languageModel)
            return false;
        mic.listener.start();
        return QTest::qWaitFor([this] { return mic.listener.state().kind() == AmbientListenerState::Kind::listening; },
                               waitMs);
    }
    bool stop()
    {
        heard.detector->stop();
        mic.listener.stop();
        return QTest::qWaitFor([this] { return mic.listener.state().kind() == AmbientListenerState::Kind::idle; },
                               waitMs);
    }

    SoundServerAmbient mic;
    AmbientStream16kFeed stream;
    SpokenWakeDetector heard;
};
}

class TestWakeWordDetectorPulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_microphone.start(); }

    void noiseAndMusicWakeNothingBeforeThePhrase()
    {
        ListenerAndDetector rig(*m_microphone.hardware);
        QVERIFY(rig.listen());
        SpokenWakeDetector &heard = rig.heard;
        // The detector's clock stands still: no watchdog or recycle replaces the request, so the
        // whole minute goes through the one recognition task, and word times count from its start.
        const QDateTime startedAt = heard.clock.now();
        heard.startAndSettle();
        QCOMPARE(heard.detector->state().kind, WakeWordDetectorService::State::Kind::listening);
        QSignalSpy matches(heard.detector.get(), &WakeWordDetectorService::didTrigger);

        // Loud enough for the listener to take both for sound worth hearing. The swept chord with a
        // beat has steady tones, pitch movement and rhythm, as music has.
        const auto noise = SpokenAudio::synth(noiseSeconds, {u"pinknoise"_s}, 0.3);
        const auto music = SpokenAudio::synth(musicSeconds, u"square 110 sine 440-880 sine 660 tremolo 3 80"_s.split(u' '), 0.3);
        const auto phrase = SpokenAudio::speech(u"hey nolvar, open mail"_s, 1.0, 1.5);
        QVERIFY(noise && music && phrase);
        const QByteArray audio = *noise + *music + *phrase;
        // In real time; silence follows until the phrase is heard. The recogniser decodes in order:
        // once the phrase is heard, all that came before it has been.
        const qsizetype silenceChunks = heardWithinMs / chunkMs;
        for (qsizetype at = 0; matches.isEmpty() && at < audio.size() + silenceChunks * chunkBytes; at += chunkBytes) {
            QVERIFY(m_microphone.hear(at < audio.size() ? audio.mid(at, chunkBytes) : SpokenAudio::silence(0.1)));
            QTest::qWait(int(chunkMs));
        }
        QVERIFY2(matches.size() == 1,
                 qPrintable(u"%1 matches; heard \"%2\" in %3 buffers, %4 results"_s.arg(matches.size())
                                .arg(heard.detector->lastHeard())
                                .arg(heard.detector->bufferCount())
                                .arg(heard.detector->partialCount())));
        const auto match = matches.constFirst().constFirst().value<WakeWordDetection>();
        QVERIFY2(match.matchedWord.contains(u"nolvar"_s), qPrintable(match.rawTranscript));
        QVERIFY2(!match.postTriggerText.trimmed().isEmpty(), qPrintable(match.rawTranscript));
        // The phrase ended after the noise and the music, not in them.
        QVERIFY(match.keywordEndedAt);
        QVERIFY2(startedAt.msecsTo(*match.keywordEndedAt) > qint64((noiseSeconds + musicSeconds) * 1000),
                 qPrintable(QString::number(startedAt.msecsTo(*match.keywordEndedAt))));
        QCOMPARE(heard.detector->state().kind, WakeWordDetectorService::State::Kind::listening);

        QVERIFY(rig.stop());
    }

    // Ten seconds of faint noise: the recogniser decodes it and hears nothing, as it should. Its
    // watchdog, looking once the audio has been heard, must not take that for a dead recogniser.
    void aQuietRoomIsNoFailureOfTheRecogniser()
    {
        ListenerAndDetector rig(*m_microphone.hardware);
        QVERIFY(rig.listen());
        SpokenWakeDetector &heard = rig.heard;
        heard.startAndSettle();
        QCOMPARE(heard.detector->state().kind, WakeWordDetectorService::State::Kind::listening);
        QVERIFY(heard.detector->usingOnDeviceRecognition());

        const auto faint = SpokenAudio::synth(10, {u"pinknoise"_s}, 0.005);
        QVERIFY(faint);
        for (qsizetype at = 0; at < faint->size(); at += chunkBytes) {
            QVERIFY(m_microphone.hear(faint->mid(at, chunkBytes)));
            QTest::qWait(int(chunkMs));
        }
        // The detector's clock waited for the audio: its watchdog looks only now.
        heard.clock.advance(10'000);
        QVERIFY(heard.events(u"wake_word_detector_network_fallback"_s).isEmpty());
        QVERIFY(!heard.detector->forcesNetworkRecognition());
        // The watchdog had the whole quiet stretch to judge, and no word in it.
        QVERIFY2(heard.detector->bufferCount() >= 48, qPrintable(QString::number(heard.detector->bufferCount())));
        QCOMPARE(heard.detector->partialCount(), 0);
        QVERIFY(heard.detector->usingOnDeviceRecognition());
        QCOMPARE(heard.detector->state().kind, WakeWordDetectorService::State::Kind::listening);

        QVERIFY(rig.stop());
    }

private:
    SpokenWakeMicrophone m_microphone;
};

QTEST_GUILESS_MAIN(TestWakeWordDetectorPulse)
#include "tst_wake_word_detector_pulse.moc"
