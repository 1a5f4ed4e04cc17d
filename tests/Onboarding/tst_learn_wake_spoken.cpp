// The wake lesson against the real wake-word stack: the default wake phrase, spoken into a private
// sound server's microphone, is heard by the detector on this machine's recogniser; the
// coordinator the lesson switched on passes its gates against the loopback backend and starts a
// try-it session; the lesson claims it, and its transcript, answered by the loopback backend,
// completes the lesson with one voice sample.
#include "OnboardingWorld.h"
#include "Voice/Roads/WakeCoordinator/WakeCoordinatorWorld.h"

#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/PipelineSandboxedDictation.h"
#include "Onboarding/Steps/Learn/LearnStepModel.h"
#include "Onboarding/Steps/OnboardingSessionClaim.h"
#include "Voice/Listening/Ambient/AmbientListenerHealth.h"
#include "Voice/Listening/Ambient/AmbientStream16kFeed.h"
#include "support/PipelineFixture.h"
#include "support/SoundServerAmbient.h"
#include "support/SpokenAudio.h"
#include "support/SpokenWakeDetector.h"
#include "support/SpokenWakeMicrophone.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
constexpr int waitMs = SpokenWakeMicrophone::waitMs;
// How long the silence after the phrase may run before the session must have started: the
// recogniser may still be loading on a busy machine.
constexpr int heardWithinMs = 60000;
}

class TestLearnWakeSpoken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_microphone.start(); }

    void theSpokenWakePhraseCompletesTheLesson()
    {
        SoundServerAmbient mic(*m_microphone.hardware);
        auto *micHealth = new AmbientListenerHealth(mic.listener);
        AmbientStream16kFeed stream(mic.listener, mic.devices);

        // The detector on this machine's recogniser with the wake phrases' own language model.
        SpokenWakeDetector heard(stream);
        QVERIFY(heard.languageModel);

        // Try-it sessions of the dictation pipeline before onboarding ends; its backend transcribes
        // the training phrase.
        PipelineFixture pipe;
        QVERIFY(pipe.start());
        // Onboarding is not over: every session is a try-it one.
        pipe.settings.set(PipelineSettings::onboardingCompleted, false);
        pipe.polish.answer.intensity = PolishIntensity::Fast;
        const QString phrase = u"Help me turn rough speech into clear text that sounds like me."_s;
        pipe.answerTranscripts(phrase);

        // The coordinator over the real detector, microphone and pipeline; the relevance check says
        // the request is meant for the assistant. The lesson switches it on.
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        w.answerRelevance(true, 0.95);
        w.liveDetector = heard.detector.get();
        w.liveAmbient = &mic.listener;
        w.liveAmbientHealth = micHealth;
        w.livePipelineStart = [&pipe](const VoicePipeline::StartRequest &request) { return pipe.startSession(request); };
        w.liveAppState = &pipe.appState;
        LiveWakeWordCoordinator &coordinator = w.make();

        OnboardingWorld o;
        pipe.pipeline->setOnboardingSampleSink(&o.samples);
        PipelineSandboxedDictation tryIt([&pipe]() -> VoicePipeline & { return *pipe.pipeline; });
        OnboardingEnvironment environment{{o.settings, o.analytics, o.modes, pipe.appState, o.samples, o.account, o.log,
                                           o.permissions, o.languages, *o.store, o.verifier, o.hotkeys, o.ambient,
                                           o.ambient, o.clock, o.installedApps, o.perApp, o.postActions,
                                           *heard.detector, tryIt, o.modeResolver, coordinator}};
        o.permissions.forceRefresh();
        QTRY_VERIFY(!o.permissions.runtimeFirstMissingRequiredRow({Permission::Microphone, Permission::SpeechRecognition}));
        OnboardingViewModel vm(environment, false);
        vm.setCurrentStep(OnboardingStep::learn);
        vm.setLearnCompletedLessonIDList({u"trackpad"_s});

        mic.listener.start();
        QTRY_VERIFY_WITH_TIMEOUT(mic.listener.state().kind() == AmbientListenerState::Kind::listening, waitMs);
        LearnStepModel step(environment, vm);
        step.appeared();
        heard.clock.advance(0);
        QCOMPARE(step.lessonID(), u"wake"_s);
        QVERIFY(coordinator.isEngaged());
        QVERIFY(step.wakeStackEngaged());
        QCOMPARE(step.runState(), LearnStepModel::RunState::waitingForWakeWord);
        QCOMPARE(heard.detector->state().kind, WakeWordDetectorService::State::Kind::listening);

        // Spoken in real time; silence follows until the session starts.
        const auto spoken = SpokenAudio::speech(u"hey nolvar, help me turn rough speech into clear text"_s, 1.0, 0.0);
        QVERIFY(spoken);
        QVERIFY(m_microphone.say(*spoken + SpokenAudio::silence(1.5), heard, heardWithinMs,
                                 [&w] { return !w.starts.isEmpty(); }));
        QVERIFY2(w.starts.size() == 1,
                 qPrintable(u"heard \"%1\" in %2 buffers, %3 partials; coordinator: %4"_s.arg(heard.detector->lastHeard())
                                .arg(heard.detector->bufferCount())
                                .arg(heard.detector->partialCount())
                                .arg(w.steps().join(u", "_s))));
        QCOMPARE(w.starts.constFirst().activationSource, u"wake_word"_s);
        QTRY_COMPARE_WITH_TIMEOUT(step.runState(), LearnStepModel::RunState::wakeWordRecognized, waitMs);
        // The coordinator's session answered the phrase the lesson waited for: when the lesson's
        // wait runs out it starts none of its own.
        o.clock.advance(OnboardingSessionClaim::wakeStartDelayMs);
        QVERIFY(!step.ownsSession());
        QCOMPARE(step.errorText(), QString());

        QVERIFY(pipe.releaseAfter(2.0));
        QTRY_VERIFY_WITH_TIMEOUT(vm.learnCompletedLessonIDs().contains(u"wake"_s), waitMs);
        QCOMPARE(step.draftText(), phrase);
        QCOMPARE(o.samples.sampleCount(), 1);
        QCOMPARE(w.starts.size(), 1);
        // Done, the lesson gives the wake-word stack back.
        QVERIFY(!step.wakeStackEngaged());
        QVERIFY(!coordinator.isEngaged());

        step.disappeared();
        mic.listener.stop();
        QTRY_VERIFY_WITH_TIMEOUT(mic.listener.state().kind() == AmbientListenerState::Kind::idle, waitMs);
    }

private:
    SpokenWakeMicrophone m_microphone;
};

QTEST_GUILESS_MAIN(TestLearnWakeSpoken)
#include "tst_learn_wake_spoken.moc"
