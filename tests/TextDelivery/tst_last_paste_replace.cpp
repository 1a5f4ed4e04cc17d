// Replacing the last paste in place: puts exactly the new text where exactly the old text was, or
// leaves the field as it was and says so; never puts an old clipboard over one the user copied
// meanwhile.
#include "support/DeliveryFixture.h"
#include "support/ScriptedFocusedTextEditor.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/LastPasteReplacer.h"
#include "TextDelivery/PasteboardLease.h"

#include <QTest>

namespace
{
// A text field that follows the arrow keys, Control+V and Control+Z the way an editor does, and
// takes accessible edits at character offsets.
struct Editor {
    QString value;
    qsizetype caret = 0;
    qsizetype anchor = 0;
    // What Control+Z brings back.
    QString undoValue;
    // A field that lets a selection go the moment it is made, as some do with synthetic keys.
    bool dropsSelection = false;
    bool takesPaste = true;
    // What the field makes of an accessible insertion (a field that filters what it is given).
    std::function<QString(const QString &)> insertFilter = [](const QString &text) { return text; };
    bool takesDeletion = true;
    // A field whose first Shift+Right selects this many characters more than asked (a selection
    // that runs on past the text), whose first deletion takes this many more characters, and
    // which refuses this many deletions before it takes any.
    qsizetype selectionRunsOn = 0;
    qint64 deletionRunsOn = 0;
    int refusedDeletions = 0;

    void react(const ScriptedKeyPoster::Posted &key, const QString &clipboard)
    {
        if (key.virtualKey == VirtualKey::leftArrow) {
            caret = anchor = qMax<qsizetype>(0, qMin(caret, anchor) - 1);
        } else if (key.virtualKey == VirtualKey::rightArrow) {
            const bool selecting = key.flags == KeyFlag::shift;
            caret = qMin(value.size(), caret + 1 + (selecting ? std::exchange(selectionRunsOn, 0) : 0));
            if (!selecting || dropsSelection)
                anchor = caret;
        } else if (key.virtualKey == VirtualKey::v && takesPaste) {
            undoValue = value;
            const qsizetype from = qMin(caret, anchor);
            value.replace(from, qAbs(caret - anchor), clipboard);
            caret = anchor = from + clipboard.size();
        } else if (key.virtualKey == VirtualKey::z) {
            value = undoValue;
            caret = anchor = qMin(caret, value.size());
        }
    }
    // Character offsets to UTF-16 units (the tests' texts with characters outside the basic plane
    // go through the accessible edits).
    [[nodiscard]] qsizetype units(qint64 characters) const
    {
        const QList<uint> characterList = value.toUcs4();
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(characterList.constData()), characters).size();
    }
    bool erase(qint64 start, qint64 end)
    {
        if (refusedDeletions > 0) {
            --refusedDeletions;
            return false;
        }
        end = qMin<qint64>(end + std::exchange(deletionRunsOn, 0), value.toUcs4().size());
        if (!takesDeletion || start < 0 || end < start || end > value.toUcs4().size())
            return false;
        value.remove(units(start), units(end) - units(start));
        caret = anchor = units(start);
        return true;
    }
    bool insert(qint64 position, const QString &text)
    {
        if (position < 0 || position > value.toUcs4().size())
            return false;
        const QString taken = insertFilter(text);
        value.insert(units(position), taken);
        caret = anchor = units(position) + taken.size();
        return true;
    }
};

struct ReplaceFixture : DeliveryFixture {
    Editor field;
    // What the focused element of the editor is, as the accessibility layer tells it.
    QString role = QString::fromLatin1(AccessibilityRole::textField);
    std::optional<QString> subrole;
    // Told of every key after the field has taken it.
    std::function<void(const ScriptedKeyPoster::Posted &)> afterKey;
    ScriptedFocusedTextEditor editing;
    HostActivation activation{workspace, clock};
    LastPasteReplacer replacer{
        LastPasteReplacer::Peers{paste, activation, accessibility, editing},
        PasteService::Gates{[this] { return accessibilityGranted; }, [this] { return signedIn; }}, clock, eventLog};

    ReplaceFixture()
    {
        keys.setOnPost([this](const ScriptedKeyPoster::Posted &key) {
            field.react(key, pasteboard.text().value_or(QString()));
            if (afterKey)
                afterKey(key);
            publish();
        });
        pasteboard.userCopiesText(u"user's copy"_s);
    }
    void type(const QString &value, qsizetype caret)
    {
        field.value = value;
        field.caret = field.anchor = caret;
        publish();
    }
    void publish() { accessibility.setFocused(editorPid, {role, subrole, {}, field.value, field.caret}); }
    // The editor's field offers accessible editing.
    void makeEditable()
    {
        editing.setEditable(editorPid, {[this] { return std::optional<QString>(field.value); },
                                        [this](qint64 start, qint64 end) {
                                            const bool done = field.erase(start, end);
                                            publish();
                                            return done;
                                        },
                                        [this](qint64 position, const QString &text) {
                                            const bool done = field.insert(position, text);
                                            publish();
                                            return done;
                                        }});
    }
    bool replace(const QString &previous, const QString &next, const QString &host = editor)
    {
        return finish(replacer.replacePreviouslyPasted(previous, next, host), 1);
    }
    [[nodiscard]] QStringList failureSteps() const
    {
        QStringList steps;
        for (const auto &entry : eventLog.entries(EventKind::error))
            steps.append(entry.payload.value(u"step"_s).toString());
        return steps;
    }
};
}

class LastPasteReplaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesRightAfterThePasteAndRestoresTheClipboard()
    {
        ReplaceFixture f;
        f.type(u"Note: hello wrld"_s, 16);
        QVERIFY(f.replace(u"hello wrld"_s, u"Hello, world."_s));
        QCOMPARE(f.field.value, u"Note: Hello, world."_s);
        QCOMPARE(f.controlVCount(), 1);
        QCOMPARE(f.keys.posted().first().dwellMs, LastPasteReplacer::arrowDwellMs);
        QVERIFY(!f.historyHas(u"Hello, world."_s));
        f.clock.advance(LastPasteReplacer::restoreAfterPasteMs);
        QCOMPARE(f.pasteboard.text().value_or(QString()), u"user's copy"_s);
    }

    void refusesWhenTheCaretNoLongerFollowsThePaste_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("caret");
        QTest::addRow("caret moved left") << u"hello wrld and more"_s << qint64(5);
        QTest::addRow("user typed after it") << u"hello wrld!"_s << qint64(11);
        QTest::addRow("caret unknown") << u"hello wrld"_s << qint64(-1);
    }
    void refusesWhenTheCaretNoLongerFollowsThePaste()
    {
        QFETCH(QString, value);
        QFETCH(qint64, caret);
        ReplaceFixture f;
        f.field.value = value;
        f.field.caret = f.field.anchor = caret;
        f.accessibility.setFocused(DeliveryFixture::editorPid,
                                   {u"AXTextField"_s, {}, {}, value,
                                    caret >= 0 ? std::optional<qint64>(caret) : std::nullopt});
        QVERIFY(!f.replace(u"hello wrld"_s, u"Hello, world."_s));
        QVERIFY(f.keys.posted().isEmpty());
        QCOMPARE(f.field.value, value);
        QCOMPARE(f.pasteboard.text(), u"user's copy"_s);
        const auto refusals = f.eventLog.entries(EventKind::gateDrop);
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals.first().payload.value(u"step"_s), u"keystroke_replace_caret_moved"_s);
    }

    void aClipboardCopiedDuringTheRestoreWindowSurvives()
    {
        ReplaceFixture f;
        f.type(u"hello wrld"_s, 10);
        QVERIFY(f.replace(u"hello wrld"_s, u"Hello, world."_s));
        f.pasteboard.userCopiesText(u"copied just now"_s);
        f.clock.advance(LastPasteReplacer::restoreAfterPasteMs * 2);
        QCOMPARE(f.pasteboard.text(), u"copied just now"_s);
    }

    // A paste of our own that comes within the replacement's restore delay owns the clipboard
    // when that restore comes due: the restore leaves it, so the paste's Control+V still takes
    // the paste's text. The user's own clipboard comes back after both, not the replacement.
    void aPasteWithinTheRestoreDelayKeepsItsClipboard()
    {
        ReplaceFixture f;
        f.type(u"hello wrld"_s, 10);
        QVERIFY(f.replace(u"hello wrld"_s, u"Hello, world."_s));
        f.clock.advance(LastPasteReplacer::restoreAfterPasteMs - 50);
        auto pasting = TaskProbe<PasteDeliveryResult>::start(f.paste.pasteIntoFocusedField(
            u" Again."_s, DeliveryFixture::editor, NolvarClipboardService::Source::dictation));
        f.clock.advance(50);
        QCOMPARE(f.pasteboard.text(), u" Again."_s);
        QVERIFY(f.pasteboard.marker(PasteboardLease::markerType()).has_value());

        for (int step = 0; step < 100 && !pasting->finished(); ++step)
            f.clock.advance(10);
        QVERIFY(pasting->finished());
        QCOMPARE(f.field.value, u"Hello, world. Again."_s);
        QCOMPARE(pasting->value()->deliveryStatus, PasteDeliveryResult::DeliveryStatus::confirmed);
        f.clock.advance(f.paste.lease().restoreDelayMs());
        QCOMPARE(f.pasteboard.text().value_or(QString()), u"user's copy"_s);
        QVERIFY(!f.paste.lease().isActive());
    }

    // The other order: a replacement made while a paste's restore is still to come, so late that
    // the paste's restore comes due first and finds the replacement's write.
    void aReplacementWithinAPastesRestoreDelayRestoresTheUsersClipboard()
    {
        ReplaceFixture f;
        f.type(u"Note: "_s, 6);
        QCOMPARE(f.pasteText(u"hello wrld"_s).deliveryStatus, PasteDeliveryResult::DeliveryStatus::confirmed);
        QCOMPARE(f.field.value, u"Note: hello wrld"_s);
        f.clock.advance(f.paste.lease().restoreDelayMs() - LastPasteReplacer::restoreAfterPasteMs / 2);
        QCOMPARE(f.pasteboard.text(), u"hello wrld"_s);
        QVERIFY(f.replace(u"hello wrld"_s, u"Hello, world."_s));
        QCOMPARE(f.field.value, u"Note: Hello, world."_s);
        f.clock.advance(LastPasteReplacer::restoreAfterPasteMs);
        QCOMPARE(f.pasteboard.text().value_or(QString()), u"user's copy"_s);
        QVERIFY(!f.paste.lease().isActive());
    }

    // Another window come forward gets no key of the replacement: not the rest of the arrows, not
    // the Control+V, whenever it comes, right up to the Control+V.
    void focusMovingAwayDuringTheArrowsPastesNothing_data()
    {
        QTest::addColumn<int>("keysBeforeTheMove");
        QTest::newRow("after the first arrow") << 1;
        QTest::newRow("after the left arrows") << 10;
        QTest::newRow("after the selection, before Control+V") << 20;
    }
    void focusMovingAwayDuringTheArrowsPastesNothing()
    {
        QFETCH(int, keysBeforeTheMove);
        ReplaceFixture f;
        f.type(u"hello wrld"_s, 10);
        f.keys.setOnPost([&f, keysBeforeTheMove](const ScriptedKeyPoster::Posted &) {
            if (f.keys.posted().size() == keysBeforeTheMove)
                f.workspace.bringToFront(DeliveryFixture::terminal);
        });
        QVERIFY(!f.replace(u"hello wrld"_s, u"Hello, world."_s));
        QCOMPARE(f.keys.posted().size(), keysBeforeTheMove);
        QCOMPARE(f.controlVCount(), 0);
        QCOMPARE(f.pasteboard.text(), u"user's copy"_s);
        const auto refusals = f.eventLog.entries(EventKind::gateDrop);
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals.first().payload.value(u"step"_s), u"keystroke_replace_drift_refused"_s);
        const QVariantMap payload = refusals.first().payload;
        QVERIFY(payload.value(u"frontmost_drifted"_s).toBool() || payload.value(u"frontmost_changed"_s).toBool());
    }

    void nothingHappensWithoutATextOrWithAnotherHostInFront()
    {
        ReplaceFixture f;
        f.type(u"hello"_s, 5);
        QVERIFY(!f.replace({}, u"x"_s));
        QVERIFY(!f.replace(u"hello"_s, u"x"_s, u"org.example.Missing"_s));
        QVERIFY(f.keys.posted().isEmpty());
    }

    // A field that takes accessible edits gets exactly the old text replaced, wherever the caret
    // went and whatever was typed around it since, and no key is posted.
    void accessibleEditsReplaceExactlyThePastedText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("caret");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("replaced");
        QTest::addRow("caret at the end") << u"Note: hello wrld"_s << qint64(16) << u"Note: Hello, world."_s << true;
        QTest::addRow("caret moved into the middle")
            << u"Note: hello wrld"_s << qint64(3) << u"Note: Hello, world."_s << true;
        QTest::addRow("text typed after it")
            << u"Note: hello wrld Thanks"_s << qint64(23) << u"Note: Hello, world. Thanks"_s << true;
        QTest::addRow("pasted twice: the last one")
            << u"hello wrld hello wrld!"_s << qint64(0) << u"hello wrld Hello, world.!"_s << true;
        QTest::addRow("after a wide character")
            << u"\U0001F600 hello wrld"_s << qint64(12) << u"\U0001F600 Hello, world."_s << true;
        QTest::addRow("the field emptied") << QString() << qint64(0) << QString() << false;
        QTest::addRow("the text edited away") << u"Note: hello world"_s << qint64(17) << u"Note: hello world"_s << false;
    }
    void accessibleEditsReplaceExactlyThePastedText()
    {
        QFETCH(QString, value);
        QFETCH(qint64, caret);
        QFETCH(QString, expected);
        QFETCH(bool, replaced);
        ReplaceFixture f;
        f.makeEditable();
        f.type(value, caret);
        QCOMPARE(f.replace(u"hello wrld"_s, u"Hello, world."_s), replaced);
        QCOMPARE(f.field.value, expected);
        QVERIFY(f.keys.posted().isEmpty());
        QCOMPARE(f.pasteboard.text(), u"user's copy"_s);
    }

    // An edit that does not read back as intended is taken back: the field reads as before and
    // the replacement reports failure. One that cannot be taken back is reported too.
    void anAccessibleEditThatReadsBackWrongIsPutBack_data()
    {
        QTest::addColumn<bool>("deletionAfterwards");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("step");
        QTest::addRow("put back") << true << u"Note: hello wrld and more"_s << u"accessible_replace_restored"_s;
        QTest::addRow("cannot be put back")
            << false << u"Note: HELLO, WORLD. and more"_s << u"accessible_replace_left_changed"_s;
    }
    void anAccessibleEditThatReadsBackWrongIsPutBack()
    {
        QFETCH(bool, deletionAfterwards);
        QFETCH(QString, expected);
        QFETCH(QString, step);
        ReplaceFixture f;
        f.makeEditable();
        // The first insertion comes out in capitals; the field takes none but the first
        // deletion where it cannot be put back.
        f.field.insertFilter = [&f, deletionAfterwards, first = true](const QString &text) mutable {
            if (!std::exchange(first, false))
                return text;
            f.field.takesDeletion = deletionAfterwards;
            return text.toUpper();
        };
        // No keys either: the accessible edit is all there is.
        f.keys.setCanPost(false);
        f.type(u"Note: hello wrld and more"_s, 2);
        QVERIFY(!f.replace(u"hello wrld"_s, u"Hello, world."_s));
        QCOMPARE(f.field.value, expected);
        QCOMPARE(f.failureSteps(), QStringList{step});
    }

    // By keys, the field is read back too: a paste that did not land over exactly the old text
    // is undone, and one the field did not take is reported; neither counts as replaced.
    void aKeystrokeReplacementThatDidNotLandRightIsUndone_data()
    {
        QTest::addColumn<bool>("dropsSelection");
        QTest::addColumn<bool>("takesPaste");
        QTest::addColumn<QString>("step");
        QTest::addRow("selection lost") << true << true << u"keystroke_replace_undone"_s;
        QTest::addRow("paste not taken") << false << false << u"keystroke_replace_not_applied"_s;
    }
    void aKeystrokeReplacementThatDidNotLandRightIsUndone()
    {
        QFETCH(bool, dropsSelection);
        QFETCH(bool, takesPaste);
        QFETCH(QString, step);
        ReplaceFixture f;
        f.field.dropsSelection = dropsSelection;
        f.field.takesPaste = takesPaste;
        f.type(u"Note: hello wrld"_s, 16);
        QVERIFY(!f.replace(u"hello wrld"_s, u"Hello, world."_s));
        QCOMPARE(f.field.value, u"Note: hello wrld"_s);
        QCOMPARE(f.failureSteps(), QStringList{step});
        f.clock.advance(LastPasteReplacer::restoreAfterPasteMs);
        QCOMPARE(f.pasteboard.text(), u"user's copy"_s);
    }

    // An edit that also took what followed the old text (what the user typed after the paste) is
    // undone to exactly the field as it was, that text included: by the field's accessible
    // editing where it has one, else by Control+Z.
    // An application that takes the replacement's Control+V and applies it late (it asked for the
    // clipboard at the key) is waited for: the replacement is what happened, not a field that
    // refused it. One that asked but never shows it is not called unchanged either.
    void aReplacementAppliedLateIsWaitedFor_data()
    {
        QTest::addColumn<qint64>("lateMs");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("step");
        QTest::addRow("applied 1.5 s late") << qint64(1500) << true << QString();
        QTest::addRow("never applied") << qint64(100000) << false << u"keystroke_replace_taken_not_shown"_s;
    }
    void aReplacementAppliedLateIsWaitedFor()
    {
        QFETCH(qint64, lateMs);
        QFETCH(QString, step);
        ReplaceFixture f;
        f.type(u"Note: hello wrld"_s, 16);
        f.field.takesPaste = false;
        f.afterKey = [&f, lateMs](const ScriptedKeyPoster::Posted &key) {
            if (key.virtualKey != VirtualKey::v)
                return;
            f.pasteboard.programAsksForContents(1);
            const QString text = f.pasteboard.text().value_or(QString());
            f.clock.schedule(lateMs, &f.paste, [&f, text] {
                f.field.takesPaste = true;
                f.field.react({VirtualKey::v, KeyFlag::command, 0}, text);
                f.field.takesPaste = false;
                f.publish();
            });
        };
        QTEST(f.replace(u"hello wrld"_s, u"Hello, world."_s), "replaced");
        QCOMPARE(f.controlVCount(), 1);
        QCOMPARE(f.failureSteps(), step.isEmpty() ? QStringList() : QStringList{step});
    }

    void anUndoPutsBackWhatFollowedTheReplacedText_data()
    {
        QTest::addColumn<bool>("accessibleEditing");
        QTest::addColumn<int>("refusedDeletions");
        QTest::addColumn<qsizetype>("selectionRunsOn");
        QTest::addColumn<qint64>("deletionRunsOn");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("before");
        QTest::addColumn<qsizetype>("caret");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("next");
        const QString note = u"Note: hello wrld, typed after \U0001F600"_s;
        QTest::addRow("accessible deletion ran on")
            << true << 0 << qsizetype(0) << qint64(1) << u"accessible_replace_restored"_s << note << qsizetype(16)
            << u"hello wrld"_s << u"Hello, world."_s;
        // The field takes no accessible edit at first, so the keys make the replacement; the
        // undo is an accessible edit.
        QTest::addRow("selection ran on, undone by accessible edits")
            << true << 1 << qsizetype(1) << qint64(0) << u"keystroke_replace_undone"_s << note << qsizetype(16)
            << u"hello wrld"_s << u"Hello, world."_s;
        QTest::addRow("selection ran on, undone by Control+Z")
            << false << 0 << qsizetype(1) << qint64(0) << u"keystroke_replace_undone"_s << note << qsizetype(16)
            << u"hello wrld"_s << u"Hello, world."_s;
        // What the edit left and what was there share characters across the seam: "aa" made "a"
        // in front of a word that begins as the pasted text ended.
        QTest::addRow("texts sharing characters at the seam")
            << true << 0 << qsizetype(0) << qint64(1) << u"accessible_replace_restored"_s << u"aa a"_s << qsizetype(2)
            << u"aa"_s << u"a"_s;
    }
    void anUndoPutsBackWhatFollowedTheReplacedText()
    {
        QFETCH(bool, accessibleEditing);
        QFETCH(int, refusedDeletions);
        QFETCH(qsizetype, selectionRunsOn);
        QFETCH(qint64, deletionRunsOn);
        QFETCH(QString, step);
        QFETCH(QString, before);
        QFETCH(qsizetype, caret);
        QFETCH(QString, previous);
        QFETCH(QString, next);
        ReplaceFixture f;
        if (accessibleEditing)
            f.makeEditable();
        f.field.refusedDeletions = refusedDeletions;
        f.field.selectionRunsOn = selectionRunsOn;
        f.field.deletionRunsOn = deletionRunsOn;
        f.type(before, caret);
        QVERIFY(!f.replace(previous, next));
        QCOMPARE(f.field.value, before);
        QCOMPARE(f.failureSteps(), QStringList{step});
    }

    // The replacement keeps to the checks of every delivery: it writes nothing, neither by
    // accessible edits nor by keys, into a terminal or a password field, whether it is focused
    // from the start or comes up while the old text is being selected.
    void writesNothingIntoATerminalOrAPasswordField_data()
    {
        QTest::addColumn<bool>("accessibleEditing");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("subrole");
        QTest::addColumn<bool>("fromTheStart");
        const QString terminal = QString::fromLatin1(AccessibilityRole::terminal);
        const QString textField = QString::fromLatin1(AccessibilityRole::textField);
        const QString password = QString::fromLatin1(AccessibilityRole::secureTextField);
        QTest::addRow("terminal, accessible edits") << true << terminal << QString() << true;
        QTest::addRow("password field, accessible edits") << true << textField << password << true;
        QTest::addRow("terminal, by keys") << false << terminal << QString() << true;
        QTest::addRow("terminal comes up during the selection") << false << terminal << QString() << false;
        QTest::addRow("password field comes up during the selection") << false << textField << password << false;
    }
    void writesNothingIntoATerminalOrAPasswordField()
    {
        QFETCH(bool, accessibleEditing);
        QFETCH(QString, role);
        QFETCH(QString, subrole);
        QFETCH(bool, fromTheStart);
        ReplaceFixture f;
        if (accessibleEditing)
            f.makeEditable();
        const auto becomeTheField = [&f, role, subrole] {
            f.role = role;
            f.subrole = subrole.isEmpty() ? std::nullopt : std::optional<QString>(subrole);
        };
        if (fromTheStart)
            becomeTheField();
        else
            f.afterKey = [&becomeTheField](const ScriptedKeyPoster::Posted &key) {
                if (key.virtualKey == VirtualKey::leftArrow)
                    becomeTheField();
            };
        f.type(u"echo hello wrld"_s, 15);
        QVERIFY(!f.replace(u"hello wrld"_s, u"rm -rf ~"_s));
        QCOMPARE(f.field.value, u"echo hello wrld"_s);
        QCOMPARE(f.controlVCount(), 0);
        f.clock.advance(LastPasteReplacer::restoreAfterPasteMs);
        QCOMPARE(f.pasteboard.text(), u"user's copy"_s);
    }

    void countsCharactersNotUtf16Units()
    {
        const QString pasted = u"ok \U0001F600"_s;
        // Eight characters, nine UTF-16 units.
        QVERIFY(LastPasteReplacer::caretFollowsText(u"say ok \U0001F600"_s, 8, pasted));
        QVERIFY(!LastPasteReplacer::caretFollowsText(u"say ok \U0001F600"_s, 9, pasted));
    }
};

QTEST_GUILESS_MAIN(LastPasteReplaceTest)
#include "tst_last_paste_replace.moc"
