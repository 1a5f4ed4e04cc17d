// The Practice step over the real dictation pipeline before onboarding ends: a dictation the user
// starts otherwise than with the page's button (the keyboard mode's own activations, the hotkey in
// another mode) is the step's practice (its text in the step, its recording a voice sample) and is
// typed into no other window.
#include "OnboardingWorld.h"

#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/PipelineSandboxedDictation.h"
#include "Onboarding/Steps/Practice/PracticeStepModel.h"
#include "Triggers/Coordinator/DictationCoordinator.h"
#include "support/PipelineFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPracticeStepPipeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anActivationOfTheModeIsThePractice_data()
    {
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<QString>("source");
        QTest::newRow("hotkey, keyboard mode")
            << AlwaysListenMode::Keyboard << QString::fromLatin1(DictationCoordinator::hotkeySource);
        QTest::newRow("touchpad hold, keyboard mode")
            << AlwaysListenMode::Keyboard << QString::fromLatin1(DictationCoordinator::pointerSource);
        // Whatever started it, a try-out said while the page shows is the practice: in the
        // wake-word mode a hotkey dictation too.
        QTest::newRow("hotkey, wake-word mode")
            << AlwaysListenMode::WakeWord << QString::fromLatin1(DictationCoordinator::hotkeySource);
    }
    void anActivationOfTheModeIsThePractice()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(QString, source);

        PipelineFixture pipe;
        QVERIFY(pipe.start());
        pipe.settings.set(PipelineSettings::onboardingCompleted, false);
        pipe.answerTranscripts(u"ok so quick update"_s);

        OnboardingWorld o;
        pipe.pipeline->setOnboardingSampleSink(&o.samples);
        PipelineSandboxedDictation tryIt([&pipe]() -> VoicePipeline & { return *pipe.pipeline; });
        OnboardingEnvironment environment{
            {o.settings,  o.analytics,   o.modes,        pipe.appState,    o.samples,  o.account,
             o.log,       o.permissions, o.languages,    *o.store,         o.verifier, o.hotkeys,
             o.ambient,   o.ambient,     o.clock,        o.installedApps,  o.perApp,   o.postActions,
             o.wakeWords, tryIt,         o.modeResolver, o.wakeCoordinator}};
        o.permissions.forceRefresh();
        QTRY_VERIFY(
            !o.permissions.runtimeFirstMissingRequiredRow({Permission::Microphone, Permission::SpeechRecognition}));
        OnboardingViewModel vm(environment, false);
        o.setGlobalMode(mode);
        vm.setCurrentStep(OnboardingStep::practice);
        PracticeStepModel step(environment, vm);
        step.appeared();

        // What a press and release of that activation asks of the pipeline, with another
        // application's window in front.
        VoicePipeline::StartRequest press;
        press.activationSource = source;
        QVERIFY(pipe.recordAndRelease(2.0, press));
        QVERIFY(pipe.waitForDeliveries(1));
        QVERIFY(pipe.delivery.delivered.constFirst().dictation.isSandboxedTryIt);

        QTRY_VERIFY(step.practiceComplete());
        QCOMPARE(o.samples.sampleCount(), 1);
        QVERIFY(step.resultText().contains(u"quick update"_s, Qt::CaseInsensitive));
        QVERIFY(step.canUsePrimaryAction());
        step.disappeared();
    }
};

QTEST_MAIN(TestPracticeStepPipeline)
#include "tst_practice_step_pipeline.moc"
