// The snippets page as the list models its two grids draw: the rows follow every change of the
// library, the search and the order with a model any view can trust, and the "Most used" cards
// come and go with their section.
#include "Companion/Library/SnippetListModel.h"
#include "LibraryWorld.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
QStringList rowTriggers(const QAbstractItemModel &model)
{
    QStringList triggers;
    for (int row = 0; row < model.rowCount(); ++row)
        triggers << model.index(row, 0).data(SnippetCardListModel::TriggerRole).toString();
    return triggers;
}
}

class TestSnippetCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsFollowTheLibraryTheSearchAndTheOrder()
    {
        LibraryWorld world;
        auto first = world.addSnippet(u"sig"_s, u"Best, Ada"_s, 30, 2);
        world.addSnippet(u"addr"_s, u"12 Rue de l’Été"_s, 20, 9);
        SnippetListModel page(&world.store.container(), nullptr, nullptr, nullptr, world.clock, &world.log);
        QAbstractItemModelTester tester(&page, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&page, &SnippetCardListModel::countChanged);
        QCOMPARE(rowTriggers(page), (QStringList{u"addr"_s, u"sig"_s}));

        world.addSnippet(u"code"_s, u"make"_s, 10);
        QCOMPARE(rowTriggers(page), (QStringList{u"code"_s, u"addr"_s, u"sig"_s}));
        QCOMPARE(page.property("count").toInt(), 3);
        QCOMPARE(counts.size(), 1);

        page.setSort(u"mostUsed"_s);
        QCOMPARE(rowTriggers(page), (QStringList{u"addr"_s, u"sig"_s, u"code"_s}));

        // The rows wait for the search's debounce, as the page's figures do.
        page.setQuery(u"ad"_s);
        QCOMPARE(rowTriggers(page).size(), 3);
        world.clock.advance(SnippetListModel::debounceMs);
        QCOMPARE(rowTriggers(page), (QStringList{u"addr"_s, u"sig"_s}));

        page.resetSearch();
        world.main().deleteRecord(first);
        world.main().save();
        QCOMPARE(rowTriggers(page), (QStringList{u"addr"_s, u"code"_s}));
        QCOMPARE(page.property("count").toInt(), 2);
        // Each row is the card the page describes: the same fields under the same names.
        QCOMPARE(page.cards().first().toMap().value(u"useWord"_s), u"uses"_s);
        QCOMPARE(page.index(0, 0).data(SnippetCardListModel::UseCountRole).toInt(), 9);
    }

    void mostUsedCardsComeAndGoWithTheirSection()
    {
        LibraryWorld world;
        for (int i = 0; i < 5; ++i)
            world.addSnippet(u"s%1"_s.arg(i), u"body"_s, i, 5 - i);
        SnippetListModel page(&world.store.container(), nullptr, nullptr, nullptr, world.clock, &world.log);
        SnippetCardListModel &hot = *page.mostUsedCards();
        QAbstractItemModelTester tester(&hot, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rowTriggers(hot), (QStringList{u"s0"_s, u"s1"_s, u"s2"_s, u"s3"_s}));

        page.setSort(u"alphabetical"_s);
        QCOMPARE(hot.rowCount(), 0);
        page.setSort(u"recent"_s);
        QCOMPARE(hot.rowCount(), 4);
        page.setQuery(u"s1"_s);
        world.clock.advance(SnippetListModel::debounceMs);
        QCOMPARE(hot.rowCount(), 0);
        QCOMPARE(rowTriggers(page), (QStringList{u"s1"_s}));
    }
};

QTEST_GUILESS_MAIN(TestSnippetCards)
#include "tst_snippet_cards.moc"
