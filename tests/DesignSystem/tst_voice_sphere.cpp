// The voice sphere: the seeded globe, one frame's projection, halo and batches, and the view's
// frame rate as the voice goes live.
#include "DecorationHost.h"
#include "DesignSystem/VoiceSphere.h"
#include "DesignSystem/VoiceSphereView.h"

#include <QTest>

#include <cmath>

namespace
{
// All projected frames here are taken at this one instant, so two of them can differ only through
// the voice or the canvas, not through rotation or pulse.
constexpr double sphereTime = 820000000.0;

QRectF dotsBounds(const VoiceSphere::Frame &frame)
{
    // A null rectangle is the neutral start: united() with it gives back the other one. A frame
    // without buckets therefore yields a null rectangle.
    QRectF bounds;
    for (const auto &bucket : frame.buckets)
        bounds = bounds.united(bucket.dots.boundingRect());
    return bounds;
}
}

class TestVoiceSphere : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the globe to fixed numbers: the generator's first output, then the first dot made from
    // it. Drawing the random values in another order would change these figures even with the seed
    // kept.
    void theSeedGivesTheSameGlobe()
    {
        SeededRNG random(VoiceSphere::seed);
        QCOMPARE(random.next(), quint64(0x300908C08862));

        const auto dots = VoiceSphere::makeParticles(280);
        QCOMPARE(dots.size(), std::size_t(280));
        const VoiceSphere::Dot &first = dots.front();
        QVERIFY(std::abs(first.theta - 2.237160) < 1e-6);
        // Cosine and sine belong to one angle: 0.988273² + 0.152700² ≈ 0.9767 + 0.0233 = 1, which
        // puts the dot on the unit sphere.
        QVERIFY(std::abs(first.cosPhi - -0.988273) < 1e-6);
        QVERIFY(std::abs(first.sinPhi - 0.152700) < 1e-6);
        QVERIFY(std::abs(first.size - 2.406752) < 1e-6);
        QCOMPARE(first.colorIndex, 6);
        QVERIFY(std::abs(first.phase - 1.183838) < 1e-6);
        for (const auto &dot : dots) {
            // Eight colours here and ten opacity steps are what the limit of 80 buckets in the
            // frame test comes from.
            QVERIFY(dot.colorIndex >= 0 && dot.colorIndex < 8);
            QVERIFY(dot.size >= 1.6 && dot.size <= 4.2);
        }
        QVERIFY(VoiceSphere::makeParticles(0).empty());
        QCOMPARE(VoiceSphere::particles().front().theta, first.theta);
    }

    void voiceDecidesRateRotationHaloAndBrightness_data()
    {
        // Sound level and listening act separately. Either one raises the rate from 12 to 60
        // frames a second, but only listening changes the expected halo and brightness. The last
        // row fixes the edge: a level of exactly 0.01 still counts as quiet.
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<double>("interval");
        QTest::addColumn<double>("haloCentre");
        QTest::addColumn<int>("brightestStep");
        QTest::newRow("idle") << 0.0f << false << 1.0 / 12 << 0.18 << 8;
        QTest::newRow("listening in silence") << 0.0f << true << 1.0 / 60 << 0.35 << 10;
        QTest::newRow("a little sound") << 0.02f << false << 1.0 / 60 << 0.18 << 8;
        QTest::newRow("at the threshold") << 0.01f << false << 1.0 / 12 << 0.18 << 8;
    }

    void voiceDecidesRateRotationHaloAndBrightness()
    {
        QFETCH(float, level);
        QFETCH(bool, listening);
        QFETCH(double, interval);
        QFETCH(double, haloCentre);
        QFETCH(int, brightestStep);
        const VoiceSphere::Voice voice = VoiceSphere::voice(level, listening);
        QCOMPARE(VoiceSphere::frameInterval(voice), interval);
        const auto frame = VoiceSphere::frame(VoiceSphere::particles(), QSizeF(200, 200), sphereTime, voice);
        QVERIFY(std::abs(frame.halo[0].alphaF() - haloCentre) < 0.002);
        // Starts below the lowest legal step, 1. As the steps may only rise, it ends up holding
        // the brightest one, and stays 0 if the frame has no buckets, which the last check then
        // rejects.
        int previous = 0;
        for (const auto &bucket : frame.buckets) {
            // Faint far dots first.
            QVERIFY(bucket.opacityBucket >= previous);
            previous = bucket.opacityBucket;
            QVERIFY(bucket.opacityBucket >= 1);
            QVERIFY(std::abs(bucket.color.alphaF() - float(bucket.opacityBucket) / 10.0f) < 0.001f);
        }
        QVERIFY(frame.buckets.size() <= 80);
        // One step of slack, because the brightest dot depends on where the globe stands at this
        // instant: idle accepts 7 or 8, listening 9 or 10.
        QVERIFY2(previous <= brightestStep && previous >= brightestStep - 1, qPrintable(QString::number(previous)));
    }

    void theLevelSwellsTheGlobeAndCountsAsOneAboveOne()
    {
        const auto &dots = VoiceSphere::particles();
        const auto quiet = VoiceSphere::frame(dots, QSizeF(200, 200), sphereTime, VoiceSphere::voice(0, false));
        const auto full = VoiceSphere::frame(dots, QSizeF(200, 200), sphereTime, VoiceSphere::voice(1, false));
        const auto beyond = VoiceSphere::frame(dots, QSizeF(200, 200), sphereTime, VoiceSphere::voice(2, false));
        const auto negative = VoiceSphere::frame(dots, QSizeF(200, 200), sphereTime, VoiceSphere::voice(-1, false));
        // The radius at rest is 200/2 − 8 = 92, so full level adds 0.18 × 92 = 16.56 to the halo.
        QVERIFY(std::abs(full.haloRadius - quiet.haloRadius - 0.18 * 92) < 1e-9);
        QCOMPARE(beyond.haloRadius, full.haloRadius);
        QCOMPARE(dotsBounds(beyond), dotsBounds(full));
        // Levels are held to 0..1 at both ends: 2 draws like 1, and −1 like 0.
        QCOMPARE(negative.haloRadius, quiet.haloRadius);
    }

    void aWideCanvasKeepsTheGlobeRoundAndCentred()
    {
        const auto frame = VoiceSphere::frame(VoiceSphere::particles(), QSizeF(400, 200), sphereTime,
                                              VoiceSphere::voice(0, true));
        QCOMPARE(frame.centre, QPointF(200, 100));
        const QRectF bounds = dotsBounds(frame);
        // R = 200/2 − 8 = 92, scaled by at most 1.0 and pulsed by 4 %, plus a dot's radius.
        QVERIFY(bounds.left() > 200 - 100 && bounds.right() < 200 + 100);
        // The worst case still fits: 92 × 1.04 = 95.68, plus half of a 5.46 wide dot, is about
        // 98.4, under the 100 allowed.
        QVERIFY(bounds.top() > 100 - 100 && bounds.bottom() < 100 + 100);
        // Without a lower limit a globe shrunk to a point would pass the checks above.
        QVERIFY(bounds.width() > 150);

        // Sixteen points leave no radius: every dot sits on the centre.
        const auto tiny = VoiceSphere::frame(VoiceSphere::particles(), QSizeF(16, 16), sphereTime,
                                             VoiceSphere::voice(0, false));
        // 16/2 − 8 = 0, the smallest canvas before the radius would turn negative.
        QCOMPARE(tiny.haloRadius, 0.0);
        QVERIFY(tiny.buckets.front().dots.boundingRect().contains(QPointF(8, 8)));
        // Only the dots themselves spread: at most 4.2 × 1.3 across.
        QVERIFY(dotsBounds(tiny).width() < 5.5);
    }

    void theViewFollowsTheVoiceAndStopsWhenItMayNotMove()
    {
        DecorationHost host;
        auto sphere = std::make_unique<VoiceSphereView>();
        sphere->setSide(200);
        QCOMPARE(sphere->implicitWidth(), 200.0);
        host.place(sphere, 200, 200);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QCOMPARE(sphere->frameInterval(), 1.0 / 12);
        // 1000/12 = 83.3 ms, rounded to whole milliseconds; at 60 frames a second 16.7 becomes 17.
        QCOMPARE(host.clock.nextDueInMs(), 83);
        sphere->setListening(true);
        QCOMPARE(sphere->frameInterval(), 1.0 / 60);
        // The 83 ms wait already pending gives way to the shorter one, so the view reacts to
        // listening without finishing its slow frame first.
        QCOMPARE(host.clock.nextDueInMs(), 17);
        host.environment.setAppActive(false);
        QCOMPARE(host.clock.pendingCount(), 0);
        host.environment.setAppActive(true);
        // The application is active again by now, so reduced motion alone has to keep the schedule
        // empty.
        host.environment.setReduceMotion(true);
        QCOMPARE(host.clock.pendingCount(), 0);
    }
};

QTEST_MAIN(TestVoiceSphere)
#include "tst_voice_sphere.moc"
