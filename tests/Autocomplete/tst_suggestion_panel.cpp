// The dropdown's floating panel and its view, offscreen with the software scene graph: the window
// it builds, when it moves and when it stays, what hiding does, the rows the view draws, and two
// pictures (three rows with a selection; the loading row).
#include "Autocomplete/UI/SuggestionDropdownPanel.h"
#include "DesignSystem/Nolvar.h"
#include "DesignSystem/NolvarFonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include "support/qml/DesignSystem.h"
#include "support/qml/Autocomplete.h"

using namespace Qt::StringLiterals;

namespace
{
// Items by name through the visual tree: a repeater's rows are not QObject children of the view.
void collect(QQuickItem *from, const QString &name, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        collect(child, name, found);
    }
}

QList<QQuickItem *> items(QQuickItem *from, const QString &name)
{
    QList<QQuickItem *> found;
    collect(from, name, found);
    return found;
}

QQuickItem *item(QQuickItem *from, const QString &name)
{
    const QList<QQuickItem *> found = items(from, name);
    return found.isEmpty() ? nullptr : found.first();
}

QQuickItem *item(SuggestionDropdownPanel &panel, const QString &name)
{
    return item(panel.window()->rootObject(), name);
}

// The rows the view draws, in order, with their visible parts.
QList<QQuickItem *> rows(SuggestionDropdownPanel &panel)
{
    QList<QQuickItem *> found;
    for (QQuickItem *text : items(panel.window()->rootObject(), u"suggestionText"_s)) {
        if (text->isVisible())
            found.append(text);
    }
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene({}).y() < b->mapToScene({}).y();
    });
    return found;
}

// The row item (the delegate) around one of its parts.
QQuickItem *rowOf(QQuickItem *part)
{
    QQuickItem *row = part;
    while (row && !row->property("position").isValid())
        row = row->parentItem();
    return row;
}

QString attached(QQuickItem *item, const QString &name)
{
    return QQmlProperty::read(item, name, qmlContext(item)).toString();
}

bool save(const QImage &picture, const QString &name)
{
    const QString file = name + u"-"_s + QGuiApplication::platformName() + u".png"_s;
    qInfo() << "dropdown picture:" << file;
    return picture.save(file);
}
}

class TestSuggestionPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    void firstShowBuildsAToolWindowThatTakesNoFocus()
    {
        SuggestionDropdownPanel panel;
        QVERIFY(!panel.window());
        QVERIFY(!panel.isVisible());
        panel.show(DropdownAnchor::bottomBanner());
        QVERIFY(panel.window());
        QVERIFY(panel.isVisible());
        QVERIFY(panel.window()->isVisible());
        const Qt::WindowFlags flags = panel.window()->flags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QCOMPARE(panel.window()->width(), SuggestionDropdownPanel::kWidth);
        QCOMPARE(panel.window()->height(), qRound(panel.window()->rootObject()->implicitHeight()));
        QVERIFY(item(panel, u"emptyRow"_s)->isVisible());
    }

    void anUnchangedShowNeitherMovesNorReorders()
    {
        SuggestionDropdownPanel panel;
        const auto anchor = DropdownAnchor::belowCaret(QRectF(200, 200, 2, 18));
        panel.show(anchor);
        QQuickView *window = panel.window();
        QCOMPARE(window->position(), QPoint(200, 226));
        QSignalSpy moved(window, &QWindow::yChanged);
        QSignalSpy resized(window, &QWindow::heightChanged);
        QSignalSpy shown(window, &QWindow::visibleChanged);
        panel.show(anchor);
        QCOMPARE(moved.size() + resized.size() + shown.size(), 0);

        // A new anchor moves the window already shown.
        panel.show(DropdownAnchor::belowCaret(QRectF(200, 300, 2, 18)));
        QCOMPARE(window->position(), QPoint(200, 326));
        QCOMPARE(shown.size(), 0);
    }

    void theWindowFollowsTheListAndHidingEmptiesIt()
    {
        SuggestionDropdownPanel panel;
        panel.show(DropdownAnchor::belowCaret(QRectF(200, 200, 2, 18)));
        const int empty = panel.window()->height();
        for (int i = 0; i < 3; ++i)
            panel.viewModel().appendToken(i, u"alternative "_s + QString::number(i + 1));
        panel.refreshPlacement();
        const int three = panel.window()->height();
        QVERIFY2(three > empty * 2, qPrintable(u"%1 / %2"_s.arg(three).arg(empty)));
        QCOMPARE(three, qRound(panel.window()->rootObject()->implicitHeight()));

        panel.hide();
        QVERIFY(!panel.isVisible());
        QVERIFY(!panel.window()->isVisible());
        QCOMPARE(panel.viewModel().rowCount(), 0);
        // Hidden: a refresh shows nothing.
        panel.refreshPlacement();
        QVERIFY(!panel.window()->isVisible());
        // Hiding a hidden panel still empties the model.
        panel.viewModel().appendToken(0, u"x"_s);
        panel.hide();
        QCOMPARE(panel.viewModel().rowCount(), 0);
        // The same window comes back.
        QQuickView *window = panel.window();
        panel.show(DropdownAnchor::bottomBanner());
        QCOMPARE(panel.window(), window);
        QVERIFY(window->isVisible());
    }

    void aListWithoutHeightGetsTheFallback()
    {
        SuggestionDropdownPanel panel;
        panel.show(DropdownAnchor::bottomBanner());
        panel.window()->rootObject()->setImplicitHeight(0);
        panel.refreshPlacement();
        QCOMPARE(panel.window()->height(), SuggestionDropdownPanel::kFallbackHeight);
    }

    void rowsShowSlotsBadgesAndHints()
    {
        SuggestionDropdownPanel panel;
        SuggestionDropdownViewModel &model = panel.viewModel();
        model.setLoading(true);
        panel.show(DropdownAnchor::bottomBanner());
        QVERIFY(item(panel, u"loadingRow"_s)->isVisible());
        // The first token replaces the loading row, loading or not.
        model.appendToken(2, u" \"third\" "_s);
        model.moveSelection(1);
        QVERIFY(!item(panel, u"loadingRow"_s)->isVisible());
        QVERIFY(!item(panel, u"emptyRow"_s)->isVisible());

        const QList<QQuickItem *> texts = rows(panel);
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(0)->property("text").toString(), QString());
        QCOMPARE(texts.at(2)->property("text").toString(), u"third"_s);
        QCOMPARE(texts.at(1)->property("color").value<QColor>().rgba(), Nolvar::text().rgba());
        QCOMPARE(texts.at(2)->property("color").value<QColor>().rgba(), Nolvar::textDim().rgba());

        QQuickItem *selected = rowOf(texts.at(1));
        QQuickItem *third = rowOf(texts.at(2));
        QVERIFY(selected && third);
        QCOMPARE(item(third, u"shortcut"_s)->property("text").toString(), u"Ctrl+3"_s);
        QVERIFY(item(selected, u"tabMark"_s)->isVisible());
        QVERIFY(!item(third, u"tabMark"_s)->isVisible());
        QCOMPARE(attached(third, u"Accessible.name"_s), u"Suggestion 3: third"_s);
        QCOMPARE(attached(third, u"Accessible.description"_s), u"Press Control 3 to insert"_s);
        QCOMPARE(attached(selected, u"Accessible.description"_s), u"Press Tab to accept"_s);

        model.clear();
        QVERIFY(item(panel, u"emptyRow"_s)->isVisible());
        QCOMPARE(rows(panel).size(), 0);
    }

    void pictureOfThreeRowsWithASelection()
    {
        SuggestionDropdownPanel panel;
        SuggestionDropdownViewModel &model = panel.viewModel();
        model.appendToken(0, u"and I will send the report tomorrow"_s);
        model.appendToken(1, u"and we can meet on Friday to go through it"_s);
        model.appendToken(2, u"\u201Cthanks for the quick reply\u201D"_s);
        model.moveSelection(1);
        panel.show(DropdownAnchor::belowCaret(QRectF(100, 100, 2, 18)));
        QVERIFY(QTest::qWaitForWindowExposed(panel.window()));
        const QImage picture = panel.window()->grabWindow();
        QVERIFY(save(picture, u"suggestion-dropdown-rows"_s));
        QCOMPARE(picture.width(), qRound(SuggestionDropdownPanel::kWidth * picture.devicePixelRatio()));

        // The selected row is lit in the accent; the others lie on the bare panel.
        const QList<QQuickItem *> texts = rows(panel);
        const qreal ratio = picture.devicePixelRatio();
        const auto colourAtRowEnd = [&](int row) {
            QQuickItem *delegate = rowOf(texts.at(row));
            const QPointF inside = delegate->mapToScene({delegate->width() - 3, delegate->height() / 2});
            return picture.pixelColor((inside * ratio).toPoint());
        };
        const QColor panelColour = colourAtRowEnd(0);
        QVERIFY2(qAbs(panelColour.red() - Nolvar::panel().red()) <= 2, qPrintable(panelColour.name()));
        QVERIFY2(qAbs(panelColour.blue() - Nolvar::panel().blue()) <= 2, qPrintable(panelColour.name()));
        const QColor lit = colourAtRowEnd(1);
        QVERIFY2(lit.red() > panelColour.red() + 10 && lit.red() > lit.blue(), qPrintable(lit.name()));
        QCOMPARE(colourAtRowEnd(2), panelColour);
    }

    void pictureOfTheLoadingRow()
    {
        SuggestionDropdownPanel panel;
        panel.viewModel().setLoading(true);
        panel.show(DropdownAnchor::belowCaret(QRectF(100, 100, 2, 18)));
        QVERIFY(QTest::qWaitForWindowExposed(panel.window()));
        const QImage picture = panel.window()->grabWindow();
        QVERIFY(save(picture, u"suggestion-dropdown-loading"_s));
        QVERIFY(item(panel, u"loadingRow"_s)->isVisible());
        QVERIFY(!item(panel, u"emptyRow"_s)->isVisible());
        // One short row: the text drew something lighter than the panel.
        int light = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                light += picture.pixelColor(x, y).lightness() > 120 ? 1 : 0;
        }
        QVERIFY(light > 30);
        QVERIFY(picture.height() < 60 * picture.devicePixelRatio());
    }
};

QTEST_MAIN(TestSuggestionPanel)
#include "tst_suggestion_panel.moc"
