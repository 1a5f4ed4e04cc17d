// Where the heads-up display opens and how big each layout is, without a window.
#include "Dictation/Overlays/GeekHUDPlacement.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace Placement = GeekHUDPlacement;
using Layout = Placement::Layout;

class TestGeekHUDPlacement : public QObject
{
    Q_OBJECT

    const QRect screen{0, 0, 1280, 800};
    const QRect available{0, 0, 1280, 760};
    const QSize size{360, 220};

private Q_SLOTS:
    void sizesByLayout_data()
    {
        QTest::addColumn<bool>("dev");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("width");
        QTest::addColumn<std::optional<double>>("measured");
        QTest::addColumn<int>("height");
        QTest::newRow("user, unmeasured") << false << false << 360 << std::optional<double>() << 220;
        QTest::newRow("user, short content") << false << false << 360 << std::optional<double>(100) << 190;
        QTest::newRow("user, tall content") << false << false << 360 << std::optional<double>(300) << 300;
        // Compact wins over the developer layout.
        QTest::newRow("compact over dev") << true << true << 280 << std::optional<double>() << 150;
        QTest::newRow("compact, tiny") << false << true << 280 << std::optional<double>(10) << 120;
        QTest::newRow("dev, at least 560") << true << false << 400 << std::optional<double>(300) << 560;
        // No taller than the free height less 48.
        QTest::newRow("capped") << false << false << 360 << std::optional<double>(5000) << 712;
        QTest::newRow("not a number") << false << false << 360 << std::optional<double>(qQNaN()) << 220;
    }
    void sizesByLayout()
    {
        QFETCH(bool, dev);
        QFETCH(bool, compact);
        QFETCH(std::optional<double>, measured);
        const Layout layout = Placement::layout(dev, compact);
        QTEST(Placement::width(layout), "width");
        QTEST(Placement::height(measured, layout, available), "height");
    }

    // A short screen still leaves 160 px, and the developer layout gives way to it.
    void capOnAShortScreen()
    {
        QCOMPARE(Placement::height(std::nullopt, Layout::developer, QRect(0, 0, 800, 180)), 160);
        QCOMPARE(Placement::height(std::nullopt, Layout::developer, QRect(0, 0, 800, 500)), 452);
    }

    void restoring_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<bool>("forget");
        const QPoint fallback = Placement::defaultTopLeft(screen, size);
        QTest::newRow("nothing stored") << QString() << fallback << false;
        QTest::newRow("on screen") << u"{100, 200}"_s << QPoint(100, 200) << false;
        QTest::newRow("fractional") << u"{100.4, 199.6}"_s << QPoint(100, 200) << false;
        // The stored zero point is never used, but kept.
        QTest::newRow("zero") << u"{0, 0}"_s << fallback << false;
        QTest::newRow("unreadable") << u"left top"_s << fallback << false;
        // A screen that is gone: too little of the panel would show.
        QTest::newRow("off screen") << u"{1900, 300}"_s << fallback << true;
        QTest::newRow("barely on") << u"{1210, 300}"_s << fallback << true;
        QTest::newRow("80 × 40 on") << u"{1200, 720}"_s << QPoint(1200, 720) << false;
    }
    void restoring()
    {
        QFETCH(QString, stored);
        const Placement::Restored restored =
            Placement::restore(stored, Placement::defaultTopLeft(screen, size), size, {available});
        QTEST(restored.topLeft, "topLeft");
        QTEST(restored.forgetStored, "forget");
    }

    // 24 px from the right edge and 60 px above the bottom of the screen's frame.
    void defaultCorner()
    {
        QCOMPARE(Placement::defaultTopLeft(screen, size), QPoint(1280 - 360 - 24, 800 - 60 - 220));
        QCOMPARE(Placement::defaultTopLeft(std::nullopt, size), QPoint(60, 60));
        QCOMPARE(Placement::formatPosition({896, 520}), u"{896, 520}"_s);
        QCOMPARE(Placement::parsePosition(Placement::formatPosition({-40, 12})), QPoint(-40, 12));
    }

    // Growing content moves the bottom edge down; the top-right corner stays.
    void resizeKeepsTopRight()
    {
        const QRect before(500, 100, 360, 220);
        const QRect after = Placement::keepingTopRight(before, {400, 560});
        QCOMPARE(after.topRight(), before.topRight());
        QCOMPARE(after.size(), QSize(400, 560));
    }
};

QTEST_GUILESS_MAIN(TestGeekHUDPlacement)
#include "tst_geek_hud_placement.moc"
