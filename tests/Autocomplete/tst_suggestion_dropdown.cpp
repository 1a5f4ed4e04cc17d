// The dropdown's model (slots, selection, loading, cleaned texts and what it announces) and the
// placement of its window in X11 coordinates: origin top left, y downwards.
#include "Autocomplete/UI/DropdownPlacement.h"
#include "Autocomplete/UI/SuggestionDropdownViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PlacementScreens)
Q_DECLARE_METATYPE(DropdownAnchor)

namespace
{
using Model = SuggestionDropdownViewModel;

// One 1920 × 1080 screen with a 32-point panel along its top.
PlacementScreens oneScreen()
{
    return {{{QRectF(0, 0, 1920, 1080), QRectF(0, 32, 1920, 1048)}}, 0};
}

// A second screen to the right, 1280 × 1024, with a 40-point panel at its bottom.
PlacementScreens twoScreens()
{
    PlacementScreens screens = oneScreen();
    screens.screens.append({QRectF(1920, 0, 1280, 1024), QRectF(1920, 0, 1280, 984)});
    return screens;
}

const QSizeF kSize(360, 120);
}

class TestSuggestionDropdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- the model ----

    void tokensFillSlotsUpToTheirIndex()
    {
        Model model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy announced(&model, &Model::suggestionsChanged);
        model.appendToken(2, u"later"_s);
        QCOMPARE(model.suggestions(), (QStringList{QString(), QString(), u"later"_s}));
        // Each slot appended is announced on its own, then the token.
        QCOMPARE(announced.size(), 4);
        QCOMPARE(model.rowCount(), 3);

        model.appendToken(0, u"  \"Hello"_s);
        model.appendToken(0, u" there\" "_s);
        QCOMPARE(model.suggestions().first(), u"  \"Hello there\" "_s);
        QCOMPARE(model.displayedSuggestions(), (QStringList{u"Hello there"_s, QString(), u"later"_s}));
        QCOMPARE(model.data(model.index(0), Model::TextRole).toString(), u"Hello there"_s);
        QCOMPARE(model.data(model.index(0), Model::RawTextRole).toString(), u"  \"Hello there\" "_s);

        announced.clear();
        model.appendToken(8, u"x"_s);
        model.appendToken(-1, u"x"_s);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(announced.size(), 0);
        model.appendToken(7, u"last"_s);
        QCOMPARE(model.rowCount(), Model::kMaxSlots);
    }

    void selectionStopsAtTheEnds()
    {
        Model model;
        QSignalSpy moves(&model, &Model::selectedIndexChanged);
        model.moveSelection(1);
        QCOMPARE(model.selectedIndex(), 0);
        QCOMPARE(moves.size(), 0);

        model.appendToken(0, u"a"_s);
        model.appendToken(2, u"c"_s);
        model.moveSelection(-1);
        QCOMPARE(model.selectedIndex(), 0);
        // Empty slots count as rows.
        model.moveSelection(1);
        QCOMPARE(model.selectedIndex(), 1);
        QVERIFY(model.data(model.index(1), Model::SelectedRole).toBool());
        QVERIFY(!model.data(model.index(0), Model::SelectedRole).toBool());
        model.moveSelection(5);
        QCOMPARE(model.selectedIndex(), 2);
        model.moveSelection(1);
        QCOMPARE(model.selectedIndex(), 2);
        model.moveSelection(std::numeric_limits<int>::min());
        QCOMPARE(model.selectedIndex(), 0);
        // Every assignment is announced, an equal one too.
        QCOMPARE(moves.size(), 5);
    }

    void pickingASlot()
    {
        Model model;
        model.appendToken(0, u"first"_s);
        model.appendToken(2, u"   "_s);
        model.appendToken(3, u"\u00AB\u00BB"_s);
        model.selectIndex(0);

        QCOMPARE(model.selectIndex(1), std::nullopt);
        QCOMPARE(model.selectedIndex(), 0);
        QCOMPARE(model.selectIndex(4), std::nullopt);
        QCOMPARE(model.selectIndex(-1), std::nullopt);
        QCOMPARE(model.selectedIndex(), 0);
        // Blanks or quotes alone: selected, yet nothing to insert.
        QCOMPARE(model.selectIndex(2), std::nullopt);
        QCOMPARE(model.selectedIndex(), 2);
        QCOMPARE(model.currentSelection(), std::nullopt);
        QCOMPARE(model.selectIndex(3), std::nullopt);
        QCOMPARE(model.selectedIndex(), 3);
        QCOMPARE(model.selectIndex(0), u"first"_s);
        QCOMPARE(model.currentSelection(), u"first"_s);
        model.moveSelection(1);
        QCOMPARE(model.currentSelection(), std::nullopt);
    }

    void clearingEmptiesEverything()
    {
        Model model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setLoading(true);
        model.appendToken(1, u"b"_s);
        model.moveSelection(1);
        QSignalSpy loading(&model, &Model::isLoadingChanged);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.selectedIndex(), 0);
        QVERIFY(!model.isLoading());
        QCOMPARE(loading.size(), 1);
        QCOMPARE(model.currentSelection(), std::nullopt);
        model.setLoading(false);
        QCOMPARE(loading.size(), 2);
    }

    void sanitize_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        QTest::newRow("straight quotes and spaces") << u"  \"word\"  "_s << u"word"_s;
        QTest::newRow("guillemets around curly quotes") << u"\u00AB \u201Cword\u201D \u00BB"_s << u"word"_s;
        QTest::newRow("any two quotes, not a pair") << u"'word\u201D"_s << u"word"_s;
        QTest::newRow("only an opening quote") << u"\u201Eword"_s << u"word"_s;
        QTest::newRow("a trailing apostrophe") << u"the dogs'"_s << u"the dogs"_s;
        QTest::newRow("an apostrophe inside") << u"don't stop"_s << u"don't stop"_s;
        QTest::newRow("one quote") << u"`"_s << QString();
        QTest::newRow("two quotes") << u"\u2018\u2019"_s << QString();
        QTest::newRow("inner quoted word at the end") << u"\"say \u2018hi\u2019\""_s << u"say \u2018hi"_s;
        QTest::newRow("line breaks count as blanks") << u"\n\"word\"\t\n"_s << u"word"_s;
        QTest::newRow("a quote with a combining mark is no quote") << u"\"\u0301word\""_s << u"\"\u0301word"_s;
        QTest::newRow("emoji kept whole") << u"\"👍🏽\""_s << u"👍🏽"_s;
    }
    void sanitize()
    {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        QCOMPARE(Model::sanitize(raw), clean);
    }

    // ---- placement ----

    void placement_data()
    {
        QTest::addColumn<PlacementScreens>("screens");
        QTest::addColumn<DropdownAnchor>("anchor");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("origin");

        QTest::newRow("caret: below, left edges aligned")
            << oneScreen() << DropdownAnchor::belowCaret(QRectF(400, 300, 2, 18)) << kSize << QPointF(400, 326);
        QTest::newRow("caret 100 from the right edge: 8 inside it")
            << oneScreen() << DropdownAnchor::belowCaret(QRectF(1820, 300, 2, 18)) << kSize << QPointF(1552, 326);
        QTest::newRow("caret near the left edge")
            << oneScreen() << DropdownAnchor::belowCaret(QRectF(3, 300, 2, 18)) << kSize << QPointF(8, 326);
        QTest::newRow("caret 50 above the bottom: flipped, 8 above its top")
            << oneScreen() << DropdownAnchor::belowCaret(QRectF(400, 1012, 2, 18)) << kSize << QPointF(400, 884);
        QTest::newRow("caret: exactly fits below")
            << oneScreen() << DropdownAnchor::belowCaret(QRectF(400, 926, 2, 18)) << kSize << QPointF(400, 952);
        QTest::newRow("caret: fits neither way, top held 8 under the top")
            << PlacementScreens{{{QRectF(0, 0, 800, 150), QRectF(0, 0, 800, 150)}}, 0}
            << DropdownAnchor::belowCaret(QRectF(100, 60, 2, 18)) << kSize << QPointF(100, 8);
        QTest::newRow("field: centred under it")
            << oneScreen() << DropdownAnchor::belowFieldBottom(QRectF(500, 200, 600, 30)) << kSize
            << QPointF(620, 242);
        QTest::newRow("field: flipped above it")
            << oneScreen() << DropdownAnchor::belowFieldBottom(QRectF(500, 1000, 600, 30)) << kSize
            << QPointF(620, 868);
        QTest::newRow("field: too narrow a screen, the left margin wins")
            << PlacementScreens{{{QRectF(0, 0, 370, 800), QRectF(0, 0, 370, 800)}}, 0}
            << DropdownAnchor::belowFieldBottom(QRectF(0, 100, 370, 30)) << kSize << QPointF(12, 142);
        QTest::newRow("window: top edge 40 under the window's")
            << oneScreen() << DropdownAnchor::aboveWindowTop(QRectF(100, 100, 800, 600)) << kSize
            << QPointF(320, 140);
        QTest::newRow("window near the bottom: held 12 above it, never flipped")
            << oneScreen() << DropdownAnchor::aboveWindowTop(QRectF(100, 1000, 800, 300)) << kSize
            << QPointF(320, 948);
        QTest::newRow("window above the usable area: held under its top")
            << oneScreen() << DropdownAnchor::aboveWindowTop(QRectF(100, -100, 800, 300)) << kSize
            << QPointF(320, 44);
        QTest::newRow("second screen: its own usable area")
            << twoScreens() << DropdownAnchor::belowCaret(QRectF(3150, 950, 2, 18)) << kSize
            << QPointF(2832, 822);
        QTest::newRow("anchor off every screen: the primary's area")
            << twoScreens() << DropdownAnchor::belowCaret(QRectF(-500, 300, 2, 18)) << kSize << QPointF(8, 326);
        QTest::newRow("no screen: under the caret's bottom edge")
            << PlacementScreens{} << DropdownAnchor::belowCaret(QRectF(400, 300, 2, 18)) << kSize
            << QPointF(400, 198);
        QTest::newRow("no screen: window anchor")
            << PlacementScreens{} << DropdownAnchor::aboveWindowTop(QRectF(100, 100, 800, 600)) << kSize
            << QPointF(320, 108);
        QTest::newRow("banner on the pointer's screen")
            << twoScreens() << DropdownAnchor::bottomBanner() << kSize << QPointF(2380, 16);
        QTest::newRow("banner without a screen")
            << PlacementScreens{} << DropdownAnchor::bottomBanner() << kSize << QPointF(0, 0);
    }
    void placement()
    {
        QFETCH(PlacementScreens, screens);
        QFETCH(DropdownAnchor, anchor);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, origin);
        // The pointer sits on the second screen when there is one.
        QCOMPARE(DropdownPlacement::origin(screens, QPointF(2500, 500), anchor, size), origin);
    }

    void screenEdgesBelongToTheNextScreen()
    {
        const PlacementScreens screens = twoScreens();
        QCOMPARE(screens.containing(QPointF(1920, 10))->geometry, QRectF(1920, 0, 1280, 1024));
        QCOMPARE(screens.containing(QPointF(1919.5, 10))->geometry, QRectF(0, 0, 1920, 1080));
        PlacementScreens noPrimary = screens;
        noPrimary.primary = -1;
        QCOMPARE(noPrimary.containing(QPointF(-1, -1))->geometry, QRectF(0, 0, 1920, 1080));
    }
};

QTEST_GUILESS_MAIN(TestSuggestionDropdown)
#include "tst_suggestion_dropdown.moc"
