// Capability dispatch on the scripted desktop: a chat switch reaches only the profiled
// application, repeats are dropped, and the chat titles are read from its window tree.
#include "Apps/Capabilities/FoundationModelsSafety.h"
#include "CapabilityFixture.h"
#include "support/ScriptedLanguageModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Result = CapabilityDispatcher::DispatchResult;
using ExecutionError = ChatSwitchExecutor::ExecutionError;
using Posted = ScriptedKeyPoster::Posted;

namespace
{
// The whole switch in order: the shortcut that opens the search, the paste of the query, and the
// Return that confirms it. The dwell is zero to match keysWithoutDwell(). Tests of an interrupted
// switch compare with first(n), so first(1) is the shortcut alone.
const QList<Posted> switchKeys{{VirtualKey::k, KeyFlag::command, 0},
                               {VirtualKey::v, KeyFlag::command, 0},
                               {VirtualKey::returnKey, 0, 0}};
}

// Tests that dispatch build their own CapabilityFixture, so the memory of the last command, the
// clock and the posted keys start afresh in each row.
class TestCapabilityDispatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // target is the application named to the dispatcher, and front is the one that holds the front
    // when the command arrives. Delivery needs the target in front or able to come there; a target
    // that stays behind and one that is not running end in the same error.
    void chatSwitchReachesOnlyTheProfiledApplication_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("front");
        QTest::addColumn<bool>("activationWorks");
        QTest::addColumn<bool>("delivered");

        const QString editor = DeliveryFixture::editor;
        const QString terminal = DeliveryFixture::terminal;
        QTest::newRow("in front") << editor << editor << true << true;
        QTest::newRow("behind, comes forward") << editor << terminal << true << true;
        QTest::newRow("behind, stays behind") << editor << terminal << false << false;
        QTest::newRow("not running") << CapabilityFixture::notRunning << terminal << true << false;
    }
    void chatSwitchReachesOnlyTheProfiledApplication()
    {
        QFETCH(QString, target);
        QFETCH(QString, front);
        QFETCH(bool, activationWorks);
        QFETCH(bool, delivered);
        CapabilityFixture world;
        world.workspace.bringToFront(front);
        world.workspace.setActivationWorks(activationWorks);

        const auto probe = world.dispatch(u"Switch to chat, Marketing plan!"_s, target);
        QVERIFY(probe->finished());
        if (delivered) {
            QVERIFY(!probe->failed());
            // The query is what remains after the trigger phrase, in lower case and without the
            // punctuation around it: "Switch to chat, Marketing plan!" gives "marketing plan".
            QCOMPARE(*probe->value(), Result::handled({u"marketing plan"_s}));
            QCOMPARE(world.keysWithoutDwell(), switchKeys);
            // The editor already holds "Hello ", so the pasted query shows up after it.
            QCOMPARE(world.editorValue(), u"Hello marketing plan"_s);
            return;
        }
        const auto error = probe->errorAs<ExecutionError>();
        QVERIFY(error);
        QCOMPARE(error->which(), ExecutionError::Case::shortcutPostFailed);
        QCOMPARE(error->errorDescription(), u"Failed to send keyboard shortcut to target app."_s);
        // A refused switch must leave no trace of the query: no key is posted, so nothing is typed
        // into the application in front, and no history entry is kept. Only the event log records
        // the refusal.
        QVERIFY(world.keys.posted().isEmpty());
        QVERIFY(!world.historyHas(u"marketing plan"_s));
        QVERIFY(world.eventLog.steps().contains(u"chat_switch_target_refused"_s));
    }

    // Another application coming forward mid-switch gets none of the keys after that moment: a
    // Return landing in a terminal would run whatever its prompt holds.
    void focusLostMidSwitchStopsTheRemainingKeys_data()
    {
        // keysSent includes the key that triggers the loss. Losing the front on the V leaves two
        // keys sent, and the error names the step that could no longer run, here the Return.
        QTest::addColumn<quint16>("lostAfter");
        QTest::addColumn<ExecutionError::Case>("failure");
        QTest::addColumn<qsizetype>("keysSent");
        QTest::newRow("after the shortcut") << quint16(VirtualKey::k) << ExecutionError::Case::pasteFailed
                                            << qsizetype(1);
        QTest::newRow("after the paste") << quint16(VirtualKey::v) << ExecutionError::Case::returnPostFailed
                                         << qsizetype(2);
    }
    void focusLostMidSwitchStopsTheRemainingKeys()
    {
        QFETCH(quint16, lostAfter);
        QFETCH(ExecutionError::Case, failure);
        QFETCH(qsizetype, keysSent);
        CapabilityFixture world;
        // The hook runs once a key has been recorded as posted, so the change of front always
        // falls between two keys.
        world.keys.setOnPost([&world, lostAfter](const Posted &key) {
            if (key.virtualKey == lostAfter)
                world.workspace.bringToFront(DeliveryFixture::terminal);
        });
        const auto probe = world.dispatch(u"open chat rust learning"_s);
        const auto error = probe->errorAs<ExecutionError>();
        QVERIFY(error);
        QCOMPARE(error->which(), failure);
        QCOMPARE(world.keysWithoutDwell(), switchKeys.first(keysSent));
    }

    // Within the application too, the keys keep to the checks of every delivery: a password
    // field or a terminal focused before a key gets that key and none after it.
    void aPasswordFieldOrTerminalGetsNoneOfTheRemainingKeys_data()
    {
        // keysBefore is the number of keys already posted when the field takes focus, and also the
        // total expected at the end. With 1, the shortcut has gone out, the password field takes
        // focus, and the paste is withheld.
        QTest::addColumn<int>("keysBefore");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("subrole");
        QTest::addColumn<ExecutionError::Case>("failure");
        const QString terminal = QString::fromLatin1(AccessibilityRole::terminal);
        const QString textField = QString::fromLatin1(AccessibilityRole::textField);
        const QString password = QString::fromLatin1(AccessibilityRole::secureTextField);
        QTest::newRow("terminal before the shortcut")
            << 0 << terminal << QString() << ExecutionError::Case::shortcutPostFailed;
        QTest::newRow("password field before the query")
            << 1 << textField << password << ExecutionError::Case::pasteFailed;
        QTest::newRow("password field before the Return")
            << 2 << textField << password << ExecutionError::Case::returnPostFailed;
        QTest::newRow("terminal before the Return")
            << 2 << terminal << QString() << ExecutionError::Case::returnPostFailed;
    }
    void aPasswordFieldOrTerminalGetsNoneOfTheRemainingKeys()
    {
        QFETCH(int, keysBefore);
        QFETCH(QString, role);
        QFETCH(QString, subrole);
        QFETCH(ExecutionError::Case, failure);
        CapabilityFixture world;
        // An empty subrole in the table becomes an absent one: the terminal rows are recognised by
        // role alone, the password rows by their subrole.
        const FocusedElementSnapshot focused{
            role, subrole.isEmpty() ? std::nullopt : std::optional<QString>(subrole), {}, u"secret"_s};
        // The hook below first runs with one key already posted, so it can never match zero. For
        // that row the focus has to be set before the switch starts.
        if (keysBefore == 0)
            world.accessibility.setFocused(DeliveryFixture::editorPid, focused);
        world.keys.setOnPost([&world, &focused, keysBefore](const Posted &) {
            if (world.keys.posted().size() == keysBefore)
                world.accessibility.setFocused(DeliveryFixture::editorPid, focused);
        });
        const auto error = world.dispatch(u"open chat rust learning"_s)->errorAs<ExecutionError>();
        QVERIFY(error);
        QCOMPARE(error->which(), failure);
        QCOMPARE(world.keysWithoutDwell(), switchKeys.first(keysBefore));
    }

    // The editor is already in front here, so the missing permission is the only thing that can
    // stop the switch.
    void accessibilityIsCheckedBeforeAnyKey()
    {
        CapabilityFixture world;
        world.accessibilityGranted = false;
        const auto error = world.dispatch(u"find chat rust"_s)->errorAs<ExecutionError>();
        QVERIFY(error);
        QCOMPARE(error->which(), ExecutionError::Case::accessibilityNotGranted);
        QVERIFY(world.keys.posted().isEmpty());
    }

    // The permission is read again before the shortcut: one withdrawn while the application
    // comes forward stops the switch before any key.
    void accessibilityWithdrawnDuringActivationPostsNothing()
    {
        CapabilityFixture world;
        // With the terminal in front the editor has to be activated first, which gives the switch
        // a wait during which the permission can change.
        world.workspace.bringToFront(DeliveryFixture::terminal);
        // The task is started directly because dispatch() would run the clock to the end of the
        // switch and leave no moment to step in.
        auto probe = TaskProbe<Result>::start(world.dispatcher.dispatchIfMatch(u"go to chat roadmap"_s,
                                                                               DeliveryFixture::editor));
        // Proves that the switch has passed its start and is waiting; otherwise the withdrawal
        // below would test nothing.
        QVERIFY(!probe->finished());
        world.accessibilityGranted = false;
        world.clock.advance(1000);
        QVERIFY(probe->finished());
        const auto error = probe->errorAs<ExecutionError>();
        QVERIFY(error);
        QCOMPARE(error->which(), ExecutionError::Case::accessibilityNotGranted);
        QVERIFY(world.keys.posted().isEmpty());
    }

    // A trigger phrase with nothing after it is an error, yet it still counts as the last command.
    // The complete command one second later therefore falls inside the window and is dropped
    // without posting a key.
    void anEmptyQueryFailsAndStillHoldsOffARetry()
    {
        CapabilityFixture world;
        const auto first = world.dispatch(u"Switch to chat"_s);
        const auto error = first->errorAs<CapabilityDispatcher::DispatchError>();
        QVERIFY(error);
        QCOMPARE(error->errorDescription(), u"Couldn’t pull a search query out of the voice command."_s);
        world.clock.advance(1000);
        QCOMPARE(*world.dispatch(u"switch to chat marketing plan"_s)->value(), Result::silentDuplicate());
        QVERIFY(world.keys.posted().isEmpty());
    }

    void repeatsInsideFiveSecondsAreDropped_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<qint64>("afterMs");
        QTest::addColumn<Result::Kind>("kind");

        // Inside the window a second command is dropped even when it names another chat; the words
        // need not match.
        QTest::newRow("another chat 3 s later") << u"switch to chat rust learning"_s << qint64(3000)
                                                << Result::Kind::silentDuplicate;
        QTest::newRow("same words 4 s later") << u"switch to chat marketing plan"_s << qint64(4000)
                                              << Result::Kind::silentDuplicate;
        // Ordinary dictation is reported as noMatch rather than as a duplicate, so the window does
        // not swallow normal text.
        QTest::newRow("plain dictation inside the window") << u"hello there how are you"_s << qint64(2000)
                                                           << Result::Kind::noMatch;
        // Words around the earlier command: a repeat up to 20 words, never past them.
        const QString aside = u"so I said switch to chat marketing plan"_s;
        // The aside has 8 words, so 12 repeats of "again" make exactly 20 and 13 make 21, one on
        // each side of the limit.
        QTest::newRow("20 words repeating it") << aside + u" again"_s.repeated(12) << qint64(1000)
                                               << Result::Kind::silentDuplicate;
        QTest::newRow("21 words are never a repeat") << aside + u" again"_s.repeated(13) << qint64(1000)
                                                     << Result::Kind::noMatch;
        // A gap of exactly 5000 ms already lies outside the window, while the 4000 ms row is still
        // inside it.
        QTest::newRow("after the window") << u"switch to chat rust learning"_s << qint64(5000)
                                          << Result::Kind::handled;
    }
    void repeatsInsideFiveSecondsAreDropped()
    {
        QFETCH(QString, second);
        QFETCH(qint64, afterMs);
        QFETCH(Result::Kind, kind);
        CapabilityFixture world;
        const qint64 start = world.clock.monotonicMs();
        QCOMPARE(world.dispatch(u"Switch to chat marketing plan!"_s)->value()->kind, Result::Kind::handled);
        // Dispatching moves the clock itself, and the gap is counted from the start of the first
        // command. If that switch took 400 ms, the 3000 ms row would advance only 2600 ms more.
        const qint64 elapsed = world.clock.monotonicMs() - start;
        QVERIFY(elapsed < afterMs);
        world.clock.advance(afterMs - elapsed);
        const auto probe = world.dispatch(second);
        // A dropped repeat is an ordinary result, not an error.
        QVERIFY(!probe->failed());
        QCOMPARE(probe->value()->kind, kind);
    }

    void likelySameUtterance_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("same");
        QTest::newRow("punctuation and case") << u"switch to chat marketing plan"_s << u"Switch to chat marketing plan!"_s
                                              << true;
        // Containment counts only from eight characters on: "roadmaps" (8) inside "open roadmaps"
        // matches, while "roadmap" (7) inside "open roadmap" does not.
        QTest::newRow("one contains the other") << u"marketing plan"_s << u"open marketing plan please"_s << true;
        QTest::newRow("short containment") << u"plan"_s << u"open plan"_s << false;
        QTest::newRow("containment at eight characters") << u"roadmaps"_s << u"open roadmaps"_s << true;
        QTest::newRow("containment at seven characters") << u"roadmap"_s << u"open roadmap"_s << false;
        // Shared words count in any order. Here "open", "launch" and "plan" are common to two
        // phrases of four words, which is enough; two common words out of three, as in the draft
        // and final row, are not.
        QTest::newRow("mostly shared words") << u"open the launch plan"_s << u"launch plan open now"_s << true;
        QTest::newRow("few shared words") << u"open the launch plan"_s << u"close a budget plan"_s << false;
        QTest::newRow("two of three words are too few") << u"launch plan draft"_s << u"launch plan final"_s << false;
        QTest::newRow("one word each") << u"roadmap"_s << u"budget"_s << false;
        // The two texts are identical, but nothing is left to compare once punctuation is ignored,
        // and that must not count as a match.
        QTest::newRow("nothing comparable") << u"?!"_s << u"?!"_s << false;
    }
    void likelySameUtterance()
    {
        QFETCH(QString, now);
        QFETCH(QString, before);
        QFETCH(bool, same);
        QCOMPARE(CapabilityDispatcher::isLikelySameUtterance(now, before), same);
        // With no earlier command there is nothing to repeat, whatever the words are.
        QVERIFY(!CapabilityDispatcher::isLikelySameUtterance(now, std::nullopt));
    }

    void applicationsWithoutAProfileAreLeftAlone()
    {
        CapabilityFixture world;
        QVERIFY(world.dispatcher.hasEnabledCapabilities(DeliveryFixture::editor));
        QVERIFY(!world.dispatcher.hasEnabledCapabilities(DeliveryFixture::terminal));
        QCOMPARE(*world.dispatch(u"switch to chat marketing"_s, DeliveryFixture::terminal)->value(), Result::noMatch());
        // An application without a profile is turned away before its window tree is read.
        QCOMPARE(world.tree.reads(), 0);

        // Switching the capability off for one application has the same effect as having no
        // profile: the trigger phrase falls through as noMatch.
        world.profiles.setEnabled(false, CapabilityKind::chatSwitch, DeliveryFixture::editor);
        QVERIFY(!world.dispatcher.hasEnabledCapabilities(DeliveryFixture::editor));
        QCOMPARE(*world.dispatch(u"switch to chat marketing"_s)->value(), Result::noMatch());
        QVERIFY(world.keys.posted().isEmpty());
    }

    void theUsersOwnPhraseAndSamplesAreRead()
    {
        CapabilityFixture world;
        // The existing record is read, changed and saved whole, so its other settings keep their
        // values.
        PerAppSettings record = world.perApp.settings(DeliveryFixture::editor);
        record.customChatSwitchTriggersCSV = u"hop over to"_s;
        world.perApp.save(record);
        // The user's phrase matches despite the capital H, and the leading "the" is left out of
        // the query, so "the Roadmap" becomes "roadmap".
        QCOMPARE(*world.dispatch(u"Hop over to the Roadmap"_s)->value(), Result::handled({u"roadmap"_s}));
    }

    // With a model on the device it hears the titles in the window and the application's first
    // five sample messages, and the title it names is typed as the window writes it.
    void theModelHearsTitlesAndSamples()
    {
        CapabilityFixture world;
        world.settings.set(FoundationModelsSafety::isEnabled, true);
        ScriptedLanguageModel model;
        model.setAnswer(u"marketing PLAN"_s);
        // The fixture's own extraction service is tied to a model that is unavailable, so a second
        // service and dispatcher are built around the scripted one. They share the fixture's
        // executor and enumerator, so keys and pasted text still land in the same world.
        QueryExtractionService extraction(world.settings, model);
        CapabilityDispatcher dispatcher(world.profiles, extraction, world.executor, world.enumerator, world.perApp,
                                        world.clock);
        PerAppSettings record = world.perApp.settings(DeliveryFixture::editor);
        // Seven samples are saved so that the limit of five shows in the prompt.
        for (int i = 1; i <= 7; ++i)
            record.sampleMessages.append(u"sample %1"_s.arg(i));
        world.perApp.save(record);

        const auto probe = world.drive(dispatcher.dispatchIfMatch(u"switch to chat the launch one"_s,
                                                                  DeliveryFixture::editor));
        // The spoken words name no title, so this one can only come from the model. Its answer
        // "marketing PLAN" is matched to the window's title without regard to case, and the
        // window's spelling is used.
        QCOMPARE(*probe->value(), Result::handled({u"Marketing plan"_s}));
        QCOMPARE(world.editorValue(), u"Hello Marketing plan"_s);
        QCOMPARE(model.exchanges().size(), 1);
        const QString prompt = model.exchanges().first().prompt;
        // The blank line straight after sample 5 proves that samples 6 and 7 were left out.
        QVERIFY2(prompt.contains(u"\n- sample 1\n- sample 2\n- sample 3\n- sample 4\n- sample 5\n\n"_s), qPrintable(prompt));
        QVERIFY(prompt.endsWith(u"sidebar:\n1. Marketing plan\n2. Rust learning"_s));

        // Without a trigger phrase the model is asked whether it is a command, but only for a
        // transcript short enough to be one.
        world.clock.advance(CapabilityDispatcher::duplicateWindowMs);
        const QString dictation = u"we should look at the launch numbers again"_s;
        QCOMPARE(*world.drive(dispatcher.dispatchIfMatch(dictation, DeliveryFixture::editor))->value(),
                 Result::noMatch());
        // Both dictations end in noMatch, so only the number of exchanges tells whether the model
        // was asked. The first has 8 words and adds an exchange.
        QCOMPARE(model.exchanges().size(), 2);
        QCOMPARE(model.exchanges().last().instructions, QueryExtractionService::classificationInstructions);
        // Eight words, six times "and again" and a final "please" make 21, and the count of
        // exchanges must stay at 2.
        const QString longDictation = dictation + u" and again"_s.repeated(6) + u" please"_s;
        QCOMPARE(*world.drive(dispatcher.dispatchIfMatch(longDictation, DeliveryFixture::editor))->value(),
                 Result::noMatch());
        QCOMPARE(model.exchanges().size(), 2);
    }

    // Cancelled while its window comes forward, or while the window settles in front, the switch
    // ends at its next wait: no key, and nothing pasted or kept. A window that then never comes
    // forward changes nothing of that: the switch was cancelled, not refused by the window in
    // front, and no refusal is logged.
    void cancellingEndsTheSwitchAtItsNextWait_data()
    {
        // Both times count from the start of the task. In the second row the switch is cancelled
        // at 50 ms, and the window still comes forward at 300 ms; that late arrival must not
        // revive it.
        QTest::addColumn<qint64>("cancelAfterMs");
        // -1: never; 0: as it is asked to.
        QTest::addColumn<qint64>("comesForwardAfterMs");
        QTest::newRow("as the activation begins") << qint64(0) << qint64(0);
        QTest::newRow("while the window comes forward") << qint64(50) << qint64(300);
        QTest::newRow("while the window settles in front") << qint64(60) << qint64(0);
        QTest::newRow("while a window that never comes forward is asked to") << qint64(50) << qint64(-1);
    }
    void cancellingEndsTheSwitchAtItsNextWait()
    {
        QFETCH(qint64, cancelAfterMs);
        QFETCH(qint64, comesForwardAfterMs);
        CapabilityFixture world;
        world.pasteboard.userCopiesText(u"user's copy"_s);
        world.workspace.bringToFront(DeliveryFixture::terminal);
        // Activation succeeds by itself only in the rows with 0. For a later arrival the loop
        // brings the editor forward by hand, and for -1 nobody does.
        world.workspace.setActivationWorks(comesForwardAfterMs == 0);
        auto probe = TaskProbe<Result>::start(world.dispatcher.dispatchIfMatch(u"go to chat roadmap"_s,
                                                                               DeliveryFixture::editor));
        // Past the time a window is given to come forward.
        for (qint64 elapsedMs = 0; elapsedMs <= 5000 && !probe->finished(); elapsedMs += 10) {
            // Cancelling comes before the clock moves, so 0 means cancelled before any time has
            // passed since the task started.
            if (elapsedMs == cancelAfterMs)
                world.executor.cancel();
            // The check for a positive time leaves out the rows with 0, where the activation has
            // already brought the editor forward.
            if (elapsedMs == comesForwardAfterMs && comesForwardAfterMs > 0)
                world.workspace.bringToFront(DeliveryFixture::editor);
            world.clock.advance(10);
        }
        QVERIFY(probe->finished());
        // Cancelled is an error type of its own, apart from ExecutionError, so a caller can tell a
        // cancelled switch from one that failed.
        QVERIFY(probe->errorAs<ChatSwitchExecutor::Cancelled>());
        QVERIFY(world.keys.posted().isEmpty());
        // The user's own copy must still be on the pasteboard, which shows that the query never
        // replaced it for good.
        QCOMPARE(world.pasteboard.text(), u"user's copy"_s);
        QVERIFY(!world.historyHas(u"roadmap"_s));
        QVERIFY(world.eventLog.entries(EventKind::gateDrop).isEmpty());
    }

    void enumeratorCollectsLikelyTitles()
    {
        CapabilityFixture world;
        const auto group = world.window->add(ScriptedElement::make("AXGroup"));
        // Surrounding blanks and the line end are trimmed: this one is expected as "Design
        // review".
        group->add(ScriptedElement::make(AccessibilityRole::staticText, u"  Design review \n"_s));
        // The next entries probe the limits on length: one character is too short and two are
        // enough, 100 characters are kept and 101 are not. Text with an inner line break is
        // skipped as well.
        group->add(ScriptedElement::make(AccessibilityRole::button, u"A"_s));
        group->add(ScriptedElement::make(AccessibilityRole::button, u"Q3"_s));
        group->add(ScriptedElement::make(AccessibilityRole::staticText, QString(101, u'x')));
        group->add(ScriptedElement::make(AccessibilityRole::staticText, QString(100, u'y')));
        group->add(ScriptedElement::make(AccessibilityRole::staticText, u"two\nlines"_s));
        // A time holds no letters, so it is not taken for a title. The row after it repeats a
        // title already found and must not be listed twice.
        group->add(ScriptedElement::make(AccessibilityRole::cell, u"12:30"_s));
        group->add(ScriptedElement::make(AccessibilityRole::row, u"Marketing plan"_s));
        group->add(ScriptedElement::make("AXTextField", u"not a title role"_s));
        group->add(ScriptedElement::make(AccessibilityRole::cell));
        // Letters outside the basic plane are letters too.
        const char32_t extensionB[] = {0x20000, 0x20001};
        // Each of these characters takes two UTF-16 units, and neither unit is a letter by itself,
        // so the check for letters has to look at whole code points.
        const QString rareHan = QString::fromUcs4(extensionB, 2);
        group->add(ScriptedElement::make(AccessibilityRole::staticText, rareHan));
        // A chain below the window: depths up to 12 are read, deeper ones are not.
        auto level = world.window;
        // The group made in round 1 is at depth 1 and its text at depth 2, hence the name "Level
        // 2". The rounds create levels 2 to 15, on both sides of the limit of 12.
        for (int depth = 1; depth <= 14; ++depth) {
            level = level->add(ScriptedElement::make("AXGroup"));
            level->add(ScriptedElement::make(AccessibilityRole::staticText, u"Level %1"_s.arg(depth + 1)));
        }

        const QStringList titles = world.enumerator.enumerate(DeliveryFixture::editor, 30);
        QCOMPARE(titles.mid(0, 3), (QStringList{u"Marketing plan"_s, u"Rust learning"_s, u"Design review"_s}));
        QVERIFY(titles.contains(u"Level 12"_s));
        QVERIFY(!titles.contains(u"Level 13"_s));
        QVERIFY(titles.contains(u"Q3"_s));
        QVERIFY(titles.contains(QString(100, u'y')));
        QVERIFY(titles.contains(rareHan));
        // Six titles come from the buttons and the group: the two chats, the design review, Q3,
        // the 100 characters and the Han text. Levels 2 to 12 add eleven, so anything wrongly kept
        // or listed twice changes the total.
        QCOMPARE(titles.size(), 6 + 11);
        // The second argument caps the number of titles. An application with no window in the
        // tree, or an empty ID, gives an empty list rather than an error.
        QCOMPARE(world.enumerator.enumerate(DeliveryFixture::editor, 2).size(), 2);
        QVERIFY(world.enumerator.enumerate(DeliveryFixture::terminal, 30).isEmpty());
        QVERIFY(world.enumerator.enumerate(QString(), 30).isEmpty());
    }

    void enumeratorFallsBackToTheFocusedWindow()
    {
        CapabilityFixture world;
        // Without a main window the titles must come from the focused one. It holds a single row,
        // so the exact comparison also shows that nothing is left over from the fixture's first
        // window.
        world.tree.setMainWindow(DeliveryFixture::editorPid, nullptr);
        auto focused = ScriptedElement::make("AXWindow");
        focused->add(ScriptedElement::make(AccessibilityRole::row, u"Inbox zero"_s));
        world.tree.setFocusedWindow(DeliveryFixture::editorPid, focused);
        QCOMPARE(world.enumerator.enumerate(DeliveryFixture::editor, 30), QStringList{u"Inbox zero"_s});
    }
};

QTEST_GUILESS_MAIN(TestCapabilityDispatch)
#include "tst_capability_dispatch.moc"
