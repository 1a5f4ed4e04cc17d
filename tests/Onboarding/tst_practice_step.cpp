// The Practice step over the onboarding's services: the real sample store, permission watcher,
// speech gate and app state; the wake-word coordinator, the detector's matches, the ambient
// microphone and try-it dictation played by the test, and a manual clock for the wait after a
// wake match.
#include "OnboardingWorld.h"

#include "AppState/DictationPhase.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"
#include "support/MapTranslator.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/Steps/OnboardingSessionClaim.h"
#include "Onboarding/Steps/Practice/PracticeStepModel.h"
#include "Triggers/Coordinator/DictationCoordinator.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Activity = AmbientListenerService::Activity;
using RunState = PracticeStepModel::RunState;

// A real onboarding on its Practice step, in the given global mode.
struct PracticeWorld : OnboardingWorld {
    // The order matters: permissions are read and found granted, then the global mode is stored
    // and the view model put on the practice step, and only then is the model built. The page
    // stays hidden until show(), so a test can still change tone, mode choice or permissions
    // before it appears.
    explicit PracticeWorld(AlwaysListenMode mode, bool preview = false)
        : vm(environment, preview)
    {
        // Every permission granted, as a refresh has read them.
        permissions.forceRefresh();
        // Polls while the event loop runs, so a permission answer that arrives after
        // forceRefresh() returns is still seen. An empty row means that neither of the two
        // permissions is missing.
        QTRY_VERIFY(!permissions.runtimeFirstMissingRequiredRow({Permission::Microphone, Permission::SpeechRecognition}));
        setGlobalMode(mode);
        vm.setCurrentStep(OnboardingStep::practice);
        // Built last because it is handed vm; vm is declared before step and so outlives it.
        step = std::make_unique<PracticeStepModel>(environment, vm);
    }
    // Drops the model first, while vm and the services of the base class still exist.
    ~PracticeWorld() { step.reset(); }

    // Separate from construction so that tests can tell what the model does when built from what
    // it does once its page appears.
    void show() { step->appeared(); }
    // Stores the user's tone as the Tone step or the settings do.
    [[nodiscard]] bool selectTone(const QString &key, const QString &name, bool builtIn)
    {
        ModelContext &context = store->mainContext();
        context.insert(std::make_shared<TonePreset>(QUuid::createUuid(), key, name, QString(), builtIn, true,
                                                    clock.now(), QString(), 50, 50, 50, 0));
        // The caller has to check the result: without a successful save, the tone checks that
        // follow would mean nothing.
        return context.save();
    }
    // Moves the app state to listening directly and records no start in tryIt. A test can
    // therefore play a session that the step did not begin, or let one that it did begin go live.
    void listen() { appState.setDictationPhase(DictationPhase::listening(0.8, 0.5f)); }
    // Only delivers the match. The step's own start comes after wakeStartDelayMs on the manual
    // clock, so a test that expects it must advance the clock as well.
    void matchWakeWord() { Q_EMIT wakeWords.didTrigger(WakeWordDetection{}); }

    OnboardingViewModel vm;
    std::unique_ptr<PracticeStepModel> step;
};

// The ways a test can provoke a start. Wake mode has two of them, the match and the fallback
// button, which is why the rows carry a trigger beside the mode.
enum class Trigger { holdButton, wakeMatch, speechOnset, fallbackButton };
}

// Every test builds its own PracticeWorld, so no session, sample or stored tone carries over
// between tests or rows. A slot whose name ends in _data supplies the rows for the slot of the
// same name without that ending.
class TestPracticeStep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsExactlyOneOwnSessionPerMode_data()
    {
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("endsAtPause");
        QTest::addColumn<QString>("waiting");
        // The one row where endsAtPause is false: letting go of the button ends this session, so a
        // pause in speech must not.
        QTest::newRow("hold button") << AlwaysListenMode::Keyboard << Trigger::holdButton
                                     << u"onboarding_practice_hold"_s << false << u"Hold the button to talk"_s;
        QTest::newRow("wake match") << AlwaysListenMode::WakeWord << Trigger::wakeMatch << u"wake_word"_s << true
                                    << u"Waiting for the wake word…"_s;
        QTest::newRow("speech onset") << AlwaysListenMode::AlwaysOn << Trigger::speechOnset
                                      << u"onboarding_practice_always_on"_s << true << u"Just start talking…"_s;
        // Same mode and source as the wake match row. The difference is that startCapture() begins
        // at once, with no match and no wait on the clock.
        QTest::newRow("fallback button") << AlwaysListenMode::WakeWord << Trigger::fallbackButton << u"wake_word"_s
                                         << true << u"Waiting for the wake word…"_s;
    }
    // Follows one practice from the waiting prompt through start, recording and result to leaving
    // the page, and checks on the way that repeated triggers and triggers after completion add no
    // second start.
    void startsExactlyOneOwnSessionPerMode()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(QString, waiting);
        QFETCH(QString, source);
        QFETCH(bool, endsAtPause);
        QFETCH(Trigger, trigger);
        PracticeWorld world(mode);
        world.show();
        QCOMPARE(world.step->primaryActionTitle(), waiting);
        // While the step waits, the primary button is just a prompt. It becomes usable once the
        // practice is complete.
        QVERIFY(!world.step->canUsePrimaryAction());
        // Each trigger fires twice (a long drag, a repeated match, a second onset, a double tap).
        for (int i = 0; i < 2; ++i) {
            // The phase does not turn to listening until after the loop, so the second round meets
            // a session that has been requested but is not yet live. That is the moment when a
            // check of the phase alone would let a duplicate through.
            switch (trigger) {
            case Trigger::holdButton:
                world.step->pressHoldButton();
                break;
            case Trigger::wakeMatch:
                world.matchWakeWord();
                // Lets the whole delay after the match run out. Without this step the start would
                // still be pending and the count below would be zero.
                world.clock.advance(OnboardingSessionClaim::wakeStartDelayMs);
                break;
            case Trigger::speechOnset:
                world.ambient.publishActivity(Activity::voiced);
                break;
            case Trigger::fallbackButton:
                world.step->startCapture();
                break;
            }
        }
        // Two rounds of the trigger, one recorded start.
        QCOMPARE(world.tryIt.starts.size(), 1);
        QCOMPARE(world.tryIt.starts[0].activationSource, source);
        QCOMPARE(world.tryIt.starts[0].endsAtPause, endsAtPause);
        // A matched word has to be present exactly in wake mode. For the fallback button the right
        // side is false, so the word must be filled in even though the detector reported nothing;
        // for hold and speech onset it must be empty.
        QCOMPARE(world.tryIt.starts[0].wakeWordMatchedWord.isEmpty(), world.step->mainMode() != AlwaysListenMode::WakeWord);
        // The session belongs to the step from the request on, before any listening phase has been
        // seen.
        QVERIFY(world.step->ownsSession());
        QCOMPARE(world.step->primaryActionTitle(), u"Finish in the island"_s);
        world.listen();
        QVERIFY(world.step->isRecording());
        QCOMPARE(world.step->statusText(), u"Recording"_s);
        // Release counts as a stop here because listen() has already made the session live. The
        // other triggers start sessions that end at a pause, so they have nothing to release.
        if (trigger == Trigger::holdButton) {
            world.step->releaseHoldButton();
            QCOMPARE(world.tryIt.stops, 1);
        }
        // The result comes back under the source the step itself passed to the start. The first
        // text is what was heard, the second the polished one, which is the one the card shows.
        world.finishTryIt(world.tryIt.starts[0].activationSource, u"ok so quick update"_s,
                            u"Quick update: it's done."_s);
        QVERIFY(world.step->practiceComplete());
        QCOMPARE(world.step->resultText(), u"Quick update: it's done."_s);
        // No tone is stored in this test, and the title then names Casual.
        QCOMPARE(world.step->polishedTitle(), u"POLISHED · CASUAL"_s);
        QCOMPARE(world.step->statusText(), u"Polished"_s);
        QCOMPARE(world.samples.sampleCount(), 1);
        // Done: the triggers start nothing more.
        QVERIFY(!world.step->wakeStackEngaged());
        QVERIFY(!world.step->speechGateArmed());
        // Back to idle first, so that the triggers below are turned down because the practice is
        // done and not because a session is still running.
        world.appState.setDictationPhase(DictationPhase::idle());
        world.ambient.publishActivity(Activity::voiced);
        world.matchWakeWord();
        world.clock.advance(OnboardingSessionClaim::wakeStartDelayMs);
        world.step->startCapture();
        QCOMPARE(world.tryIt.starts.size(), 1);
        QVERIFY(world.step->canUsePrimaryAction());
        // Leaves a result on display, so that the primary action has something to clear: it must
        // both return the phase to idle and move the onboarding on to the first app step.
        world.appState.setDictationPhase(DictationPhase::result(u"x"_s, u"y"_s));
        world.step->primaryAction();
        QVERIFY(world.appState.dictationPhase().is(DictationPhase::Kind::idle));
        QCOMPARE(world.vm.currentStep(), OnboardingStep::firstApp);
    }

    // The hold button released before the island listens sends no stop.
    void earlyReleaseSendsNoStop()
    {
        // listen() is deliberately not called: the press has requested a session, but the phase
        // never reaches listening, so the release has nothing live to stop.
        PracticeWorld world(AlwaysListenMode::Keyboard);
        world.show();
        world.step->pressHoldButton();
        world.step->releaseHoldButton();
        QCOMPARE(world.tryIt.stops, 0);
    }

    // The coordinator answers the match: the page keeps waiting on screen, starts nothing, and the
    // session's result still completes the practice.
    void coordinatorSessionAnsweringTheMatchCompletesThePractice()
    {
        PracticeWorld world(AlwaysListenMode::WakeWord);
        world.show();
        // Showing the page in wake mode takes the background wake word lease under the step's own
        // reason; the matching release is checked at the end.
        QVERIFY(world.ambient.leaseCalls.contains(u"acquire:background_wake_word:onboarding_practice_wake"_s));
        world.matchWakeWord();
        // The coordinator's session goes live between the match and the end of the delay. When the
        // clock then advances, the step's pending start must notice it and give way, or two
        // sessions would answer one match.
        world.tryIt.source = u"wake_word"_s;
        world.listen();
        world.clock.advance(OnboardingSessionClaim::wakeStartDelayMs);
        QVERIFY(world.tryIt.starts.isEmpty());
        // The app state is listening by now, yet status, button title and level all stay as they
        // were while waiting.
        QCOMPARE(world.step->statusText(), u"Waiting for wake word"_s);
        QCOMPARE(world.step->primaryActionTitle(), u"Waiting for the wake word…"_s);
        QCOMPARE(world.step->listeningLevel(), 0.0);
        world.finishTryIt(u"wake_word"_s, u"the thing is done"_s, u"The thing is done."_s);
        QVERIFY(world.step->practiceComplete());
        QCOMPARE(world.samples.sampleCount(), 1);
        // Completion gives the lease back while the page is still showing; disappeared() has not
        // been called.
        QVERIFY(world.ambient.leaseCalls.contains(u"release:background_wake_word:onboarding_practice_wake_exit"_s));
    }

    // In the keyboard mode the user may practise with the mode's own activations, not only the
    // page's button; the hotkey elsewhere is not the step's.
    void theKeyboardModesOwnActivationsCount_data()
    {
        // The sources come from the coordinator's constants, so the rows follow if those strings
        // change.
        QTest::addColumn<QString>("source");
        QTest::newRow("hotkey") << QString::fromLatin1(DictationCoordinator::hotkeySource);
        QTest::newRow("touchpad hold") << QString::fromLatin1(DictationCoordinator::pointerSource);
    }
    void theKeyboardModesOwnActivationsCount()
    {
        QFETCH(QString, source);
        PracticeWorld world(AlwaysListenMode::Keyboard);
        world.show();
        // Set before listen(), so that the source can be read as soon as the phase turns to
        // listening.
        world.tryIt.source = source;
        world.listen();
        // The step owns this session although it never asked for one; the empty list of starts at
        // the end confirms that. In keyboard mode, ownership follows from the source.
        QVERIFY(world.step->ownsSession());
        world.finishTryIt(source, u"ok so quick update"_s, u"Quick update: it's done."_s);
        QVERIFY(world.step->practiceComplete());
        QCOMPARE(world.step->resultText(), u"Quick update: it's done."_s);
        QCOMPARE(world.samples.sampleCount(), 1);
        QVERIFY(world.tryIt.starts.isEmpty());
    }

    // A try-out the step did not start is the practice all the same, whatever started it, and a
    // later one changes nothing.
    void sessionsTheStepDidNotStartStillCount_data()
    {
        // Each source here is foreign to its mode, so the step must not claim the session but must
        // still accept its result.
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("afterMatch");
        QTest::newRow("hotkey in wake mode") << AlwaysListenMode::WakeWord << u"hotkey"_s << false;
        // A match is still waiting out its delay when the hotkey session goes live. The pending
        // match must not make the step claim a session with another source.
        QTest::newRow("hotkey right after a wake match") << AlwaysListenMode::WakeWord << u"hotkey"_s << true;
        QTest::newRow("wake word in Always On") << AlwaysListenMode::AlwaysOn << u"wake_word"_s << false;
        QTest::newRow("hotkey in Always On") << AlwaysListenMode::AlwaysOn << u"hotkey"_s << false;
    }
    void sessionsTheStepDidNotStartStillCount()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(QString, source);
        QFETCH(bool, afterMatch);
        PracticeWorld world(mode);
        world.show();
        if (afterMatch)
            world.matchWakeWord();
        world.tryIt.source = source;
        world.listen();
        // Not owned, yet the result below completes the practice: ownership and completion are
        // separate questions.
        QVERIFY(!world.step->ownsSession());
        world.finishTryIt(source, u"quick update"_s, u"Quick update."_s);
        QVERIFY(world.step->practiceComplete());
        QCOMPARE(world.step->resultText(), u"Quick update."_s);
        QCOMPARE(world.samples.sampleCount(), 1);
        // The sample is counted, but no last result is left behind once the step has completed on
        // it.
        QVERIFY(!world.samples.lastResult());
        QVERIFY(!world.step->wakeStackEngaged());
        QVERIFY(!world.step->speechGateArmed());
        // A second try-out with the same source. The card must keep the first text, and again no
        // last result may remain.
        world.appState.setDictationPhase(DictationPhase::idle());
        world.tryIt.source = source;
        world.listen();
        world.finishTryIt(source, u"something else"_s, u"Something else."_s);
        QCOMPARE(world.step->resultText(), u"Quick update."_s);
        QVERIFY(!world.samples.lastResult());
    }

    // The expected state is where each mode waits for its next attempt: keyboard goes idle until
    // another press, while the other two go back to waiting for the wake word or for speech.
    void captureThatHeardNothingAsksAgain_data()
    {
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<RunState>("after");
        QTest::newRow("hold") << AlwaysListenMode::Keyboard << RunState::idle;
        QTest::newRow("wake word") << AlwaysListenMode::WakeWord << RunState::waitingForWakeWord;
        QTest::newRow("Always On") << AlwaysListenMode::AlwaysOn << RunState::waitingForSpeech;
    }
    void captureThatHeardNothingAsksAgain()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(RunState, after);
        PracticeWorld world(mode);
        world.show();
        // Called directly in every mode, so the rows differ in where the step returns to and not
        // in how the capture began.
        world.step->startCapture();
        world.listen();
        // Both texts hold whitespace and are not empty strings, so a bare isEmpty() test would
        // take them for a result. They must count as nothing heard: no sample, no completion, an
        // error shown.
        world.finishTryIt(world.tryIt.starts[0].activationSource, u" "_s, u"\n"_s);
        QVERIFY(!world.step->practiceComplete());
        QCOMPARE(world.samples.sampleCount(), 0);
        QVERIFY(!world.step->inlineErrorText().isEmpty());
        QCOMPARE(world.step->runState(), after);
        QVERIFY(!world.step->canUsePrimaryAction());
        world.appState.setDictationPhase(DictationPhase::idle());
        // The second start shows that the failed capture gave up its claim on the session; a claim
        // left in place would keep the count at one.
        world.step->startCapture();
        QCOMPARE(world.tryIt.starts.size(), 2);
    }

    // Always On: an error re-arms the gate and the next onset tries again.
    void alwaysOnRearmsAfterAnError()
    {
        PracticeWorld world(AlwaysListenMode::AlwaysOn);
        world.show();
        QCOMPARE(world.step->runState(), RunState::waitingForSpeech);
        world.ambient.publishActivity(Activity::voiced);
        world.listen();
        // The session ends through the phase alone, with no finished try-out, so the step has to
        // take both the message and the re-arming from the phase change.
        world.appState.setDictationPhase(DictationPhase::error(u"No speech detected."_s));
        QCOMPARE(world.step->inlineErrorText(), u"No speech detected."_s);
        QCOMPARE(world.step->runState(), RunState::waitingForSpeech);
        // The phase is still error at this point. The new onset must start from there without an
        // idle in between, and starting must clear the old message.
        world.ambient.publishActivity(Activity::voiced);
        QCOMPARE(world.tryIt.starts.size(), 2);
        QVERIFY(world.step->inlineErrorText().isEmpty());
    }

    // Only the microphone is denied in both rows. The wake word text still names both permissions
    // because that mode needs both, while Always On asks for the microphone alone.
    void missingPermissionsAreSaid_data()
    {
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<QString>("error");
        QTest::newRow("wake word") << AlwaysListenMode::WakeWord
                                   << u"Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back."_s;
        QTest::newRow("Always On") << AlwaysListenMode::AlwaysOn
                                   << u"Microphone access is needed. Grant it in an earlier step, then come back."_s;
    }
    void missingPermissionsAreSaid()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(QString, error);
        PracticeWorld world(mode);
        // Denied after construction, because the constructor waits for everything to be granted.
        // The refresh has to arrive before show(), or the page would appear with the old answer.
        world.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        world.permissions.forceRefresh();
        QTRY_VERIFY(world.permissions.runtimeFirstMissingRequiredRow({Permission::Microphone}).has_value());
        world.show();
        QCOMPARE(world.step->inlineErrorText(), error);
        // Idle and not waiting: with neither the wake stack nor the speech gate engaged, a waiting
        // prompt would promise something that cannot happen.
        QCOMPARE(world.step->runState(), RunState::idle);
        QVERIFY(!world.step->wakeStackEngaged());
        QVERIFY(!world.step->speechGateArmed());
        // An explicit start that is refused replaces the first message with its own. Only the
        // beginning of the text is compared, and the full text is printed if that fails.
        world.tryIt.refusesStart = true;
        world.step->startCapture();
        QVERIFY2(world.step->inlineErrorText().startsWith(u"Microphone permission is still missing."_s),
                 qPrintable(world.step->inlineErrorText()));
    }

    // The island keeps results up for re-toning only while the page shows; leaving cancels a
    // live session of the page and stops keeping results.
    void retoningAndCleanUpFollowThePage()
    {
        PracticeWorld world(AlwaysListenMode::Keyboard);
        // Building the model must not switch re-toning on; that happens when the page appears.
        QVERIFY(!world.appState.onboardingRetoneActive());
        world.show();
        QVERIFY(world.appState.onboardingRetoneActive());
        QVERIFY(world.samples.acceptsSandboxCaptures());
        // Press and listen() make a live session of the page's own, which is what disappeared()
        // has to cancel. Without it, the cancel count would say nothing.
        world.step->pressHoldButton();
        world.listen();
        world.step->disappeared();
        QCOMPARE(world.tryIt.cancels, 1);
        QVERIFY(!world.appState.onboardingRetoneActive());
        QVERIFY(!world.samples.acceptsSandboxCaptures());
    }

    // A held mode choice wins over the stored one.
    void pendingModeChoiceWins()
    {
        PracticeWorld world(AlwaysListenMode::Keyboard);
        // The model already exists and the stored mode is Keyboard, so the held choice has to be
        // picked up after construction, when the page appears.
        world.vm.setPendingModeChoice(AlwaysListenMode::AlwaysOn);
        world.show();
        QCOMPARE(world.step->mainMode(), AlwaysListenMode::AlwaysOn);
        QCOMPARE(world.step->runState(), RunState::waitingForSpeech);
        QCOMPARE(world.step->primaryActionTitle(), u"Just start talking…"_s);
    }

    // The result card names the user's tone as every other view does: a built-in tone in the
    // interface language whatever name it was stored under (onboarding may have run in another
    // language), any other tone by its stored name, or by its key when that name is empty.
    void selectedToneLabelFollowsTheStoredKey_data()
    {
        // The German translator used by the test knows only Formal and Casual. Those two rows
        // prove that the stored name is ignored for a translated built-in tone; the others show
        // what the title falls back to.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<QString>("title");
        QTest::newRow("formal, stored in English") << u"formal"_s << u"Formal"_s << true << u"POLISHED · FÖRMLICH"_s;
        // The stored French name must not surface: the key casual leads to Casual, the translator
        // turns that into Locker, and the title prints LOCKER.
        QTest::newRow("casual, stored in French") << u"casual"_s << u"Décontracté"_s << true << u"POLISHED · LOCKER"_s;
        QTest::newRow("work casual, no stored name")
            << u"work_casual"_s << QString() << true << u"POLISHED · WORK CASUAL"_s;
        // Flagged as built in but without a stored name, so the title comes from the key itself,
        // in capitals.
        QTest::newRow("a catalogue's own key") << u"neutral"_s << QString() << true << u"POLISHED · NEUTRAL"_s;
        QTest::newRow("the user's own, named") << u"pirate"_s << u"Arr"_s << false << u"POLISHED · ARR"_s;
    }
    void selectedToneLabelFollowsTheStoredKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, storedName);
        QFETCH(bool, builtIn);
        QFETCH(QString, title);
        // The translation holds for as long as this object lives. Declared before the world, it
        // covers the model's whole life.
        const MapTranslator german({{u"Formal"_s, u"Förmlich"_s}, {u"Casual"_s, u"Locker"_s}});
        PracticeWorld world(AlwaysListenMode::Keyboard);
        QVERIFY(world.selectTone(key, storedName, builtIn));
        world.show();
        QCOMPARE(world.step->polishedTitle(), title);
        // The body text quotes the label as it is, in curly quotes; the capitals belong to the
        // card's title alone.
        QVERIFY(world.step->bodyCopy().contains(u"“%1”"_s.arg(world.step->selectedToneLabel())));
    }

    // The tone is named in the language switched to while the step shows, and back again.
    void theToneFollowsALanguageSwitch()
    {
        PracticeWorld world(AlwaysListenMode::Keyboard);
        QVERIFY(world.selectTone(u"formal"_s, u"Formal"_s, true));
        world.show();
        QCOMPARE(world.step->polishedTitle(), u"POLISHED · FORMAL"_s);
        {
            // The block limits the translator's life. The step gets no call between the switch and
            // the comparison, so a label kept from the first reading would fail here, and again
            // after the block ends.
            const MapTranslator german({{u"Formal"_s, u"Förmlich"_s}});
            QCOMPARE(world.step->polishedTitle(), u"POLISHED · FÖRMLICH"_s);
            QVERIFY(world.step->bodyCopy().contains(u"“Förmlich”"_s));
        }
        QCOMPARE(world.step->polishedTitle(), u"POLISHED · FORMAL"_s);
    }

    // The card names the tone the text came back in, the one the island highlights, also when the
    // application's own settings polished it in another tone than the user's; the promise above
    // it keeps naming the user's.
    void theCardNamesTheToneTheResultCameBackIn_data()
    {
        // The stored tone is formal in every row, so a title naming another tone can only come
        // from the result. The last row reports no tone, and the title goes back to the user's.
        QTest::addColumn<QString>("resultTone");
        QTest::addColumn<QString>("title");
        QTest::newRow("the user's tone") << u"formal"_s << u"POLISHED · FORMAL"_s;
        QTest::newRow("another built-in tone") << u"punchy"_s << u"POLISHED · PUNCHY"_s;
        QTest::newRow("a catalogue's own tone") << u"neutral"_s << u"POLISHED · NEUTRAL"_s;
        QTest::newRow("none told") << QString() << u"POLISHED · FORMAL"_s;
    }
    void theCardNamesTheToneTheResultCameBackIn()
    {
        QFETCH(QString, resultTone);
        QFETCH(QString, title);
        PracticeWorld world(AlwaysListenMode::Keyboard);
        QVERIFY(world.selectTone(u"formal"_s, u"Formal"_s, true));
        world.show();
        world.step->pressHoldButton();
        QCOMPARE(world.tryIt.starts.size(), 1);
        world.listen();
        world.step->releaseHoldButton();
        // Set before the result arrives, so that the tone is known when the step takes the text.
        // An empty column becomes nullopt, meaning that no tone was reported.
        world.appState.setLastPolishToneKey(resultTone.isEmpty() ? std::nullopt : std::optional(resultTone));
        world.finishTryIt(world.tryIt.starts[0].activationSource, u"ok so quick update"_s,
                          u"Quick update: it's done."_s);
        QVERIFY(world.step->practiceComplete());
        QCOMPARE(world.step->polishedTitle(), title);
        // For the punchy row the title reads PUNCHY while this sentence still says Formal: the
        // result's tone must not leak into the user's choice.
        QVERIFY(world.step->bodyCopy().contains(u"“Formal”"_s));
    }

    // In preview the tone comes from the view model's preview choice, with nothing saved in the
    // store. An unknown key falls back to Casual, unlike a stored tone of the user's own, which
    // keeps its name.
    void previewToneLabel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("work casual") << u"work_casual"_s << u"POLISHED · WORK CASUAL"_s;
        QTest::newRow("unknown") << u"pirate"_s << u"POLISHED · CASUAL"_s;
    }
    void previewToneLabel()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        PracticeWorld world(AlwaysListenMode::Keyboard, true);
        world.vm.setPreviewToneChoice(key);
        world.show();
        QCOMPARE(world.step->polishedTitle(), title);
        // A preview offers Continue at once, without a practice having been completed.
        QCOMPARE(world.step->primaryActionTitle(), u"Continue"_s);
        QVERIFY(world.step->canUsePrimaryAction());
        // Neither the hold button nor the page's appearance may reach the live app from a preview:
        // no try-out starts, and re-toning stays off even though show() was called.
        world.step->pressHoldButton();
        QVERIFY(world.tryIt.starts.isEmpty());
        QVERIFY(!world.appState.onboardingRetoneActive());
    }
};

// Runs on a core application without a GUI, which still provides the event loop that QTRY_VERIFY
// needs.
QTEST_GUILESS_MAIN(TestPracticeStep)
#include "tst_practice_step.moc"
