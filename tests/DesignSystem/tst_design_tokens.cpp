// The token tables: every colour's channels and opacity, the face each weight gets, and the
// `Theme` names that must be the very `Nolvar` tokens.
#include "DesignSystem/Nolvar.h"
#include "DesignSystem/Theme.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Builds an expected colour from byte channels and an opacity between 0 and 1. The division runs
// in double and is narrowed to float last, so 0x0D becomes 13 / 255, about 0.051.
QColor rgba(int r, int g, int b, double alpha)
{
    return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), float(alpha));
}

// Channels compared at float precision, the precision QColor keeps.
bool sameColour(const QColor &a, const QColor &b)
{
    // The tolerance is relative, about one part in 100000, so a zero channel matches only an exact
    // zero. Opacity counts like the other channels: white at 0.08 and white at 0.2 are different
    // tokens.
    return qFuzzyCompare(a.redF(), b.redF()) && qFuzzyCompare(a.greenF(), b.greenF())
        && qFuzzyCompare(a.blueF(), b.blueF()) && qFuzzyCompare(a.alphaF(), b.alphaF());
}
}

// Pins the design tokens to literal values, so a changed token fails here until its expected value
// is changed too. Colours and faces are table driven: Qt Test runs the `_data` slot first, then
// the slot of the same name once per row. The remaining slots check what a table of values cannot
// show, such as the identity of aliases, the geometry of gradients and the constants derived from
// a spring. The slots share no state, so each can run alone.
class TestDesignTokens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourTokens_data()
    {
        QTest::addColumn<QColor>("token");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("ink") << Nolvar::ink() << rgba(0x03, 0x03, 0x04, 1);
        QTest::newRow("surface") << Nolvar::surface() << rgba(0x0D, 0x0D, 0x12, 1);
        QTest::newRow("panel") << Nolvar::panel() << rgba(0x15, 0x15, 0x1C, 1);
        QTest::newRow("pink is light gold") << Nolvar::pink() << rgba(0xE3, 0xB8, 0x6A, 1);
        QTest::newRow("violet is amber") << Nolvar::violet() << rgba(0xD8, 0x9A, 0x3E, 1);
        QTest::newRow("blue is bronze") << Nolvar::blue() << rgba(0xB0, 0x7A, 0x2E, 1);
        QTest::newRow("success") << Nolvar::success() << rgba(0x6F, 0xCF, 0x97, 1);
        QTest::newRow("danger") << Nolvar::danger() << rgba(0xFF, 0x5E, 0x5E, 1);
        QTest::newRow("text") << Nolvar::text() << rgba(255, 255, 255, 1);
        QTest::newRow("textDim") << Nolvar::textDim() << rgba(255, 255, 255, 0.66);
        QTest::newRow("textMute") << Nolvar::textMute() << rgba(255, 255, 255, 0.42);
        QTest::newRow("textFaint") << Nolvar::textFaint() << rgba(255, 255, 255, 0.2);
        QTest::newRow("hairline") << Nolvar::hairline() << rgba(255, 255, 255, 0.08);
        QTest::newRow("Theme.bg") << Theme::bg() << rgba(0x03, 0x03, 0x04, 1);
        // Not the colour of `Nolvar::surface`, despite the name: this one is white at 3 percent
        // and lets the backdrop through, while the other is an opaque 0x0D0D12.
        QTest::newRow("Theme.surface") << Theme::surface() << rgba(255, 255, 255, 0.03);
        QTest::newRow("Theme.surface2") << Theme::surface2() << rgba(255, 255, 255, 0.04);
        QTest::newRow("Theme.rule") << Theme::rule() << rgba(255, 255, 255, 0.08);
        QTest::newRow("Theme.fg2") << Theme::fg2() << rgba(255, 255, 255, 0.66);
        QTest::newRow("Theme.fg3") << Theme::fg3() << rgba(255, 255, 255, 0.42);
        QTest::newRow("Theme.purple") << Theme::purple() << rgba(0xD8, 0x9A, 0x3E, 1);
        QTest::newRow("Theme.cyan") << Theme::cyan() << rgba(0xB0, 0x7A, 0x2E, 1);
        // Close to violet but a colour of its own: green is 0xA0 against 0x9A, and blue 0x6F
        // against 0x3E.
        QTest::newRow("Theme.amber") << Theme::amber() << rgba(0xD8, 0xA0, 0x6F, 1);
    }

    void colourTokens()
    {
        QFETCH(QColor, token);
        QFETCH(QColor, expected);
        // The message prints eight bits a channel, so an opacity of 0.66 reads as a8. Two colours
        // less than one such step apart can fail the comparison and still print alike.
        QVERIFY2(sameColour(token, expected), qPrintable(token.name(QColor::HexArgb) + u" != "_s + expected.name(QColor::HexArgb)));
    }

    void hexSplitsChannelsAsTheTokensDo()
    {
        // The highest byte is red and the lowest blue: 0xFF gives exactly 1.0, and 0x5E is 94,
        // hence 94 / 255 for both green and blue.
        const QColor danger = Nolvar::hex(0xFF5E5E, 1.0);
        QCOMPARE(danger.redF(), 1.0f);
        QCOMPARE(danger.greenF(), float(94 / 255.0));
        QCOMPARE(danger.blueF(), float(94 / 255.0));
        QCOMPARE(danger, Nolvar::danger());
        // 216, 154 and 62 are 0xD8, 0x9A and 0x3E, the channels of violet. The accent exists both
        // as plain numbers and as a colour, and the two have to change together.
        const Nolvar::Rgb accent{216 / 255.0, 154 / 255.0, 62 / 255.0};
        QVERIFY(Nolvar::accentRGB() == accent);
        QVERIFY(sameColour(QColor::fromRgbF(float(accent.r), float(accent.g), float(accent.b)), Nolvar::violet()));
    }

    // The aliases are the same tokens, not copies that could drift apart.
    void themeAliasesAreTheNolvarTokens()
    {
        // Addresses are compared, not values, so an equal copy would fail. This also holds the
        // accessors to returning references to objects that outlive the call.
        QCOMPARE(&Theme::bg(), &Nolvar::ink());
        QCOMPARE(&Theme::rule(), &Nolvar::hairline());
        QCOMPARE(&Theme::fg(), &Nolvar::text());
        QCOMPARE(&Theme::pink(), &Nolvar::pink());
        QCOMPARE(&Theme::purple(), &Nolvar::violet());
        QCOMPARE(&Theme::cyan(), &Nolvar::blue());
        QCOMPARE(&Theme::gradient(), &Nolvar::gradient());
    }

    void gradients()
    {
        const GradientToken &brand = Nolvar::gradient();
        // Start and end are fractions of the filled rectangle, not pixels; `over` turns them into
        // pixels below.
        QCOMPARE(brand.start, QPointF(0.04, 0.5));
        QCOMPARE(brand.end, QPointF(0.96, 0.5));
        QCOMPARE(brand.colors, (QList<QColor>{Nolvar::pink(), Nolvar::violet(), Nolvar::blue()}));

        const GradientToken &tint = Theme::gradientTint();
        QCOMPARE(tint.start, QPointF(0, 0));
        QCOMPARE(tint.end, QPointF(1, 1));
        // A failed comparison leaves the test here, so the indexing below never runs on a shorter
        // list.
        QCOMPARE(tint.colors.size(), 3);
        // The tint keeps the brand's colour order and changes only the opacity, strongest in the
        // middle.
        QVERIFY(sameColour(tint.colors[0], rgba(0xE3, 0xB8, 0x6A, 0.07)));
        QVERIFY(sameColour(tint.colors[1], rgba(0xD8, 0x9A, 0x3E, 0.11)));
        QVERIFY(sameColour(tint.colors[2], rgba(0xB0, 0x7A, 0x2E, 0.07)));

        // The card stroke runs the other way: bronze first.
        const GradientToken &stroke = Theme::cardStroke();
        QCOMPARE(stroke.colors.size(), 3);
        QVERIFY(sameColour(stroke.colors[0], rgba(0xB0, 0x7A, 0x2E, 0.22)));
        QVERIFY(sameColour(stroke.colors[1], rgba(0xD8, 0x9A, 0x3E, 0.16)));
        QVERIFY(sameColour(stroke.colors[2], rgba(0xE3, 0xB8, 0x6A, 0.12)));

        // Stops are evenly spaced over the rectangle the gradient fills.
        const QLinearGradient laid = brand.over(QRectF(0, 0, 200, 40));
        // 0.04 and 0.96 of the width 200 give 8 and 192, and half the height 40 gives 20. With
        // three colours the middle stop lies at 1 / (3 - 1) = 0.5.
        QCOMPARE(laid.start(), QPointF(8, 20));
        QCOMPARE(laid.finalStop(), QPointF(192, 20));
        QCOMPARE(laid.stops().at(1).first, 0.5);
    }

    void faces_data()
    {
        QTest::addColumn<bool>("mono");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("face");
        // Sans weights without a face of their own take the nearest end of the range: those below
        // regular get Regular, those above bold get Bold.
        QTest::newRow("sans thin") << false << int(QFont::Thin) << u"Geist-Regular"_s;
        QTest::newRow("sans light") << false << int(QFont::Light) << u"Geist-Regular"_s;
        QTest::newRow("sans regular") << false << int(QFont::Normal) << u"Geist-Regular"_s;
        QTest::newRow("sans medium") << false << int(QFont::Medium) << u"Geist-Medium"_s;
        QTest::newRow("sans semibold") << false << int(QFont::DemiBold) << u"Geist-SemiBold"_s;
        QTest::newRow("sans bold") << false << int(QFont::Bold) << u"Geist-Bold"_s;
        QTest::newRow("sans heavy") << false << int(QFont::ExtraBold) << u"Geist-Bold"_s;
        QTest::newRow("sans black") << false << int(QFont::Black) << u"Geist-Bold"_s;
        QTest::newRow("mono regular") << true << int(QFont::Normal) << u"GeistMono-Regular"_s;
        // Mono differs from sans here: a light weight gets Medium, not Regular. Of the mono rows
        // only the normal weight gets Regular.
        QTest::newRow("mono light") << true << int(QFont::Light) << u"GeistMono-Medium"_s;
        QTest::newRow("mono medium") << true << int(QFont::Medium) << u"GeistMono-Medium"_s;
        QTest::newRow("mono semibold") << true << int(QFont::DemiBold) << u"GeistMono-Medium"_s;
        QTest::newRow("mono bold") << true << int(QFont::Bold) << u"GeistMono-Medium"_s;
    }

    void faces()
    {
        QFETCH(bool, mono);
        QFETCH(int, weight);
        QFETCH(QString, face);
        // The face name is checked first, then the font built from it, so a failure tells a wrong
        // choice of face from a wrong font.
        QCOMPARE(mono ? Nolvar::monoFace(weight) : Nolvar::sansFace(weight), face);
        const QFont font = mono ? Nolvar::mono(13.5, weight) : Nolvar::sans(13.5, weight);
        QCOMPARE(font, Nolvar::face(face, 13.5));
        // `family` returns the family asked for, not the one the system resolves, so the result
        // does not depend on which fonts are installed.
        QCOMPARE(font.family(), mono ? u"Geist Mono"_s : u"Geist"_s);
        QCOMPARE(mono ? Theme::mono(13.5, weight) : Theme::sans(13.5, weight), font);
    }

    void facesDifferByWeightAndSize()
    {
        // The weight and the slant come from the face name alone, since no weight is passed here.
        QCOMPARE(Nolvar::face(u"Geist-SemiBold"_s, 12).weight(), QFont::DemiBold);
        QCOMPARE(Nolvar::face(u"GeistMono-Medium"_s, 12).weight(), QFont::Medium);
        QVERIFY(Nolvar::face(u"InstrumentSerif-Italic"_s, 12).italic());
        // Sizes are logical pixels: 12.5 px is 9.375 pt at 96 px per inch.
        QCOMPARE(Nolvar::sans(12.5, QFont::Normal).pointSizeF(), 9.375);
        // 2.3 * 64 is 147.2, so 147 steps are kept, or 2.296875. That is why the spacing is
        // compared within one step and not for equality.
        const QFont spaced = Nolvar::tracked(Nolvar::mono(10.5, QFont::Medium), 2.3, true);
        // Kept in 1/64 px steps.
        QVERIFY(qAbs(spaced.letterSpacing() - 2.3) <= 1.0 / 64);
        // Absolute spacing is in pixels; the percentage type would read 2.3 as a share of each
        // glyph's width. Upper-casing is a property of the font, so the text itself stays as
        // written.
        QCOMPARE(spaced.letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(spaced.capitalization(), QFont::AllUppercase);
    }

    void springs()
    {
        QCOMPARE(Nolvar::tap().response, 0.25);
        QCOMPARE(Nolvar::tap().dampingFraction, 0.7);
        QCOMPARE(Theme::snappy().response, 0.3);
        QCOMPARE(Theme::snappy().dampingFraction, 0.78);
        QCOMPARE(Theme::smooth().response, 0.42);
        QCOMPARE(Theme::smooth().dampingFraction, 0.84);
        // A one-second response is one full turn a second.
        const SpringToken second{1.0, 0.5};
        // For a unit mass the stiffness is (2π / response)², here about 39.48, and the damping is
        // 4π * fraction / response, here 4π * 0.5 = 2π.
        QCOMPARE(second.spring(), 4 * M_PI * M_PI);
        QCOMPARE(second.damping(), 2 * M_PI);
        QCOMPARE(Nolvar::pageDuration(), 400);
    }
};

// QFont needs a GUI application object, which this main creates before any slot runs.
QTEST_MAIN(TestDesignTokens)
#include "tst_design_tokens.moc"
