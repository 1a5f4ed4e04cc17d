// The pill's size in every state, measured from its text alone: fixed sizes, the clamps of the
// measured widths, the streamed-text formula, the advisory's action room and the per-scalar
// estimate of chip labels (emoji, flags and the digits that are emoji only by property).
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/Panel/IslandPillMetrics.h"

#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;
namespace Metrics = IslandPillMetrics;

namespace
{
// 49 characters repeated six times make 294, long enough to push a measured pill against its upper
// limit. It is built before the application object exists, which is fine for a plain string but
// would not be for a font measurement.
const QString longText = QString(u"The microphone stopped sending sound a while ago "_s).repeated(6);
}

// No window is opened here: each test hands a state or a label to the metrics functions and
// compares numbers. The data functions supply rows to the slot of the same name.
class TestIslandPillMetrics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots, so the bundled fonts are registered before
    // the first text is measured.
    void initTestCase() { NolvarFonts::registerBundled(); }

    void fixedSizes_data()
    {
        QTest::addColumn<IslandState>("state");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("idle") << IslandState::idle() << QSizeF(40, 9);
        QTest::newRow("warming is as small as idle") << IslandState::warming() << QSizeF(40, 9);
        QTest::newRow("hovered") << IslandState::hovered() << QSizeF(260, 32);
        QTest::newRow("armed") << IslandState::alwaysOnArmed(0.4f) << QSizeF(96, 14);
        QTest::newRow("listening") << IslandState::listening(2, 0.5f, u"hello"_s) << QSizeF(280, 36);
        // The three streamed widths fit 6 per character plus 32, held between 150 and 440. One
        // character gives 38 and is lifted to 150, 50 give 332, and 68 give exactly 440; a 69th
        // would ask for 446.
        QTest::newRow("one streamed character") << IslandState::thinking(u"Polishing"_s, u"a"_s) << QSizeF(150, 32);
        QTest::newRow("streamed 50 characters") << IslandState::thinking(u"Polishing"_s, QString(50, u'x'))
                                                << QSizeF(332, 32);
        QTest::newRow("streamed 68 characters: the widest") << IslandState::thinking(u"x"_s, QString(68, u'x'))
                                                            << QSizeF(440, 32);
        QTest::newRow("streamed 500 characters") << IslandState::thinking(u"x"_s, QString(500, u'x'))
                                                 << QSizeF(440, 32);
        // With no chip labels passed the row measures 0, so 180 is the answer's floor, not a
        // measured width.
        QTest::newRow("answer without chips") << IslandState::answer(u"Hi"_s, u"meta"_s) << QSizeF(180, 36);
    }
    void fixedSizes()
    {
        QFETCH(IslandState, state);
        QFETCH(QSizeF, size);
        QCOMPARE(Metrics::pillSize(state), size);
    }

    // Where low equals high the row pins a limit: a short text must land on the floor, a long one
    // on the ceiling, whatever the font.
    void measuredWidthsStayInTheirRange_data()
    {
        QTest::addColumn<IslandState>("state");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("height");
        QTest::newRow("paused, short") << IslandState::paused(u"Paused"_s) << 240.0 << 240.0 << 28.0;
        QTest::newRow("paused, long") << IslandState::paused(longText) << 560.0 << 560.0 << 28.0;
        QTest::newRow("error, short") << IslandState::error(u"No"_s) << 240.0 << 240.0 << 32.0;
        QTest::newRow("error, long") << IslandState::error(longText) << 560.0 << 560.0 << 32.0;
        QTest::newRow("thinking label, short") << IslandState::thinking(u"…"_s, u""_s) << 150.0 << 150.0 << 32.0;
        // Without streamed text the label itself is measured, and its ceiling is 300, not the 440
        // that streamed text may reach.
        QTest::newRow("thinking label, long") << IslandState::thinking(longText, std::nullopt) << 300.0 << 300.0
                                              << 32.0;
        QTest::newRow("paste failed, short") << IslandState::pasteFailed(u"ok"_s) << 280.0 << 280.0 << 36.0;
        QTest::newRow("paste failed, long") << IslandState::pasteFailed(longText) << 460.0 << 460.0 << 36.0;
        // The action's room comes out of the 560, it does not widen the pill beyond it.
        QTest::newRow("advisory, long") << IslandState::micAdvisory(longText, u"Open"_s) << 560.0 << 560.0 << 32.0;
        QTest::newRow("advisory, short") << IslandState::micAdvisory(u"Mic"_s, std::nullopt) << 240.0 << 240.0
                                         << 32.0;
        // Well inside both clamps in any desktop sans font, not only the one this machine has.
        QTest::newRow("error, middling")
            << IslandState::error(u"The backend did not answer in time, so nothing was sent"_s) << 241.0 << 559.0
            << 32.0;
    }
    void measuredWidthsStayInTheirRange()
    {
        QFETCH(IslandState, state);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, height);
        const QSizeF size = Metrics::pillSize(state);
        QVERIFY2(size.width() >= low && size.width() <= high, qPrintable(QString::number(size.width())));
        QCOMPARE(size.height(), height);
    }

    // Widths follow the text: a longer message is never narrower, and the widths are whole points.
    void widthsGrowWithText()
    {
        const double shorter = Metrics::errorPillWidth(u"Could not reach the server right now"_s);
        const double longer = Metrics::errorPillWidth(u"Could not reach the server right now, try again soon"_s);
        // This also shows that the two texts are not both held at the same limit, where their
        // widths would be equal.
        QVERIFY(longer > shorter);
        QCOMPARE(shorter, std::ceil(shorter));
        // An unrecognized voice is sized by the same measure as an error.
        QCOMPARE(Metrics::pillSize(IslandState::notRecognized(u"Could not reach the server right now"_s)).width(),
                 shorter);
    }

    // The pill stops growing at 460 with 100 of room for the key hint: a text that would need more
    // than 360 scrolls, one that fits exactly stands still.
    void pasteFailedTextScrollsOnlyPast360()
    {
        QString text = u"Polished"_s;
        QString last;
        // Grows the text by "l" and " i" in turn (8, 9, 11, 12, 14 characters), so it crosses the
        // threshold in small steps. Afterwards `last` is the longest text that fitted and `text`
        // the first that did not; the starting word must fit, or `last` stays empty.
        while (Metrics::pasteFailedTextWidth(text) <= Metrics::marqueeThreshold) {
            last = text;
            text += (text.size() % 3 == 0) ? u" i"_s : u"l"_s;
        }
        QVERIFY(!Metrics::pasteFailedTextScrolls(last));
        QVERIFY(Metrics::pasteFailedTextScrolls(text));
        // Keeps the two samples close to the threshold on either side; a wide jump would let a
        // wrong limit pass.
        QVERIFY(Metrics::pasteFailedTextWidth(text) - Metrics::pasteFailedTextWidth(last) < 10);
        QCOMPARE(Metrics::pillSize(IslandState::pasteFailed(text)).width(), 460.0);
        QVERIFY(!Metrics::pasteFailedTextScrolls(QString()));
    }

    void advisoryActionRoom()
    {
        // The headline has to measure between the limits with and without the action, since a
        // clamped width would hide the difference.
        const QString headline = u"Your microphone sounds very quiet today, check it"_s;
        const double without = Metrics::pillSize(IslandState::micAdvisory(headline, std::nullopt)).width();
        const double empty = Metrics::pillSize(IslandState::micAdvisory(headline, u""_s)).width();
        // An empty label still counts as an action and costs 8; only an absent one costs nothing.
        // Rounding up to whole points cannot disturb a difference of 8.
        QCOMPARE(empty - without, 8.0);
    }

    void estimatedLabelWidth_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("width");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("letters") << u"Work"_s << 4 * 6.3;
        // One scalar, though UTF-16 stores it as two units, so it counts once.
        QTest::newRow("emoji") << u"😀"_s << 12.6;
        QTest::newRow("flag: two scalars") << u"🇩🇪"_s << 25.2;
        // These carry Unicode's emoji property but are drawn as text, so each stays at 6.3.
        QTest::newRow("digit and number sign") << u"1#*"_s << 3 * 6.3;
        QTest::newRow("watch, shown as emoji") << u"\u231A"_s << 12.6;
        QTest::newRow("copyright sign") << u"\u00A9"_s << 6.3;
        QTest::newRow("mixed") << u"Hi 👋"_s << 3 * 6.3 + 12.6;
        // A whole em each, as the chips draw them.
        QTest::newRow("kana and kanji") << u"カジュアル元"_s << 6 * 10.1;
        QTest::newRow("hangul") << u"캐주얼"_s << 3 * 10.1;
        QTest::newRow("fullwidth letter") << u"\uFF21"_s << 10.1;
        QTest::newRow("halfwidth katakana") << u"\uFF76"_s << 6.3;
    }
    void estimatedLabelWidth()
    {
        QFETCH(QString, label);
        QFETCH(double, width);
        // `qFuzzyCompare` compares relatively and is of no use against 0, which the empty label
        // yields; adding 1 to both sides avoids that.
        QVERIFY(qFuzzyCompare(1 + Metrics::estimatedLabelWidth(label), 1 + width));
    }

    void chipRows()
    {
        // An empty row has no side insets either: 0, not 28.
        QCOMPARE(Metrics::chipRowNaturalWidth({}, 8, 4, 14), 0.0);
        // Two labels of three letters: 2 × (18.9 + 16) + 4 + 28.
        QVERIFY(qFuzzyCompare(Metrics::chipRowNaturalWidth({u"abc"_s, u"def"_s}, 8, 4, 14), 2 * 34.9 + 32));
        const QStringList many{u"Original"_s, u"Casual"_s, u"Formal"_s, u"Professional"_s, u"Punchy"_s,
                               u"Samples"_s, u"Custom prompt"_s};
        const double answer = Metrics::pillSize(IslandState::answer(u"x"_s, u"y"_s), {many, {}}).width();
        // The seven labels hold 58 characters: 365.4 + 7 × 16 + 6 × 4 + 28 = 529.4, rounded up to
        // 530, plus 12 makes 542. The rounding comes before the 12 is added.
        QCOMPARE(answer, std::ceil(Metrics::chipRowNaturalWidth(many, 8, 4, 14)) + 12);
        // The editing state reads the second list of labels. Doubled, their letters alone need
        // 730.8, so the pill stops at 680.
        QCOMPARE(Metrics::pillSize(IslandState::editingPolish({}), {{}, many + many}).width(), 680.0);
    }
};

// Creates the application object before the slots run; Qt cannot measure fonts without it.
QTEST_MAIN(TestIslandPillMetrics)
#include "tst_island_pill_metrics.moc"
