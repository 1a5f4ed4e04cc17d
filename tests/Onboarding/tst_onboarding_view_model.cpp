// The onboarding's step machine over the real settings and sample store, with the listening
// modes, analytics and the account played by the test.
#include "OnboardingWorld.h"

#include "Onboarding/OnboardingViewModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Step = OnboardingStep;

// A fresh real onboarding moved to `step` the way a user gets there: forward step by step.
std::unique_ptr<OnboardingViewModel> modelAt(OnboardingWorld &world, Step step, bool preview = false)
{
    // Needs a world whose onboarding is not completed, and a `step` at or after the start. Past
    // the target, advancing ends at First App and stays there, so the loop would not finish. The
    // walk also leaves its traces: a view event per step, and the keyboard forced on the way.
    // Callers clear the analytics or set a mode afterwards when that matters.
    auto vm = std::make_unique<OnboardingViewModel>(world.environment, preview);
    while (vm->currentStep() != step)
        vm->advance();
    return vm;
}

// Joins name and index, for example "tone:2", so one comparison checks the step, its number and
// the order of the events.
QStringList stepEvents(const RecordingAnalyticsSink &analytics)
{
    QStringList steps;
    for (const auto &[event, properties] : analytics.events) {
        if (event == u"onboarding_step_viewed"_s)
            steps << properties.value(u"step"_s).toString() + u':' + properties.value(u"index"_s).toString();
    }
    return steps;
}
}

class TestOnboardingViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRealOnboardingStartsAtPermissions()
    {
        OnboardingWorld world;
        // Both are set before the view model is created, because its constructor has to undo them:
        // the mode goes back to the keyboard and the skipped lesson is forgotten.
        world.setGlobalMode(AlwaysListenMode::AlwaysOn);
        world.samples.notePermissionSkippedLesson(u"wake"_s);
        OnboardingViewModel vm(world.environment, false);

        QCOMPARE(vm.currentStep(), Step::permissions);
        QVERIFY(!vm.isReauthEntry() && !vm.isCompleted());
        // Keyboard first, then the start, then the first step's view.
        QCOMPARE(world.globalMode(), AlwaysListenMode::Keyboard);
        QCOMPARE(world.modes.calls, QStringList{u"reevaluate:onboarding pre-mode default keyboard"_s});
        // Compares the whole list of calls, so a further one, or another order, fails. The first
        // step counts as viewed although no change of step led to it.
        QCOMPARE(world.analytics.calls,
                 (QStringList{u"track onboarding_started"_s, u"funnel onb_view_permissions"_s, u"track onboarding_step_viewed"_s}));
        QCOMPARE(stepEvents(world.analytics), QStringList{u"permissions:0"_s});
        // The journal has it too, for a look at where a new user went.
        QCOMPARE(world.log.steps(), QStringList{u"onboarding_step_viewed"_s});
        QCOMPARE(world.log.entries().constFirst().payload.value(u"onboarding_step"_s).toString(), u"permissions"_s);
        // The sample store starts empty.
        QVERIFY(world.samples.permissionSkippedLessonIDs().isEmpty());
    }

    void advanceAndBack_data()
    {
        // "jump:" is followed by the index of the step, so "jump:2" means Tone. `wentBack` is
        // expected after the move, also where the step stays the same.
        QTest::addColumn<Step>("from");
        QTest::addColumn<QString>("move");
        QTest::addColumn<Step>("to");
        QTest::addColumn<bool>("wentBack");

        QTest::newRow("advance from permissions") << Step::permissions << u"advance"_s << Step::language << false;
        QTest::newRow("advance from learn") << Step::learn << u"advance"_s << Step::mode << false;
        QTest::newRow("advance from practice") << Step::practice << u"advance"_s << Step::firstApp << false;
        QTest::newRow("back from language") << Step::language << u"back"_s << Step::permissions << true;
        QTest::newRow("back from learn") << Step::learn << u"back"_s << Step::signUp << true;
        QTest::newRow("back at permissions stays") << Step::permissions << u"back"_s << Step::permissions << false;
        QTest::newRow("jump back to tone") << Step::practice << u"jump:2"_s << Step::tone << true;
        // A jump to the current step is accepted and counts as backwards, although the step does
        // not change. The refused jumps below leave the flag as it was.
        QTest::newRow("jump to the current step") << Step::mode << u"jump:5"_s << Step::mode << true;
        QTest::newRow("jump forward is refused") << Step::tone << u"jump:6"_s << Step::tone << false;
        QTest::newRow("jump outside the steps is refused") << Step::tone << u"jump:9"_s << Step::tone << false;
    }
    void advanceAndBack()
    {
        QFETCH(Step, from);
        QFETCH(QString, move);
        QFETCH(Step, to);
        QFETCH(bool, wentBack);
        OnboardingWorld world;
        // The walk goes forward and leaves the flag false, so a true value afterwards comes from
        // the move under test.
        auto vm = modelAt(world, from);
        world.analytics.calls.clear();
        // `mid(5)` cuts off the five characters of "jump:", so "jump:6" gives 6.
        if (move == u"advance"_s)
            vm->advance();
        else if (move == u"back"_s)
            vm->back();
        else
            vm->jump(move.mid(5).toInt());
        QCOMPARE(vm->currentStep(), to);
        QCOMPARE(vm->lastNavigationWasBack(), wentBack);
        // One step view per change of step, none for staying.
        QCOMPARE(world.analytics.calls.filter(u"funnel onb_view_"_s).size() > 0, from != to);
        // None of these moves starts from First App, so none may set the completed flag.
        QVERIFY(!world.completed());
    }

    void everyStepIsViewedOnceInOrder()
    {
        OnboardingWorld world;
        // Seven advances plus the view sent by the constructor give eight events.
        auto vm = modelAt(world, Step::firstApp);
        QCOMPARE(stepEvents(world.analytics),
                 (QStringList{u"permissions:0"_s, u"language:1"_s, u"tone:2"_s, u"signup:3"_s, u"learn:4"_s, u"mode:5"_s,
                              u"practice:6"_s, u"first_app:7"_s}));
        // Assigning the step it already shows sends nothing.
        vm->setCurrentStep(Step::firstApp);
        QCOMPARE(stepEvents(world.analytics).size(), 8);
    }

    void keyboardIsHeldUntilTheModeStep_data()
    {
        // The rule covers the steps before Mode. From Mode on, the choice is the user's and a step
        // change leaves it alone.
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("forced");
        QTest::newRow("language") << Step::language << true;
        QTest::newRow("sign up") << Step::signUp << true;
        QTest::newRow("learn") << Step::learn << true;
        QTest::newRow("mode") << Step::mode << false;
        QTest::newRow("practice") << Step::practice << false;
        QTest::newRow("first app") << Step::firstApp << false;
    }
    void keyboardIsHeldUntilTheModeStep()
    {
        QFETCH(Step, step);
        QFETCH(bool, forced);
        OnboardingWorld world;
        OnboardingViewModel vm(world.environment, false);
        // Somebody switched hands-free on in the meantime; the next step change decides.
        world.setGlobalMode(AlwaysListenMode::WakeWord);
        // Goes straight to the step without walking, so a single step change is tested. The
        // constructor found the keyboard in force and made no call, so the one call counted below
        // belongs to this change.
        vm.setCurrentStep(step);
        QCOMPARE(world.globalMode(), forced ? AlwaysListenMode::Keyboard : AlwaysListenMode::WakeWord);
        QCOMPARE(world.modes.calls.size(), forced ? 1 : 0);
    }

    void anExplicitChoiceEndsTheKeyboardRule()
    {
        OnboardingWorld world;
        auto vm = modelAt(world, Step::mode);
        // Without this note, going back from Mode to Learn would force the keyboard again, since
        // Learn lies before the Mode step.
        vm->noteExplicitModeChoice();
        world.setGlobalMode(AlwaysListenMode::AlwaysOn);
        vm->back();
        QCOMPARE(vm->currentStep(), Step::learn);
        QCOMPARE(world.globalMode(), AlwaysListenMode::AlwaysOn);
        // Covers the walk as well: the keyboard was in force from the start, so no step on the way
        // had to change anything.
        QVERIFY(world.modes.calls.isEmpty());
    }

    void completionWritesTheFlagAndReportsOnce()
    {
        OnboardingWorld world;
        // The constructor puts this back to the keyboard. The report must carry always_on from the
        // recorded selection, so neither wake_word nor keyboard may appear as the global mode.
        world.setGlobalMode(AlwaysListenMode::WakeWord);
        auto vm = modelAt(world, Step::firstApp);
        QSignalSpy completed(vm.get(), &OnboardingViewModel::isCompletedChanged);
        vm->recordGlobalModeSelection(AlwaysListenMode::AlwaysOn);
        vm->recordFirstAppConfiguration(u"org.gnome.TextEditor"_s, AlwaysListenMode::Keyboard, true);
        // The walk and the two recorded choices have already filled these lists. Clearing them
        // makes the first entry below the one from completing.
        world.analytics.calls.clear();
        world.analytics.events.clear();
        world.analytics.milestones.clear();

        // On the last step, advancing completes the onboarding instead of moving, so the current
        // step stays First App.
        vm->advance();
        QVERIFY(world.completed());
        QVERIFY(vm->isCompleted());
        QCOMPARE(completed.size(), 1);
        QCOMPARE(vm->currentStep(), Step::firstApp);
        QCOMPARE(world.analytics.calls,
                 (QStringList{u"track onboarding_completed"_s, u"milestone "_s + AppsFlyerProductEvents::milestoneName(
                                                                                     AppsFlyerProductEvent::onboardingCompleted),
                              u"funnel onboarding_completed"_s}));
        // The event and the milestone have to carry the same values. The map compares by key, so
        // the order of the entries does not matter.
        const QVariantMap expected{{u"global_mode"_s, u"always_on"_s},
                                   {u"first_app_bundle_id"_s, u"org.gnome.TextEditor"_s},
                                   {u"first_app_mode"_s, u"keyboard"_s},
                                   {u"first_app_uses_mode_override"_s, true}};
        QCOMPARE(world.analytics.events.constFirst().second, expected);
        QCOMPARE(world.analytics.milestones.constFirst().second, expected);

        // Again, by advancing or directly: the flag stays, nothing more is sent.
        vm->advance();
        vm->complete();
        QVERIFY(world.completed());
        // These are the three calls of the first completion; two more attempts have added none.
        QCOMPARE(world.analytics.calls.size(), 3);
    }

    void completionWithoutChoicesCarriesTheCurrentMode()
    {
        OnboardingWorld world;
        auto vm = modelAt(world, Step::firstApp);
        // Set after the walk, because the steps before Mode would have turned it back to the
        // keyboard.
        world.setGlobalMode(AlwaysListenMode::WakeWord);
        world.analytics.events.clear();
        vm->complete();
        // The keys for the first app are left out altogether when no app was recorded, rather than
        // sent empty.
        QCOMPARE(world.analytics.events.constFirst().second, (QVariantMap{{u"global_mode"_s, u"wake_word"_s}}));
    }

    void reentryStartsAtSignUpAndNeverGoesBack()
    {
        OnboardingWorld world;
        // The flag has to be in place before the constructor runs, since that is where the choice
        // between a first run and a re-entry is made.
        world.setCompleted(true);
        world.setGlobalMode(AlwaysListenMode::AlwaysOn);
        world.samples.notePermissionSkippedLesson(u"wake"_s);
        OnboardingViewModel vm(world.environment, false);

        QCOMPARE(vm.currentStep(), Step::signUp);
        QVERIFY(vm.isReauthEntry());
        QVERIFY(vm.isCompleted());
        // Both ways back are tried. They are refused without setting the backwards flag.
        vm.back();
        vm.jump(0);
        QCOMPARE(vm.currentStep(), Step::signUp);
        QVERIFY(!vm.lastNavigationWasBack());
        // Nothing reported, no mode forced, the store untouched.
        QVERIFY(world.analytics.calls.isEmpty());
        QCOMPARE(world.globalMode(), AlwaysListenMode::AlwaysOn);
        QVERIFY(world.modes.calls.isEmpty());
        QCOMPARE(world.samples.permissionSkippedLessonIDs().size(), 1);
        // A session does not move a re-entry on: the root hands over once the session exists.
        vm.autoAdvanceFromStoredSignInIfNeeded(true);
        vm.advanceAfterInteractiveSignInIfNeeded(true);
        QCOMPARE(vm.currentStep(), Step::signUp);
    }

    void aPreviewHasNoEffects()
    {
        OnboardingWorld world;
        world.setGlobalMode(AlwaysListenMode::AlwaysOn);
        world.samples.notePermissionSkippedLesson(u"wake"_s);
        OnboardingViewModel vm(world.environment, true);
        // A preview may jump forward, which a real onboarding refuses.
        vm.jump(int(Step::practice));
        QCOMPARE(vm.currentStep(), Step::practice);
        // The first advance reaches First App. The second would complete a real onboarding; here
        // it changes nothing, and neither does the direct `complete` below.
        vm.advance();
        vm.advance();
        QCOMPARE(vm.currentStep(), Step::firstApp);
        vm.complete();
        vm.recordGlobalModeSelection(AlwaysListenMode::WakeWord);
        vm.recordFirstAppConfiguration(u"slack"_s, AlwaysListenMode::Keyboard, false);
        // Holding a choice and applying it would ask the controller in a real onboarding. The
        // empty request list below shows that a preview stops before that.
        vm.setPendingModeChoice(AlwaysListenMode::WakeWord);
        vm.applyPendingModeChoiceIfPossible();
        vm.back();
        QCOMPARE(vm.currentStep(), Step::practice);

        QVERIFY(!world.completed());
        QVERIFY(!vm.isCompleted());
        QVERIFY(world.analytics.calls.isEmpty());
        QCOMPARE(world.globalMode(), AlwaysListenMode::AlwaysOn);
        QVERIFY(world.modes.calls.isEmpty());
        QVERIFY(world.modes.switchRequests.isEmpty());
        QCOMPARE(world.samples.permissionSkippedLessonIDs().size(), 1);
    }

    void modeSelectionsAreReportedPerChange()
    {
        OnboardingWorld world;
        auto vm = modelAt(world, Step::mode);
        world.analytics.events.clear();
        // Each selection is compared with the one before it, not with all earlier ones. The
        // repeated Always On is dropped, but the return to it after Wake Word is reported, so four
        // calls give three events.
        for (const auto mode : {AlwaysListenMode::AlwaysOn, AlwaysListenMode::AlwaysOn, AlwaysListenMode::WakeWord,
                                AlwaysListenMode::AlwaysOn})
            vm->recordGlobalModeSelection(mode);
        QStringList modes;
        for (const auto &[event, properties] : world.analytics.events) {
            QCOMPARE(event, u"global_mode_selected"_s);
            QCOMPARE(properties.value(u"source"_s).toString(), u"onboarding"_s);
            modes << properties.value(u"mode"_s).toString();
        }
        QCOMPARE(modes, (QStringList{u"always_on"_s, u"wake_word"_s, u"always_on"_s}));
        // The milestones were not cleared after the walk, so this also shows that reaching the
        // Mode step sends none.
        QCOMPARE(world.analytics.milestones.size(), 3);
    }

    void onlyTheFirstAppConfigurationCounts()
    {
        OnboardingWorld world;
        // The constructor replaces this with the keyboard, which is why the event below reports
        // keyboard as the global mode.
        world.setGlobalMode(AlwaysListenMode::WakeWord);
        auto vm = modelAt(world, Step::firstApp);
        world.analytics.events.clear();
        vm->recordFirstAppConfiguration(u"slack"_s, AlwaysListenMode::AlwaysOn, false);
        // Differs from the first call in app, mode and override, and is still ignored. What was
        // recorded first remains.
        vm->recordFirstAppConfiguration(u"firefox"_s, AlwaysListenMode::Keyboard, true);
        QCOMPARE(world.analytics.events.size(), 1);
        QCOMPARE(world.analytics.events.constFirst().second,
                 (QVariantMap{{u"bundle_id"_s, u"slack"_s},
                              {u"global_mode"_s, u"keyboard"_s},
                              {u"app_mode"_s, u"always_on"_s},
                              {u"uses_mode_override"_s, false}}));
    }

    void aHeldModeIsAppliedOrItsRefusalSaid()
    {
        OnboardingWorld world;
        auto vm = modelAt(world, Step::firstApp);
        vm->setPendingModeChoice(AlwaysListenMode::AlwaysOn);
        // The held choice is dropped whether the switch succeeds or not, so one choice leads to
        // one request.
        vm->applyPendingModeChoiceIfPossible();
        QCOMPARE(world.modes.switchRequests, QList<AlwaysListenMode>{AlwaysListenMode::AlwaysOn});
        QVERIFY(!vm->pendingModeChoice());
        QVERIFY(vm->pendingModeRefusal().isEmpty());

        const QString refusal = u"Microphone permission is required before switching dictation modes."_s;
        world.modes.refusal = refusal;
        QSignalSpy refused(vm.get(), &OnboardingViewModel::pendingModeRefusalChanged);
        vm->setPendingModeChoice(AlwaysListenMode::WakeWord);
        vm->applyPendingModeChoiceIfPossible();
        QVERIFY(!vm->pendingModeChoice());
        QCOMPARE(vm->pendingModeRefusal(), refusal);
        // Holding the new choice did not touch the refusal text, which was already empty, so the
        // single change is the refusal itself.
        QCOMPARE(refused.size(), 1);
        QCOMPARE(world.log.steps().count(u"onboarding_pending_mode_refused"_s), 1);
        QCOMPARE(world.log.entries().constLast().payload.value(u"reason"_s).toString(), refusal);

        // Nothing held: nothing asked.
        vm->applyPendingModeChoiceIfPossible();
        // Two requests in total, the accepted Always On and the refused Wake Word. The last call
        // had nothing held and added none.
        QCOMPARE(world.modes.switchRequests.size(), 2);
    }

    void signUpMovesOnOnceFromAStoredSession()
    {
        OnboardingWorld world;
        auto vm = modelAt(world, Step::signUp);
        // Without a session the step stays, and this call does not use up the single automatic
        // move, which the next one still makes.
        vm->autoAdvanceFromStoredSignInIfNeeded(false);
        QCOMPARE(vm->currentStep(), Step::signUp);
        vm->autoAdvanceFromStoredSignInIfNeeded(true);
        QCOMPARE(vm->currentStep(), Step::learn);
        vm->back();
        QCOMPARE(vm->currentStep(), Step::signUp);
        QVERIFY(vm->lastNavigationWasBack());
        // Back on the step with the same model: only an explicit continue moves on.
        vm->autoAdvanceFromStoredSignInIfNeeded(true);
        QCOMPARE(vm->currentStep(), Step::signUp);
        // Signing in by hand is an explicit act, so it moves on even though the automatic move has
        // been spent and the step was reached by Back.
        vm->advanceAfterInteractiveSignInIfNeeded(true);
        QCOMPARE(vm->currentStep(), Step::learn);
        // Elsewhere than Sign Up neither moves.
        vm->advanceAfterInteractiveSignInIfNeeded(true);
        QCOMPARE(vm->currentStep(), Step::learn);
    }

    void firstAppRequestsCount()
    {
        OnboardingWorld world;
        auto vm = modelAt(world, Step::firstApp);
        // The requests are counters, not flags, so two presses in a row remain two. They do not
        // move the onboarding themselves: the step is still First App at the end.
        vm->requestFirstAppBack();
        vm->requestFirstAppBack();
        vm->requestFirstAppNext();
        QCOMPARE(vm->firstAppBackRequest(), 2);
        QCOMPARE(vm->firstAppNextRequest(), 1);
        QCOMPARE(vm->currentStep(), Step::firstApp);
    }
};

// Runs with a core application object and no GUI, which is enough because these tests use the view
// model without any window.
QTEST_GUILESS_MAIN(TestOnboardingViewModel)
#include "tst_onboarding_view_model.moc"
