/*
 * Drives the island's actions the way a user's taps do and checks what comes out the other end.
 * Most tests call one of the store's request callbacks, or a button of the view model, and then
 * compare the recorded service calls, the dictation phase and the logged steps. A second group, at
 * the end, leaves the taps aside and lets the empty-field watch end an answer through polls of the
 * field or raw keys. Time moves by hand on the world's clock, so a test has to advance it for a
 * hold, fade or poll to happen.
 */
#include "DynamicIsland/LanguageDisplayName.h"
#include "DynamicIsland/Panel/IslandViewModel.h"
#include "Localization/LocalizationController.h"
#include "IslandActionsWorld.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs init() and cleanup() around every test function and every data row, so the rows
// share no store, settings or recorded calls.
class TestIslandActions : public QObject
{
    Q_OBJECT

    std::unique_ptr<IslandActionsWorld> w;

    QString hostID() const { return QString::fromLatin1(IslandActionsWorld::host); }

private Q_SLOTS:
    void init()
    {
        // QVERIFY only returns from init(), but a failure there makes Qt Test skip the test
        // function, so no test runs on a world without a store.
        w = std::make_unique<IslandActionsWorld>();
        QVERIFY(w->buildActions());
    }
    void cleanup() { w.reset(); }

    // Every dictation tap of the island reaches its service.
    void dictationTapsReachTheirActions_data()
    {
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QStringList>("calls");
        // Kept apart from the other calls because the coordinator is a double with a record of its
        // own; an empty list means it must not be asked at all.
        QTest::addColumn<QStringList>("coordinatorCalls");
        QTest::newRow("speak") << u"speak"_s << QStringList{u"start:island.speak"_s} << QStringList();
        QTest::newRow("commit") << u"commit"_s << QStringList{u"commit"_s} << QStringList();
        // Cancelling goes to two places: the dictation itself and the capture the continuous
        // coordinator may hold. The abort of a running process expects the same pair.
        QTest::newRow("cancel") << u"cancel"_s << QStringList{u"cancel"_s} << QStringList{u"cancelCurrentCapture"_s};
        QTest::newRow("abort processing") << u"abort"_s << QStringList{u"cancel"_s}
                                          << QStringList{u"cancelCurrentCapture"_s};
        QTest::newRow("retry") << u"retry"_s << QStringList{u"start:island.retry"_s} << QStringList();
        QTest::newRow("answer retry") << u"answer:retry"_s << QStringList{u"start:island.retry"_s} << QStringList();
        QTest::newRow("classifier restart") << u"classifier"_s << QStringList{u"restartClassifier"_s} << QStringList();
        // Keyboard mode: hands-free is off, so the microphone restart brings it back first.
        QTest::newRow("mic restart") << u"mic"_s << QStringList{u"resumeHandsFree"_s, u"restartClassifier"_s}
                                     << QStringList();
        // The path and the target travel together, so the text from the audio can go to the
        // application it was spoken for and not to the host in front.
        QTest::newRow("dropped utterance") << u"drop"_s << QStringList{u"resend:/tmp/drop.wav|org.example.Chat"_s}
                                           << QStringList();
        QTest::newRow("fix: microphone settings") << u"fix:mic"_s << QStringList{u"permission:microphone"_s}
                                                  << QStringList();
        QTest::newRow("fix: restart service") << u"fix:service"_s << QStringList{u"restartService:speech"_s}
                                              << QStringList();
        QTest::newRow("fix: restart listening") << u"fix:listening"_s << QStringList{u"restartListening"_s}
                                                << QStringList();
    }
    void dictationTapsReachTheirActions()
    {
        QFETCH(QString, tap);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, coordinatorCalls);
        IslandStore &store = *w->store;
        // A tap name missing from this chain calls nothing, and its row then fails because every
        // row expects at least one recorded call.
        if (tap == u"speak")
            store.onSpeakRequested();
        else if (tap == u"commit")
            store.onCommitDictationRequested();
        else if (tap == u"cancel")
            store.onCancelDictationRequested();
        else if (tap == u"abort")
            store.onAbortProcessingRequested();
        else if (tap == u"retry")
            store.onRetryDictationRequested();
        else if (tap == u"answer:retry")
            store.onAnswerActionRequested({u"retry"_s, u"Retry"_s, false});
        else if (tap == u"classifier")
            store.onManualClassifierRestartRequested();
        else if (tap == u"mic")
            store.onMicRestartRequested();
        else if (tap == u"drop")
            store.onRecoverDropRequested(u"/tmp/drop.wav"_s, u"org.example.Chat"_s);
        else if (tap == u"fix:mic")
            store.onReadinessFixRequested(FixAction::openMicrophoneSettings());
        else if (tap == u"fix:service")
            store.onReadinessFixRequested(FixAction::restartService(u"speech"_s));
        else if (tap == u"fix:listening")
            store.onReadinessFixRequested(FixAction::restartListening());
        // Lets results that arrive through the event loop land before the records are compared.
        w->settle();
        // Whole lists are compared, so an extra call or a different order fails as surely as a
        // missing one.
        QCOMPARE(w->calls, calls);
        QCOMPARE(w->coordinator.calls, coordinatorCalls);
    }

    void dismissAndRetryEndTheShownResult()
    {
        // A new dictation has to clear the old answer first, so the retry both returns the phase
        // to idle and asks for a start.
        w->showAnswer(u"hello world"_s, u"Hello world."_s);
        w->store->onRetryDictationRequested();
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));
        QCOMPARE(w->calls, QStringList{u"start:island.retry"_s});

        w->showAnswer(u"hello again"_s, u"Hello again."_s);
        // "next" closes the answer too, but the test goes on to show that the card is left through
        // its id, not its label.
        w->store->onAnswerActionRequested({u"next"_s, u"Next"_s, false});
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));

        // An id without an action has to leave a trace in the log. The entry is looked up by its
        // message, since withStep() searches the payload instead.
        w->store->onAnswerActionRequested({u"share"_s, u"Share"_s, false});
        bool logged = false;
        for (const RecordingEventLog::Entry &entry : w->eventLog.entries())
            logged = logged || entry.message == u"Unhandled island answer action: share";
        QVERIFY(logged);
    }

    // The answer card's buttons reach the answer's actions through the view model.
    void answerCardButtonsReachTheirActions()
    {
        w->showAnswer(u"hello world"_s, u"Hello world."_s);
        // Built while the answer is shown, so its list of buttons can be compared with the
        // store's.
        IslandViewModel view(*w->store);
        QCOMPARE(view.answerActions().size(), w->store->answerActions().size());
        view.tapAnswerAction(u"copy"_s);
        // No source at the end of the record: the card's copy goes through the answer actions, not
        // through the effect that the paste recovery uses.
        QCOMPARE(w->calls, QStringList{u"copy:Hello world.|"_s + hostID()});
        view.tapAnswerAction(u"no such button"_s);
        // The view model drops an id that is not among the answer's buttons; the count stays at
        // the one copy made before.
        QCOMPARE(w->calls.size(), 1);
        // The text already stands in the host's field, so insert has nothing left to paste and
        // just ends the answer.
        view.tapAnswerAction(u"insert"_s);
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));
        QVERIFY(!view.answerCardVisible());
    }

    // The microphone advisory's action opens the desktop's sound settings and the advisory goes;
    // with none installed the advisory stays and its action says so.
    void advisoryActionOpensTheSoundSettings_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << true;
        QTest::newRow("none installed") << false;
    }
    void advisoryActionOpensTheSoundSettings()
    {
        QFETCH(bool, installed);
        w->soundSettingsInstalled = installed;
        // Voice isolation is the mode that brings up the advisory; the snapshot goes straight to
        // the store, as no microphone is involved.
        MicModeSnapshot isolation;
        isolation.systemMode = SystemMicMode::voiceIsolation;
        w->store->micModeSnapshotDelivered(isolation);
        w->settle();
        QVERIFY(w->store->state().is(IslandState::Kind::micAdvisory));
        // Taken before the tap, so the check below can show that a failed opening changes the
        // action's label and leaves the headline alone.
        const QString headline = w->store->state().text();
        IslandViewModel view(*w->store);
        view.openAdvisorySettings();
        w->settle();
        // The count tells an opening apart from an attempt: without sound settings the effect
        // returns false and the count stays at 0.
        QCOMPARE(w->soundSettingsOpened, installed ? 1 : 0);
        QCOMPARE(w->store->state().is(IslandState::Kind::micAdvisory), !installed);
        if (!installed) {
            QCOMPARE(w->store->state().text(), headline);
            QCOMPARE(w->store->state().actionLabel(), u"No sound settings installed"_s);
            // It still fades as the advisory does.
            w->advance(IslandStore::micAdvisoryFadeMs);
            QVERIFY(!w->store->state().is(IslandState::Kind::micAdvisory));
        }
    }

    void readinessFixesOpenTheirPlaces()
    {
        // Neither fix goes through a recorded effect. Both act on the app state, one by its route
        // and one by the flag that presents the wizard, so both can be asked for in a row and
        // checked together.
        w->store->onReadinessFixRequested(FixAction::openVoiceEnrollment());
        w->store->onReadinessFixRequested(FixAction::openCalibrationWizard());
        w->settle();
        QCOMPARE(w->appState.route(), AppRoute::settings);
        QVERIFY(w->appState.presentEnvironmentWizard());

        // "sometimes" is no listen mode. It has to be logged and dropped before the mode
        // controller hears of it, hence the empty list of switch requests.
        w->actions->handleReadinessFix(FixAction::toggleListenMode(u"sometimes"_s));
        QCOMPARE(w->withStep(u"readiness_fix_unknown_listen_mode"_s).size(), 1);
        QVERIFY(w->modes.switchRequests.isEmpty());
    }

    // The mode controller's refusal reaches the user word for word, and its permission is asked for.
    void listenModeFixShowsTheRefusalVerbatim()
    {
        w->modes.refusal = u"Wake word needs your voice enrolled first."_s;
        // Set together with the refusal, because the permission is asked for when a switch has
        // been refused.
        w->missingPermission = Permission::SpeechRecognition;
        w->actions->handleReadinessFix(FixAction::toggleListenMode(u"continuous"_s));
        // The fix says "continuous", and the controller is asked for AlwaysOn: the two names mean
        // one mode.
        QCOMPARE(w->modes.switchRequests, QList<AlwaysListenMode>{AlwaysListenMode::AlwaysOn});
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::error(w->modes.refusal));
        QCOMPARE(w->calls, QStringList{u"permission:speechRecognition"_s});
        // The error is held for refusalHoldMs and then gives way to idle, without a tap.
        w->advance(IslandActions::refusalHoldMs);
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));

        // With the refusal gone the same path switches the mode and shows no error, so the phase
        // stays idle.
        w->modes.refusal.clear();
        w->actions->handleReadinessFix(FixAction::toggleListenMode(u"wake_word"_s));
        QCOMPARE(w->modes.mode, AlwaysListenMode::WakeWord);
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));
    }

    void modePills_data()
    {
        // A row sets the global mode and the host's own override, taps a pill and names what must
        // remain: the saved override (empty for none), the logged step and whether listening was
        // rerouted.
        QTest::addColumn<QString>("global");
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("savedOverride");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("rerouted");
        // The global mode is always_on and the pill says keyboard, so the choice differs from the
        // global mode and is saved as the host's own.
        QTest::newRow("a mode of its own") << u"always_on"_s << QString() << u"keyboard"_s << QString()
                                           << u"keyboard"_s << u"island_mode_pill_tap"_s << true;
        // The older name is accepted on the way in but not stored: "continuous" ends up as
        // "always_on" in the host's settings.
        QTest::newRow("the older name of always on") << u"keyboard"_s << QString() << u"continuous"_s << QString()
                                                     << u"always_on"_s << u"island_mode_pill_tap"_s << true;
        // The preflight is scripted to refuse with "Blocked", yet the override goes: giving up an
        // override is not subject to the preflight.
        QTest::newRow("back to the global mode, never refused")
            << u"keyboard"_s << u"wake_word"_s << u"global"_s << u"Blocked"_s << QString() << u"island_mode_pill_tap"_s
            << true;
        // Global keyboard, override wake_word, tap on keyboard: the result equals the global mode,
        // so the override is erased instead of saved as "keyboard", and the host follows later
        // changes of the global mode.
        QTest::newRow("the global mode's pill clears the override")
            << u"keyboard"_s << u"wake_word"_s << u"keyboard"_s << QString() << QString() << u"island_mode_pill_tap"_s
            << true;
        // The pill already in effect changes nothing and must not restart the routing, but the tap
        // is still logged.
        QTest::newRow("the pill in effect") << u"keyboard"_s << u"wake_word"_s << u"wake_word"_s << QString()
                                            << u"wake_word"_s << u"island_mode_pill_noop"_s << false;
        // A refusal leaves the settings as they were: no override is saved and nothing is
        // rerouted.
        QTest::newRow("refused") << u"keyboard"_s << QString() << u"wake_word"_s
                                 << u"Wake word needs microphone access."_s << QString()
                                 << u"island_mode_pill_blocked_preflight"_s << false;
        // The empty step means no log entry is looked for; what counts is that the saved wake_word
        // survives a pill nobody knows.
        QTest::newRow("unknown pill") << u"keyboard"_s << u"wake_word"_s << u"sometimes"_s << QString()
                                      << u"wake_word"_s << QString() << false;
    }
    void modePills()
    {
        QFETCH(QString, global);
        QFETCH(QString, override);
        QFETCH(QString, pill);
        QFETCH(QString, refusal);
        QFETCH(QString, savedOverride);
        QFETCH(QString, step);
        QFETCH(bool, rerouted);
        GlobalListenMode::setCurrent(w->settings, *alwaysListenModeFromRaw(global));
        PerAppSettings record = w->perApp.settings(hostID());
        record.alwaysListenModeOverride = override;
        w->perApp.save(record);
        // The record was saved behind the store's back, so the options are worked out anew before
        // the tap is judged against them.
        w->store->recomputeModeOptions();
        if (!refusal.isEmpty())
            w->preflightRefusal = refusal;
        // Missing in every row, although the request for it is expected in the refused one alone.
        // A tap that succeeds must not ask for permissions.
        w->missingPermission = Permission::Microphone;

        w->store->onModeRequested(pill);

        QCOMPARE(w->perApp.settings(hostID()).alwaysListenModeOverride, savedOverride);
        // The reason carries the pill as tapped, for example "reevaluate:island mode pill:
        // continuous", even where another name is saved.
        QCOMPARE(w->modes.calls.contains(u"reevaluate:island mode pill: "_s + pill), rerouted);
        // An empty step would match log entries that carry none, so the row without a step skips
        // the count.
        if (!step.isEmpty())
            QCOMPARE(w->withStep(step).size(), 1);
        const bool refused = step == u"island_mode_pill_blocked_preflight";
        QCOMPARE(w->appState.dictationPhase(), refused ? DictationPhase::error(refusal) : DictationPhase::idle());
        QCOMPARE(w->calls, refused ? QStringList{u"permission:microphone"_s} : QStringList());
        // The first option is the global one. It is selected exactly when the host has no override
        // left.
        QCOMPARE(w->store->modeOptions().at(0).isSelected, savedOverride.isEmpty());
    }

    // The refusal fades after its hold unless something else is shown by then.
    void refusedPillFadesOnlyItsOwnError()
    {
        w->preflightRefusal = u"Always on needs microphone access."_s;
        w->store->onModeRequested(u"always_on"_s);
        // One millisecond short of the hold the error still stands, and the next millisecond ends
        // it, which pins the length of the hold from both sides.
        w->advance(IslandActions::refusalHoldMs - 1);
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::error(*w->preflightRefusal));
        w->advance(1);
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));

        w->store->onModeRequested(u"always_on"_s);
        // Another error replaces the refusal during its hold. When the hold runs out the phase no
        // longer shows the refusal's text, so it has to be left alone.
        w->setPhase(DictationPhase::error(u"Something else"_s));
        w->advance(IslandActions::refusalHoldMs);
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::error(u"Something else"_s));
    }

    void pasteLastPastesTheNewestHistoryItem()
    {
        // With an empty history the tap logs its step and reaches no service, so the host is not
        // even brought forward.
        w->store->onPasteLastRequested();
        QCOMPARE(w->withStep(u"island_paste_last_empty"_s).size(), 1);
        QVERIFY(w->calls.isEmpty());

        // Two items, so that the test can tell the newest from the oldest.
        w->clipboard.record(u"older"_s, NolvarClipboardService::Source::dictation);
        w->clipboard.record(u"newest"_s, NolvarClipboardService::Source::dictation);
        w->store->onPasteLastRequested();
        w->settle();
        // The item was recorded as a dictation but is pasted as manualCopy, since this paste is
        // the user's own choice from the history. The host comes forward before the paste.
        QCOMPARE(w->calls, (QStringList{u"activate:"_s + hostID(), u"paste:newest|"_s + hostID() + u"|manualCopy"_s}));
        QCOMPARE(w->withStep(u"island_paste_last_delivered"_s).size(), 1);
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));
    }

    void pasteLastThatCannotReachItsHostLeavesItOnTheClipboard()
    {
        w->clipboard.record(u"newest"_s, NolvarClipboardService::Source::dictation);
        // The delivery ends before any paste, so the text must reach the clipboard another way;
        // the record shows a copy where the paste would have been.
        w->hostComesForward = false;
        w->store->onPasteLastRequested();
        w->settle();
        QCOMPARE(w->calls, (QStringList{u"activate:"_s + hostID(), u"copy:newest|"_s + hostID() + u"|dictation"_s}));
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::error(IslandActions::couldNotPasteText()));

        // The first error is cleared so that the second half proves an error of its own: here the
        // host does come forward, and the paste fails.
        w->setPhase(DictationPhase::idle());
        w->calls.clear();
        w->hostComesForward = true;
        w->pasteDelivers = false;
        w->store->onPasteLastRequested();
        w->settle();
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::error(IslandActions::couldNotPasteText()));
    }

    void pasteFailureRecovery()
    {
        // Without a failed paste on show both buttons have nothing to act on and must stay silent.
        w->store->onPasteFailedRetryRequested();
        w->store->onPasteFailedCopyRequested();
        QVERIFY(w->calls.isEmpty());

        // clipboardOnly is what marks the result as a paste that failed; the status goes in before
        // the phase, so the island sees both at once.
        w->appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
        w->setPhase(DictationPhase::result(u"hello"_s, u"Hello."_s));
        w->store->onPasteFailedCopyRequested();
        QCOMPARE(w->calls, QStringList{u"copy:Hello.|"_s + hostID() + u"|dictation"_s});

        // The copy did not end the result, so the retry can still work on the same text.
        w->calls.clear();
        w->store->onPasteFailedRetryRequested();
        w->settle();
        QCOMPARE(w->calls, (QStringList{u"activate:"_s + hostID(), u"paste:Hello.|"_s + hostID() + u"|dictation"_s}));
        // The retry that lands corrects the delivery status and keeps the result on show, which
        // turns the failed paste into an ordinary answer.
        QCOMPARE(w->appState.lastDeliveryStatus(), AppState::DeliveryStatus::pastedIntoField);
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::result(u"hello"_s, u"Hello."_s));
    }

    // Pasting while another window is in front would type the text into that window.
    void pasteFailedRetryWhereTheHostStaysBehindPastesNothing()
    {
        w->appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
        w->setPhase(DictationPhase::result(u"hello"_s, u"Hello."_s));
        w->hostComesForward = false;
        w->store->onPasteFailedRetryRequested();
        w->settle();
        // The attempt stops at the activation: there is no paste in the record, and no second copy
        // either, as the text is on the clipboard already.
        QCOMPARE(w->calls, QStringList{u"activate:"_s + hostID()});
        const auto refused = w->withStep(u"paste_failed_retry_no_foreground"_s);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().kind, EventKind::error);
        QCOMPARE(refused.first().payload.value(u"host"_s).toString(), hostID());
        // The attempt step belongs to a paste that was really tried, so it must be missing when
        // the host stayed behind.
        QVERIFY(w->withStep(u"paste_failed_retry_attempt"_s).isEmpty());
        // The island keeps offering the recovery.
        QCOMPARE(w->appState.lastDeliveryStatus(), AppState::DeliveryStatus::clipboardOnly);
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::result(u"hello"_s, u"Hello."_s));
    }

    void languageMenuEntries()
    {
        using Kind = IslandLanguageMenu::Entry::Kind;
        // No languages to choose from still gives a menu: three entries, the last of them a hint.
        const QList<IslandLanguageMenu::Entry> none = IslandLanguageMenu::entries({}, std::nullopt);
        QCOMPARE(none.size(), 3);
        QCOMPARE(none.last().kind, Kind::hint);

        const QList<IslandLanguageMenu::Entry> automatic = IslandLanguageMenu::entries({u"en"_s, u"de"_s}, std::nullopt);
        // Two languages make six entries. The languages start at index 2 in the order given, and
        // the automatic choice closes the menu.
        QCOMPARE(automatic.size(), 6);
        QCOMPARE(automatic.at(2).title, u"English"_s);
        QCOMPARE(automatic.at(3).title, u"German"_s);
        QCOMPARE(automatic.last().kind, Kind::automatic);
        // Without a pinned language the check mark sits on the automatic entry; with "de" pinned,
        // as below, it moves to index 3.
        QVERIFY(automatic.last().checked);
        QVERIFY(!automatic.at(2).checked);

        const QList<IslandLanguageMenu::Entry> german = IslandLanguageMenu::entries({u"en"_s, u"de"_s}, u"de"_s);
        QVERIFY(german.at(3).checked);
        QVERIFY(!german.last().checked);
        QCOMPARE(IslandLanguageMenu::title(u"qqx"_s), u"Qqx"_s);
    }

    // Languages are named in the language asked for, by ICU's names; a code without one is shown
    // as it is, capitalised.
    void languageNamesAreInTheLocaleAskedFor_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("German in English") << u"de"_s << u"en"_s << u"German"_s;
        QTest::newRow("German in German") << u"de"_s << u"de"_s << u"Deutsch"_s;
        // French writes "anglais" in lower case. The name stands alone in a menu, so its first
        // letter is raised.
        QTest::newRow("English in French, capitalised") << u"en"_s << u"fr"_s << u"Anglais"_s;
        QTest::newRow("Japanese in German") << u"ja"_s << u"de"_s << u"Japanisch"_s;
        // The script is left out of the name: "zh-Hans" is plain Chinese, just as "pt-BR" below is
        // Portuguese without its country.
        QTest::newRow("a script tag") << u"zh-Hans"_s << u"en"_s << u"Chinese"_s;
        QTest::newRow("a region tag") << u"pt-BR"_s << u"es"_s << u"Portugués"_s;
        QTest::newRow("in Simplified Chinese") << u"en"_s << u"zh-Hans"_s << u"英语"_s;
        QTest::newRow("no such language") << u"qqx"_s << u"de"_s << u"Qqx"_s;
        QTest::newRow("not a tag") << u"??"_s << u"en"_s << u"??"_s;
    }
    void languageNamesAreInTheLocaleAskedFor()
    {
        QFETCH(QString, code);
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QCOMPARE(languageDisplayName(code, QLocale(locale)), name);
    }
    // The language menu and the pinned language's tooltip name languages as the desktop does, in
    // its own locale, not in the interface language the user picked for the application.
    void menuAndPinnedTooltipNameLanguagesInTheSystemLocale()
    {
        // The interface language has to differ from the desktop's, or the test could not tell
        // which one named the entry. German serves unless the desktop is German, and then French
        // does.
        const bool systemIsGerman = QLocale::system().language() == QLocale::German;
        const QString interface = systemIsGerman ? u"fr-FR"_s : u"de-DE"_s;
        const QString inInterface = systemIsGerman ? u"Italien"_s : u"Italienisch"_s;
        const QString inSystem = languageDisplayName(u"it"_s, QLocale::system());
        // A guard on the setup: if both locales gave Italian the same name, the checks below would
        // pass without proving anything.
        QVERIFY(inSystem != inInterface);
        // An empty folder, so the controller finds no catalogues there and the test does not
        // depend on installed ones.
        QTemporaryDir translations;
        auto chosen = std::make_unique<LocalizationController>(w->settings, QStringList{interface},
                                                               translations.path());
        QCOMPARE(IslandLanguageMenu::entries({u"it"_s}, std::nullopt).at(2).title, inSystem);
        // Pinned before the answer is shown, so the satellite's tooltip is built with the language
        // already in place.
        w->appState.setCurrentLanguageOverride(u"it"_s);
        w->showAnswer(u"hello world"_s, u"Hello world."_s);
        const QList<Satellite> left = w->store->leftSatellites();
        QVERIFY(!left.isEmpty());
        QCOMPARE(left.first().id, u"answer.languagePicker"_s);
        const QString tooltip = left.first().tooltip.value_or(QString());
        QVERIFY2(tooltip.contains(inSystem) && !tooltip.contains(inInterface), qPrintable(tooltip));
        // The first controller is destroyed before the second is built, so the two do not overlap.
        chosen.reset();
        LocalizationController english(w->settings, QStringList{u"en"_s}, translations.path());
    }

    // ---- Empty-field detection

    void emptiedFieldEndsTheAnswerAfterTwoTicks()
    {
        // Four ticks: empty, text, empty, empty. The text on the second tick resets the count, so
        // the third is the first empty one again and the answer stands; the fourth is the second
        // in a row and ends it.
        w->showAnswer(u"hello world"_s, u"Hello world."_s);
        QVERIFY(w->watch->isRunning());
        w->setFieldValue(QString());
        w->advance(EmptyFieldWatch::pollIntervalMs);
        w->setFieldValue(u"typed again"_s);
        w->advance(EmptyFieldWatch::pollIntervalMs);
        w->setFieldValue(QString());
        w->advance(EmptyFieldWatch::pollIntervalMs);
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::result));
        w->advance(EmptyFieldWatch::pollIntervalMs);
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));
        QCOMPARE(w->withStep(u"island_empty_field_autoclose"_s).size(), 1);
        QVERIFY(!w->watch->isRunning());
    }

    // A field that does not answer is never taken for empty.
    void unknownFieldsNeverEndTheAnswer()
    {
        w->showAnswer(u"hello world"_s, u"Hello world."_s);
        // A missing value, not an empty one. Three ticks are one more than an empty field would
        // need.
        w->setFieldValue(std::nullopt);
        for (int tick = 0; tick < 3; ++tick)
            w->advance(EmptyFieldWatch::pollIntervalMs);
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::result));
        QCOMPARE(w->withStep(u"empty_field_probe_tick"_s).first().payload.value(u"ax_value_readable"_s), false);
    }

    // A field whose text cannot be read is judged by its own count of characters; the log names
    // what the field is and where its selection stands.
    void characterCountDecidesWithoutAValue_data()
    {
        // The rows pair a value with a count of characters; endedBy names the source that decides,
        // and is empty when the answer has to stay.
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::addColumn<QString>("endedBy");
        // The two disagree on purpose: the value is empty while the count says 5. A value that can
        // be read wins, so the answer ends by "value".
        QTest::newRow("empty value") << std::optional<QString>(QString()) << std::optional<qint64>(5) << u"value"_s;
        QTest::newRow("unread value, no characters") << std::optional<QString>() << std::optional<qint64>(0)
                                                     << u"numChars"_s;
        QTest::newRow("unread value, some characters") << std::optional<QString>() << std::optional<qint64>(3)
                                                       << QString();
        QTest::newRow("unread value, no count") << std::optional<QString>() << std::optional<qint64>() << QString();
    }
    void characterCountDecidesWithoutAValue()
    {
        QFETCH(std::optional<QString>, value);
        QFETCH(std::optional<qint64>, count);
        QFETCH(QString, endedBy);
        w->showAnswer(u"hello world"_s, u"Hello world."_s);
        FocusedElementSnapshot field;
        field.role = QString::fromLatin1(AccessibilityRole::textField);
        field.title = u"Message"_s;
        field.value = value;
        field.characterCount = count;
        field.selection = std::pair<qint64, qint64>(2, 3);
        field.selectedText = u"abc"_s;
        w->reader.setFocused(IslandActionsWorld::hostPid, field);
        // Two ticks, the number that ends an answer when the field is judged empty both times.
        w->advance(EmptyFieldWatch::pollIntervalMs);
        w->advance(EmptyFieldWatch::pollIntervalMs);

        // The first tick is examined because it is logged in every row, also in those where the
        // second one ends the answer.
        const QVariantMap tick = w->withStep(u"empty_field_probe_tick"_s).first().payload;
        QCOMPARE(tick.value(u"ax_role"_s), QString::fromLatin1(AccessibilityRole::textField));
        QCOMPARE(tick.value(u"ax_title"_s), u"Message"_s);
        // The pair is logged as location and length, so (2, 3) covers the three characters of
        // "abc".
        QCOMPARE(tick.value(u"ax_selected_range"_s), u"{2,3}"_s);
        QCOMPARE(tick.value(u"ax_selected_text_chars"_s).toLongLong(), 3);
        // A count that was not given is logged as -1, which keeps it apart from a real count of 0.
        QCOMPARE(tick.value(u"ax_number_of_chars"_s).toLongLong(), count.value_or(-1));
        const auto ends = w->withStep(u"island_empty_field_autoclose"_s);
        QCOMPARE(ends.size(), endedBy.isEmpty() ? 0 : 1);
        if (!endedBy.isEmpty())
            QCOMPARE(ends.first().payload.value(u"detection_source"_s), endedBy);
        QCOMPARE(w->appState.dictationPhase().is(DictationPhase::Kind::idle), !endedBy.isEmpty());
    }

    void keysThatEndTheAnswer_data()
    {
        // Keys are pressed in the order listed and not released, so a Shift in front is still held
        // when the next key comes.
        QTest::addColumn<QList<quint32>>("keys");
        QTest::addColumn<double>("sinceSyntheticKey");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Return") << QList<quint32>{EmptyFieldWatch::keyReturn} << 5.0 << true;
        QTest::newRow("keypad Enter") << QList<quint32>{EmptyFieldWatch::keyKeypadEnter} << 5.0 << true;
        // A synthetic key 0.1 seconds ago does not excuse BackSpace; the paste's own key matters
        // for Return alone among these rows.
        QTest::newRow("BackSpace") << QList<quint32>{EmptyFieldWatch::keyBackSpace} << 0.1 << true;
        // Shift spares Return but not Delete: a deletion ends the answer with or without it.
        QTest::newRow("Delete with Shift") << QList<quint32>{EmptyFieldWatch::keyShiftLeft, EmptyFieldWatch::keyDelete}
                                           << 5.0 << true;
        // The limit lies between this row's 0.3 seconds and the 0.7 of the next: a Return close
        // behind a synthetic key is taken for the paste's own.
        QTest::newRow("Return the paste sent itself") << QList<quint32>{EmptyFieldWatch::keyReturn} << 0.3
                                                      << false;
        QTest::newRow("Return after the paste's own") << QList<quint32>{EmptyFieldWatch::keyReturn} << 0.7
                                                      << true;
        QTest::newRow("Shift+Return breaks a line")
            << QList<quint32>{EmptyFieldWatch::keyShiftRight, EmptyFieldWatch::keyReturn} << 5.0 << false;
        QTest::newRow("a letter") << QList<quint32>{0x61} << 5.0 << false;
    }
    void keysThatEndTheAnswer()
    {
        QFETCH(QList<quint32>, keys);
        QFETCH(double, sinceSyntheticKey);
        QFETCH(bool, ends);
        w->showAnswer(u"hello world"_s, u"Hello world."_s);
        // Set after the answer is shown and before the first key, since the watch asks for it
        // through a callback when it judges a key.
        w->secondsSinceSyntheticKey = sinceSyntheticKey;
        for (quint32 key : keys)
            w->keys.press(key);
        // The clock is not advanced, so an answer that has ended did so by the key itself and not
        // by a poll.
        QCOMPARE(w->appState.dictationPhase().is(DictationPhase::Kind::idle), ends);
        QCOMPARE(w->withStep(u"island_empty_field_keystroke"_s).size(), ends ? 1 : 0);
    }

    void withoutRawKeysThePollStillWatches()
    {
        // Has to come before the answer is shown, because the watch starts observing keys at that
        // point.
        w->keys.available = false;
        w->showAnswer(u"hello world"_s, u"Hello world."_s);
        QCOMPARE(w->withStep(u"island_empty_field_key_monitor_skipped"_s).size(), 1);
        // The Return goes unheard, and the answer stays until the two polls below find the field
        // empty.
        w->keys.press(EmptyFieldWatch::keyReturn);
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::result));
        w->setFieldValue(QString());
        w->advance(EmptyFieldWatch::pollIntervalMs);
        w->advance(EmptyFieldWatch::pollIntervalMs);
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));
    }

    void leavingTheAnswerStopsWatching()
    {
        w->showAnswer(u"hello world"_s, u"Hello world."_s);
        // The observation is checked while the answer is up, so the last check can show that it
        // was given back and not that it was never there.
        QVERIFY(w->keys.isObserving());
        // Leaving by way of processing, not idle, shows that any phase other than the result is
        // enough here to stop the watch.
        w->setPhase(DictationPhase::processing());
        QVERIFY(!w->watch->isRunning());
        QVERIFY(!w->keys.isObserving());
    }
};

// Supplies main() with an application object, which the event loop and the world's timers rely on.
// The include after it is needed because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestIslandActions)
#include "tst_island_actions.moc"
