// Hands-free dictation through a private sound server: a wake phrase spoken into the microphone
// while a wake-word application is in front reaches the real ambient listener, is heard by the
// detector on this machine's recogniser, passes the coordinator's gates and the loopback backend's
// relevance check, and starts one wake-word dictation with the request as its hint; the detector
// rests while it records, and the session is transcribed and delivered with that hint.
#include "Voice/Roads/WakeCoordinator/WakeCoordinatorWorld.h"

#include "Voice/Listening/Ambient/AmbientListenerHealth.h"
#include "Voice/Listening/Ambient/AmbientStream16kFeed.h"
#include "support/PipelineFixture.h"
#include "support/SoundServerAmbient.h"
#include "support/SpokenWakeDetector.h"
#include "support/SpokenWakeMicrophone.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace
{
constexpr int waitMs = SpokenWakeMicrophone::waitMs;
// How long the silence after the phrase may run before the session must have started: the
// recogniser may still be loading on a busy machine.
constexpr int heardWithinMs = 60000;
}

class TestWakeWordCoordinatorPulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_microphone.start(); }

    void aSpokenWakePhraseStartsAWakeWordSession()
    {
        SoundServerAmbient mic(*m_microphone.hardware);
        auto *micHealth = new AmbientListenerHealth(mic.listener);
        AmbientStream16kFeed stream(mic.listener, mic.devices);

        // The detector on this machine's recogniser with the wake phrases' own language model,
        // listening to the microphone's 16 kHz stream.
        SpokenWakeDetector heard(stream);
        QVERIFY(heard.languageModel);

        // The editor in front listens for its wake phrase; the relevance check says the request
        // is meant for the assistant.
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        w.answerRelevance(true, 0.95);
        w.liveDetector = heard.detector.get();
        w.liveAmbient = &mic.listener;
        w.liveAmbientHealth = micHealth;
        // The session runs on the dictation pipeline; its backend transcribes what was recorded
        // after the phrase.
        PipelineFixture pipe;
        QVERIFY(pipe.start());
        pipe.polish.answer.intensity = PolishIntensity::Fast;
        pipe.answerTranscripts(u"and reply to Sam"_s);
        w.livePipelineStart = [&pipe](const VoicePipeline::StartRequest &request) { return pipe.startSession(request); };
        w.liveAppState = &pipe.appState;

        mic.listener.start();
        QTRY_VERIFY_WITH_TIMEOUT(mic.listener.state().kind() == AmbientListenerState::Kind::listening, waitMs);
        LiveWakeWordCoordinator &coordinator = w.make();
        coordinator.enable();
        heard.clock.advance(0);
        QVERIFY(coordinator.isEngaged());
        QCOMPARE(heard.detector->state().kind, WakeWordDetectorService::State::Kind::listening);
        QSignalSpy matches(heard.detector.get(), &WakeWordDetectorService::didTrigger);

        // Spoken in real time; silence follows until the session starts.
        const auto spoken = SpokenAudio::speech(u"hey nolvar, open mail"_s, 1.0, 0.0);
        QVERIFY(spoken);
        QVERIFY(m_microphone.say(*spoken + SpokenAudio::silence(1.5), heard, heardWithinMs,
                                 [&w] { return !w.starts.isEmpty(); }));
        QVERIFY2(w.starts.size() == 1,
                 qPrintable(u"heard \"%1\" in %2 buffers, %3 partials; coordinator: %4"_s.arg(heard.detector->lastHeard())
                                .arg(heard.detector->bufferCount())
                                .arg(heard.detector->partialCount())
                                .arg(w.steps().join(u", "_s))));

        const VoicePipeline::StartRequest &request = w.starts.constFirst();
        QCOMPARE(request.activationSource, u"wake_word"_s);
        QCOMPARE(request.completionPolicy, VoicePipeline::CompletionPolicy::endOfUtterance);
        QVERIFY(request.armEndWordWatcher);
        QVERIFY2(request.wakeWordMatchedWord.contains(u"nolvar"_s), qPrintable(request.wakeWordMatchedWord));
        // The general model hears the request only roughly; what it heard after the phrase is
        // the hint.
        QVERIFY(!matches.isEmpty());
        const QString after = matches.constFirst().constFirst().value<WakeWordDetection>().postTriggerText.trimmed();
        QVERIFY(!after.isEmpty());
        QCOMPARE(request.postTriggerHint, after);
        QVERIFY(w.logged(u"wake_word_relevance_proceed"_s));
        QCOMPARE(w.backend.backend.requests("POST", u"/v2/ai"_s).size(), 1);

        // The detector rests while the session records and listens again once it is done.
        QTRY_VERIFY_WITH_TIMEOUT(coordinator.isPausedForDictation(), waitMs);
        QCOMPARE(heard.detector->state().kind, WakeWordDetectorService::State::Kind::idle);
        QVERIFY(pipe.releaseAfter(2.0));
        QVERIFY(pipe.waitForDeliveries(1));
        const FinalizedDictation delivered = pipe.delivery.delivered.constFirst().dictation;
        QCOMPARE(delivered.transcript, u"and reply to Sam"_s);
        QVERIFY2(pipe.router.matchedTexts.contains(after + u" and reply to Sam"_s),
                 qPrintable(pipe.router.matchedTexts.join(u" | "_s)));
        QVERIFY(w.logged(u"wake_word_coordinator_resume_after_dictation"_s));
        heard.clock.advance(0);
        QCOMPARE(heard.detector->state().kind, WakeWordDetectorService::State::Kind::listening);
        QVERIFY(!coordinator.isPausedForDictation());

        coordinator.disable();
        heard.clock.advance(0);
        w.coordinator.reset();
        mic.listener.stop();
        QTRY_VERIFY_WITH_TIMEOUT(mic.listener.state().kind() == AmbientListenerState::Kind::idle, waitMs);
    }

private:
    SpokenWakeMicrophone m_microphone;
};

QTEST_GUILESS_MAIN(TestWakeWordCoordinatorPulse)
#include "tst_wake_word_coordinator_pulse.moc"
