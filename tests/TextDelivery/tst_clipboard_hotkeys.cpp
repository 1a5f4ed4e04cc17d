// The clipboard shortcuts over scripted grabs: which presses act, what they deliver, and when the
// grabs are taken and given back.
#include "support/DeliveryFixture.h"
#include "TextDelivery/ClipboardHotkeySettings.h"
#include "TextDelivery/NolvarClipboardHotkeyService.h"
#include "TextDelivery/SelectionCapture.h"
#include "support/DeliveryRoadStack.h"
#include "support/ScriptedHotkeyGrabber.h"
#include "support/ScriptedSelectionSource.h"

#include <QCoreApplication>
#include <QTest>

namespace
{
// The modifiers the service expects for its shortcuts. KeyFlag::command plays the part of Ctrl
// here and KeyFlag::option that of Alt, while KeyFlag::control is the Super key, as the rows of
// onlyExactlyControlAndAltAct_data show.
constexpr quint64 ctrlAlt = KeyFlag::command | KeyFlag::option;

// Wires the hotkey service to scripted input. Members are built in declaration order, so what
// capture, delivery and hotkeys are given must be declared above them. hotkeys stays last, so it
// is also the first to be destroyed, while the objects it was given still exist.
struct HotkeyFixture : DeliveryFixture {
    ScriptedSelectionSource selection;
    ScriptedHotkeyGrabber grabber;
    // The gate lambda reads this at every call, so a test can close the gate after the service has
    // started.
    bool gateAllows = true;
    QStringList gateSources;
    SelectionCapture capture{selection, &history, workspace, [this] { return accessibilityGranted; }};
    DeliveryRoadStack delivery{workspace, paste, settings, clock};
    NolvarClipboardHotkeyService hotkeys{history,
                                         delivery.road,
                                         capture,
                                         grabber,
                                         workspace,
                                         [this](const QString &source) {
                                             gateSources.append(source);
                                             return gateAllows;
                                         },
                                         settings,
                                         clock,
                                         eventLog};

    // Starting here means the grabs are already taken when a test body begins, so tests that count
    // grab calls must first note the number reached so far.
    HotkeyFixture() { hotkeys.start(); }

    // Presses the shortcut and lets any paste it started run to its end.
    void press(quint16 key, quint64 flags = ctrlAlt)
    {
        grabber.press(key, flags);
        // 400 steps of 10 ms are 4 s of scripted time. That also outlasts the repeat guard, so a
        // press made after this one counts as new.
        for (int i = 0; i < 400; ++i)
            clock.advance(10);
    }
    // Runs whatever waits in the Qt event queue. Tests call it between changing a setting and
    // looking at the grabs, so that a queued rebuild is done by then.
    void settle() { QCoreApplication::processEvents(); }
};
}

// Each test builds its own HotkeyFixture, so history, settings, grabs and clock start afresh for
// every data row.
class ClipboardHotkeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grabsFollowTheSwitches()
    {
        HotkeyFixture f;
        using Grabs = QList<QPair<quint16, quint64>>;
        // The comparison covers the order as well: the paste key comes before the capture key.
        QCOMPARE(f.grabber.grabbed(), (Grabs{{VirtualKey::v, ctrlAlt}, {VirtualKey::c, ctrlAlt}}));
        f.settings.set(ClipboardHotkeySettings::pasteLastEnabled, false);
        f.settle();
        QCOMPARE(f.grabber.grabbed(), (Grabs{{VirtualKey::c, ctrlAlt}}));
        f.settings.set(ClipboardHotkeySettings::captureSelectionEnabled, false);
        f.settle();
        QVERIFY(f.grabber.grabbed().isEmpty());
        f.settings.set(ClipboardHotkeySettings::pasteLastEnabled, true);
        f.settle();
        QCOMPARE(f.grabber.grabbed(), (Grabs{{VirtualKey::v, ctrlAlt}}));
        // The paste switch is still on here, so the empty list that follows can only come from
        // stop().
        f.hotkeys.stop();
        QVERIFY(f.grabber.grabbed().isEmpty());
    }

    // Only a switch of a shortcut rebuilds the grabs, even one written with its current value.
    void onlyItsOwnSettingsRebuildTheGrabs_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("rebuilds");
        QTest::newRow("paste switch") << ClipboardHotkeySettings::pasteLastEnabled.name() << true;
        QTest::newRow("capture switch") << ClipboardHotkeySettings::captureSelectionEnabled.name() << true;
        QTest::newRow("another setting") << u"nolvar.clipboard.unrelated"_s << false;
    }
    void onlyItsOwnSettingsRebuildTheGrabs()
    {
        QFETCH(QString, key);
        QFETCH(bool, rebuilds);
        HotkeyFixture f;
        int grabs = f.grabber.grabCalls();
        // Both shortcuts are grabbed without any setting written, so true is the value a switch
        // already has: this is a write that changes nothing.
        f.settings.setValue(key, true);
        f.settle();
        QCOMPARE(f.grabber.grabCalls() > grabs, rebuilds);
        // The count is taken again so that the removal is judged alone and not by the rebuild the
        // write caused.
        grabs = f.grabber.grabCalls();
        f.settings.remove(key);
        f.settle();
        QCOMPARE(f.grabber.grabCalls() > grabs, rebuilds);
        // Removing a switch brings back its default, which is on, so both shortcuts end up grabbed
        // in every row.
        QCOMPARE(f.grabber.grabbed().size(), 2);
    }

    void onlyExactlyControlAndAltAct_data()
    {
        QTest::addColumn<quint64>("flags");
        QTest::addColumn<bool>("acts");
        QTest::addRow("Ctrl+Alt") << ctrlAlt << true;
        QTest::addRow("Shift+Ctrl+Alt") << (ctrlAlt | KeyFlag::shift) << false;
        QTest::addRow("Super+Ctrl+Alt") << (ctrlAlt | KeyFlag::control) << false;
        QTest::addRow("Alt alone") << KeyFlag::option << false;
    }
    void onlyExactlyControlAndAltAct()
    {
        QFETCH(quint64, flags);
        QFETCH(bool, acts);
        HotkeyFixture f;
        f.history.record(u"from history"_s, NolvarClipboardService::Source::dictation);
        // Calls the service directly instead of going through the grabber, so it is the service's
        // own check of the flags that is tested. The result tells whether it took the press.
        QCOMPARE(f.hotkeys.handleShortcut(VirtualKey::v, flags), acts);
        // The clock runs in the rows that must not act too, since a paste started by mistake would
        // otherwise have no time to post its key.
        for (int i = 0; i < 400; ++i)
            f.clock.advance(10);
        QCOMPARE(f.controlVCount(), acts ? 1 : 0);
    }

    void pastesTheNewestItemOncePerPress()
    {
        HotkeyFixture f;
        f.history.record(u"older"_s, NolvarClipboardService::Source::dictation);
        f.history.record(u"newest"_s, NolvarClipboardService::Source::retry);
        // Goes to the grabber directly because the fixture's press() would advance the clock, and
        // the second press has to come at the same moment to meet the guard.
        f.grabber.press(VirtualKey::v, ctrlAlt);
        f.press(VirtualKey::v); // within the repeat guard: swallowed
        QCOMPARE(f.controlVCount(), 1);
        QCOMPARE(f.editorValue(), u"Hello newest"_s);
        QCOMPARE(f.gateSources.first(), u"clipboard_hotkey"_s);
        QCOMPARE(f.history.latest()->source, NolvarClipboardService::Source::retry);

        f.history.record(u"typed later"_s, NolvarClipboardService::Source::dictation);
        f.press(VirtualKey::v);
        QCOMPARE(f.controlVCount(), 2);
        // The item was recorded as dictation and reads as command once pasted, whereas the retry
        // item above kept its source.
        QCOMPARE(f.history.latest()->source, NolvarClipboardService::Source::command);
    }

    // Each press's paste is recorded with its outcome: one into a password field is refused,
    // nothing reaches the field, and the record says so, never that it was delivered.
    void eachPasteIsRecordedWithItsOutcome_data()
    {
        QTest::addColumn<bool>("passwordField");
        QTest::addRow("plain field") << false;
        QTest::addRow("password field") << true;
    }
    void eachPasteIsRecordedWithItsOutcome()
    {
        QFETCH(bool, passwordField);
        HotkeyFixture f;
        // Switched on so that the check for a Return key below means something: with the setting
        // off, its absence would prove nothing.
        f.settings.set(DeliverySettings::autoEnterAfterPaste, true);
        if (passwordField)
            f.accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTextField"_s, u"AXSecureTextField"_s, {}, {}});
        f.history.record(u"from history"_s, NolvarClipboardService::Source::dictation);
        f.press(VirtualKey::v);

        QCOMPARE(f.controlVCount(), passwordField ? 0 : 1);
        for (const auto &key : f.keys.posted())
            QVERIFY(key.virtualKey != VirtualKey::returnKey);
        QCOMPARE(f.workspace.activationCount(), 0);
        QList<RecordingEventLog::Entry> pastes;
        for (const auto &entry : f.eventLog.entries(EventKind::paste)) {
            // Picks out the shortcut's own records by their step, so other paste entries in the
            // log do not upset the count of one.
            if (entry.payload.value(u"step"_s).toString().startsWith(u"clipboard_hotkey_paste_"_s))
                pastes.append(entry);
        }
        QCOMPARE(pastes.size(), 1);
        QCOMPARE(pastes.first().payload.value(u"delivered"_s), !passwordField);
        QCOMPARE(pastes.first().payload.value(u"step"_s).toString(),
                 passwordField ? u"clipboard_hotkey_paste_refused"_s : u"clipboard_hotkey_paste_delivered"_s);
        QCOMPARE(pastes.first().message.startsWith(u"Clipboard shortcut paste delivered"_s), !passwordField);
        QCOMPARE(pastes.first().host, DeliveryFixture::editor);
    }

    // While the shortcut's keys are down the grab holds the keyboard and Control+V would go out
    // as Ctrl+Alt+V: the paste waits for them to be let go, and gives up on keys held on and on.
    void thePasteWaitsForTheShortcutsKeysToBeLetGo_data()
    {
        QTest::addColumn<qint64>("heldMs");
        QTest::addColumn<int>("controlV");
        QTest::addColumn<QString>("step");
        QTest::newRow("let go at once") << qint64(0) << 1 << u"clipboard_hotkey_paste_delivered"_s;
        QTest::newRow("let go after 0.4 s") << qint64(400) << 1 << u"clipboard_hotkey_paste_delivered"_s;
        // The test runs for 600 steps of 10 ms, or 6 s, so keys held for 10 s are still down at
        // its end and the service must have given up before then.
        QTest::newRow("held on") << qint64(10000) << 0 << u"clipboard_hotkey_paste_keys_held"_s;
    }
    void thePasteWaitsForTheShortcutsKeysToBeLetGo()
    {
        QFETCH(qint64, heldMs);
        QFETCH(int, controlV);
        QFETCH(QString, step);
        HotkeyFixture f;
        const qint64 pressedAt = f.clock.monotonicMs();
        // Held means less than heldMs has passed since the press. With 400, the keys are down at
        // 390 ms and up at 400; with 0 they are up from the first look.
        f.hotkeys.setKeysHeld([&f, pressedAt, heldMs] { return f.clock.monotonicMs() - pressedAt < heldMs; });
        std::optional<qint64> postedAt;
        f.keys.setOnPost([&](const ScriptedKeyPoster::Posted &) {
            postedAt = f.clock.monotonicMs() - pressedAt;
            // The handler does the field's part as well, adding the clipboard text to the editor's
            // value so that the paste can be seen to arrive.
            f.setEditorValue(f.editorValue() + f.pasteboard.text().value_or(QString()));
        });
        f.history.record(u"from history"_s, NolvarClipboardService::Source::dictation);
        f.grabber.press(VirtualKey::v, ctrlAlt);
        for (int i = 0; i < 600; ++i)
            f.clock.advance(10);
        QCOMPARE(f.controlVCount(), controlV);
        // Where the keys stay down nothing is posted, so there is no time to compare.
        if (postedAt)
            QVERIFY2(*postedAt >= heldMs, qPrintable(QString::number(*postedAt)));
        QVERIFY2(f.eventLog.steps().contains(step), qPrintable(f.eventLog.steps().join(u", "_s)));
    }

    void deniedOrEmptyPressesAreSwallowedWithoutPasting()
    {
        HotkeyFixture f;
        // True although there is nothing to paste: the press is still taken.
        QVERIFY(f.hotkeys.handleShortcut(VirtualKey::v, ctrlAlt)); // empty history
        f.history.record(u"secret draft"_s, NolvarClipboardService::Source::dictation);
        f.gateAllows = false;
        // Lets the guard time of the first press run out, so that the second is not dropped as a
        // mere repeat but meets the closed gate.
        f.clock.advance(NolvarClipboardHotkeyService::repeatGuardMs);
        QVERIFY(f.hotkeys.handleShortcut(VirtualKey::v, ctrlAlt));
        for (int i = 0; i < 400; ++i)
            f.clock.advance(10);
        QVERIFY(f.keys.posted().isEmpty());
    }

    void captureRecordsTheSelectionWithoutTouchingTheClipboard_data()
    {
        // An optional keeps "nothing selected" apart from a selection that holds only blanks;
        // neither may be recorded.
        QTest::addColumn<std::optional<QString>>("selected");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("recorded");
        QTest::addRow("leading spaces kept") << std::optional<QString>(u"  indented line"_s) << true << true;
        QTest::addRow("blank") << std::optional<QString>(u" \n\t"_s) << true << false;
        QTest::addRow("nothing selected") << std::optional<QString>() << true << false;
        // The text itself would be worth recording, so only the missing permission can keep it
        // out.
        QTest::addRow("no accessibility") << std::optional<QString>(u"text"_s) << false << false;
    }
    void captureRecordsTheSelectionWithoutTouchingTheClipboard()
    {
        QFETCH(std::optional<QString>, selected);
        QFETCH(bool, granted);
        QFETCH(bool, recorded);
        HotkeyFixture f;
        f.pasteboard.userCopiesText(u"user's copy"_s);
        // Read after the user's copy, which counts as a change itself. Comparing counts also
        // catches a capture that overwrites the clipboard and then puts the same text back, which
        // comparing texts would miss.
        const qint64 count = f.pasteboard.changeCount();
        f.accessibilityGranted = granted;
        f.selection.select(selected);
        f.press(VirtualKey::c);
        QCOMPARE(f.history.items().size(), recorded ? 1 : 0);
        if (recorded) {
            QCOMPARE(f.history.latest()->text, *selected);
            QCOMPARE(f.history.latest()->source, NolvarClipboardService::Source::manualCopy);
            QCOMPARE(f.history.latest()->hostApplicationID, DeliveryFixture::editor);
        }
        // No key at all may go out, so the selection cannot have been fetched by a posted copy
        // shortcut.
        QVERIFY(f.keys.posted().isEmpty());
        QCOMPARE(f.pasteboard.changeCount(), count);
    }
};

// The guiless main creates a QCoreApplication, which is enough for the event processing in
// settle() and needs no display.
QTEST_GUILESS_MAIN(ClipboardHotkeysTest)
#include "tst_clipboard_hotkeys.moc"
