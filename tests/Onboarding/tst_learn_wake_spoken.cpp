// The wake lesson against the real wake-word stack: the default wake phrase, spoken into a private
// sound server's microphone, is heard by the detector on this machine's recogniser; the
// coordinator the lesson switched on passes its gates against the loopback backend and starts a
// try-it session; the lesson claims it, and its transcript, answered by the loopback backend,
// completes the lesson with one voice sample. Speech without the phrase starts nothing, and the
// lesson, after listening a while, lets the user skip it and go on.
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
const QString trainingPhrase = u"Help me turn rough speech into clear text that sounds like me."_s;

// The onboarding on its wake lesson over the real wake-word stack: the detector on this machine's
// recogniser with the wake phrases' own language model hears the sound server's microphone; the
// coordinator over it passes its gates against the loopback backend (whose relevance check says
// the request is meant for the assistant) and starts try-it sessions of the dictation pipeline,
// whose backend transcribes the training phrase. The lesson switches the coordinator on.
struct SpokenLesson {
    explicit SpokenLesson(PulseAudioHardware &hardware)
        : mic(hardware)
        , micHealth(new AmbientListenerHealth(mic.listener))
        , stream(mic.listener, mic.devices)
        , heard(stream)
        , tryIt([this]() -> VoicePipeline & { return *pipe.pipeline; })
    {
    }
    ~SpokenLesson()
    {
        if (step)
            step->disappeared();
        mic.listener.stop();
    }

    // Everything up to the lesson listening for its phrase.
    void open()
    {
        QVERIFY(heard.languageModel);
        QVERIFY(pipe.start());
        // Onboarding is not over: every session is a try-it one.
        pipe.settings.set(PipelineSettings::onboardingCompleted, false);
        pipe.polish.answer.intensity = PolishIntensity::Fast;
        pipe.answerTranscripts(trainingPhrase);
        QVERIFY(w.startBackend());
        w.answerRelevance(true, 0.95);
        w.liveDetector = heard.detector.get();
        w.liveAmbient = &mic.listener;
        w.liveAmbientHealth = micHealth;
        w.livePipelineStart = [this](const VoicePipeline::StartRequest &request) { return pipe.startSession(request); };
        w.liveAppState = &pipe.appState;
        coordinator = &w.make();
        pipe.pipeline->setOnboardingSampleSink(&o.samples);
        environment = std::make_unique<OnboardingEnvironment>(OnboardingEnvironment::Services{
            o.settings,      o.analytics,   o.modes,        pipe.appState,   o.samples,  o.account,
            o.log,           o.permissions, o.languages,    *o.store,        o.verifier, o.hotkeys,
            o.ambient,       o.ambient,     o.clock,        o.installedApps, o.perApp,   o.postActions,
            *heard.detector, tryIt,         o.modeResolver, *coordinator});
        o.permissions.forceRefresh();
        QTRY_VERIFY(!o.permissions.runtimeFirstMissingRequiredRow({Permission::Microphone, Permission::SpeechRecognition}));
        vm = std::make_unique<OnboardingViewModel>(*environment, false);
        vm->setCurrentStep(OnboardingStep::learn);
        vm->setLearnCompletedLessonIDList({u"trackpad"_s});

        mic.listener.start();
        QTRY_VERIFY_WITH_TIMEOUT(mic.listener.state().kind() == AmbientListenerState::Kind::listening, waitMs);
        step = std::make_unique<LearnStepModel>(*environment, *vm);
        step->appeared();
        heard.clock.advance(0);
        QCOMPARE(step->lessonID(), u"wake"_s);
        QVERIFY(coordinator->isEngaged());
        QVERIFY(step->wakeStackEngaged());
        QCOMPARE(step->runState(), LearnStepModel::RunState::waitingForWakeWord);
        QCOMPARE(heard.detector->state().kind, WakeWordDetectorService::State::Kind::listening);
    }

    [[nodiscard]] QString whatWasHeard() const
    {
        return u"heard \"%1\" in %2 buffers, %3 partials; coordinator: %4"_s.arg(heard.detector->lastHeard())
            .arg(heard.detector->bufferCount())
            .arg(heard.detector->partialCount())
            .arg(w.steps().join(u", "_s));
    }

    SoundServerAmbient mic;
    AmbientListenerHealth *micHealth;
    AmbientStream16kFeed stream;
    SpokenWakeDetector heard;
    PipelineFixture pipe;
    WakeCoordinatorWorld w;
    LiveWakeWordCoordinator *coordinator = nullptr;
    OnboardingWorld o;
    PipelineSandboxedDictation tryIt;
    std::unique_ptr<OnboardingEnvironment> environment;
    std::unique_ptr<OnboardingViewModel> vm;
    std::unique_ptr<LearnStepModel> step;
};
}

class TestLearnWakeSpoken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_microphone.start(); }

    // The lesson claims the coordinator's session answering the phrase, and its transcript,
    // answered by the loopback backend, completes the lesson with one voice sample.
    void theSpokenWakePhraseCompletesTheLesson()
    {
        SpokenLesson lesson(*m_microphone.hardware);
        lesson.open();
        if (QTest::currentTestFailed())
            return;
        LearnStepModel &step = *lesson.step;

        // Spoken in real time; silence follows until the session starts.
        const auto spoken = SpokenAudio::speech(u"hey nolvar, help me turn rough speech into clear text"_s, 1.0, 0.0);
        QVERIFY(spoken);
        QVERIFY(m_microphone.say(*spoken + SpokenAudio::silence(1.5), lesson.heard, heardWithinMs,
                                 [&lesson] { return !lesson.w.starts.isEmpty(); }));
        QVERIFY2(lesson.w.starts.size() == 1, qPrintable(lesson.whatWasHeard()));
        QCOMPARE(lesson.w.starts.constFirst().activationSource, u"wake_word"_s);
        QTRY_COMPARE_WITH_TIMEOUT(step.runState(), LearnStepModel::RunState::wakeWordRecognized, waitMs);
        // The coordinator's session answered the phrase the lesson waited for: when the lesson's
        // wait runs out it starts none of its own.
        lesson.o.clock.advance(OnboardingSessionClaim::wakeStartDelayMs);
        QVERIFY(!step.ownsSession());
        QCOMPARE(step.errorText(), QString());

        QVERIFY(lesson.pipe.releaseAfter(2.0));
        QTRY_VERIFY_WITH_TIMEOUT(lesson.vm->learnCompletedLessonIDs().contains(u"wake"_s), waitMs);
        QCOMPARE(step.draftText(), trainingPhrase);
        QCOMPARE(lesson.o.samples.sampleCount(), 1);
        QCOMPARE(lesson.w.starts.size(), 1);
        // Done, the lesson gives the wake-word stack back.
        QVERIFY(!step.wakeStackEngaged());
        QVERIFY(!lesson.coordinator->isEngaged());
        QVERIFY(!step.canSkipLesson());
    }

    // Speech without the wake phrase, as from a user whose way of saying it the recogniser does
    // not know: nothing starts, and once the lesson has listened long enough it offers the skip,
    // which leads on through the last lesson to the choice of a mode.
    void aPhraseNeverHeardLetsTheUserGoOn()
    {
        SpokenLesson lesson(*m_microphone.hardware);
        lesson.open();
        if (QTest::currentTestFailed())
            return;
        LearnStepModel &step = *lesson.step;

        QByteArray audio;
        const QStringList voices{u"slt"_s, u"kal"_s, u"awb"_s};
        for (const QString &voice : voices) {
            const auto spoken = SpokenAudio::speech(u"good morning, please turn my rough speech into clear text"_s, 0.5,
                                                    0.5, voice);
            QVERIFY(spoken);
            audio += *spoken;
        }
        QVERIFY(m_microphone.say(audio + SpokenAudio::silence(1.5), lesson.heard, 0,
                                 [&lesson] { return !lesson.w.starts.isEmpty(); }));
        QVERIFY2(lesson.w.starts.isEmpty(), qPrintable(lesson.whatWasHeard()));
        QCOMPARE(step.runState(), LearnStepModel::RunState::waitingForWakeWord);
        QVERIFY(!step.canSkipLesson());

        lesson.o.clock.advance(LearnStepModel::wakeUnheardSkipMs);
        QVERIFY(step.canSkipLesson());
        QVERIFY(!step.unheardHint().isEmpty());
        step.skipBlockedLesson();
        QCOMPARE(step.lessonID(), u"always_on"_s);
        QVERIFY(!step.wakeStackEngaged());
        QVERIFY(!lesson.coordinator->isEngaged());
        QCOMPARE(lesson.o.samples.effectiveMinimumSamples(), 4);

        // The last lesson, recorded from its button, and on to the mode.
        QCOMPARE(step.primaryActionTitle(), u"Just start talking"_s);
        step.primaryAction();
        QVERIFY(step.ownsSession());
        QVERIFY(lesson.pipe.releaseAfter(2.0));
        QTRY_VERIFY_WITH_TIMEOUT(lesson.vm->learnCompletedLessonIDs().contains(u"always_on"_s), waitMs);
        QCOMPARE(lesson.o.samples.sampleCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(step.canUsePrimaryAction(), waitMs);
        QCOMPARE(step.primaryActionTitle(), u"Choose default mode"_s);
        step.primaryAction();
        QCOMPARE(lesson.vm->currentStep(), OnboardingStep::mode);
    }

private:
    SpokenWakeMicrophone m_microphone;
};

QTEST_GUILESS_MAIN(TestLearnWakeSpoken)
#include "tst_learn_wake_spoken.moc"
