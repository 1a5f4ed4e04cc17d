// The Learn step over the onboarding's services: the real sample store, permission watcher and
// speech gate; the wake-word coordinator, the detector's matches, the ambient microphone and
// try-it dictation played by the test, and a manual clock for the wait after a wake match.
#include "OnboardingWorld.h"

#include "AppState/DictationPhase.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/Steps/Learn/LearnStepModel.h"
#include "Onboarding/Steps/Learn/TrackpadHoldDemo.h"
#include "Onboarding/Steps/ListeningElapsedText.h"
#include "Onboarding/Steps/OnboardingSessionClaim.h"
#include "support/MapTranslator.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Activity = AmbientListenerService::Activity;
using LessonRunState = LearnStepModel::RunState;

// A real onboarding on its Learn step.
struct LearnWorld : OnboardingWorld {
    // The order matters: the permissions are read, then the view model gets its step and finished
    // lessons, and only then is the step model built. Whether the model looks at these in its
    // constructor or in appeared(), it finds them settled. Nothing is armed yet, so a test can
    // still change the world before show().
    explicit LearnWorld(const QStringList &completed = {}, bool preview = false)
        : vm(environment, preview)
    {
        // Every permission granted, as a refresh has read them.
        permissions.forceRefresh();
        // QTRY_VERIFY keeps the event loop turning until the condition holds or its timeout runs
        // out, so the refresh need not have finished when forceRefresh() returns.
        QTRY_VERIFY(!permissions.runtimeFirstMissingRequiredRow({Permission::Microphone, Permission::SpeechRecognition}));
        vm.setCurrentStep(OnboardingStep::learn);
        // This list decides which lesson opens; an empty one opens the touchpad lesson.
        vm.setLearnCompletedLessonIDList(completed);
        step = std::make_unique<LearnStepModel>(environment, vm);
    }
    // The step was handed both the environment and vm, so it goes first, while they are still
    // alive.
    ~LearnWorld() { step.reset(); }

    // Kept apart from the constructor because appearing is what arms a lesson. Tests set the
    // coordinator engaged or deny a permission between the two.
    void show() { step->appeared(); }
    // Delivers a finished try-out and then lets the island go idle, the point at which an
    // unfinished lesson arms itself again. With polished left empty the lesson's text comes from
    // the transcript; otherwise the polished text wins.
    void finishSession(const QString &source, const QString &transcript, const QString &polished = {})
    {
        finishTryIt(source, transcript, polished);
        appState.setDictationPhase(DictationPhase::idle());
    }
    // A session someone else started (the hotkey, the coordinator) begins listening.
    void foreignSessionListens(const QString &source)
    {
        // The source is set before the phase changes, so whoever reacts to the listening phase
        // already finds out who started the session.
        tryIt.source = source;
        // Only the phase moves here and no start is requested, so tryIt.starts stays as it was.
        // Tests rely on that to tell a session the lesson started from one it merely observed.
        appState.setDictationPhase(DictationPhase::listening(0.2, 0.1));
    }
    // Emits the detector's signal directly, with no word filled in on the detection. The matched
    // word checked in a later start therefore has to agree with the step's own display word.
    void matchWakeWord() { Q_EMIT wakeWords.didTrigger(WakeWordDetection{}); }
    // Asks the view model and not the step, since the finished lessons are kept there and outlive
    // the step model.
    [[nodiscard]] bool completed(const QString &id) const { return vm.learnCompletedLessonIDs().contains(id); }

    // Declared before step, so that it is built first and destroyed last.
    OnboardingViewModel vm;
    std::unique_ptr<LearnStepModel> step;
};
}

// Tests of the step each build their own LearnWorld, so leases, starts and finished lessons do not
// carry over from one to the next. The helpers for wake words, elapsed time and the hold demo are
// tested without a world. Slots ending in _data supply the rows for the slot of the same name.
// Time moves only when a test advances the manual clock, which is why exact millisecond limits can
// be checked.
class TestLearnStep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensTheFirstLessonNotDone_data()
    {
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("status");
        // The button is disabled here because this lesson starts from a hold in the practice area;
        // its title only points there.
        QTest::newRow("none done") << QStringList() << 0 << u"Double-press hold above"_s << false << u"Ready"_s;
        QTest::newRow("touchpad done") << QStringList{u"trackpad"_s} << 1 << u"Arm wake word"_s << true
                                       << u"Waiting for wake word"_s;
        QTest::newRow("two done") << QStringList{u"trackpad"_s, u"wake"_s} << 2 << u"Just start talking"_s << true
                                  << u"Waiting for voice"_s;
        // With no lesson left to do the index stays on the last one, 2, instead of running past
        // the end, and the button leads on to the next onboarding step.
        QTest::newRow("all done") << QStringList{u"trackpad"_s, u"wake"_s, u"always_on"_s} << 2
                                  << u"Choose default mode"_s << true << u"Phrase added"_s;
    }
    void opensTheFirstLessonNotDone()
    {
        QFETCH(int, index);
        QFETCH(QString, button);
        QFETCH(bool, enabled);
        QFETCH(QString, status);
        QFETCH(QStringList, completed);
        LearnWorld world(completed);
        world.show();
        QCOMPARE(world.step->lessonIndex(), index);
        QCOMPARE(world.step->primaryActionTitle(), button);
        QCOMPARE(world.step->canUsePrimaryAction(), enabled);
        QCOMPARE(world.step->statusText(), status);
        // Appearing opens the store to try-out captures; leaving the step closes it again, as
        // leavingCancelsOnlyALiveOwnSession checks.
        QVERIFY(world.samples.acceptsSandboxCaptures());
    }

    // The touchpad lesson names the hotkey in force, not a key this desktop lacks.
    void touchpadLessonNamesTheHotkey()
    {
        LearnWorld world;
        world.show();
        const QString hotkey = world.hotkeys.current().displayName;
        // Every string contains the empty string, so without this check the next one would pass
        // even if the hotkey had no name.
        QVERIFY(!hotkey.isEmpty());
        QVERIFY2(world.step->bodyCopy().contains(hotkey), qPrintable(world.step->bodyCopy()));
        QVERIFY(world.step->bodyCopy().contains(u"touchpad or mouse"_s));
        QVERIFY(!world.step->bodyCopy().contains(u"Globe"_s));
    }

    // Hold in the practice area, speak, release: a sample and a phrase, and the next lesson.
    // A language switched to while a lesson shows (the tray's menu can) names the lesson anew,
    // and so does the switch back.
    void theLessonFollowsALanguageSwitch()
    {
        LearnWorld world;
        world.show();
        const QString title = world.step->title();
        const QString prompt = world.step->prompt();
        // The spy is in place before the translator, so it catches the signal sent while the
        // language changes.
        QSignalSpy changed(world.step.get(), &LearnStepModel::changed);
        {
            // The source texts read above are the keys of the map. The translator lives only in
            // this inner scope, and its end is the switch back.
            const MapTranslator german({{title, u"Zweimal drücken. Sprechen. Loslassen."_s},
                                        {prompt, u"Mit Nolvar klicke ich zweimal und halte."_s}});
            // No event loop runs between the switch and this line, so the signal has to arrive
            // during the switch itself.
            QVERIFY(!changed.isEmpty());
            QCOMPARE(world.step->title(), u"Zweimal drücken. Sprechen. Loslassen."_s);
            QCOMPARE(world.step->prompt(), u"Mit Nolvar klicke ich zweimal und halte."_s);
        }
        // The original text returns, which shows that the title is looked up anew and not kept in
        // the language it was last shown in.
        QCOMPARE(world.step->title(), title);
    }

    void touchpadHoldRunsTheLesson()
    {
        LearnWorld world;
        world.show();
        // This is the call the practice area's hold leads to; the lesson's button cannot start
        // this capture.
        world.step->startCurrentLessonCapture();
        QCOMPARE(world.tryIt.starts.size(), 1);
        QCOMPARE(world.tryIt.starts[0].activationSource, u"onboarding_trackpad_hold"_s);
        // A hold ends on release, so a pause in speech must not end it. The wake word and Always
        // On starts have no release and ask for the opposite.
        QVERIFY(!world.tryIt.starts[0].endsAtPause);
        // Checked before any phase change: requesting the start is enough to lock the button, so a
        // second press cannot start another session.
        QCOMPARE(world.step->primaryActionTitle(), u"Finish in the island"_s);
        QVERIFY(!world.step->canUsePrimaryAction());
        world.appState.setDictationPhase(DictationPhase::listening(1.0, 0.4));
        QCOMPARE(world.step->runState(), LessonRunState::speechDetected);
        QVERIFY(world.step->isRecording());
        QCOMPARE(world.step->statusText(), u"Recording"_s);
        // The phase is listening at this point, so the release passes exactly one stop on to the
        // try-out.
        world.step->stopPipelineIfListening();
        QCOMPARE(world.tryIt.stops, 1);
        // The polished text differs from the raw words and carries spaces at both ends, so the
        // draft shows two things at once: polished text is preferred, and it is trimmed.
        world.finishSession(u"onboarding_trackpad_hold"_s, u"raw words"_s, u"  Polished words.  "_s);
        QVERIFY(world.completed(u"trackpad"_s));
        QCOMPARE(world.step->draftText(), u"Polished words."_s);
        QCOMPARE(world.samples.sampleCount(), 1);
        QVERIFY(!world.samples.lastResult());
        // A second hold on a finished lesson starts nothing.
        world.step->startCurrentLessonCapture();
        QCOMPARE(world.tryIt.starts.size(), 1);
        QCOMPARE(world.step->primaryActionTitle(), u"Next mode"_s);
        // On a finished lesson the button moves on instead of recording: from trackpad to wake.
        world.step->primaryAction();
        QCOMPARE(world.step->lessonID(), u"wake"_s);
    }

    // The training message gathers the lessons' texts in order, one empty line apart.
    void trainingMessageJoinsTheLessons()
    {
        LearnWorld world;
        world.show();
        world.step->startCurrentLessonCapture();
        // No polished text is given, so the transcript stands in for it, trimmed to "First one.".
        world.finishSession(u"onboarding_trackpad_hold"_s, u" First one. "_s);
        // The same button does two different things here. The first press leaves the finished
        // touchpad lesson, the second starts a capture on the wake lesson, which brings the starts
        // to two.
        world.step->primaryAction();
        world.step->primaryAction();
        QCOMPARE(world.tryIt.starts.size(), 2);
        // The raw "x" must not show up in the draft. The line breaks around the polished text are
        // trimmed before joining, so they do not add to the empty line between the two texts.
        world.finishSession(u"wake_word"_s, u"x"_s, u"\nSecond one.\n"_s);
        QCOMPARE(world.step->draftText(), u"First one.\n\nSecond one."_s);
    }

    void wakeLessonTakesTheStackOnlyWhenItIsOff_data()
    {
        QTest::addColumn<bool>("alreadyEngaged");
        QTest::newRow("wake word off") << false;
        QTest::newRow("wake word already on") << true;
    }
    // The lesson gives back only what it took. If the wake word was on beforehand, it takes no
    // lease, does not enable the coordinator and, on leaving, does not disable it either.
    void wakeLessonTakesTheStackOnlyWhenItIsOff()
    {
        QFETCH(bool, alreadyEngaged);
        LearnWorld world({u"trackpad"_s});
        // Has to come before show(), since the lesson looks at the coordinator's state when it
        // appears.
        world.wakeCoordinator.setEngaged(alreadyEngaged);
        world.show();
        QCOMPARE(world.step->runState(), LessonRunState::waitingForWakeWord);
        QCOMPARE(world.ambient.leaseCalls.contains(u"acquire:background_wake_word:onboarding_learn_wake_lesson"_s),
                 !alreadyEngaged);
        QCOMPARE(world.wakeCoordinator.calls.contains(u"enable"_s), !alreadyEngaged);
        world.step->disappeared();
        // The release is expected in exactly the case where the acquire was, so the two stay
        // paired.
        QCOMPARE(world.ambient.leaseCalls.contains(u"release:background_wake_word:onboarding_learn_wake_lesson_exit"_s),
                 !alreadyEngaged);
        QCOMPARE(world.wakeCoordinator.calls.contains(u"disable"_s), !alreadyEngaged);
        // Whatever the state was before the lesson, it is the same afterwards.
        QCOMPARE(world.wakeCoordinator.isEngaged(), alreadyEngaged);
        // Gone from the screen, a match does nothing.
        world.matchWakeWord();
        // Advances by the full start delay, so a start still pending from the match would have
        // happened by now.
        world.clock.advance(OnboardingSessionClaim::wakeStartDelayMs);
        QVERIFY(world.tryIt.starts.isEmpty());
    }

    // A wake phrase the recogniser never hears holds nobody: the button still records at once, and
    // after a while without a match the lesson offers the skip a missing permission offers. A match
    // starts the wait anew; another lesson, or leaving the step, forgets it.
    void anUnheardWakeWordOffersTheSkip()
    {
        LearnWorld world({u"trackpad"_s});
        world.show();
        QCOMPARE(world.step->runState(), LessonRunState::waitingForWakeWord);
        QVERIFY(world.step->canUsePrimaryAction());
        QVERIFY(!world.step->canSkipLesson());
        // Stops 1000 ms short of the skip, so the match below arrives while the wait for the word
        // is still running.
        world.clock.advance(LearnStepModel::wakeUnheardSkipMs - 1000);
        world.matchWakeWord();
        world.clock.advance(OnboardingSessionClaim::wakeStartDelayMs);
        QCOMPARE(world.tryIt.starts.size(), 1);
        // The try-out heard nothing; the lesson waits for its word again.
        world.finishSession(u"wake_word"_s, u" "_s);
        // A transcript of one space counts as nothing heard, so the lesson is not completed and
        // arms itself again.
        QCOMPARE(world.step->runState(), LessonRunState::waitingForWakeWord);
        // The first wait had only 1000 ms left when the match came. The new one is again brought
        // to 1000 ms before its end without offering the skip, and the next 1000 ms complete it.
        world.clock.advance(LearnStepModel::wakeUnheardSkipMs - 1000);
        QVERIFY(!world.step->canSkipLesson());
        QVERIFY(world.step->unheardHint().isEmpty());
        world.clock.advance(1000);
        QVERIFY(world.step->wakeWordUnheard());
        QVERIFY(world.step->canSkipLesson());
        // The skip is offered because of the silence alone; the permissions are all there. The two
        // reasons share canSkipLesson() but stay distinct.
        QVERIFY(!world.step->currentLessonPermissionBlocked());
        QVERIFY(world.step->unheardHint().contains(world.step->resolvedWakeDisplayWord()));
        // Arming still records at once, without the wake word.
        QVERIFY(world.step->canUsePrimaryAction());
        // The button starts the session without a match and without the start delay, yet under the
        // same source as a match would, so the result is credited in the same way.
        world.step->primaryAction();
        QCOMPARE(world.tryIt.starts.size(), 2);
        QCOMPARE(world.tryIt.starts[1].activationSource, u"wake_word"_s);
        world.appState.setDictationPhase(DictationPhase::listening(0.1, 0.1));
        // Recording through the button does not prove that the word can be heard, so the offer
        // remains during the session.
        QVERIFY(world.step->canSkipLesson());
        // Ends the session with an error and returns to idle, so that the skip below does not act
        // on a live recording.
        world.appState.setDictationPhase(DictationPhase::error(u"No speech"_s));
        world.appState.setDictationPhase(DictationPhase::idle());
        // Skipped as a lesson without its permission is: one sample fewer, the next lesson.
        world.step->skipBlockedLesson();
        QCOMPARE(world.step->lessonID(), u"always_on"_s);
        QVERIFY(world.samples.permissionSkippedLessonIDs().contains(u"wake"_s));
        // The minimum is five samples with no lesson skipped, and the skipped wake lesson lowers
        // it by one.
        QCOMPARE(world.samples.effectiveMinimumSamples(), 4);
        QVERIFY(!world.step->wakeStackEngaged());
        QVERIFY(!world.step->wakeWordUnheard());
        QVERIFY(!world.step->canSkipLesson());
        // A whole further wait passes on the next lesson. A timer left over from the wake lesson
        // would bring the skip back here.
        world.clock.advance(LearnStepModel::wakeUnheardSkipMs);
        QVERIFY(!world.step->canSkipLesson());
    }

    // A match starts the lesson's own session after the wait, unless a session already runs; a
    // newer match restarts the wait.
    void wakeMatchStartsOwnSessionAfterTheWait()
    {
        // Timeline in milliseconds: matches at 0 and 300, no start by 600, one start by 700. Had
        // the first match's wait been kept, its start would have come before 600; counted from the
        // second match, it falls between 300 and 400 later.
        LearnWorld world({u"trackpad"_s});
        world.show();
        world.matchWakeWord();
        QCOMPARE(world.step->runState(), LessonRunState::wakeWordRecognized);
        world.clock.advance(300);
        world.matchWakeWord();
        world.clock.advance(300);
        QVERIFY(world.tryIt.starts.isEmpty());
        world.clock.advance(100);
        QCOMPARE(world.tryIt.starts.size(), 1);
        QCOMPARE(world.tryIt.starts[0].activationSource, u"wake_word"_s);
        // Nobody holds a button in this lesson, so the session has to end by itself when the
        // speaker pauses.
        QVERIFY(world.tryIt.starts[0].endsAtPause);
        QCOMPARE(world.tryIt.starts[0].wakeWordMatchedWord, world.step->resolvedWakeDisplayWord());
        QVERIFY(world.step->ownsSession());
        world.appState.setDictationPhase(DictationPhase::listening(0.1, 0.1));
        // While listening the state stays at the recognised word. The touchpad and Always On
        // lessons change to speechDetected at this point.
        QCOMPARE(world.step->runState(), LessonRunState::wakeWordRecognized);
        world.finishSession(u"wake_word"_s, u"Help me"_s);
        QVERIFY(world.completed(u"wake"_s));
        // Completing gives the stack back.
        QVERIFY(!world.step->wakeStackEngaged());
        QVERIFY(world.wakeCoordinator.calls.contains(u"disable"_s));
    }

    // The coordinator answers the match itself: the lesson starts nothing more and keeps that
    // session's phrase and sample.
    void coordinatorSessionAnsweringTheMatchCompletesTheLesson()
    {
        LearnWorld world({u"trackpad"_s});
        world.show();
        world.matchWakeWord();
        // Comes before the start delay has run out, so the lesson finds a session already running
        // when its own start would be due.
        world.foreignSessionListens(u"wake_word"_s);
        // The phase is listening, but the session is not the lesson's own, so the step does not
        // present it as its recording. The touchpad lesson differs for the hotkey and the pointer
        // gesture, which its text names.
        QVERIFY(!world.step->isRecording());
        world.clock.advance(OnboardingSessionClaim::wakeStartDelayMs);
        QVERIFY(world.tryIt.starts.isEmpty());
        world.finishSession(u"wake_word"_s, u"Help me turn rough speech"_s);
        QVERIFY(world.completed(u"wake"_s));
        QCOMPARE(world.samples.sampleCount(), 1);
    }

    // A try-out the lesson did not start completes it all the same, whatever started it, with its
    // phrase and its sample; a later one changes nothing.
    void sessionsTheLessonDidNotStartStillCount_data()
    {
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<QString>("source");
        QTest::newRow("wake word on the touchpad lesson") << QStringList() << u"wake_word"_s;
        QTest::newRow("wake-word session with no match heard") << QStringList{u"trackpad"_s} << u"wake_word"_s;
        QTest::newRow("hotkey on the wake lesson") << QStringList{u"trackpad"_s} << u"hotkey"_s;
        QTest::newRow("hotkey on the Always On lesson") << QStringList{u"trackpad"_s, u"wake"_s} << u"hotkey"_s;
    }
    // Each row pairs an open lesson with a source it did not start itself. What counts is the
    // lesson on screen, so a wake word session can complete the touchpad lesson.
    void sessionsTheLessonDidNotStartStillCount()
    {
        QFETCH(QStringList, completed);
        QFETCH(QString, source);
        LearnWorld world(completed);
        world.show();
        // Remembered before the session, so that the check afterwards is about the lesson that was
        // open at the time.
        const QString lesson = world.step->lessonID();
        world.foreignSessionListens(source);
        world.finishSession(source, u"Help me turn rough speech"_s);
        QVERIFY(world.completed(lesson));
        QCOMPARE(world.step->runState(), LessonRunState::complete);
        QCOMPARE(world.samples.sampleCount(), 1);
        QVERIFY(!world.samples.lastResult());
        QCOMPARE(world.step->draftText(), u"Help me turn rough speech"_s);
        // folder() is static and belongs to no single world, so finding exactly one file also
        // means that nothing from an earlier test was left in it.
        QCOMPARE(QDir(OnboardingVoiceprintSampleStore::folder()).entryList(QDir::Files).size(), 1);
        QVERIFY(world.tryIt.starts.isEmpty());
        // A second complete session on the finished lesson: its words must not replace the first
        // phrase, nor may it complete another lesson. For the first row the list therefore ends at
        // 0 + 1 entries.
        world.foreignSessionListens(source);
        world.finishSession(source, u"Something a colleague said"_s);
        QCOMPARE(world.step->draftText(), u"Help me turn rough speech"_s);
        QCOMPARE(world.vm.learnCompletedLessonIDs().size(), completed.size() + 1);
    }

    // The touchpad lesson tells the user to double-press and hold, or to hold the hotkey: a
    // session either started is the lesson's try-out, recorded, timed and counted.
    void theTouchpadLessonCountsBothActivationsItNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("hotkey") << u"hotkey"_s;
        QTest::newRow("pointer gesture") << u"pointer_double_press_hold"_s;
    }
    void theTouchpadLessonCountsBothActivationsItNames()
    {
        QFETCH(QString, source);
        LearnWorld world;
        world.show();
        world.foreignSessionListens(source);
        // Unlike the coordinator's session on the wake lesson, this one is shown as recording
        // although the lesson did not start it.
        QVERIFY(world.step->isRecording());
        QCOMPARE(world.step->statusText(), u"Recording"_s);
        world.finishSession(source, u"With Nolvar, I double-click and hold"_s);
        QVERIFY(world.completed(u"trackpad"_s));
        QCOMPARE(world.samples.sampleCount(), 1);
        QCOMPARE(world.step->draftText(), u"With Nolvar, I double-click and hold"_s);
        QVERIFY(world.tryIt.starts.isEmpty());
    }

    // "Recording 0.0s" counts on with the recording, though the listening phase carries the time
    // only from its start; it stops with it.
    void theElapsedTimeRunsWithTheRecording()
    {
        LearnWorld world;
        world.show();
        QSignalSpy changes(world.step.get(), &HandsOnStepModel::changed);
        world.step->startCurrentLessonCapture();
        // The phase is set once, with zero seconds, and is not refreshed. The times below can
        // therefore only come from the clock: 1000 ms give 1.0s, and a further 1400 ms give 2.4s.
        world.appState.setDictationPhase(DictationPhase::listening(0, 0));
        QCOMPARE(world.step->elapsedText(), u"0.0s"_s);
        changes.clear();
        world.clock.advance(1000);
        QCOMPARE(world.step->elapsedText(), u"1.0s"_s);
        // The text changes once per tenth, about ten times in a second; nine leaves room for a
        // tick that falls on the boundary.
        QVERIFY(changes.count() >= 9);
        world.clock.advance(1400);
        QCOMPARE(world.step->elapsedText(), u"2.4s"_s);
        world.appState.setDictationPhase(DictationPhase::processing());
        // Cleared after the phase change, which may itself announce a change. What is counted from
        // here on could only be ticks that went on running.
        changes.clear();
        world.clock.advance(1000);
        QCOMPARE(changes.count(), 0);
    }

    void captureThatHeardNothingAsksAgain_data()
    {
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<bool>("throughStore");
        QTest::addColumn<LessonRunState>("after");
        // After an empty capture the touchpad lesson goes idle, as it needs a new hold, while the
        // other two go back to waiting for their trigger.
        QTest::newRow("touchpad, store") << QStringList() << true << LessonRunState::idle;
        QTest::newRow("touchpad, phase only") << QStringList() << false << LessonRunState::idle;
        QTest::newRow("wake word, store") << QStringList{u"trackpad"_s} << true << LessonRunState::waitingForWakeWord;
        QTest::newRow("Always On, store") << QStringList{u"trackpad"_s, u"wake"_s} << true << LessonRunState::waitingForSpeech;
    }
    void captureThatHeardNothingAsksAgain()
    {
        QFETCH(LessonRunState, after);
        QFETCH(QStringList, completed);
        QFETCH(bool, throughStore);
        LearnWorld world(completed);
        world.show();
        const QString lesson = world.step->lessonID();
        // The touchpad lesson's button is disabled, so its capture starts through the hold; the
        // other lessons start through the button.
        if (lesson == u"trackpad"_s)
            world.step->startCurrentLessonCapture();
        else
            world.step->primaryAction();
        QCOMPARE(world.tryIt.starts.size(), 1);
        const QString source = world.tryIt.starts[0].activationSource;
        world.appState.setDictationPhase(DictationPhase::listening(1.0, 0.2));
        // An empty outcome can reach the step in two ways: as a delivered try-out whose texts are
        // both blank, or only as a result phase with blank text. Both must leave an error message,
        // no sample and no draft.
        if (throughStore) {
            world.finishSession(source, u"  "_s, u"\n"_s);
        } else {
            world.appState.setDictationPhase(DictationPhase::result(u" "_s, QString()));
            world.appState.setDictationPhase(DictationPhase::idle());
        }
        QVERIFY(!world.completed(lesson));
        QCOMPARE(world.samples.sampleCount(), 0);
        QVERIFY(!world.step->errorText().isEmpty());
        QVERIFY(world.step->draftText().isEmpty());
        QCOMPARE(world.step->runState(), after);
        // The lesson can be tried again.
        if (lesson == u"trackpad"_s)
            world.step->startCurrentLessonCapture();
        else
            world.step->primaryAction();
        // The second start goes through and also clears the message left by the first attempt.
        QCOMPARE(world.tryIt.starts.size(), 2);
        QVERIFY(world.step->errorText().isEmpty());
    }

    // Always On arms the speech gate; the first voice starts a capture, an idle island re-arms it,
    // and completion gives the gate back.
    void alwaysOnRearmsOnIdle()
    {
        LearnWorld world({u"trackpad"_s, u"wake"_s});
        // Appearing is enough to arm the gate; the button is not needed.
        world.show();
        QCOMPARE(world.step->runState(), LessonRunState::waitingForSpeech);
        QVERIFY(world.ambient.leaseCalls.contains(u"acquire:onboarding_speech_gate:onboarding_speech_gate"_s));
        // Voice starts the capture at once: the clock is not advanced here, whereas a wake match
        // has its start delay.
        world.ambient.publishActivity(Activity::voiced);
        QCOMPARE(world.tryIt.starts.size(), 1);
        QCOMPARE(world.tryIt.starts[0].activationSource, u"onboarding_always_on"_s);
        QVERIFY(world.tryIt.starts[0].endsAtPause);
        world.appState.setDictationPhase(DictationPhase::listening(0.3, 0.3));
        QCOMPARE(world.step->runState(), LessonRunState::speechDetected);
        // The error text reaches the user while the lesson is not yet armed again; that happens
        // only with the idle phase below.
        world.appState.setDictationPhase(DictationPhase::error(u"The microphone stopped."_s));
        QCOMPARE(world.step->errorText(), u"The microphone stopped."_s);
        world.appState.setDictationPhase(DictationPhase::idle());
        QCOMPARE(world.step->runState(), LessonRunState::waitingForSpeech);
        // A second start on new voice proves that the gate really listens again and that the run
        // state is not merely showing it.
        world.ambient.publishActivity(Activity::voiced);
        QCOMPARE(world.tryIt.starts.size(), 2);
        world.appState.setDictationPhase(DictationPhase::listening(0.3, 0.3));
        world.finishSession(u"onboarding_always_on"_s, u"When I just start talking"_s);
        QVERIFY(world.completed(u"always_on"_s));
        QVERIFY(world.ambient.leaseCalls.contains(u"release:onboarding_speech_gate:onboarding_speech_gate_exit"_s));
        // The gate has been given back, so voice after completion leaves the count at two.
        world.ambient.publishActivity(Activity::voiced);
        QCOMPARE(world.tryIt.starts.size(), 2);
        QCOMPARE(world.step->primaryActionTitle(), u"Choose default mode"_s);
    }

    // Without speech recognition the wake lesson arms nothing, refuses its button with the
    // permission, and can be skipped, which asks for one sample fewer until it is done after all.
    void blockedLessonCanBeSkipped()
    {
        LearnWorld world({u"trackpad"_s});
        // Denied and read again before show(), so the lesson meets the missing permission when it
        // tries to arm.
        world.probe.speech = PermissionProbe::SpeechAuthorization::Denied;
        world.permissions.forceRefresh();
        QTRY_VERIFY(world.permissions.runtimeFirstMissingRequiredRow({Permission::SpeechRecognition}).has_value());
        world.show();
        QCOMPARE(world.step->lessonID(), u"wake"_s);
        QVERIFY(world.step->currentLessonPermissionBlocked());
        QVERIFY(!world.wakeCoordinator.calls.contains(u"enable"_s));
        QCOMPARE(world.step->runState(), LessonRunState::idle);
        // Makes the test's try-out turn down the start, so the button has a refusal to explain.
        // The message names the missing permission.
        world.tryIt.refusesStart = true;
        world.step->primaryAction();
        QVERIFY2(world.step->errorText().startsWith(u"Speech Recognition permission is still missing."_s),
                 qPrintable(world.step->errorText()));
        QCOMPARE(world.samples.effectiveMinimumSamples(), 5);
        world.step->skipBlockedLesson();
        QCOMPARE(world.step->lessonID(), u"always_on"_s);
        QCOMPARE(world.samples.effectiveMinimumSamples(), 4);
        // The number shown by the step has to follow the store's, or the user would be asked for a
        // sample that is no longer needed.
        QCOMPARE(world.step->minimumSamples(), 4);
        // The refusal belonged to the wake lesson and must not appear on the next one.
        QVERIFY(world.step->errorText().isEmpty());
    }

    void leavingCancelsOnlyALiveOwnSession_data()
    {
        QTest::addColumn<DictationPhase>("phase");
        QTest::addColumn<int>("cancels");
        QTest::newRow("listening") << DictationPhase::listening(1, 0.2f) << 1;
        QTest::newRow("processing") << DictationPhase::processing() << 1;
        // With a result in hand the recording is over and there is nothing left to cancel;
        // listening and processing are still under way.
        QTest::newRow("result") << DictationPhase::result(u"a"_s, u"b"_s) << 0;
    }
    void leavingCancelsOnlyALiveOwnSession()
    {
        QFETCH(DictationPhase, phase);
        QFETCH(int, cancels);
        LearnWorld world;
        world.show();
        // Makes the session the lesson's own; the phase set next then decides whether leaving
        // cancels it.
        world.step->startCurrentLessonCapture();
        world.appState.setDictationPhase(phase);
        world.step->disappeared();
        QCOMPARE(world.tryIt.cancels, cancels);
        QVERIFY(!world.samples.acceptsSandboxCaptures());
    }

    // A preview walks the lessons and arms nothing.
    void previewOnlyNavigates()
    {
        LearnWorld world({}, true);
        // In a preview the button is enabled even on the touchpad lesson, where it is otherwise
        // disabled until the hold has been done.
        world.show();
        QCOMPARE(world.step->primaryActionTitle(), u"Next mode"_s);
        QVERIFY(world.step->canUsePrimaryAction());
        world.step->primaryAction();
        world.step->primaryAction();
        QCOMPARE(world.step->lessonID(), u"always_on"_s);
        QCOMPARE(world.step->primaryActionTitle(), u"Choose default mode"_s);
        // Neither a hold nor a listening phase may have any effect: no start, no lease and no call
        // to the coordinator.
        world.step->startCurrentLessonCapture();
        world.appState.setDictationPhase(DictationPhase::listening(1, 0.1f));
        QVERIFY(world.tryIt.starts.isEmpty());
        QVERIFY(world.ambient.leaseCalls.isEmpty());
        QVERIFY(world.wakeCoordinator.calls.isEmpty());
        // The third press leaves the last lesson for the next onboarding step, although no lesson
        // has been completed.
        world.step->primaryAction();
        QCOMPARE(world.vm.currentStep(), OnboardingStep::mode);
    }

    void demoFollowsTheRun_data()
    {
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("caption");
        // Taken from the wake words in force, so the expected texts follow if the default words
        // change.
        const QString word = LearnLessons::displayWakeWord(WakeWordPhraseLists().currentWakeWords());
        QTest::newRow("wake armed") << QStringList{u"trackpad"_s} << false << u"Listening for “%1”"_s.arg(word)
                                    << u"Say “%1,” followed by the training phrase."_s.arg(word);
        QTest::newRow("wake recording") << QStringList{u"trackpad"_s} << true << u"Recording in the island"_s
                                        << u"Say “%1,” then the training phrase."_s.arg(word);
        QTest::newRow("always on armed") << QStringList{u"trackpad"_s, u"wake"_s} << false << u"Armed for your voice"_s
                                         << u"Start talking. Always On begins from voice activity instead of a button."_s;
        QTest::newRow("always on recording") << QStringList{u"trackpad"_s, u"wake"_s} << true
                                             << u"Recording in the island"_s
                                             << u"Keep speaking naturally, then pause."_s;
    }
    void demoFollowsTheRun()
    {
        QFETCH(QStringList, completed);
        QFETCH(bool, recording);
        QFETCH(QString, headline);
        QFETCH(QString, caption);
        LearnWorld world(completed);
        world.show();
        if (recording) {
            // On both lessons used here the button starts a capture at once, without a wake match
            // or voice.
            world.step->primaryAction();
            world.appState.setDictationPhase(DictationPhase::listening(2.25, 0.4f));
            // 2.25 lies exactly between 2.2 and 2.3 and goes to the even digit, giving 2.2s.
            QCOMPARE(world.step->elapsedText(), u"2.2s"_s);
        }
        QCOMPARE(world.step->demoHeadline(), headline);
        QCOMPARE(world.step->demoCaption(), caption);
    }

    void displayWakeWord_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("shown");
        // With no wake word set a fixed name is shown, so the lesson's sentences never have a gap.
        QTest::newRow("none") << QStringList() << u"Nolvar"_s;
        // Only the first phrase is used, and only its first letter is raised: "hey nolvar" becomes
        // "Hey nolvar", and "ok" is ignored.
        QTest::newRow("lower case") << QStringList{u"hey nolvar"_s, u"ok"_s} << u"Hey nolvar"_s;
        QTest::newRow("already capital") << QStringList{u"Computer"_s} << u"Computer"_s;
    }
    void displayWakeWord()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, shown);
        QCOMPARE(LearnLessons::displayWakeWord(words), shown);
    }

    void elapsedTimeHasOneDigitRoundedHalfToEven_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // 0.25 and 0.75 are exact in binary, so they are true ties. The even digit wins: 0.2
        // rather than 0.3, and 0.8 rather than 0.7. Rounding halves up would fail the first row.
        QTest::newRow("tie down") << 0.25 << u"0.2s"_s;
        QTest::newRow("tie up") << 0.75 << u"0.8s"_s;
        QTest::newRow("whole") << 12.0 << u"12.0s"_s;
    }
    void elapsedTimeHasOneDigitRoundedHalfToEven()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        // The locale is fixed so that the decimal point does not depend on the machine running the
        // test.
        QCOMPARE(ListeningElapsedText::format(seconds, QLocale(u"en_US"_s)), text);
    }

    // The practice area's recogniser and its four-stage demo.
    void gestureRecogniser_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("wantHolds");
        QTest::addColumn<int>("wantReleases");
        // p1/p2: a press with its click count; w<ms>: time passes; d: drag; r: release.
        QTest::newRow("quick click") << u"p1 w100 r"_s << u"clicked"_s << 0 << 0;
        // A press with click count 2 starts the hold immediately, without the 280 ms a single
        // press needs, so even an instant release counts as one hold and one release.
        QTest::newRow("double-click released at once") << u"p1 w50 r p1 p2 r"_s << u"released"_s << 1 << 1;
        // One millisecond below the limit, while the next row reaches it: at 280 ms the hold
        // starts.
        QTest::newRow("press kept down") << u"p1 w279"_s << u"clicked"_s << 0 << 0;
        QTest::newRow("press held long enough") << u"p1 w280 d d r"_s << u"released"_s << 1 << 1;
        // Dragging starts the hold before the 280 ms are over, and further drags do not start it
        // again. With no release the stage stays at holding.
        QTest::newRow("drag at once") << u"p1 d d d"_s << u"holding"_s << 1 << 0;
        // The released stage lasts 1800 ms before the demo returns to idle.
        QTest::newRow("back to idle after a release") << u"p1 p2 r w1800"_s << u"idle"_s << 1 << 1;
        // The clock ends 2000 ms after the release, beyond the 1800 ms of the row above, yet the
        // stage is still released. The click in between has put off the return to idle without
        // showing the clicked stage.
        QTest::newRow("a click keeps the released stage") << u"p1 p2 r w1000 p1 r w1000"_s << u"released"_s << 1 << 1;
    }
    void gestureRecogniser()
    {
        QFETCH(QString, stage);
        QFETCH(int, wantHolds);
        QFETCH(int, wantReleases);
        QFETCH(QString, script);
        // Declared before the demo, which waits on it, and so destroyed after it.
        ManualClock clock;
        TrackpadHoldDemo demo(clock);
        int holds = 0;
        int releases = 0;
        connect(&demo, &TrackpadHoldDemo::holdStarted, this, [&] { ++holds; });
        connect(&demo, &TrackpadHoldDemo::holdEnded, this, [&] { ++releases; });
        // Plays the script one token at a time; the number after p is the click count and the one
        // after w the milliseconds to pass.
        for (const QString &step : script.split(u' ')) {
            if (step.startsWith(u'p'))
                demo.press(step.mid(1).toInt());
            else if (step.startsWith(u'w'))
                clock.advance(step.mid(1).toLongLong());
            else if (step == u"d"_s)
                demo.drag();
            else if (step == u"r"_s)
                demo.release();
        }
        QCOMPARE(demo.stageName(), stage);
        QCOMPARE(holds, wantHolds);
        QCOMPARE(releases, wantReleases);
    }

    // A demo that leaves the screen during its wait neither resets nor runs anything later.
    void demoGoneDuringTheWaitRunsNothing()
    {
        ManualClock clock;
        auto demo = std::make_unique<TrackpadHoldDemo>(clock);
        demo->press(1);
        demo->press(2);
        // The release begins the 1800 ms wait for the return to idle, and the demo is destroyed
        // while that wait is pending.
        demo->release();
        demo.reset();
        // Goes well past the wait. There is no value to compare: the test passes if the clock no
        // longer calls into the destroyed demo.
        clock.advance(5000);
    }

};

// These tests show no window, so a main function without a GUI application is enough. The
// generated file below is included because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestLearnStep)
#include "tst_learn_step.moc"
