// Following typing: the per-application context buffer, the debounced trigger, the key monitor's
// reading of desktop and local key presses, and the dropdown's key grabs.
#include "Autocomplete/Capture/AutocompleteEventTap.h"
#include "Autocomplete/Capture/AutocompleteTriggerLogic.h"
#include "Autocomplete/Capture/KeystrokeMonitor.h"
#include "Autocomplete/Capture/TypingContextBuffer.h"
#include "Platform/Keys/KeyTable.h"
#include "support/ManualClock.h"
#include "support/ScriptedHotkeyGrabber.h"
#include "support/ScriptedKeyboardLevels.h"
#include "support/ScriptedRawInput.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace
{
const QString editor = u"org.gnome.TextEditor"_s;
const QString browser = u"firefox"_s;
constexpr quint32 xkTab = 0xff09;
constexpr quint32 xkEscape = 0xff1b;
constexpr quint32 xkReturn = 0xff0d;
constexpr quint32 xkUp = 0xff52;
constexpr quint32 xkDown = 0xff54;
constexpr quint32 xkLeft = 0xff51;
constexpr quint32 xkRight = 0xff53;
constexpr quint32 xkKeypadEnter = 0xff8d;
constexpr quint32 xkBackSpace = 0xff08;
}

class TestTypingCapture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- context buffer ----

    void bufferKeepsItsLimitAndDropsTheOldestCharacters_data()
    {
        QTest::addColumn<qint64>("asked");
        QTest::addColumn<qint64>("kept");
        QTest::newRow("below the floor") << qint64(10) << qint64(50);
        QTest::newRow("above the ceiling") << qint64(5000) << qint64(2000);
        QTest::newRow("within") << qint64(200) << qint64(200);
    }
    void bufferKeepsItsLimitAndDropsTheOldestCharacters()
    {
        QFETCH(qint64, asked);
        QFETCH(qint64, kept);
        ManualClock clock;
        TypingContextBuffer buffer(asked, clock);
        QCOMPARE(buffer.maxChars(), kept);
        buffer.setActiveApp(editor);
        QVERIFY(buffer.appendString(QString(kept, u'a')));
        QVERIFY(buffer.appendString(u"xyz"_s));
        const QString context = buffer.currentContext();
        QCOMPARE(context.size(), kept);
        QVERIFY(context.endsWith(u"aaxyz"_s));
    }

    void bufferCountsUserPerceivedCharacters()
    {
        ManualClock clock;
        TypingContextBuffer buffer(50, clock);
        buffer.setActiveApp(editor);
        const QString thumbsUp = u"\U0001F44D\U0001F3FD"_s;
        buffer.appendString(QString(49, u'a') + thumbsUp + u"b"_s);
        // 51 characters: the oldest goes, the emoji stays whole.
        QCOMPARE(buffer.currentContext(), QString(48, u'a') + thumbsUp + u"b"_s);
        buffer.applyBackspace();
        buffer.applyBackspace();
        QCOMPARE(buffer.currentContext(), QString(48, u'a'));
    }

    void bufferFollowsTheActiveApplication()
    {
        ManualClock clock;
        TypingContextBuffer buffer(200, clock);
        QVERIFY(!buffer.appendString(u"lost"_s));
        buffer.setActiveApp(editor);
        QVERIFY(!buffer.appendString(QString()));
        buffer.appendString(u"Dear team"_s);
        buffer.setActiveApp(browser);
        buffer.appendString(u"search"_s);
        QCOMPARE(buffer.currentContext(), u"search"_s);
        // No application: nothing is read, nothing is forgotten.
        buffer.setActiveApp(QString());
        QCOMPARE(buffer.currentContext(), QString());
        buffer.setActiveApp(editor);
        QCOMPARE(buffer.currentContext(), u"Dear team"_s);
        buffer.clearAll();
        QCOMPARE(buffer.activeApplicationID(), QString());
        buffer.setActiveApp(editor);
        QCOMPARE(buffer.currentContext(), QString());
    }

    void bufferIdleLongerThanThirtySecondsIsForgotten_data()
    {
        QTest::addColumn<qint64>("idleSeconds");
        QTest::addColumn<QString>("context");
        QTest::newRow("29 s") << qint64(29) << u"Dear team"_s;
        QTest::newRow("31 s") << qint64(31) << QString();
    }
    void bufferIdleLongerThanThirtySecondsIsForgotten()
    {
        QFETCH(qint64, idleSeconds);
        QFETCH(QString, context);
        ManualClock clock;
        TypingContextBuffer buffer(200, clock);
        buffer.setActiveApp(editor);
        buffer.appendString(u"Dear team"_s);
        buffer.setActiveApp(browser);
        clock.advance(idleSeconds * 1000);
        // A backspace on an empty buffer is no activity.
        buffer.applyBackspace();
        buffer.setActiveApp(editor);
        QCOMPARE(buffer.currentContext(), context);
    }

    // ---- trigger ----

    void triggerWaitsForAPauseAndAQualifyingContext_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<qint64>("debounceMs");
        // -1: no trigger.
        QTest::addColumn<qint64>("firesAfterMs");
        QTest::newRow("two letters") << u"ab"_s << qint64(200) << qint64(-1);
        QTest::newRow("two letters and a space") << u"ab "_s << qint64(200) << qint64(200);
        QTest::newRow("full stop") << u"It works."_s << qint64(200) << qint64(-1);
        QTest::newRow("full stop and spaces") << u"It works.  "_s << qint64(200) << qint64(-1);
        QTest::newRow("ellipsis") << u"Well\u2026"_s << qint64(200) << qint64(-1);
        QTest::newRow("question") << u"Really?"_s << qint64(200) << qint64(-1);
        QTest::newRow("comma") << u"Dear team,"_s << qint64(200) << qint64(200);
        QTest::newRow("debounce below the floor") << u"hello wor"_s << qint64(10) << qint64(50);
        QTest::newRow("negative debounce") << u"hello wor"_s << qint64(-5) << qint64(50);
    }
    void triggerWaitsForAPauseAndAQualifyingContext()
    {
        QFETCH(QString, context);
        QFETCH(qint64, debounceMs);
        QFETCH(qint64, firesAfterMs);
        ManualClock clock;
        AutocompleteTriggerLogic trigger([&] { return debounceMs; }, [] { return qint64(3); }, clock);
        QSignalSpy fired(&trigger, &AutocompleteTriggerLogic::shouldTrigger);
        trigger.onCharacterTyped(context);
        if (firesAfterMs < 0) {
            clock.advance(5000);
            QCOMPARE(fired.count(), 0);
            return;
        }
        clock.advance(firesAfterMs - 1);
        QCOMPARE(fired.count(), 0);
        clock.advance(1);
        QCOMPARE(fired.count(), 1);
        QCOMPARE(fired.at(0).at(0).toString(), context);
    }

    void onlyTheLastCharacterOfABurstTriggers()
    {
        ManualClock clock;
        qint64 debounceMs = 200;
        AutocompleteTriggerLogic trigger([&] { return debounceMs; }, [] { return qint64(3); }, clock);
        QSignalSpy fired(&trigger, &AutocompleteTriggerLogic::shouldTrigger);
        trigger.onCharacterTyped(u"hel"_s);
        clock.advance(150);
        // A new setting is asked at the next scheduling.
        debounceMs = 400;
        trigger.onCharacterTyped(u"hell"_s);
        clock.advance(399);
        QCOMPARE(fired.count(), 0);
        clock.advance(1);
        QCOMPARE(fired.count(), 1);
        QCOMPARE(fired.at(0).at(0).toString(), u"hell"_s);
    }

    void aWaitEndsWithoutTriggerWhenInterrupted_data()
    {
        QTest::addColumn<int>("interruption");
        QTest::newRow("backspace") << 0;
        QTest::newRow("focus change") << 1;
        QTest::newRow("dismissal") << 2;
        QTest::newRow("dispatched") << 3;
        QTest::newRow("reset") << 4;
    }
    void aWaitEndsWithoutTriggerWhenInterrupted()
    {
        QFETCH(int, interruption);
        ManualClock clock;
        AutocompleteTriggerLogic trigger([] { return qint64(200); }, [] { return qint64(3); }, clock);
        QSignalSpy fired(&trigger, &AutocompleteTriggerLogic::shouldTrigger);
        trigger.onCharacterTyped(u"hello"_s);
        switch (interruption) {
        case 0: trigger.onBackspace(u"hell"_s); break;
        case 1: trigger.onAppFocusChanged(); break;
        case 2: trigger.onUserDismissedDropdown(); break;
        case 3: trigger.onTriggerDispatched(); break;
        default: trigger.reset(); break;
        }
        QVERIFY(!trigger.isPending());
        clock.advance(1000);
        QCOMPARE(fired.count(), 0);
        QCOMPARE(trigger.latestContextSnapshot(), interruption == 0 ? u"hell"_s
                                                  : interruption == 3 ? u"hello"_s
                                                                      : QString());
    }

    // ---- key monitor ----

    void desktopKeysBecomeTextBackspacesOrNothing_data()
    {
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<quint64>("held");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::newRow("letter") << quint32('a') << quint64(0) << u"a"_s << 0;
        QTest::newRow("Shift+A") << quint32('a') << KeyFlag::shift << u"A"_s << 0;
        QTest::newRow("Alt+E") << quint32('e') << KeyFlag::option << u"e"_s << 0;
        QTest::newRow("Control+C") << quint32('c') << KeyFlag::command << QString() << 0;
        QTest::newRow("Super+A") << quint32('a') << KeyFlag::control << QString() << 0;
        QTest::newRow("Control+Backspace") << xkBackSpace << KeyFlag::command << QString() << 1;
        QTest::newRow("function key") << quint32(0xffbe) << quint64(0) << QString() << 0;
        QTest::newRow("Tab without dropdown") << xkTab << quint64(0) << QString() << 0;
    }
    void desktopKeysBecomeTextBackspacesOrNothing()
    {
        QFETCH(quint32, keysym);
        QFETCH(quint64, held);
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        ScriptedRawInput input;
        ScriptedKeyboardLevels levels;
        KeystrokeMonitor monitor(input, levels, [] { return false; });
        QSignalSpy text(&monitor, &KeystrokeMonitor::didTypeCharacters);
        QSignalSpy backspace(&monitor, &KeystrokeMonitor::didPressBackspace);
        QSignalSpy special(&monitor, &KeystrokeMonitor::didPressSpecialKey);
        monitor.start();
        QVERIFY(input.isObserving());
        levels.held = held;
        input.press(keysym);
        QCoreApplication::processEvents();
        QCOMPARE(text.count(), typed.isEmpty() ? 0 : 1);
        if (!typed.isEmpty())
            QCOMPARE(text.at(0).at(0).toString(), typed);
        QCOMPARE(backspace.count(), backspaces);
        QCOMPARE(special.count(), 0);
    }

    void nothingIsObservedWhileStoppedOrWhileOurOwnWindowHasTheKeyboard()
    {
        ScriptedRawInput input;
        ScriptedKeyboardLevels levels;
        bool ownWindow = false;
        KeystrokeMonitor monitor(input, levels, [&] { return ownWindow; });
        QSignalSpy text(&monitor, &KeystrokeMonitor::didTypeCharacters);
        input.press('a');
        monitor.start();
        ownWindow = true;
        input.press('b');
        ownWindow = false;
        input.press('c');
        QCoreApplication::processEvents();
        monitor.stop();
        QVERIFY(!input.isObserving());
        input.press('d');
        QCoreApplication::processEvents();
        QCOMPARE(text.count(), 1);
        QCOMPARE(text.at(0).at(0).toString(), u"c"_s);
    }

    void specialKeysArePublishedOnlyWhileTheDropdownShows_data()
    {
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<KeystrokeMonitor::SpecialKey>("key");
        QTest::addColumn<bool>("consumed");
        using Key = KeystrokeMonitor::SpecialKey;
        QTest::newRow("Tab") << xkTab << Key::tab << true;
        QTest::newRow("Escape") << xkEscape << Key::escape << true;
        QTest::newRow("Up") << xkUp << Key::arrowUp << true;
        QTest::newRow("Down") << xkDown << Key::arrowDown << true;
        QTest::newRow("Return") << xkReturn << Key::returnKey << false;
        QTest::newRow("keypad Enter") << xkKeypadEnter << Key::enter << false;
        QTest::newRow("Left") << xkLeft << Key::arrowLeft << false;
        QTest::newRow("Right") << xkRight << Key::arrowRight << false;
    }
    void specialKeysArePublishedOnlyWhileTheDropdownShows()
    {
        QFETCH(quint32, keysym);
        QFETCH(KeystrokeMonitor::SpecialKey, key);
        QFETCH(bool, consumed);
        ScriptedRawInput input;
        ScriptedKeyboardLevels levels;
        KeystrokeMonitor monitor(input, levels, [] { return false; });
        QSignalSpy special(&monitor, &KeystrokeMonitor::didPressSpecialKey);
        QSignalSpy text(&monitor, &KeystrokeMonitor::didTypeCharacters);
        monitor.start();
        QVERIFY(!monitor.handleKeyDown(keysym, 0, QString()));
        QCOMPARE(special.count(), 0);
        monitor.dropdownVisible = true;
        // Modifiers play no part.
        QCOMPARE(monitor.handleKeyDown(keysym, KeyFlag::command, QString()), consumed);
        QCOMPARE(special.count(), 1);
        QCOMPARE(special.at(0).at(0).value<KeystrokeMonitor::SpecialKey>(), key);
        QCOMPARE(text.count(), 0);
        monitor.stop();
        QVERIFY(!monitor.dropdownVisible);
    }

    // Keys of this application's own windows: the window's copy decides, and the dropdown's keys
    // are taken from it.
    void localKeysAreFilteredAtTheWindow()
    {
        ScriptedRawInput input;
        ScriptedKeyboardLevels levels;
        KeystrokeMonitor monitor(input, levels, [] { return true; });
        QSignalSpy text(&monitor, &KeystrokeMonitor::didTypeCharacters);
        QSignalSpy special(&monitor, &KeystrokeMonitor::didPressSpecialKey);
        monitor.start();
        QWindow window;
        QObject item;
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, u"A"_s);
        QCoreApplication::sendEvent(&window, &letter);
        QCoreApplication::sendEvent(&item, &letter);
        QCOMPARE(text.count(), 1);
        QCOMPARE(text.at(0).at(0).toString(), u"A"_s);

        monitor.dropdownVisible = true;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QCoreApplication::sendEvent(&window, &tab));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        QCoreApplication::sendEvent(&window, &enter);
        QCOMPARE(special.count(), 2);
        QCOMPARE(special.at(0).at(0).value<KeystrokeMonitor::SpecialKey>(), KeystrokeMonitor::SpecialKey::tab);
        QCOMPARE(special.at(1).at(0).value<KeystrokeMonitor::SpecialKey>(), KeystrokeMonitor::SpecialKey::returnKey);
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, u"\x03"_s);
        QCoreApplication::sendEvent(&window, &copy);
        QCOMPARE(text.count(), 1);
    }

    void controlAndFormatCharactersAreNeverText()
    {
        QCOMPARE(KeystrokeMonitor::printable(u"\x01\u200Bok\u00AD\uFFFF"_s), u"ok"_s);
        QCOMPARE(KeystrokeMonitor::printable(u"\u0439\U0001F600"_s), u"\u0439\U0001F600"_s);
    }

    // ---- key grabs while the dropdown shows ----

    void tapActionsFollowTheKeyAndControl_data()
    {
        QTest::addColumn<quint16>("virtualKey");
        QTest::addColumn<bool>("control");
        QTest::addColumn<int>("action");
        using Action = AutocompleteEventTap::Action;
        QTest::newRow("Tab") << quint16(48) << false << int(Action::tab);
        QTest::newRow("Escape") << quint16(53) << false << int(Action::escape);
        QTest::newRow("Up") << quint16(126) << false << int(Action::arrowUp);
        QTest::newRow("Down") << quint16(125) << false << int(Action::arrowDown);
        QTest::newRow("Control+1") << quint16(18) << true << int(Action::digit1);
        QTest::newRow("Control+4") << quint16(21) << true << int(Action::digit4);
        QTest::newRow("Control+5") << quint16(23) << true << -1;
        QTest::newRow("Control+Tab") << quint16(48) << true << -1;
        QTest::newRow("2 alone") << quint16(19) << false << -1;
    }
    void tapActionsFollowTheKeyAndControl()
    {
        QFETCH(quint16, virtualKey);
        QFETCH(bool, control);
        QFETCH(int, action);
        const auto mapped = AutocompleteEventTap::action(virtualKey, control);
        QCOMPARE(mapped ? int(*mapped) : -1, action);
    }

    void keysAreGrabbedOnlyWhileActiveAndPermitted()
    {
        ScriptedHotkeyGrabber grabber;
        bool permitted = false;
        AutocompleteEventTap tap(grabber, [&] { return permitted; });
        QVERIFY(!tap.setActive(true));
        QVERIFY(!tap.isActive());
        QVERIFY(grabber.grabbed().isEmpty());

        permitted = true;
        QVERIFY(tap.setActive(true));
        QVERIFY(tap.isInstalled());
        // Tab, Escape and the arrows with Shift, Alt or both; the digits with Control and the same.
        QCOMPARE(grabber.grabbed().size(), 32);
        QVERIFY(grabber.grabbed().contains(qMakePair(quint16(48), KeyFlag::shift)));
        QVERIFY(grabber.grabbed().contains(qMakePair(quint16(19), KeyFlag::command | KeyFlag::shift)));
        QVERIFY(!grabber.grabbed().contains(qMakePair(quint16(48), KeyFlag::command)));

        QSignalSpy tab(&tap, &AutocompleteEventTap::didPressTab);
        QSignalSpy digit(&tap, &AutocompleteEventTap::didPressCmdDigit);
        grabber.press(48, KeyFlag::shift);
        grabber.press(19, KeyFlag::command | KeyFlag::shift);
        QTRY_COMPARE(tab.count(), 1);
        QTRY_COMPARE(digit.count(), 1);
        QCOMPARE(digit.at(0).at(0).toInt(), 2);

        // A press already taken when the dropdown goes away is dropped.
        grabber.press(48, 0);
        QVERIFY(tap.setActive(false));
        QCoreApplication::processEvents();
        QCOMPARE(tab.count(), 1);
        QVERIFY(!tap.isInstalled());
        QVERIFY(grabber.grabbed().isEmpty());
        QVERIFY(tap.setActive(false));
    }
};

QTEST_MAIN(TestTypingCapture)
#include "tst_typing_capture.moc"
