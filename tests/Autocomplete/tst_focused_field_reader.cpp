// The focused-field read on an accessibility double: which elements autocomplete may act on,
// where the dropdown is anchored, and what each road leaves in the log payload.
#include "Autocomplete/Accessibility/FocusedTextFieldReader.h"
#include "support/ScriptedFocusedElementReader.h"
#include "support/ScriptedWindowControl.h"
#include "support/ScriptedWorkspace.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Failure = FocusedTextFieldReader::ReadFailure::Kind;
using Source = FocusedTextFieldReader::AnchorSource;
using Status = FocusedElementPlacement::Status;
// The rig registers its application under this number, and the tests script the focused element
// under it as well. With two different numbers the reader would not meet the scripted element.
constexpr qint64 editorPid = 100;
const QString editorApp = u"org.gnome.TextEditor"_s;
// A caret has height but no width, so QRectF::isEmpty is true for it. A reader that used that
// check to reject rectangles would lose each such caret.
const QRectF caret(210, 140, 0, 18);
// Encloses the caret but differs from it, so the anchor rectangle shows which of the two was used.
const QRectF field(200, 130, 300, 30);

// Builds what the accessibility double will answer. An empty role or subrole is not assigned at
// all, so the result stands for an element that did not report one.
FocusedElementPlacement placement(Status status, const QString &role = {}, const QString &subrole = {},
                                  std::optional<QRectF> caretRect = {}, std::optional<QRectF> fieldRect = {})
{
    FocusedElementPlacement read;
    read.status = status;
    if (!role.isEmpty())
        read.kind.role = role;
    if (!subrole.isEmpty())
        read.kind.subrole = subrole;
    read.caretRect = caretRect;
    read.fieldRect = fieldRect;
    return read;
}
}

Q_DECLARE_METATYPE(FocusedElementPlacement)

class TestFocusedFieldReader : public QObject
{
    Q_OBJECT

    struct Rig {
        ScriptedWorkspace workspace;
        ScriptedFocusedElementReader accessibility;
        ScriptedWindowControl windows;
        // Holds on to the three doubles above and must stay declared after them, because members
        // are constructed in the order of their declaration.
        FocusedTextFieldReader reader{workspace, accessibility, windows};

        Rig()
        {
            // Without an application in front the reader gives up before it asks for an element,
            // so each rig starts with the editor there.
            workspace.addApplication({editorApp, u"Text Editor"_s, editorPid, 7});
            workspace.bringToFront(editorApp);
        }
    };

private Q_SLOTS:
    void roads_data()
    {
        QTest::addColumn<FocusedElementPlacement>("read");
        // -1: a FocusInfo.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("anchorSource");
        QTest::addColumn<QString>("focusedError");
        // Lists the geometry sources that must have been tried, separated by spaces; empty means
        // that the read ended before any geometry.
        QTest::addColumn<QString>("attempted");
        // The caret is good enough, so the field is not tried although its rectangle is available.
        QTest::newRow("caret") << placement(Status::found, u"AXTextField"_s, {}, caret, field) << -1 << u"caret"_s
                               << QString() << u"caret"_s;
        QTest::newRow("field bounds") << placement(Status::found, u"AXTextArea"_s, {}, {}, field) << -1
                                      << u"fieldBounds"_s << QString() << u"caret field"_s;
        // With neither caret nor field, the window is tried as well, but the read still fails and
        // logs no anchor source.
        QTest::newRow("no geometry") << placement(Status::found, u"AXComboBox"_s) << int(Failure::rangeBoundsUnavailable)
                                     << QString() << QString() << u"caret field window"_s;
        // Caret and field are both on offer, yet nothing is tried: the check for a secure field
        // comes before any geometry. The push button row shows the same for the role.
        QTest::newRow("password") << placement(Status::found, u"AXTextField"_s, u"AXSecureTextField"_s, caret, field)
                                  << int(Failure::secureField) << QString() << QString() << QString();
        QTest::newRow("push button") << placement(Status::found, u"push button"_s, {}, caret, field)
                                     << int(Failure::nonTextRole) << QString() << QString() << QString();
        // In this row and the two after it no element is found. The log names the window frame as
        // anchor, but the caller still gets a failure; only the error text tells the three causes
        // apart.
        QTest::newRow("bus off") << placement(Status::apiDisabled) << int(Failure::noFocusedElement)
                                 << u"windowFrame"_s << u"api_disabled"_s << u"window"_s;
        QTest::newRow("time-out") << placement(Status::cannotComplete) << int(Failure::noFocusedElement)
                                  << u"windowFrame"_s << u"cannot_complete"_s << u"window"_s;
        QTest::newRow("nothing focused") << placement(Status::noFocusedElement) << int(Failure::noFocusedElement)
                                         << u"windowFrame"_s << u"no_value"_s << u"window"_s;
    }
    void roads()
    {
        QFETCH(FocusedElementPlacement, read);
        QFETCH(int, failure);
        QFETCH(QString, anchorSource);
        QFETCH(QString, focusedError);
        QFETCH(QString, attempted);
        Rig rig;
        rig.accessibility.setPlacement(editorPid, read);
        const auto outcome = rig.reader.read();
        const QVariantMap payload = outcome.diagnostics.payload();

        if (failure < 0) {
            QVERIFY(outcome.info());
            QCOMPARE(FocusedTextFieldReader::rawValue(outcome.info()->anchorSource), anchorSource);
            // Only caret and field can appear here, because no row that expects a FocusInfo is
            // anchored to the window.
            QCOMPARE(outcome.info()->anchorScreenRect, anchorSource == u"caret"_s ? caret : field);
            QVERIFY(!outcome.info()->isSecure);
        } else {
            QVERIFY(outcome.failure());
            QCOMPARE(int(outcome.failure()->kind), failure);
        }
        QCOMPARE(payload.value(u"ax_anchor_source"_s).toString(), anchorSource);
        QCOMPARE(payload.value(u"ax_focused_err"_s).toString(), focusedError);
        QCOMPARE(payload.value(u"ax_pid"_s).toLongLong(), editorPid);
        // An empty column yields an empty list, so all three flags below must then be false.
        const QStringList tried = attempted.split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(payload.value(u"ax_caret_attempted"_s).toBool(), tried.contains(u"caret"_s));
        QCOMPARE(payload.value(u"ax_field_attempted"_s).toBool(), tried.contains(u"field"_s));
        QCOMPARE(payload.value(u"ax_window_attempted"_s).toBool(), tried.contains(u"window"_s));
        QCOMPARE(payload.value(u"ax_is_secure"_s).toBool(), failure == int(Failure::secureField));
        // The ten keys are always there.
        for (const char *key : {"ax_query_source", "ax_role", "ax_subrole", "ax_caret_succeeded", "ax_field_succeeded",
                                "ax_window_succeeded"})
            QVERIFY2(payload.contains(QString::fromLatin1(key)), key);
    }

    void failuresNameWhatWasFound()
    {
        Rig rig;
        rig.accessibility.setPlacement(editorPid, placement(Status::found, u"push button"_s));
        auto outcome = rig.reader.read();
        QCOMPARE(outcome.failure()->printed(), u"nonTextRole(roleString: push button)"_s);
        QCOMPARE(outcome.diagnostics.payload().value(u"ax_role"_s).toString(), u"push button"_s);
        QCOMPARE(outcome.diagnostics.payload().value(u"ax_subrole"_s).toString(), QString());

        // An element without a role fails too, and the failure carries the word unknown in place
        // of a role.
        rig.accessibility.setPlacement(editorPid, placement(Status::found));
        QCOMPARE(rig.reader.read().failure()->roleString, u"unknown"_s);

        rig.accessibility.setPlacement(editorPid, placement(Status::found, u"AXTextField"_s, u"AXSecureTextField"_s));
        outcome = rig.reader.read();
        QCOMPARE(outcome.diagnostics.payload().value(u"ax_subrole"_s).toString(), u"AXSecureTextField"_s);
        // No rectangle of a secure field may reach the diagnostics, not even an empty one.
        QVERIFY(!outcome.diagnostics.anchorRect);
    }

    void withoutAWindowInFrontNothingIsAsked()
    {
        Rig rig;
        // An empty id leaves no application in front, which undoes what the rig set up.
        rig.workspace.bringToFront(QString());
        const auto outcome = rig.reader.read();
        QCOMPARE(outcome.failure()->kind, Failure::noFocusedElement);
        // Without a process there is nobody to ask, so the accessibility double must not be called
        // even once.
        QCOMPARE(rig.accessibility.readCount(), 0);
        const QVariantMap payload = outcome.diagnostics.payload();
        // The key is left out altogether; a pid of 0 could be mistaken for a real one.
        QVERIFY(!payload.contains(u"ax_pid"_s));
        QVERIFY(!payload.value(u"ax_window_succeeded"_s).toBool());
        QCOMPARE(payload.value(u"ax_focused_err"_s).toString(), u"no_value"_s);
    }

    void theAnchorIsLoggedInWholePixels()
    {
        Rig rig;
        // The fractions tell cutting from rounding: 10.9 is logged as 10 and 17.99 as 17, where
        // rounding would give 11 and 18.
        rig.accessibility.setPlacement(editorPid,
                                       placement(Status::found, u"AXTextField"_s, {}, QRectF(10.9, 20.5, 0, 17.99)));
        const QVariantMap payload = rig.reader.read().diagnostics.payload();
        QCOMPARE(payload.value(u"ax_anchor_x"_s).toLongLong(), 10);
        QCOMPARE(payload.value(u"ax_anchor_y"_s).toLongLong(), 20);
        QCOMPARE(payload.value(u"ax_anchor_w"_s).toLongLong(), 0);
        QCOMPARE(payload.value(u"ax_anchor_h"_s).toLongLong(), 17);
    }

    void errorNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("success") << 0 << u"success"_s;
        QTest::newRow("cannot complete") << -25204 << u"cannot_complete"_s;
        QTest::newRow("api disabled") << -25211 << u"api_disabled"_s;
        QTest::newRow("not enough precision") << -25214 << u"not_enough_precision"_s;
        // A code without a name keeps its number in the text, so the log still shows which error
        // came back.
        QTest::newRow("other") << -1 << u"unknown_-1"_s;
    }
    void errorNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(FocusedTextFieldReader::accessibilityErrorName(code), name);
    }
};

QTEST_MAIN(TestFocusedFieldReader)
#include "tst_focused_field_reader.moc"
