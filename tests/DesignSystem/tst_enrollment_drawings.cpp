// What the enrolment illustrations draw apart from any view: the words under the wave, the wave's
// bars and the voice rows' bars.
#include "DesignSystem/DictateWaveCanvas.h"
#include "DesignSystem/LeadingWords.h"
#include "DesignSystem/MiniWave.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
constexpr double drawingTime = 820000000.0;

double shortest(const QList<QRectF> &bars)
{
    double height = 1e9;
    for (const QRectF &bar : bars)
        height = std::min(height, bar.height());
    return height;
}
}

class TestEnrollmentDrawings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leadingWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("punctuation falls away") << u"Hello, world! Again"_s << 2 << QStringList{u"HELLO"_s, u"WORLD"_s};
        QTest::newRow("dashes and ellipsis split") << u"I \u2014 a \u2026 go-to"_s << 2 << QStringList{u"GO"_s, u"TO"_s};
        QTest::newRow("numbers vanish") << u"Call 911 now"_s << 2 << QStringList{u"CALL"_s, u"NOW"_s};
        QTest::newRow("a tab does not split") << u"don't\tstop"_s << 2 << QStringList{u"DONTSTOP"_s};
        QTest::newRow("full upper-casing") << u"straße"_s << 1 << QStringList{u"STRASSE"_s};
        QTest::newRow("line feeds split") << u"one\ntwo three"_s << 2 << QStringList{u"ONE"_s, u"TWO"_s};
        QTest::newRow("marks stay with their letter") << u"cafe\u0301 noir"_s << 1 << QStringList{u"CAFE\u0301"_s};
        QTest::newRow("empty") << QString() << 2 << QStringList{u"NOLVAR"_s};
        QTest::newRow("one-letter words only") << u"a I"_s << 2 << QStringList{u"NOLVAR"_s};
        QTest::newRow("count zero") << u"Hello world"_s << 0 << QStringList{u"NOLVAR"_s};
    }

    void leadingWords()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QStringList, words);
        QCOMPARE(LeadingWords::of(text, count), words);
    }

    void waveBarsFollowTheLevelButNeverShrinkBelowFourPoints()
    {
        const QSizeF canvas(460, 84);
        const auto silent = DictateWaveCanvas::bars(canvas, drawingTime, 1, 0);
        QCOMPARE(silent.size(), 30);
        // (460 − 29 gaps of 4) / 30 wide, one step apart.
        QCOMPARE(silent[0].width(), (460.0 - 116) / 30);
        QCOMPARE(silent[1].left() - silent[0].left(), (460.0 - 116) / 30 + 4);
        QVERIFY(shortest(silent) >= 4);
        for (const QRectF &bar : silent)
            QCOMPARE(bar.center().y(), 42.0);
        // Calm and silent at every moment of the ripple: still at least 4 points.
        for (double t = 0; t < 10; t += 0.37)
            QVERIFY(shortest(DictateWaveCanvas::bars(canvas, t, 1, 0)) >= 4);

        // Unflattened, so that no bar rests on the floor.
        const auto rough = DictateWaveCanvas::bars(canvas, drawingTime, 0, 0);
        const auto full = DictateWaveCanvas::bars(canvas, drawingTime, 0, 1);
        // The middle bars add almost 1.1 of the half height, reaching past the canvas's.
        QVERIFY(full[14].height() - rough[14].height() > 2 * 0.99 * 1.1 * 42);
        QVERIFY(full[14].height() > 84);
        // The ends add only 0.237 of it.
        QVERIFY(std::abs(full[0].height() - rough[0].height() - 2 * 0.237 * 1.1 * 42) < 0.5);
        QCOMPARE(DictateWaveCanvas::bars(canvas, drawingTime, 0, 2), full);
        QCOMPARE(DictateWaveCanvas::bars(canvas, drawingTime, 0, -0.5f), rough);
    }

    void voiceRowBarsStayAtLeastThreePointsAndSwellInTheMiddle()
    {
        const QSizeF row(400, 30);
        for (double t = 0; t < 10; t += 0.41) {
            const auto bars = MiniWave::bars(row, t, 0, 1, 2.4);
            QCOMPARE(bars.size(), 34);
            QVERIFY(shortest(bars) >= 3);
        }
        const auto quiet = MiniWave::bars(row, drawingTime, 0, 1, 2.4);
        const auto loud = MiniWave::bars(row, drawingTime, 1, 1, 2.4);
        // The bump is 1 in the middle and about 0.30 at the ends.
        QVERIFY(loud[16].height() - quiet[16].height() > 0.99 * 30 * 0.99);
        QVERIFY(std::abs(loud[0].height() - quiet[0].height() - 0.298 * 30) < 0.2);
        // 99 points leave no room for the bars themselves.
        QCOMPARE(MiniWave::bars(QSizeF(99, 22), drawingTime, 0, 0.35, 0.92)[5].width(), 0.0);
    }
};

QTEST_MAIN(TestEnrollmentDrawings)
#include "tst_enrollment_drawings.moc"
