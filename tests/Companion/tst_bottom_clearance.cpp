// How much of a window's bottom something drawn above it covers, and the attached value a view
// reads: it follows the window its item is in, as it changes and as the item moves.
#include "Companion/Shared/BottomClearance.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "support/qml/CompanionShared.h"

using namespace Qt::StringLiterals;

class TestBottomClearance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void coveredHeight_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRectF>("covered");
        QTest::addColumn<double>("expected");
        const QRect window(32, 40, 960, 576);
        QTest::newRow("a band over its foot") << window << QRectF(152, 564, 720, 86) << 52.0;
        // Whole pixels: nothing kept clear shares a row with what covers it.
        QTest::newRow("a fraction of a row") << window << QRectF(152, 615.5, 720, 30) << 1.0;
        QTest::newRow("a card reaching high into it") << window << QRectF(242, 456, 540, 194) << 160.0;
        QTest::newRow("over one corner only") << window << QRectF(900, 600, 200, 60) << 16.0;
        QTest::newRow("below it") << window << QRectF(152, 616, 720, 40) << 0.0;
        QTest::newRow("beside it") << window << QRectF(992, 564, 300, 86) << 0.0;
        QTest::newRow("nothing") << window << QRectF() << 0.0;
        // A window reaching below the band keeps its controls above all of it too.
        QTest::newRow("inside a tall window") << QRect(0, 0, 960, 900) << QRectF(152, 564, 720, 86) << 336.0;
    }
    void coveredHeight()
    {
        QFETCH(QRect, window);
        QFETCH(QRectF, covered);
        QFETCH(double, expected);
        QCOMPARE(BottomClearance::coveredHeight(window, covered), expected);
    }

    void aViewReadsTheClearanceOfTheWindowItIsIn()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Nolvar.Companion.Shared\nItem { property real kept: BottomClearance.height }",
            QUrl(u"qrc:/clearance.qml"_s));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(item, qPrintable(component.errorString()));
        const auto kept = [&] { return item->property("kept").toDouble(); };
        QCOMPARE(kept(), 0.0);

        QQuickWindow first;
        QQuickWindow second;
        BottomClearance::set(first, 40);
        item->setParentItem(first.contentItem());
        QCOMPARE(kept(), 40.0);
        BottomClearance::set(first, 52);
        QCOMPARE(kept(), 52.0);
        item->setParentItem(second.contentItem());
        QCOMPARE(kept(), 0.0);
        BottomClearance::set(second, 12);
        QCOMPARE(kept(), 12.0);
        QCOMPARE(BottomClearance::of(first), 52.0);
        item->setParentItem(nullptr);
        QCOMPARE(kept(), 0.0);
        // A clearance never goes below nothing.
        BottomClearance::set(first, -5);
        QCOMPARE(BottomClearance::of(first), 0.0);
    }
};

QTEST_MAIN(TestBottomClearance)
#include "tst_bottom_clearance.moc"
