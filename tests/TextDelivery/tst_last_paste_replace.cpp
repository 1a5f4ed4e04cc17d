// Replacing the last paste in place: selects exactly the pasted text or nothing, and never puts
// an old clipboard over one the user copied meanwhile.
#include "support/DeliveryFixture.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/LastPasteReplacer.h"
#include "TextDelivery/PasteboardLease.h"

#include <QTest>

namespace
{
// A text field that follows the arrow keys and Control+V the way an editor does.
struct Editor {
    QString value;
    qsizetype caret = 0;
    qsizetype anchor = 0;

    void react(const ScriptedKeyPoster::Posted &key, const QString &clipboard)
    {
        if (key.virtualKey == VirtualKey::leftArrow) {
            caret = anchor = qMax<qsizetype>(0, qMin(caret, anchor) - 1);
        } else if (key.virtualKey == VirtualKey::rightArrow) {
            caret = qMin(value.size(), caret + 1);
            if (key.flags != KeyFlag::shift)
                anchor = caret;
        } else if (key.virtualKey == VirtualKey::v) {
            const qsizetype from = qMin(caret, anchor);
            value.replace(from, qAbs(caret - anchor), clipboard);
            caret = anchor = from + clipboard.size();
        }
    }
};

struct ReplaceFixture : DeliveryFixture {
    Editor field;
    HostActivation activation{workspace, clock};
    LastPasteReplacer replacer{paste,
                               activation,
                               keys,
                               workspace,
                               PasteService::Gates{[this] { return accessibilityGranted; }, [this] { return signedIn; }},
                               clock,
                               eventLog};

    ReplaceFixture()
    {
        keys.setOnPost([this](const ScriptedKeyPoster::Posted &key) {
            field.react(key, pasteboard.text().value_or(QString()));
            publish();
        });
        pasteboard.userCopiesText(u"user's copy"_s);
    }
    void type(const QString &value, qsizetype caret)
    {
        field = {value, caret, caret};
        publish();
    }
    void publish()
    {
        accessibility.setFocused(editorPid, {u"AXTextField"_s, {}, {}, field.value, field.caret});
    }
    bool replace(const QString &previous, const QString &next, const QString &host = editor)
    {
        return finish(replacer.replacePreviouslyPasted(previous, next, host), 1);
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
        f.field = {value, caret, caret};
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

    void focusMovingAwayDuringTheArrowsPastesNothing()
    {
        ReplaceFixture f;
        f.type(u"hello wrld"_s, 10);
        f.keys.setOnPost([&f](const ScriptedKeyPoster::Posted &) { f.workspace.bringToFront(DeliveryFixture::terminal); });
        QVERIFY(!f.replace(u"hello wrld"_s, u"Hello, world."_s));
        QCOMPARE(f.controlVCount(), 0);
        QCOMPARE(f.pasteboard.text(), u"user's copy"_s);
        const auto refusals = f.eventLog.entries(EventKind::gateDrop);
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals.first().payload.value(u"step"_s), u"keystroke_replace_drift_refused"_s);
        QCOMPARE(refusals.first().payload.value(u"frontmost_drifted"_s), true);
    }

    void nothingHappensWithoutATextOrWithAnotherHostInFront()
    {
        ReplaceFixture f;
        f.type(u"hello"_s, 5);
        QVERIFY(!f.replace({}, u"x"_s));
        QVERIFY(!f.replace(u"hello"_s, u"x"_s, u"org.example.Missing"_s));
        QVERIFY(f.keys.posted().isEmpty());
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
