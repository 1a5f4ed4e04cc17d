// The particle field: the simulation's spawn, steps and wrap with a seeded generator, the frame's
// batches, and the field's frames on the manual clock as the environment and visibility change.
#include "DecorationHost.h"
#include "DesignSystem/ParticleField.h"
#include "DesignSystem/ParticleSystem.h"

#include <QTest>

#include <cmath>

using Shape = ParticleSystem::Shape;
using Thermal = UiEnvironment::ThermalState;

namespace
{
// A fixed time, so that an update depends only on its seed and its arguments, not on when the test
// runs.
constexpr double someTime = 820000000.0;

// The canvas is centred on the origin, so a 200-point width allows x from -100 to 100, borders
// included. `depth` is likewise the reach either side of zero. The first particle outside ends the
// search.
bool allWithin(const ParticleSystem &system, QSizeF size, float depth = 300.0f)
{
    for (const Particle &p : system.particles()) {
        if (std::abs(p.x) > size.width() / 2 || std::abs(p.y) > size.height() / 2 || std::abs(p.z) > depth)
            return false;
    }
    return true;
}

// Returned by value: the snapshot stays as it was while later frames move the system's own
// particles.
std::vector<Particle> positions(const ParticleSystem &system)
{
    return system.particles();
}

// The comparison is exact, without tolerance, because it asks whether a frame ran at all:
// particles that no frame touched keep the very same floats. One changed coordinate is enough for
// false.
bool samePositions(const std::vector<Particle> &a, const std::vector<Particle> &b)
{
    if (a.size() != b.size())
        return false;
    // The sizes are equal from here on, so one index is in range for both lists.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z)
            return false;
    }
    return true;
}
}

// The simulation tests each seed a generator of their own, so a layout is repeatable and does not
// depend on which tests ran before.
class TestParticleField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spawnsInColourBandsForTheDefaultThenTheFirstRealSize()
    {
        // The generator is declared before the system that is built with it, so it is destroyed
        // after it.
        QRandomGenerator random(7);
        ParticleSystem system(400, random);
        QVERIFY(allWithin(system, QSizeF(720, 480)));
        // The first frame with a real size spreads the particles over it, once.
        system.update(Shape::Scatter, someTime, 0, QSizeF(200, 100), 0.32);
        QCOMPARE(system.lastSize(), QSizeF(200, 100));
        QVERIFY(allWithin(system, QSizeF(204, 104)));
        int bands[3] = {};
        for (const Particle &p : system.particles()) {
            // Maps the centred x to a share of the width: -100 gives 0, 0 gives 0.5 and 100 gives
            // 1. The unchecked gaps, 0.25 to 0.43 and 0.58 to 0.76, are 0.09 either side of 0.34
            // and 0.67, where a particle may take either neighbour's colour.
            const double u = (100 + double(p.x)) / 200;
            // The soft edge moves a border by at most 0.09 either way.
            if (u < 0.25)
                QCOMPARE(p.colorIdx, 0);
            else if (u >= 0.43 && u < 0.58)
                QCOMPARE(p.colorIdx, 1);
            else if (u >= 0.76)
                QCOMPARE(p.colorIdx, 2);
            ++bands[p.colorIdx];
            // The sizes are floats, so the limits leave 1e-5 for rounding.
            QVERIFY(p.size >= 0.78f - 1e-5f && p.size <= 2.21f + 1e-5f);
            // The limit lies just above two pi (6.28319), so a phase rounded up to a full turn
            // still passes.
            QVERIFY(p.phase >= 0 && p.phase <= 6.2832f);
        }
        // An even split of 400 would be about 133 a band; asking for more than 80 leaves room for
        // chance but fails if a colour is nearly absent.
        QVERIFY(bands[0] > 80 && bands[1] > 80 && bands[2] > 80);

        // A later size never spawns again: the scatter wraps what lies outside back in.
        system.update(Shape::Scatter, someTime, 0, QSizeF(60, 40), 0.32);
        QCOMPARE(system.lastSize(), QSizeF(60, 40));
        // No slack here: after the wrap every particle must lie within 30 points across and 20
        // down from the centre.
        QVERIFY(allWithin(system, QSizeF(60, 40)));
    }

    void aSizeTooThinToSpawnStillTakesTheFirstSize()
    {
        QRandomGenerator random(3);
        ParticleSystem system(50, random);
        const auto spawned = positions(system);
        system.update(Shape::Ring, someTime, 0, QSizeF(0, 0), 0.32);
        QCOMPARE(system.lastSize(), QSizeF(0, 0));
        // One point wide: the size is taken, but nothing spawns for it.
        system.update(Shape::Ring, someTime, 0, QSizeF(1, 300), 0.32);
        QCOMPARE(system.lastSize(), QSizeF(1, 300));
        // So a real size after it spawns nothing either: the ring only eases the 720-wide layout.
        system.update(Shape::Ring, someTime, 0, QSizeF(300, 300), 0.32);
        QCOMPARE(system.lastSize(), QSizeF(300, 300));
        // The 720-wide layout reaches 360 points either side, so about 29 of 50 particles start
        // beyond 150. A fresh spawn over 300 points would leave none there. Three frames of easing
        // by 6 % keep 0.94³, about 0.83, of the way to the ring, so well over ten must still be
        // outside.
        int outside = 0;
        for (std::size_t i = 0; i < spawned.size(); ++i) {
            if (std::abs(system.particles()[i].x) > 150)
                ++outside;
        }
        QVERIFY2(outside > 10, qPrintable(QString::number(outside)));
    }

    void ringHoldsSixtyPointsWithHalfAPointOfJitter()
    {
        // After 400 frames of 6 % easing, 0.94 to the power of 400 is practically zero: nothing of
        // the spawned position is left and only the jitter separates a particle from its target.
        QRandomGenerator random(11);
        ParticleSystem system(24, random);
        for (int frame = 0; frame < 400; ++frame)
            system.update(Shape::Ring, someTime, 0, QSizeF(900, 700), 0.32);
        for (const Particle &p : system.particles()) {
            // The target itself lies on the circle; the jitter shows only in the position, which
            // is why the two are checked apart.
            QCOMPARE(std::hypot(p.targetX, p.targetY), 60.0f);
            // Easing by 6 % a frame against ±0.5 of jitter keeps each within a few points.
            QVERIFY2(std::hypot(p.x - p.targetX, p.y - p.targetY) < 6.0f, qPrintable(QString::number(p.x)));
        }
    }

    void sphereOfOneGoesToThePole()
    {
        QRandomGenerator random(5);
        ParticleSystem system(1, random);
        // At time 0 the globe is neither turned nor tilted: the pole is straight along y.
        for (int frame = 0; frame < 300; ++frame)
            system.update(Shape::Sphere, 0, 0, QSizeF(200, 100), 0.32);
        // The expected 32 is the last argument, 0.32, times the 100-point height. The many frames
        // before this let the lone particle settle there.
        const Particle &p = system.particles()[0];
        QVERIFY(std::abs(p.x) < 0.01f);
        QVERIFY(std::abs(p.y - 32.0f) < 0.01f);
        QVERIFY(std::abs(p.z) < 0.01f);
    }

    void reactThrowsOutwardsAboveSevenTenthsAndCapsAtOne_data()
    {
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<bool>("outwards");
        QTest::newRow("calm") << 0.5 << false;
        QTest::newRow("loud") << 0.8 << true;
        QTest::newRow("beyond one") << 3.0 << true;
    }

    void reactThrowsOutwardsAboveSevenTenthsAndCapsAtOne()
    {
        QFETCH(double, amplitude);
        QFETCH(bool, outwards);
        QRandomGenerator random(9);
        ParticleSystem system(200, random);
        // A canvas large enough that nothing wraps in three frames.
        const QSizeF size(4000, 4000);
        // A silent frame first, so that the spawn for the new size is over before the distances
        // are summed. Otherwise the respawn would count as movement.
        system.update(Shape::React, someTime, 0, size, 0.32);
        double before = 0;
        for (const Particle &p : system.particles())
            before += std::hypot(p.x, p.y);
        for (int frame = 0; frame < 3; ++frame)
            system.update(Shape::React, someTime, amplitude, size, 0.32);
        double after = 0;
        for (const Particle &p : system.particles())
            after += std::hypot(p.x, p.y);
        // Mean growth of the distance from the centre over the three frames. Single particles may
        // move inwards, so only the average is judged.
        const double perParticle = (after - before) / 200;
        if (outwards) {
            // Speed 5 at most, 8 points of push a frame: above 50 points in three frames.
            QVERIFY2(perParticle > 50, qPrintable(QString::number(perParticle)));
            // The ceiling is the check on the cap: the row with amplitude 3.0 has to stay under it
            // as well.
            QVERIFY2(perParticle < 620, qPrintable(QString::number(perParticle)));
        } else {
            // Without the throw the particles drift either way, so the mean may have either sign
            // but must stay small.
            QVERIFY2(std::abs(perParticle) < 10, qPrintable(QString::number(perParticle)));
        }
        // z belongs to the scatter alone.
        QVERIFY(allWithin(system, size));
    }

    void halfTheParticlesMoveUnderPressure()
    {
        QRandomGenerator random(2);
        ParticleSystem system(60, random);
        // Lets the spawn for this size happen while all particles are active, so that the next
        // frame shows only ordinary steps.
        system.update(Shape::Scatter, someTime, 0, QSizeF(300, 200), 0.32);
        system.setActiveFraction(0.5);
        QCOMPARE(system.activeCount(), 30);
        const auto before = positions(system);
        system.update(Shape::Scatter, someTime + 1, 0, QSizeF(300, 200), 0.32);
        for (std::size_t i = 0; i < 60; ++i) {
            const bool moved = system.particles()[i].x != before[i].x;
            // The active particles are the first ones by index: 0 to 29 must move, 30 to 59 must
            // keep their exact x.
            QCOMPARE(moved, i < 30);
        }
        ParticleSystem single(1, random);
        single.setActiveFraction(0.5);
        // Half of one particle still counts as one, so a tiny field does not come to a standstill.
        QCOMPARE(single.activeCount(), 1);
    }

    // React runs at 60 frames a second and the other shapes at 30. Serious and Critical double the
    // interval, while Fair leaves it as it is.
    void frameIntervalByShapeAndThermalState_data()
    {
        QTest::addColumn<ParticleField::Shape>("shape");
        QTest::addColumn<Thermal>("thermal");
        QTest::addColumn<double>("interval");
        QTest::newRow("react nominal") << ParticleField::Shape::React << Thermal::Nominal << 1.0 / 60;
        QTest::newRow("react fair") << ParticleField::Shape::React << Thermal::Fair << 1.0 / 60;
        QTest::newRow("react serious") << ParticleField::Shape::React << Thermal::Serious << 1.0 / 30;
        QTest::newRow("scatter nominal") << ParticleField::Shape::Scatter << Thermal::Nominal << 1.0 / 30;
        QTest::newRow("word nominal") << ParticleField::Shape::Word << Thermal::Nominal << 1.0 / 30;
        QTest::newRow("ring serious") << ParticleField::Shape::Ring << Thermal::Serious << 1.0 / 15;
        QTest::newRow("sphere critical") << ParticleField::Shape::Sphere << Thermal::Critical << 1.0 / 15;
    }

    void frameIntervalByShapeAndThermalState()
    {
        QFETCH(ParticleField::Shape, shape);
        QFETCH(Thermal, thermal);
        QFETCH(double, interval);
        QCOMPARE(ParticleField::effectiveFrameInterval(shape, thermal), interval);
    }

    void batchesByColourAndLevel()
    {
        QRandomGenerator random(4);
        ParticleSystem system(180, random);
        system.update(Shape::Scatter, someTime, 0, QSizeF(400, 300), 0.32);
        const QList<QColor> palette{Qt::red, Qt::green, Qt::blue};
        const auto twinkling = ParticleField::buckets(system, QSizeF(400, 300), someTime, palette, false);
        // More batches than the three colours means that the twinkle puts dots of one colour at
        // several opacities.
        QVERIFY(twinkling.size() > 3);
        // Three colours times the nine levels from 2 to 10 give 27 at most.
        QVERIFY(twinkling.size() <= 27);
        for (const auto &bucket : twinkling) {
            // Opacity moves in tenths. Rounding recovers the level, since a colour stores its
            // alpha with limited precision.
            const int level = qRound(bucket.color.alphaF() * 10);
            QVERIFY2(level >= 2 && level <= 10, qPrintable(QString::number(level)));
        }
        // Reduce motion draws every dot at 0.7: one batch per colour.
        const auto still = ParticleField::buckets(system, QSizeF(400, 300), someTime, palette, true);
        QCOMPARE(still.size(), std::size_t(3));
        for (const auto &bucket : still)
            QVERIFY(std::abs(bucket.color.alphaF() - 0.7f) < 0.001f);
        // A dot is drawn at (x·s + w/2, y·s + h/2) with s = 1 / (z/600 + 1).
        const Particle &first = system.particles()[0];
        // A particle at z = 300 gets s = 1 / 1.5, so x = 90 is drawn at 60 + 200 = 260. Negative z
        // enlarges instead.
        const double s = 1.0 / (double(first.z) / 600 + 1);
        const QPointF centre(double(first.x) * s + 200, double(first.y) * s + 150);
        QVERIFY(still[0].dots.contains(centre));

        // With no particles there are no batches at all, rather than batches without dots.
        ParticleSystem empty(0, random);
        QVERIFY(ParticleField::buckets(empty, QSizeF(400, 300), someTime, palette, false).empty());
    }

    void framesRunOnlyOnScreenInAnActiveApplicationWithMotion()
    {
        DecorationHost host;
        // Declared after the host, so it is destroyed first, while the window and the clock still
        // exist.
        auto field = std::make_unique<ParticleField>();
        field->setCount(60);
        host.place(field, 300, 200);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QCOMPARE(field->frameInterval(), 1.0 / 30);

        // 34 ms is just over a thirtieth of a second (33.3 ms), so one frame falls due.
        host.clock.advance(34);
        QCOMPARE(field->system().lastSize(), QSizeF(300, 200));
        auto before = positions(field->system());
        host.clock.advance(34);
        QVERIFY(!samePositions(before, field->system().particles()));

        // Inactive, hidden, or asked for less motion: no frame is even scheduled.
        const auto stillFor = [&](const char *why) {
            // Stronger than unmoved particles: an idle field must not even leave a wake-up waiting
            // on the clock.
            QCOMPARE(host.clock.pendingCount(), 0);
            before = positions(field->system());
            // A full second would hold about 30 frames if any were running.
            host.clock.advance(1000);
            QVERIFY2(samePositions(before, field->system().particles()), why);
        };
        host.environment.setAppActive(false);
        stillFor("inactive");
        // Each cause is lifted before the next is tried, so that every stop has a single
        // explanation.
        host.environment.setAppActive(true);
        field->setVisible(false);
        stillFor("hidden");
        field->setVisible(true);
        host.window.hide();
        stillFor("window hidden");
        host.window.show();
        host.environment.setReduceMotion(true);
        stillFor("reduce motion");
        host.environment.setReduceMotion(false);
        before = positions(field->system());
        // With every cause lifted, the frames must resume by themselves.
        host.clock.advance(34);
        QVERIFY(!samePositions(before, field->system().particles()));

        // Under serious pressure: 15 frames a second with half the particles.
        host.environment.setThermalState(Thermal::Serious);
        QCOMPARE(field->frameInterval(), 1.0 / 15);
        QCOMPARE(field->system().activeCount(), 30);
        // Both the rate and the particle count must come back once the pressure is gone.
        host.environment.setThermalState(Thermal::Nominal);
        QCOMPARE(field->frameInterval(), 1.0 / 30);
        QCOMPARE(field->system().activeCount(), 60);
    }
};

// The field is shown in a real window, so this test needs a GUI application.
QTEST_MAIN(TestParticleField)
#include "tst_particle_field.moc"
