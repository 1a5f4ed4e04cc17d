// A batch of dots as the decorations fill it: every dot painted, overlaps included, in its colour
// and nowhere else, whatever the painter held before.
#include "DesignSystem/DotBatch.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class TestDotBatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsEveryDotAndOnlyTheDots()
    {
        DotBatch dots;
        QVERIFY(dots.isEmpty());
        // Two dots that overlap around (12, 10), and one apart.
        dots.add(QPointF(10, 10), 4);
        dots.add(QPointF(14, 10), 4);
        dots.add(QPointF(30, 30), 2);
        QCOMPARE(dots.size(), std::size_t(3));
        QCOMPARE(dots.boundingRect(), QRectF(6, 6, 26, 26));
        QVERIFY(dots.contains(QPointF(12, 10)));
        QVERIFY(dots.contains(QPointF(31, 31)));
        QVERIFY(!dots.contains(QPointF(20, 20)));

        QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        // A caller's outline must not ring the dots.
        painter.setPen(QPen(Qt::black, 3));
        dots.fill(painter, QColor(255, 0, 0));
        painter.end();

        const auto at = [&canvas](int x, int y) { return canvas.pixelColor(x, y); };
        QCOMPARE(at(8, 10), QColor(255, 0, 0));
        // Where two dots of the batch overlap the colour shows as on either; a path of all the dots
        // filled with the odd-even rule would leave a hole here.
        QCOMPARE(at(12, 10), QColor(255, 0, 0));
        QCOMPARE(at(30, 30), QColor(255, 0, 0));
        QCOMPARE(at(20, 20).alpha(), 0);
        // Just outside a dot, where an outline would lie.
        QCOMPARE(at(10, 15).alpha(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDotBatch)
#include "tst_dot_batch.moc"
