// The island's voice wave: its smoother steps at a fixed 30 Hz whatever the frame rate (one step
// on the first frame, a stall caught up six steps a frame with nothing lost), lets a steady hum
// sink into its noise floor without ever losing a loud voice, and shrugs off levels that are out
// of range or not a number; the painted wave lies flat at silence and stays inside its canvas.
// Its halo is the painter's wide round stroke of all the strands at a fraction of the cost, drawn
// anew each frame in device pixels, reaching wherever a strand runs and never past the image it
// writes; a frame strokes nothing wider than a hairline, which the raster engine draws on its
// fast path.
// Beside the wave, the time so far; and the always-on pill's line, which never lies quite still
// and is drawn only as often as its motion can be seen, however fast the display and the level's
// easing tick.
#include "DynamicIsland/Panel/BrandVoiceWave.h"
#include "DynamicIsland/Panel/IslandArmedLine.h"
#include "DynamicIsland/Panel/IslandViewModel.h"
#include "DynamicIsland/Panel/VoiceLevel.h"
#include "DynamicIsland/Panel/WaveHalo.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace
{
constexpr double hz = 30;
constexpr double step = 1.0 / hz;
// Seconds since 2001 on a day in 2027: frame times as the views see them, with little precision
// to spare.
constexpr double dated = 8.5e8 + 0.123;

// What one step from the resting state gives for a level held at `raw`.
double afterOneStep(double raw)
{
    const double floor = 0.12 + (raw - 0.12) * (0.12 > raw ? 0.08 : 0.006);
    const double g = VoiceLevel::gated(raw, floor);
    return g * (g > 0 ? 0.92 : 0.26);
}

// The rows of `picture` where anything more opaque than `faintest` is drawn.
QPair<int, int> inkedRows(const QImage &picture, int faintest = 8)
{
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) > faintest) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
        }
    }
    return {top, bottom};
}

// The always-on line in a window of its own, counting the frames it draws.
class CountedArmedLine final : public IslandArmedLine
{
public:
    void paint(QPainter *painter) override
    {
        ++paints;
        IslandArmedLine::paint(painter);
    }
    int paints = 0;
};

QImage painted(QQuickPaintedItem &item)
{
    QImage picture(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    item.paint(&painter);
    return picture;
}

// An image a painter drew and the device rectangle it landed on.
struct DrawnImage {
    QRectF target;
    QImage image;
};

// Keeps what a painter asks for: the width of each pen it strokes with and the images it draws.
class RecordingEngine final : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPath(const QPainterPath &) override { stroke(); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { stroke(); }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ++images; }
    void drawImage(const QRectF &target, const QImage &image, const QRectF &, Qt::ImageConversionFlags) override
    {
        ++images;
        drawn.append({m_transform.mapRect(target), image});
    }
    [[nodiscard]] Type type() const override { return User; }

    QList<double> strokeWidths;
    int images = 0;
    QList<DrawnImage> drawn;

private:
    void stroke()
    {
        if (m_pen.style() != Qt::NoPen)
            strokeWidths.append(m_pen.widthF());
    }
    QPen m_pen;
    QTransform m_transform;
};

class RecordingDevice final : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize size)
        : m_size(size)
    {
    }
    [[nodiscard]] QPaintEngine *paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    QSize m_size;
};

// How far `halo` is from the painter's own antialiased stroke of `strands`, `width` wide with round
// caps and joins, in `colour` at `scale`: over the pixels either inks, the mean difference of
// the premultiplied channels as a share of the colour's alpha, and the share that differ by more
// than half of it.
struct Likeness {
    int inked = 0;
    double meanDifference = 0;
    double apart = 0;
};
Likeness likeness(const QImage &halo, const QList<QPolygonF> &strands, double width, const QColor &colour, double scale)
{
    QPainterPath outline;
    for (const QPolygonF &strand : strands)
        outline.addPolygon(strand);
    QImage stroked(halo.size(), QImage::Format_ARGB32_Premultiplied);
    stroked.fill(Qt::transparent);
    QPainter painter(&stroked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(outline);
    painter.end();

    const double full = 255 * colour.alphaF();
    const QImage mine = halo.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Likeness result;
    double difference = 0;
    int apart = 0;
    for (int y = 0; y < mine.height(); ++y) {
        for (int x = 0; x < mine.width(); ++x) {
            const QRgb a = mine.pixel(x, y);
            const QRgb b = stroked.pixel(x, y);
            if (qAlpha(a) == 0 && qAlpha(b) == 0)
                continue;
            ++result.inked;
            const int channel = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            difference += channel / full;
            apart += channel / full > 0.5 ? 1 : 0;
        }
    }
    if (result.inked > 0) {
        result.meanDifference = difference / result.inked;
        result.apart = double(apart) / result.inked;
    }
    return result;
}

// A wave of the listening pill's size that has run `frames` frames at 60 Hz with `level`.
void run(BrandVoiceWave &wave, double level, int frames, double from = 0)
{
    wave.setSize(QSizeF(200, 28));
    wave.setBold(true);
    wave.setLevel(level);
    for (int i = 1; i <= frames; ++i)
        wave.setTime(from + i / 60.0);
}
}

class TestIslandVoiceWave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstFrameRunsExactlyOneStep_data()
    {
        QTest::addColumn<double>("time");
        QTest::newRow("early") << 0.5;
        QTest::newRow("a date") << dated;
    }
    void theFirstFrameRunsExactlyOneStep()
    {
        QFETCH(double, time);
        VoiceLevel level;
        QCOMPARE(level.advance(0.3, time, hz), 1);
        QCOMPARE(level.value(), afterOneStep(0.3));
        // The same frame again has nothing left to do; the next one, a step later, one step.
        QCOMPARE(level.advance(0.3, time, hz), 0);
        QCOMPARE(level.advance(0.3, time + step, hz), 1);
    }

    void aStallIsCaughtUpOverLaterFramesWithNothingLost_data()
    {
        QTest::addColumn<double>("start");
        QTest::newRow("early") << 1.0;
        QTest::newRow("a date") << dated;
    }
    void aStallIsCaughtUpOverLaterFramesWithNothingLost()
    {
        QFETCH(double, start);
        // One smoother sees every 30 Hz frame; the other stalls for two seconds of a rising voice.
        VoiceLevel steady;
        VoiceLevel stalled;
        steady.advance(0.6, start, hz);
        stalled.advance(0.6, start, hz);
        for (int i = 1; i <= 60; ++i)
            steady.advance(0.6, start + i * step, hz);
        const double resumed = start + 60 * step;
        QList<int> perFrame;
        for (int frame = 0; frame < 11; ++frame)
            perFrame.append(stalled.advance(0.6, resumed, hz));
        QCOMPARE(perFrame, QList<int>({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 0}));
        QCOMPARE(stalled.value(), steady.value());
        QCOMPARE(stalled.floor(), steady.floor());
    }

    void aSteadyHumSinksIntoTheFloorAndComesBackAtOnce()
    {
        VoiceLevel level;
        double t = 10;
        level.advance(0.3, t, hz);
        // (0.155 / 0.18)^0.62 before the floor has moved.
        QVERIFY2(level.value() > 0.92 * 0.90 && level.value() < 0.92 * 0.92,
                 qPrintable(QString::number(level.value())));
        // Two more steps bring it up to the gated level; from there it only fades.
        level.advance(0.3, t += step, hz);
        level.advance(0.3, t += step, hz);
        double previous = level.value();
        QVERIFY(previous > 0.89);
        // The floor creeps up with a time constant of about 167 steps: the wave fades, never jumps.
        for (int i = 0; i < 165; ++i) {
            level.advance(0.3, t += step, hz);
            QVERIFY(level.value() <= previous);
            QVERIFY(previous - level.value() < 0.01);
            previous = level.value();
        }
        const double gap = 0.3 - level.floor();
        QVERIFY2(std::abs(gap / 0.18 - std::exp(-1)) < 0.01, qPrintable(QString::number(gap / 0.18)));
        // Silence: the floor falls by 8 % of the way per step.
        const double floor = level.floor();
        level.advance(0, t += step, hz);
        QCOMPARE(level.floor(), floor * 0.92);
        // Speech over a lowered floor shows at once.
        for (int i = 0; i < 60; ++i)
            level.advance(0, t += step, hz);
        level.advance(0.5, t += step, hz);
        QVERIFY2(level.value() > 0.85, qPrintable(QString::number(level.value())));
    }

    void aLoudVoiceNeverSinksIntoTheFloor()
    {
        VoiceLevel level;
        double t = 0;
        for (int i = 0; i < 30 * 60; ++i)
            level.advance(1, t += step, hz);
        QCOMPARE(level.floor(), 0.5);
        QCOMPARE(level.value(), 1.0);
    }

    void theLevelFallsSlowerThanItRises()
    {
        VoiceLevel level;
        level.advance(1, 1, hz);
        QCOMPARE(level.value(), 0.92);
        level.advance(0, 1 + step, hz);
        QCOMPARE(level.value(), 0.92 * (1 - 0.26));
    }

    void levelsOutOfRangeAreHeldAtTheNearerEnd_data()
    {
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("clamped");
        QTest::newRow("above one") << 1.7 << 1.0;
        QTest::newRow("negative") << -0.2 << 0.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0;
        QTest::newRow("inside") << 0.4 << 0.4;
    }
    void levelsOutOfRangeAreHeldAtTheNearerEnd()
    {
        QFETCH(double, raw);
        QFETCH(double, clamped);
        QCOMPARE(BrandVoiceWave::clampedLevel(raw), clamped);
    }

    // A level that is not a number counts as silence and leaves nothing behind in the smoother.
    void aMeterGlitchLeavesNoTrace()
    {
        BrandVoiceWave wave;
        run(wave, std::numeric_limits<double>::quiet_NaN(), 10);
        QCOMPARE(wave.smoother().value(), 0.0);
        QVERIFY(wave.smoother().floor() < 0.12 && wave.smoother().floor() > 0);
        run(wave, 0.8, 10, 10 / 60.0);
        QVERIFY(std::isfinite(wave.smoother().value()));
        QVERIFY(wave.smoother().value() > 0.9);
        VoiceLevel direct;
        QCOMPARE(direct.advance(std::numeric_limits<double>::quiet_NaN(), 1, hz), 0);
        QCOMPARE(direct.advance(0.8, std::numeric_limits<double>::infinity(), hz), 0);
        QCOMPARE(direct.advance(0.8, 1, hz), 1);
        QVERIFY(direct.value() > 0.8);
    }

    void theSwingStaysInsideTheCanvas_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("bound");
        QTest::newRow("the listening pill's wave") << 28.0 << 12.5;
        QTest::newRow("lower than five") << 4.0 << 1.0;
        QTest::newRow("flat") << 0.0 << 1.0;
    }
    void theSwingStaysInsideTheCanvas()
    {
        QFETCH(double, height);
        QFETCH(double, bound);
        QCOMPARE(BrandVoiceWave::amplitudeBound(height), bound);
        const QSizeF size(200, height);
        double widest = 0;
        for (double t = 0; t < 3; t += 0.05) {
            for (int i = 0; i < BrandVoiceWave::strandCount; ++i) {
                const QPolygonF points = BrandVoiceWave::strand(i, size, t, 1.0);
                QCOMPARE(points.size(), BrandVoiceWave::pointsPerStrand);
                QCOMPARE(points.constFirst().x(), 0.0);
                QCOMPARE(points.constLast().x(), 200.0);
                for (const QPointF &point : points)
                    widest = std::max(widest, std::abs(point.y() - height / 2));
            }
        }
        QVERIFY2(widest <= bound + 1e-9, qPrintable(QString::number(widest)));
        QVERIFY2(widest > 0.8 * bound, qPrintable(QString::number(widest)));
    }

    void silenceDrawsAFlatLineAndAVoiceSpreadsIt()
    {
        BrandVoiceWave quiet;
        run(quiet, 0, 30);
        QCOMPARE(quiet.smoother().value(), 0.0);
        const auto [quietTop, quietBottom] = inkedRows(painted(quiet));
        QVERIFY2(quietTop >= 12 && quietBottom <= 15, qPrintable(u"%1..%2"_s.arg(quietTop).arg(quietBottom)));

        BrandVoiceWave loud;
        run(loud, 0.8, 30);
        const QImage picture = painted(loud);
        const auto [top, bottom] = inkedRows(picture);
        QVERIFY2(bottom - top > 14, qPrintable(u"%1..%2"_s.arg(top).arg(bottom)));
        // Loud strands take the accent colour instead of white.
        const QColor accent = BrandVoiceWave::strandColour(loud.smoother().value());
        QCOMPARE(accent, BrandVoiceWave::strandColour(1));
        QVERIFY(accent.blueF() < 0.5f);
        QCOMPARE(BrandVoiceWave::strandColour(0), QColor(Qt::white));
    }

    // The halo against the painter's own wide stroke of the same strands, round caps and joins: the
    // same pixels, give or take the smoothing of an edge. A line of the wrong width, or one drawn
    // at the wrong scale, differs on a quarter of its pixels.
    void theHaloIsTheStrandsStrokedWide_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("lift");
        QTest::newRow("a quiet voice") << 0.3 << 1.0 << 0.0;
        QTest::newRow("a loud voice") << 1.0 << 1.0 << 0.0;
        QTest::newRow("twice the pixels") << 1.0 << 2.0 << 0.0;
        QTest::newRow("past the canvas's top") << 1.0 << 1.0 << 13.0;
    }
    void theHaloIsTheStrandsStrokedWide()
    {
        QFETCH(double, value);
        QFETCH(double, scale);
        QFETCH(double, lift);
        const QSizeF size(200, 28);
        QList<QPolygonF> strands;
        for (int i = 0; i < BrandVoiceWave::strandCount; ++i)
            strands.append(BrandVoiceWave::strand(i, size, 0.7, value).translated(0, -lift));
        const QImage halo = WaveHalo::image(strands, size, BrandVoiceWave::haloWidth, Qt::white, scale);
        QCOMPARE(halo.size(), QSize(200, 28) * scale);
        const Likeness like = likeness(halo, strands, BrandVoiceWave::haloWidth, Qt::white, scale);
        QVERIFY(like.inked > 1000 * scale);
        QVERIFY2(like.meanDifference < 0.06, qPrintable(QString::number(like.meanDifference)));
        QVERIFY2(like.apart < 0.01, qPrintable(QString::number(like.apart)));
    }

    void theHaloTakesItsColourWhereItIsWhole()
    {
        QColor glow = BrandVoiceWave::strandColour(1);
        glow.setAlphaF(0.3f);
        const QImage halo = WaveHalo::image({QPolygonF({QPointF(2, 5), QPointF(18, 5)})}, QSizeF(20, 10), 3.4, glow, 1);
        QCOMPARE(halo.pixel(10, 5), qPremultiply(glow.rgba()));
        QCOMPARE(halo.pixel(10, 0), 0u);
        // The round caps reach past the ends by half the width.
        QVERIFY(qAlpha(halo.pixel(0, 5)) > 0);
    }

    // Wherever a strand runs, past the image's edges or through a point that is not a number,
    // the halo covers the part of it the image holds, and only that.
    void theHaloCoversWhatTheImageHoldsOfItsStrands_data()
    {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        const QPoint none(-1, -1);
        QTest::addColumn<QPolygonF>("strand");
        QTest::addColumn<QPoint>("whole");
        QTest::addColumn<QPoint>("touched");
        QTest::addColumn<QPoint>("clear");
        QTest::newRow("across from far outside")
            << QPolygonF({QPointF(-50, 5), QPointF(70, 5)}) << QPoint(0, 5) << QPoint(19, 5) << QPoint(10, 0);
        QTest::newRow("far past the right edge")
            << QPolygonF({QPointF(5, 5), QPointF(1e12, 5)}) << QPoint(19, 5) << QPoint(3, 5) << QPoint(10, 0);
        QTest::newRow("far past the top")
            << QPolygonF({QPointF(10, 5), QPointF(10, -1e12)}) << QPoint(10, 0) << QPoint(10, 6) << QPoint(0, 0);
        QTest::newRow("just above the top")
            << QPolygonF({QPointF(-5, -1), QPointF(25, -1)}) << none << QPoint(10, 0) << QPoint(10, 2);
        QTest::newRow("through a point that is not a number")
            << QPolygonF({QPointF(2, 5), QPointF(nan, 5), QPointF(10, 5), QPointF(18, 5)}) << QPoint(14, 5)
            << QPoint(9, 4) << QPoint(14, 0);
    }
    void theHaloCoversWhatTheImageHoldsOfItsStrands()
    {
        QFETCH(QPolygonF, strand);
        QFETCH(QPoint, whole);
        QFETCH(QPoint, touched);
        QFETCH(QPoint, clear);
        const QImage halo = WaveHalo::image({strand}, QSizeF(20, 10), 3.4, Qt::white, 1);
        QCOMPARE(halo.size(), QSize(20, 10));
        if (halo.valid(whole))
            QCOMPARE(qAlpha(halo.pixel(whole)), 255);
        QVERIFY(qAlpha(halo.pixel(touched)) > 0);
        QCOMPARE(qAlpha(halo.pixel(clear)), 0);
    }

    // A canvas of no size, or one no image can hold, gives an empty halo and writes nowhere.
    void aCanvasNoImageHoldsGivesAnEmptyHalo_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("no width") << QSizeF(0, 28);
        QTest::newRow("wider than an image can be") << QSizeF(1e8, 2);
        QTest::newRow("wider than an int counts") << QSizeF(1e10, 2);
        QTest::newRow("not a number") << QSizeF(std::numeric_limits<double>::quiet_NaN(), 28);
    }
    void aCanvasNoImageHoldsGivesAnEmptyHalo()
    {
        QFETCH(QSizeF, size);
        const QImage halo = WaveHalo::image({QPolygonF({QPointF(0, 1), QPointF(10, 1)})}, size, 3.4, Qt::white, 1);
        QVERIFY(halo.isNull());
    }

    // Every pen a frame strokes with is a hairline; the halo comes as one image, and only while a
    // voice lifts the strands.
    void aFrameStrokesOnlyHairlines_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("halos");
        QTest::newRow("silence") << 0.0 << 0;
        QTest::newRow("a loud voice") << 0.9 << 1;
    }
    void aFrameStrokesOnlyHairlines()
    {
        QFETCH(double, level);
        QFETCH(int, halos);
        BrandVoiceWave wave;
        run(wave, level, 30);
        RecordingDevice device(QSize(200, 28));
        QPainter painter(&device);
        wave.paint(&painter);
        painter.end();
        const RecordingEngine &engine = device.engine;
        QCOMPARE(engine.strokeWidths.size(), BrandVoiceWave::strandCount);
        for (const double width : engine.strokeWidths)
            QVERIFY2(width <= 1, qPrintable(QString::number(width)));
        QCOMPARE(engine.images, halos);
    }

    // The halo a frame draws is the wide stroke of that frame's own strands, in their colour at
    // three tenths of the voice's strength, one image pixel to each device pixel over the item.
    void aFrameDrawsTheHaloOfItsOwnStrands_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("framesLater");
        QTest::newRow("a quiet voice") << 0.16 << 1.0 << 0;
        QTest::newRow("a loud voice") << 0.9 << 1.0 << 0;
        QTest::newRow("twice the pixels") << 0.9 << 2.0 << 0;
        QTest::newRow("one and a half times") << 0.9 << 1.5 << 0;
        QTest::newRow("a frame after a fading voice's") << 0.9 << 1.0 << 8;
    }
    void aFrameDrawsTheHaloOfItsOwnStrands()
    {
        QFETCH(double, level);
        QFETCH(double, scale);
        QFETCH(int, framesLater);
        BrandVoiceWave wave;
        run(wave, level, 30);
        const QSize pixels(int(std::ceil(200 * scale)), int(std::ceil(28 * scale)));
        const auto frame = [&] {
            RecordingDevice device(pixels);
            QPainter painter(&device);
            painter.scale(scale, scale);
            wave.paint(&painter);
            painter.end();
            return device.engine.drawn;
        };
        if (framesLater > 0) {
            (void)frame();
            wave.setLevel(0.05);
            for (int i = 0; i < framesLater; ++i)
                wave.setTime(wave.time() + 1 / 60.0);
        }
        const QList<DrawnImage> drawn = frame();
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(drawn.constFirst().image.size(), pixels);
        QCOMPARE(drawn.constFirst().target, QRectF(QPointF(0, 0), QSizeF(pixels)));

        const double value = wave.smoother().value();
        QVERIFY2(value > 0.1, qPrintable(QString::number(value)));
        QColor glow = BrandVoiceWave::strandColour(value);
        glow.setAlphaF(float(0.3 * std::min(1.4 * value, 1.0)));
        QList<QPolygonF> strands;
        for (int i = 0; i < BrandVoiceWave::strandCount; ++i)
            strands.append(BrandVoiceWave::strand(i, wave.size(), wave.time(), value));
        const Likeness like = likeness(drawn.constFirst().image, strands, BrandVoiceWave::haloWidth, glow, scale);
        QVERIFY(like.inked > 1000 * scale);
        QVERIFY2(like.meanDifference < 0.06, qPrintable(QString::number(like.meanDifference)));
        QVERIFY2(like.apart < 0.01, qPrintable(QString::number(like.apart)));
    }

    void theElapsedTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0.0 << u"0:00"_s;
        QTest::newRow("just short of a minute") << 59.9 << u"0:59"_s;
        QTest::newRow("a minute") << 60.0 << u"1:00"_s;
        QTest::newRow("past an hour") << 3725.0 << u"62:05"_s;
        QTest::newRow("negative") << -3.0 << u"0:00"_s;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"0:00"_s;
    }
    void theElapsedTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(IslandViewModel::elapsedText(seconds), text);
    }

    void theArmedLineSwings_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("slow");
        QTest::addColumn<double>("fast");
        QTest::newRow("silence") << 0.0 << 1.0 << 0.0;
        QTest::newRow("full") << 1.0 << 4.325 << 8.075;
        QTest::newRow("negative") << -0.5 << 1.0 << 0.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0 << 0.0;
    }
    void theArmedLineSwings()
    {
        QFETCH(double, level);
        QFETCH(double, slow);
        QFETCH(double, fast);
        const IslandArmedLine::Swing swing = IslandArmedLine::swing(24, level);
        QCOMPARE(swing.slow, slow);
        QCOMPARE(swing.fast, fast);
        const QPolygonF line = IslandArmedLine::line(QSizeF(88, 24), 3.7, level);
        QCOMPARE(line.size(), IslandArmedLine::pointCount);
        double widest = 0;
        for (const QPointF &point : line)
            widest = std::max(widest, std::abs(point.y() - 12));
        QVERIFY(widest <= slow + fast + 1e-9);
        QVERIFY(widest > 0.5);
    }

    // The line lands where the sines of each point's phase put it, and is drawn with the very
    // pixels those points give, whatever the level and however long the pill has been shown.
    void theArmedLineRunsWhereItsSinesPutIt_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("from");
        QTest::newRow("silence") << 0.0 << 1.0;
        QTest::newRow("a quiet room") << 0.07 << 1.0;
        QTest::newRow("a voice, after a day") << 0.8 << 86400.0;
    }
    void theArmedLineRunsWhereItsSinesPutIt()
    {
        QFETCH(double, level);
        QFETCH(double, from);
        const QSizeF canvas(88, 14);
        const IslandArmedLine::Swing amplitude = IslandArmedLine::swing(canvas.height(), level);
        QPen shaded = [&] {
            QLinearGradient shade(0, 0, canvas.width(), 0);
            shade.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.55f));
            shade.setColorAt(0.5, Qt::white);
            shade.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0.55f));
            return QPen(QBrush(shade), 1);
        }();
        IslandArmedLine item;
        item.setSize(canvas);
        item.setLevel(level);
        for (double time = from; time < from + 2; time += 0.0781) {
            QPolygonF expected;
            for (int i = 0; i < IslandArmedLine::pointCount; ++i) {
                const double theta = 2 * std::numbers::pi * i / (IslandArmedLine::pointCount - 1);
                expected.append(QPointF(i * canvas.width() / (IslandArmedLine::pointCount - 1),
                                        canvas.height() / 2 + amplitude.slow * std::sin(1.8 * theta + 3.2 * time)
                                            + amplitude.fast * std::sin(6 * theta + 4.5 * time)));
            }
            const QPolygonF line = IslandArmedLine::line(canvas, time, level);
            QCOMPARE(line.size(), expected.size());
            for (int i = 0; i < line.size(); ++i)
                QVERIFY2(std::abs(line[i].y() - expected[i].y()) < 1e-9 && line[i].x() == expected[i].x(),
                         qPrintable(u"point %1 at %2"_s.arg(i).arg(time)));
            QImage reference(canvas.toSize(), QImage::Format_ARGB32_Premultiplied);
            reference.fill(Qt::transparent);
            QPainter painter(&reference);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(shaded);
            painter.drawPolyline(expected);
            painter.end();
            item.setTime(time);
            QVERIFY2(painted(item) == reference, qPrintable(u"at %1"_s.arg(time)));
        }
    }

    // Its view repaints only the rows the line can reach: whatever the level, the time and the
    // canvas, no ink falls outside them, and a quiet room's line keeps to a few rows of the pill.
    void theArmedLineInksOnlyWithinItsReach_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("most");
        QTest::newRow("silence") << 14.0 << 0.0 << 6;
        QTest::newRow("a quiet room") << 14.0 << 0.07 << 6;
        QTest::newRow("silence, odd height") << 13.0 << 0.0 << 6;
        QTest::newRow("a voice") << 14.0 << 0.5 << 14;
        QTest::newRow("full") << 14.0 << 1.0 << 14;
        QTest::newRow("full, tall canvas") << 36.0 << 1.0 << 36;
    }
    void theArmedLineInksOnlyWithinItsReach()
    {
        QFETCH(double, height);
        QFETCH(double, level);
        QFETCH(int, most);
        const int reach = IslandArmedLine::reach(height, level);
        const int top = std::max(0, int(std::floor(height / 2 - reach)));
        const int bottom = std::min(int(height), int(std::ceil(height / 2 + reach)));
        QVERIFY2(bottom - top <= most, qPrintable(QString::number(bottom - top)));
        IslandArmedLine line;
        line.setSize(QSizeF(88, height));
        line.setLevel(level);
        for (double time = 1; time < 3; time += 0.037) {
            line.setTime(time);
            const QPair<int, int> inked = inkedRows(painted(line), 0);
            QVERIFY2(inked.first >= top && inked.second < bottom,
                     qPrintable(u"rows %1..%2 inked at %3, outside %4..%5"_s.arg(inked.first)
                                    .arg(inked.second)
                                    .arg(time)
                                    .arg(top)
                                    .arg(bottom - 1)));
        }
    }

    // A second of a display's frames, the view's easing moving the level on each one.
    void theArmedLineDrawsOnlyWhatCanBeSeen_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("displayHz");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("most");
        QTest::newRow("quiet room") << 0.0 << 0.0 << 60 << 9 << 11;
        QTest::newRow("quiet room, fast display") << 0.0 << 0.0 << 144 << 9 << 11;
        QTest::newRow("a voice easing in") << 0.0 << 0.8 << 60 << 20 << 30;
        QTest::newRow("loud, fast display") << 1.0 << 1.0 << 144 << 25 << 30;
    }
    void theArmedLineDrawsOnlyWhatCanBeSeen()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, displayHz);
        QFETCH(int, fewest);
        QFETCH(int, most);
        QQuickWindow window;
        window.resize(88, 14);
        CountedArmedLine line;
        line.setParentItem(window.contentItem());
        line.setSize(QSizeF(88, 14));
        line.setLevel(from);
        line.setTime(dated);
        (void)window.grabWindow();
        line.paints = 0;
        for (int frame = 1; frame <= displayHz; ++frame) {
            line.setLevel(from + (to - from) * std::min(1.0, frame / (0.22 * displayHz)));
            line.setTime(dated + double(frame) / displayHz);
            (void)window.grabWindow();
        }
        QVERIFY2(line.paints >= fewest && line.paints <= most, qPrintable(QString::number(line.paints)));
    }

    void theGlowIgnoresTheLevelAndTheWaveIgnoresTheSpeed()
    {
        const auto glow = [](double level) {
            BrandVoiceWave wave;
            wave.setSize(QSizeF(40, 9));
            wave.setLevel(level);
            wave.setTime(12.3);
            return painted(wave);
        };
        QCOMPARE(glow(0), glow(1));
        QVERIFY(inkedRows(glow(0)).second >= 0);

        const auto wave = [](double speed) {
            BrandVoiceWave item;
            item.setSpeed(speed);
            run(item, 0.6, 20);
            return painted(item);
        };
        QCOMPARE(wave(1), wave(2.5));
    }
};

QTEST_MAIN(TestIslandVoiceWave)
#include "tst_island_voice_wave.moc"
