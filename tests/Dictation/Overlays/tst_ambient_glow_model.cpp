// The glow strip's look in each phase, when it moves and how fast, and how the microphone level
// reaches it, on the manual clock.
#include "AppState/AppState.h"
#include "DesignSystem/Theme.h"
#include "Dictation/Overlays/AmbientGlowLook.h"
#include "Dictation/Overlays/AmbientGlowModel.h"
#include "support/ManualClock.h"
#include "support/ScriptedAmbientListener.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Kind = DictationPhase::Kind;

namespace
{
// The data table can only carry a bare kind, so this fills in a payload for the kinds that need
// one. The listening row expects an opacity of 0.65 although its payload holds 0.5F, and no level
// has come from the listener at that point.
DictationPhase phaseOf(Kind kind)
{
    switch (kind) {
    case Kind::idle:
        return DictationPhase::idle();
    case Kind::listening:
        return DictationPhase::listening(1, 0.5F);
    case Kind::processing:
        return DictationPhase::processing();
    case Kind::result:
        return DictationPhase::result(u"hi"_s, u"Hi."_s);
    case Kind::error:
        return DictationPhase::error(u"failed"_s);
    }
    // The switch has no default label, so a compiler that checks enum switches can point out a
    // kind that was added and missed here. A value that matches no case falls through to a default
    // phase.
    return {};
}
}

// Each test builds its own World, changes the app state, the listener or the active flag, advances
// the manual clock and reads the model back. No real time passes and nothing carries over between
// tests.
class TestAmbientGlowModel : public QObject
{
    Q_OBJECT

    struct World {
        // Members are initialised in this order, and the model takes the clock, the state and the
        // listener when it is built. It therefore has to stay last, which also destroys it first.
        ManualClock clock;
        AppState appState;
        ScriptedAmbientListener ambient;
        bool active = true;
        // The callback reads the flag through this World's address each time it is called, so a
        // World must not be copied or moved.
        AmbientGlowModel model{appState, &ambient, clock, [this] { return active; }};
    };

private Q_SLOTS:
    void looksByPhase_data()
    {
        QTest::addColumn<Kind>("phase");
        QTest::addColumn<bool>("ambientListening");
        // As frame rates, 33 ms is about 30 frames a second, 83 ms about 12 and 125 ms exactly 8;
        // 0 means no frames at all. QFETCH needs the exact column type, hence the qint64 casts in
        // the rows.
        QTest::addColumn<qint64>("frameMs");
        QTest::addColumn<QList<double>>("speeds");
        QTest::addColumn<double>("stateOpacity");
        QTest::addColumn<double>("highlightOpacity");
        QTest::addColumn<QColor>("layerAMiddle");
        // Idle without an open microphone holds a still frame.
        QTest::newRow("idle") << Kind::idle << false << qint64(0) << QList<double>{0.18, 0.27, 0.41} << 0.55 << 0.3
                              << Theme::cyan();
        // Only the frame interval differs from the row above: an open microphone makes idle move
        // slowly but leaves its look alone.
        QTest::newRow("idle, ambient") << Kind::idle << true << qint64(125) << QList<double>{0.18, 0.27, 0.41}
                                       << 0.55 << 0.3 << Theme::cyan();
        QTest::newRow("listening") << Kind::listening << false << qint64(33) << QList<double>{0.55, 0.83, 1.27}
                                   << 0.65 << 0.65 << Theme::purple();
        QTest::newRow("processing") << Kind::processing << false << qint64(33) << QList<double>{0.95, 1.35, 1.85}
                                    << 0.85 << 0.8 << Theme::purple();
        QTest::newRow("result") << Kind::result << false << qint64(83) << QList<double>{0.35, 0.55, 0.83} << 0.85
                                << 0.45 << Theme::pink();
        // Ambient listening is on here, yet the interval is the error phase's own 83 ms and not
        // idle's 125 ms.
        QTest::newRow("error") << Kind::error << true << qint64(83) << QList<double>{0.1, 0.13, 0.17} << 0.85 << 0.2
                               << Theme::pink();
    }
    void looksByPhase()
    {
        QFETCH(Kind, phase);
        QFETCH(bool, ambientListening);
        QFETCH(qint64, frameMs);
        QFETCH(QList<double>, speeds);
        World world;
        world.appState.setAmbientListening(ambientListening);
        world.appState.setDictationPhase(phaseOf(phase));
        QCOMPARE(world.model.frameIntervalMs(), frameMs);
        const AmbientGlowLook look = world.model.look();
        // The look is indexed with std::size_t and the expected list with a signed index, so only
        // one side is cast.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(look.speeds.at(std::size_t(i)), speeds.at(i));
        QFETCH(double, stateOpacity);
        QCOMPARE(look.stateOpacity, stateOpacity);
        QFETCH(double, highlightOpacity);
        QCOMPARE(world.model.highlightOpacity(), highlightOpacity);
        QFETCH(QColor, layerAMiddle);
        QCOMPARE(look.colors[0][1], layerAMiddle);
        // Layers A to C show 80, 65 and 55 % of the state's opacity.
        const QVariantList opacities = world.model.layerOpacities();
        // For processing this is 0.85 * 0.55 = 0.4675. QCOMPARE compares doubles with a small
        // relative tolerance, so the rounding of the product does not matter.
        QCOMPARE(opacities.at(2).toDouble(), look.stateOpacity * 0.55);
    }

    // The error look is all pink and its highlight stands still in the middle.
    void errorHighlightRests()
    {
        World world;
        world.appState.setDictationPhase(DictationPhase::error(u"x"_s));
        // The steps add up, so the pulse is read 0, 700 and 2000 ms after the error began.
        for (qint64 step : {0, 700, 1300}) {
            world.clock.advance(step);
            QCOMPARE(world.model.pulse(), 0.5);
        }
        // rgb() leaves out the alpha channel, so this checks the hue of each colour and not how
        // opaque it is.
        for (const auto &layer : world.model.look().colors)
            for (const QColor &colour : layer)
                QCOMPARE(colour.rgb(), Theme::pink().rgb());
    }

    // The motion follows the clock: each frame moves the layers and the highlight.
    void framesFollowTheClock()
    {
        World world;
        world.appState.setDictationPhase(DictationPhase::processing());
        const double before = world.model.pulse();
        const QVariantList startsBefore = world.model.layerStarts();
        // Advancing by exactly one interval is enough for one frame; the values read above are the
        // baseline it must differ from.
        world.clock.advance(world.model.frameIntervalMs());
        QVERIFY(world.model.pulse() != before);
        QVERIFY(world.model.layerStarts() != startsBefore);
        // Both ranges are 1.0 wide, and the range for the ends is the one for the starts shifted
        // by 1.4.
        for (const QVariant &start : world.model.layerStarts())
            QVERIFY(start.toDouble() >= -0.7 && start.toDouble() <= 0.3);
        for (const QVariant &end : world.model.layerEnds())
            QVERIFY(end.toDouble() >= 0.7 && end.toDouble() <= 1.7);
    }

    // An inactive application holds a still frame in every phase, and moves again once active.
    void inactiveApplicationHoldsStill()
    {
        World world;
        world.active = false;
        world.model.appActiveChanged();
        // The phase changes after the application went inactive, so this also shows that a new
        // phase does not start the motion again.
        world.appState.setDictationPhase(DictationPhase::listening(0, 0));
        QVERIFY(!world.model.isAnimating());
        const double frame = world.model.frameSeconds();
        // At listening's 33 ms interval, 500 ms would hold about 15 frames, so an unchanged frame
        // time means none of them ran.
        world.clock.advance(500);
        QCOMPARE(world.model.frameSeconds(), frame);
        world.active = true;
        world.model.appActiveChanged();
        QCOMPARE(world.model.frameIntervalMs(), qint64(33));
    }

    // Levels arrive at most every 80 ms, the newest of each window; only while listening.
    void levelThrottledAndOnlyWhileListening()
    {
        World world;
        world.appState.setDictationPhase(DictationPhase::listening(0, 0));
        // All three levels arrive at the same clock instant, so they share one window and only the
        // last, 1.0, may come through.
        for (float level : {0.2F, 0.9F, 1.0F})
            Q_EMIT world.ambient.audioLevelChanged(level);
        world.clock.advance(79);
        QCOMPARE(world.model.audioLevel(), 0.0F);
        world.clock.advance(1);
        QCOMPARE(world.model.audioLevel(), 1.0F);
        // A full level lifts listening from the table's 0.65 to fully opaque.
        QCOMPARE(world.model.look().stateOpacity, 1.0);

        // Suppressed while listening: the idle look, and the next level zeroes it.
        world.appState.setDictationPanelSuppressed(true);
        // The clock has not moved since the suppression, so the look falls back to idle at once,
        // without waiting for a level or a frame.
        QCOMPARE(world.model.visiblePhase(), Kind::idle);
        QCOMPARE(world.model.look().stateOpacity, 0.55);
        Q_EMIT world.ambient.audioLevelChanged(0.7F);
        world.clock.advance(AmbientGlowModel::levelThrottleMs);
        QCOMPARE(world.model.audioLevel(), 0.0F);
    }
};

// This runs under a QCoreApplication, so no display is needed. The .moc include below has to
// follow the class, because a Q_OBJECT class defined in a .cpp file needs its generated code
// there.
QTEST_GUILESS_MAIN(TestAmbientGlowModel)
#include "tst_ambient_glow_model.moc"
