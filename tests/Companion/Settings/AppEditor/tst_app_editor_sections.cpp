// The per-application editor's listening-mode, wake-word and voice-command sections as models, over
// the real per-application store, settings, permission watcher and mode-switch checks, a detector
// that publishes what the test says it heard, and the world's manual clock.
#include "../AppsWorld.h"

#include "Apps/Services/AppProfileService.h"
#include "Companion/Settings/AppEditor/AppListenModeModel.h"
#include "Companion/Settings/AppEditor/AppSettingsEditorModel.h"
#include "Companion/Settings/AppEditor/AppVoiceCommandsModel.h"
#include "Companion/Settings/AppEditor/AppWakeWordsModel.h"
#include "Health/GlobalListenMode.h"
#include "support/ScriptedWakeWordDetector.h"

using namespace Qt::StringLiterals;

namespace
{
// The store record, the open editor and the profiles under test share this identifier, so the
// assertions read back the same record that the sections write.
const QString kApp = u"org.gnome.TextEditor"_s;
// These two stand for "not exactly one chip". They cannot be the empty string, because that is the
// value of the "GLOBAL" chip.
const QString kNoChip = u"(no chip)"_s;
const QString kSeveralChips = u"(several chips)"_s;

// The world with an editor open on the text editor, whose own mode is wake word unless a test
// stores otherwise, and the three sections bound to it.
struct EditorWorld : AppsWorld {
    // The record is saved before the editor is pointed at it, and the sections are bound last. An
    // empty override means the application follows the global mode. The detector starts out
    // listening, so a test about a stopped one has to publish idle itself.
    explicit EditorWorld(const QString &override = u"wake_word"_s, const QStringList &phrases = {})
    {
        detector.defaults = {u"nolvar"_s, u"hey nolvar"_s};
        detector.publishState({WakeWordDetectorService::State::Kind::listening, {}});
        PerAppSettings stored = PerAppSettings::defaults(kApp, u"Text Editor"_s);
        stored.alwaysListenModeOverride = override;
        stored.wakeWordsOverride = phrases;
        perApp.save(stored);
        editor.setApplicationID(kApp);
        wake.setEditor(&editor);
        mode.setEditor(&editor);
    }

    [[nodiscard]] QStringList storedPhrases() const { return perApp.settings(kApp).wakeWordsOverride; }
    [[nodiscard]] QString storedOverride() const { return perApp.settings(kApp).alwaysListenModeOverride; }
    // Counts the recorded calls whose text is exactly "reevaluate:" followed by the editor's own
    // reason, so re-evaluations asked for with another reason do not count.
    [[nodiscard]] qsizetype reroutes() const
    {
        return modes.calls.count(u"reevaluate:"_s + AppSettingsEditorModel::rerouteReason);
    }
    // Goes through the draft as typing does, so a refused phrase can be checked for whether its
    // text stays in the field.
    void add(const QString &draft)
    {
        wake.setDraft(draft);
        wake.addDraft();
    }

    // Declaration order matters here: the editor and the sections are given pointers to members
    // and base-class objects that must already exist. Destruction runs the other way, so the
    // sections go before the editor and the detector.
    ScriptedWakeWordDetector detector;
    AppSettingsEditorModel editor{&perApp, &postActions, &settings, &modes, nullptr};
    // The manual clock drives the test's timeout and the clearing of a match, so both happen only
    // when a test advances it.
    AppWakeWordsModel wake{&detector, clock};
    AppListenModeModel mode{&settings, &watcher, &verifier};
};

// Fills the list exactly to the limit with distinct phrases, "phrase 0", "phrase 1" and so on, so
// one further phrase is the first that does not fit.
QStringList fiftyPhrases()
{
    QStringList phrases;
    for (int i = 0; i < PerAppSettings::kMaxWakeWords; ++i)
        phrases << u"phrase %1"_s.arg(i);
    return phrases;
}
}

// Each test builds its own EditorWorld, so nothing stored or heard passes from one to the next. Qt
// Test runs a function once for each row that its "_data" twin adds.
class TestAppEditorSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- Wake words: adding

    void aPhraseIsStoredInItsNormalFormAndTestedAtOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("case and punctuation") << u"Hey, Writer!"_s << u"hey writer"_s;
        // Three things happen in one row: "Ç" loses its cedilla and its case, the run of spaces
        // becomes one, and the ellipsis disappears, leaving "ca va".
        QTest::newRow("accents, runs of spaces, ellipsis") << u"Ça   va…"_s << u"ca va"_s;
        QTest::newRow("full-width letters") << u"ＷＲＩＴＥＲ ｎｏｗ"_s << u"writer now"_s;
        // The dash has to turn into a space rather than vanish: "note—now" becomes "note now", not
        // "notenow". The outer tabs are trimmed.
        QTest::newRow("quotes, brackets, dashes") << u"\t“Take” (a) note—now\t"_s << u"take a note now"_s;
    }
    void aPhraseIsStoredInItsNormalFormAndTestedAtOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditorWorld world;
        world.add(typed);

        QCOMPARE(world.storedPhrases(), QStringList{stored});
        QCOMPARE(world.wake.words(), QStringList{stored});
        QVERIFY(world.wake.draft().isEmpty());
        QVERIFY(world.wake.addError().isEmpty());
        // The test that starts by itself targets the stored form, not the text as typed.
        QCOMPARE(world.wake.testTarget(), stored);
        QCOMPARE(world.wake.testState(), u"listening"_s);
    }

    void aRefusedPhraseStoresNothing_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("draftStays");
        // Blank input is refused silently: no message appears, and the spaces stay in the draft.
        QTest::newRow("only spaces") << QStringList() << u"   \t "_s << QString() << true;
        // The length is judged after normalising. "a." is two characters as typed but becomes "a",
        // which is one short of the minimum.
        QTest::newRow("one letter once normalised") << QStringList() << u"a."_s
                                                    << u"Too short — needs at least 2 characters."_s << true;
        // Defaults are compared in normal form, so "Hey NOLVAR!" meets "hey nolvar". This is the
        // one refusal in the table that empties the draft.
        QTest::newRow("a default phrase") << QStringList() << u"Hey NOLVAR!"_s
                                          << u"Already a brand default — works everywhere already."_s << false;
        QTest::newRow("already in the list")
            << QStringList{u"hey writer"_s} << u"hey, writer"_s << u"Already in this app’s list."_s << true;
        // The phrase is new and long enough, so only the full list can be the reason for refusing
        // it.
        QTest::newRow("a fifty-first phrase") << fiftyPhrases() << u"one more"_s << u"Max 50 per app."_s << true;
    }
    void aRefusedPhraseStoresNothing()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, draftStays);
        EditorWorld world(u"wake_word"_s, existing);
        world.add(typed);

        QCOMPARE(world.storedPhrases(), existing);
        QCOMPARE(world.wake.addError(), message);
        QCOMPARE(world.wake.draft(), draftStays ? typed : QString());
        // A refusal must not start a listening test either, since there is no stored phrase to
        // listen for.
        QVERIFY(world.wake.testTarget().isEmpty());
        // Only the user's own edit takes the message away.
        world.wake.setDraft(world.wake.draft() + u"x"_s);
        QVERIFY(world.wake.addError().isEmpty());
    }

    // Whether adding is offered depends on the trimmed draft as typed, while adding itself judges
    // the normal form. The two can therefore disagree.
    void theAddActionIsOfferedByTheTypedLength_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("offered");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("one letter between spaces") << u"  a \t"_s << false;
        // Offered, because two characters were typed, although adding this same draft is then
        // refused as too short.
        QTest::newRow("letter and full stop") << u"a."_s << true;
        // The letter and its combining accent are two UTF-16 code units but one character to the
        // reader. Counting code units would wrongly offer the action.
        QTest::newRow("one accented letter in two code units") << u"e\u0301"_s << false;
    }
    void theAddActionIsOfferedByTheTypedLength()
    {
        QFETCH(QString, typed);
        QFETCH(bool, offered);
        EditorWorld world;
        world.wake.setDraft(typed);
        QCOMPARE(world.wake.canAdd(), offered);
    }

    void removingTouchesOnlyThatPhrase()
    {
        EditorWorld world(u"wake_word"_s, {u"hey writer"_s, u"take note"_s});
        // A test is left running on the phrase that stays, to show that removing its neighbour
        // does not disturb it.
        world.wake.beginTest(u"hey writer"_s);
        world.wake.remove(u"take note"_s);
        QCOMPARE(world.storedPhrases(), QStringList{u"hey writer"_s});
        QCOMPARE(world.wake.testState(), u"listening"_s);
        // Removing a phrase that is not in the list changes nothing.
        world.wake.remove(u"gone already"_s);
        QCOMPARE(world.storedPhrases(), QStringList{u"hey writer"_s});
        // Removing the phrase under test ends the test as well, so both target and state become
        // empty.
        world.wake.remove(u"hey writer"_s);
        QVERIFY(world.storedPhrases().isEmpty());
        QVERIFY(world.wake.testTarget().isEmpty());
        QVERIFY(world.wake.testState().isEmpty());
    }

    // ---- Wake words: the live test

    void aTranscriptMatchesOnlyWholeWords_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<bool>("matches");
        QTest::newRow("inside a sentence") << u"hey writer"_s << u"ok hey writer take this"_s << true;
        QTest::newRow("first words") << u"hey writer"_s << u"hey writer take this"_s << true;
        // The transcript is normalised before it is compared: this one becomes "well hey writer",
        // which ends in the target.
        QTest::newRow("last words, other case and marks") << u"hey writer"_s << u"Well, HEY, Writer!"_s << true;
        QTest::newRow("run together") << u"hey writer"_s << u"heywriter"_s << false;
        // A plain substring search would find "writer" inside "writers", so this row guards the
        // word boundary.
        QTest::newRow("a longer word") << u"writer"_s << u"writers"_s << false;
        QTest::newRow("one word among others") << u"writer"_s << u"the writer said"_s << true;
    }
    void aTranscriptMatchesOnlyWholeWords()
    {
        QFETCH(QString, target);
        QFETCH(QString, heard);
        QFETCH(bool, matches);
        EditorWorld world(u"wake_word"_s, {target});
        world.wake.beginTest(target);
        world.detector.hear(heard);

        // A transcript that does not match is not a failure. The test goes on listening until its
        // timeout.
        QCOMPARE(world.wake.testState(), matches ? u"matched"_s : u"listening"_s);
        // The text shown is the transcript as heard, with its case and punctuation, not the normal
        // form used for matching.
        QCOMPARE(world.wake.heardText(), heard);
    }

    void aMatchShowsForAMomentAndAMissTimesOut()
    {
        EditorWorld world(u"wake_word"_s, {u"hey writer"_s});
        world.wake.beginTest(u"hey writer"_s);
        QCOMPARE(world.wake.heardText(), u"(silence — speak now)"_s);
        // The match comes one second into the test, so the time it is shown has to be counted from
        // the match and not from the start.
        world.clock.advance(1000);
        world.detector.hear(u"so hey writer"_s);
        QCOMPARE(world.wake.testLabel(), u"Detected!"_s);
        // Later transcripts do not change what was matched.
        world.detector.hear(u"something else"_s);
        QCOMPARE(world.wake.heardText(), u"so hey writer"_s);
        // Stopping one millisecond short and then advancing by one pins the clearing to the exact
        // moment.
        world.clock.advance(AppWakeWordsModel::matchShownMs - 1);
        QCOMPARE(world.wake.testState(), u"matched"_s);
        world.clock.advance(1);
        QVERIFY(world.wake.testState().isEmpty());
        // The timeout of that test was cancelled with the match.
        world.clock.advance(AppWakeWordsModel::timeoutMs);
        QVERIFY(world.wake.testState().isEmpty());

        world.wake.beginTest(u"hey writer"_s);
        // A near miss stays visible after the timeout, so the user can see what was understood
        // instead.
        world.detector.hear(u"hey right her"_s);
        world.clock.advance(AppWakeWordsModel::timeoutMs - 1);
        QCOMPARE(world.wake.testState(), u"listening"_s);
        world.clock.advance(1);
        QCOMPARE(world.wake.testState(), u"timedOut"_s);
        QCOMPARE(world.wake.testLabel(), u"Didn’t catch it — adjust pronunciation or try a longer phrase"_s);
        QCOMPARE(world.wake.heardText(), u"hey right her"_s);
        QCOMPARE(world.wake.testTarget(), u"hey writer"_s);
        // A timed-out test stays on screen and no longer listens.
        world.detector.hear(u"hey writer"_s);
        QCOMPARE(world.wake.testState(), u"timedOut"_s);
        world.clock.advance(60'000);
        QCOMPARE(world.wake.testState(), u"timedOut"_s);
        world.wake.cancelTest();
        QVERIFY(world.wake.testTarget().isEmpty());
    }

    void textHeardBeforeTheTestNeverCounts()
    {
        EditorWorld world(u"wake_word"_s, {u"hey writer"_s});
        // This transcript would match if it came during the test. Starting the test shows it as
        // the last text heard but does not compare it, so the test still times out.
        world.detector.hear(u"hey writer"_s);
        world.wake.beginTest(u"hey writer"_s);
        QCOMPARE(world.wake.heardText(), u"hey writer"_s);
        world.clock.advance(AppWakeWordsModel::timeoutMs);
        QCOMPARE(world.wake.testState(), u"timedOut"_s);
        QCOMPARE(world.wake.heardText(), u"hey writer"_s);
    }

    void aStaleClearingLeavesANewerTestAlone()
    {
        EditorWorld world(u"wake_word"_s, {u"hey writer"_s, u"take note"_s});
        world.wake.beginTest(u"hey writer"_s);
        world.detector.hear(u"hey writer"_s);
        // The second test starts while the first match is still on screen. At 500 + matchShownMs
        // the clearing that belongs to the first match is overdue, and it must not wipe out the
        // new test.
        world.clock.advance(500);
        world.wake.beginTest(u"take note"_s);
        world.clock.advance(AppWakeWordsModel::matchShownMs);
        QCOMPARE(world.wake.testTarget(), u"take note"_s);
        QCOMPARE(world.wake.testState(), u"listening"_s);
        // A restart of the same phrase starts its time afresh.
        world.clock.advance(5000);
        world.wake.beginTest(u"take note"_s);
        // By now the deadline of the earlier run on this phrase has passed. Still listening one
        // millisecond before the new deadline shows that the restart replaced the old timeout.
        world.clock.advance(AppWakeWordsModel::timeoutMs - 1);
        QCOMPARE(world.wake.testState(), u"listening"_s);
    }

    void theTestNeedsTheWakeWordMode()
    {
        EditorWorld world(u"wake_word"_s, {u"hey writer"_s});
        world.wake.beginTest(u"hey writer"_s);
        QVERIFY(world.wake.isShown());
        // Always-on mode is refused without a voiceprint, and a refused pick would leave the
        // wake-word section showing.
        world.verifier.setEnrolled(true);
        world.mode.pick(u"always_on"_s);
        QCOMPARE(world.storedOverride(), u"always_on"_s);
        QVERIFY(!world.wake.isShown());
        QVERIFY(world.wake.testTarget().isEmpty());
        // Starting a test while the section is hidden does nothing, even though the phrase is
        // still stored.
        world.wake.beginTest(u"hey writer"_s);
        QVERIFY(world.wake.testTarget().isEmpty());
        // Following a global mode of wake word shows the section again.
        world.settings.set(GlobalListenMode::setting, u"wake_word"_s);
        // Dropping the pin leaves the application on the global mode, so the section depends on
        // the mode in effect and not on the stored override alone.
        world.mode.pickGlobal();
        QVERIFY(world.wake.isShown());
    }

    void aStoppedDetectorIsNamedWhileTheTestRunsOn()
    {
        EditorWorld world(u"wake_word"_s, {u"hey writer"_s});
        // Replaces the listening state that the constructor published.
        world.detector.publishState({WakeWordDetectorService::State::Kind::idle, {}});
        world.wake.beginTest(u"hey writer"_s);
        QVERIFY(!world.wake.detectorListening());
        QVERIFY(world.wake.testHint().startsWith(u"Wake-word detector isn’t running."_s));
        QVERIFY(world.wake.testHint().contains(u"bring Text Editor to the front"_s));
        // The detector's state only changes the hint. A transcript that arrives anyway is still
        // matched.
        world.detector.hear(u"hey writer"_s);
        QCOMPARE(world.wake.testState(), u"matched"_s);
    }

    // ---- Listening mode

    void aPickStoresAndRoutesOnlyWhatChanges_data()
    {
        QTest::addColumn<QString>("global");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("after");
        // The expected count follows the mode in effect, not the stored text: a record can be
        // rewritten without any reroute.
        QTest::addColumn<int>("reroutes");
        QTest::newRow("a mode of its own") << u"keyboard"_s << QString() << u"wake_word"_s << u"wake_word"_s << 1;
        // Picking what is already the global mode clears the override instead of pinning it. The
        // mode in effect still goes from always-on to wake word, hence one reroute.
        QTest::newRow("the global mode stores no pin")
            << u"wake_word"_s << u"always_on"_s << u"wake_word"_s << QString() << 1;
        QTest::newRow("the pin already stored") << u"keyboard"_s << u"wake_word"_s << u"wake_word"_s << u"wake_word"_s
                                                << 0;
        // "continuous" already acts as always-on, so the stored text changes while the mode in
        // effect does not.
        QTest::newRow("the older text rewritten") << u"keyboard"_s << u"continuous"_s << u"always_on"_s
                                                  << u"always_on"_s << 0;
        // An unknown text acts as if nothing were stored, so clearing it leaves the application on
        // "keyboard" and needs no reroute.
        QTest::newRow("GLOBAL over an unknown text") << u"keyboard"_s << u"sometimes"_s << QString() << QString() << 0;
        QTest::newRow("GLOBAL back to the global mode") << u"keyboard"_s << u"always_on"_s << QString() << QString()
                                                        << 1;
    }
    void aPickStoresAndRoutesOnlyWhatChanges()
    {
        QFETCH(QString, global);
        QFETCH(QString, before);
        QFETCH(QString, picked);
        QFETCH(QString, after);
        QFETCH(int, reroutes);
        EditorWorld world(before);
        world.settings.set(GlobalListenMode::setting, global);
        // With a voiceprint enrolled and the permissions refreshed, no row is refused, so the
        // results come only from comparing modes.
        world.verifier.setEnrolled(true);
        world.refreshPermissions();
        // An empty pick in the table stands for the "GLOBAL" chip, which has its own method.
        if (picked.isEmpty())
            world.mode.pickGlobal();
        else
            world.mode.pick(picked);
        QVERIFY(world.mode.refusal().isEmpty());
        QCOMPARE(world.storedOverride(), after);
        QCOMPARE(world.reroutes(), reroutes);
        QCOMPARE(selectedChip(world.mode), after);
    }

    void onlyTheExactTextSelectsAChip_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected");
        QTest::newRow("nothing stored") << QString() << QString();
        QTest::newRow("a mode") << u"keyboard"_s << u"keyboard"_s;
        // Routing accepts this text as always-on, but no chip carries it as its value, so none is
        // selected.
        QTest::newRow("the older always-on text") << u"continuous"_s << kNoChip;
        QTest::newRow("no mode at all") << u"sometimes"_s << kNoChip;
    }
    void onlyTheExactTextSelectsAChip()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        EditorWorld world(stored);
        QCOMPARE(selectedChip(world.mode), selected);
    }

    void aRefusedPinShowsWhyAndStoresNothing()
    {
        // The braces are needed: with parentheses, this line would declare a function named world
        // instead of an object.
        EditorWorld world{QString()};
        world.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        world.refreshPermissions();

        world.mode.pick(u"always_on"_s);
        // Both the voiceprint and the microphone are missing. The message speaks of the
        // voiceprint, while the rows list the permission.
        QVERIFY(world.mode.refusal().startsWith(u"Always-on mode REQUIRES a voiceprint"_s));
        QVERIFY(world.storedOverride().isEmpty());
        QCOMPARE(world.reroutes(), 0);
        QStringList rows;
        for (const QVariant &row : world.mode.missingPermissionRows())
            rows << row.toMap().value(u"title"_s).toString();
        QCOMPARE(rows, QStringList{u"Microphone"_s});
        // The empty value means "GLOBAL" is still selected; the refused chip must not look chosen.
        QCOMPARE(selectedChip(world.mode), QString());

        // "KEY" is the global mode: the refusal goes and no pin is stored.
        world.mode.pick(u"keyboard"_s);
        QVERIFY(world.mode.refusal().isEmpty());
        QVERIFY(world.mode.missingPermissionRows().isEmpty());
        QVERIFY(world.storedOverride().isEmpty());
    }

    void aMissingPermissionIsNamedAndAskedFor()
    {
        EditorWorld world{QString()};
        world.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        world.refreshPermissions();

        // This mode gets past the voiceprint requirement, so here the microphone is what the
        // refusal names.
        world.mode.pick(u"wake_word"_s);
        QCOMPARE(world.mode.refusal(), u"Microphone permission is required before switching dictation modes."_s);
        // A denied permission is granted in the desktop's settings, which the pick opened.
        QCOMPARE(world.probe.openedSettings, QList<Permission>{Permission::Microphone});
        QVERIFY(world.storedOverride().isEmpty());
        QVERIFY(!world.wake.isShown());
        QCOMPARE(world.mode.missingPermissionRows().size(), 1);

        // Granted meanwhile: its row drops out while the refusal stays.
        world.probe.microphone = PermissionProbe::MicrophoneAuthorization::Authorized;
        world.watcher.forceRefresh();
        // Waits with the event loop running, so the check does not rely on the refresh being
        // finished when forceRefresh returns.
        QTRY_VERIFY(world.mode.missingPermissionRows().isEmpty());
        QCOMPARE(world.mode.refusal(), u"Microphone permission is required before switching dictation modes."_s);
    }

    void globalIsAcceptedWhateverTheGlobalModeNeeds()
    {
        EditorWorld world(u"keyboard"_s);
        // No voiceprint is enrolled, so pinning always-on directly would be refused. Following the
        // global mode is accepted all the same.
        world.settings.set(GlobalListenMode::setting, u"always_on"_s);
        world.mode.pickGlobal();
        QVERIFY(world.storedOverride().isEmpty());
        QVERIFY(world.mode.refusal().isEmpty());
        // The mode in effect goes from the pinned "keyboard" to the global "always_on", which
        // takes one reroute.
        QCOMPARE(world.reroutes(), 1);
    }

    // ---- Voice commands

    void chatSwitchingAndItsPhrasesPersist()
    {
        EditorWorld world;
        // Borrows a built-in profile that can switch chats and gives it the editor's application,
        // so the section has a row to show.
        AppProfile profile = AppProfile::claudeDesktop();
        profile.applicationID = kApp;
        // Held by pointer so that the service can be replaced later over the same settings, as a
        // restart would do.
        auto profiles = std::make_unique<AppProfileService>(world.settings, QList<AppProfile>{profile});
        AppVoiceCommandsModel commands(profiles.get());
        commands.setEditor(&world.editor);

        QVERIFY(commands.isShown());
        QCOMPARE(commands.rows().size(), 1);
        QCOMPARE(commands.rows().first().toMap().value(u"title"_s).toString(), u"Switch chat by voice"_s);
        QVERIFY(commands.chatSwitchEnabled());

        // The text is stored exactly as typed, and only reading it as a list cleans it up. The two
        // commas give three pieces; the blank middle one is dropped and the other two are trimmed.
        commands.setCustomTriggers(u" лети к чату , , jump to talk "_s);
        QCOMPARE(world.perApp.settings(kApp).customChatSwitchTriggersCSV, u" лети к чату , , jump to talk "_s);
        QCOMPARE(world.perApp.settings(kApp).customChatSwitchTriggers(),
                 (QStringList{u"лети к чату"_s, u"jump to talk"_s}));

        commands.setEnabled(u"chat_switch"_s, false);
        QVERIFY(!commands.chatSwitchEnabled());
        QCOMPARE(commands.rows().first().toMap().value(u"enabled"_s).toBool(), false);
        // The choice and the phrases outlive the service and the switch.
        commands.setEditor(nullptr);
        profiles = std::make_unique<AppProfileService>(world.settings, QList<AppProfile>{profile});
        AppVoiceCommandsModel reopened(profiles.get());
        reopened.setEditor(&world.editor);
        QVERIFY(!reopened.chatSwitchEnabled());
        // Switching the command off did not clear its phrases, so switching it on again brings
        // them back unchanged.
        QCOMPARE(reopened.customTriggers(), u" лети к чату , , jump to talk "_s);
        reopened.setEnabled(u"chat_switch"_s, true);
        QVERIFY(reopened.chatSwitchEnabled());
    }

    void anApplicationWithoutCapabilitiesHasNoSection()
    {
        EditorWorld world;
        // The profile matches the application but lists no capabilities, so having a profile is
        // not enough to show the section.
        AppProfile empty{kApp, u"Text Editor"_s, {}};
        AppProfileService withEmpty(world.settings, {empty});
        AppVoiceCommandsModel commands(&withEmpty);
        commands.setEditor(&world.editor);
        QVERIFY(!commands.isShown());
        QVERIFY(commands.rows().isEmpty());

        // The built-in profiles give this application no voice commands either, so the section
        // stays hidden here too.
        AppProfileService builtIn(world.settings);
        AppVoiceCommandsModel none(&builtIn);
        none.setEditor(&world.editor);
        QVERIFY(!none.isShown());
    }

private:
    // The value of the one selected chip ("" for "GLOBAL"), or why there is not one.
    static QString selectedChip(const AppListenModeModel &model)
    {
        // Collects every selected chip rather than stopping at the first, so that two selected at
        // once are reported as an error.
        QStringList selected;
        for (const QVariant &chip : model.chips()) {
            if (chip.toMap().value(u"selected"_s).toBool())
                selected << chip.toMap().value(u"value"_s).toString();
        }
        if (selected.size() > 1)
            return kSeveralChips;
        // The list is tested for emptiness, not the string, because an empty string here is a
        // valid answer: the "GLOBAL" chip.
        return selected.isEmpty() ? kNoChip : selected.first();
    }
};

// Supplies main with an application object, which the waiting check needs for its event loop. The
// .moc file is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAppEditorSections)
#include "tst_app_editor_sections.moc"
