// The island's value types: state keys and glows, structural equality and the level store's
// publication rules.
#include "DynamicIsland/IslandLevelStore.h"
#include "DynamicIsland/IslandState.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Checks the values the island shows and the store that decides which level and time changes are
// announced. Qt Test runs a data slot first and then its namesake once per row, so column names
// must match the fetched names. Every store test builds its own store, so published values do not
// carry over, and the spies are attached before the calls whose signals they count.
class IslandModelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysAndGlows_data()
    {
        QTest::addColumn<IslandState>("state");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("glows");
        PolishEditDraft toneStep;
        // The step enters the key, so this draft and the default one further down, which reads as
        // intensity, get different keys.
        toneStep.step = PolishEditStep::tone;
        QTest::newRow("armed") << IslandState::alwaysOnArmed(0.3f) << u"alwaysOnArmed"_s << true;
        QTest::newRow("paused") << IslandState::paused(u"HEADSET · SAFE MIC"_s) << u"paused"_s << true;
        QTest::newRow("listening") << IslandState::listening(1, 0.2f, std::nullopt) << u"listening"_s << true;
        QTest::newRow("thinking") << IslandState::thinking(u"Polishing"_s, std::nullopt) << u"thinking"_s << true;
        QTest::newRow("answer") << IslandState::answer(u"hi"_s, u"meta"_s) << u"answer"_s << true;
        QTest::newRow("paste failed") << IslandState::pasteFailed(u"hi"_s) << u"pasteFailed"_s << true;
        QTest::newRow("editor, tone") << IslandState::editingPolish(toneStep) << u"editingPolish.tone"_s << true;
        QTest::newRow("editor, intensity") << IslandState::editingPolish({}) << u"editingPolish.intensity"_s << true;
        QTest::newRow("error") << IslandState::error(u"x"_s) << u"error"_s << true;
        QTest::newRow("not recognized") << IslandState::notRecognized(u"x"_s) << u"notRecognized"_s << true;
        QTest::newRow("advisory") << IslandState::micAdvisory(u"x"_s, u"Open"_s) << u"micAdvisory"_s << true;
        QTest::newRow("idle") << IslandState::idle() << u"idle"_s << false;
        QTest::newRow("hovered") << IslandState::hovered() << u"hovered"_s << false;
        QTest::newRow("warming") << IslandState::warming() << u"warming"_s << true;
    }
    void keysAndGlows()
    {
        QFETCH(IslandState, state);
        QFETCH(QString, key);
        QFETCH(bool, glows);
        QCOMPARE(state.transitionKey(), key);
        QCOMPARE(state.glow().has_value(), glows);
    }

    void equalityLooksAtEveryPayloadField()
    {
        // No text and empty text are different payloads: equality has to compare the optional
        // itself, not a fallback to an empty string.
        QVERIFY(IslandState::listening(1, 0.2f, std::nullopt) != IslandState::listening(1, 0.2f, u""_s));
        QVERIFY(IslandState::listening(1, 0.2f, u"a"_s) != IslandState::listening(1, 0.3f, u"a"_s));
        QVERIFY(IslandState::alwaysOnArmed(0.1f) != IslandState::alwaysOnArmed(0.2f));
        QCOMPARE(IslandState::thinking(u"Pasted"_s, std::nullopt), IslandState::thinking(u"Pasted"_s, std::nullopt));
        PolishEditDraft a;
        PolishEditDraft b;
        b.hostBundleID = u"org.gnome.TextEditor"_s;
        QVERIFY(IslandState::editingPolish(a) != IslandState::editingPolish(b));
        // Drafts that differ only in their host share a key: the key follows the step, while
        // equality also sees the host.
        QCOMPARE(IslandState::editingPolish(a).transitionKey(), IslandState::editingPolish(b).transitionKey());
    }

    void elapsedMovesOncePerSecond()
    {
        IslandLevelStore levels;
        QSignalSpy elapsed(&levels, &IslandLevelStore::listeningElapsedChanged);
        levels.updateListening(3.9, 0);
        QCOMPARE(levels.listeningElapsed(), 3.9);
        // Still within second 3, so 3.9 stands and nothing is emitted; rounding to the nearest
        // second would have told the two apart.
        levels.updateListening(3.2, 0);
        QCOMPARE(levels.listeningElapsed(), 3.9);
        // The whole second goes from 3 to 4, so a step of 0.1 from the published 3.9 is enough.
        levels.updateListening(4.0, 0);
        QCOMPARE(levels.listeningElapsed(), 4.0);
        // Infinity is dropped and the last finite time stays, which leaves two announcements: 3.9
        // and 4.0.
        levels.updateListening(std::numeric_limits<double>::infinity(), 0);
        QCOMPARE(levels.listeningElapsed(), 4.0);
        QCOMPARE(elapsed.count(), 2);
    }

    void levelsMoveByAHundredthAndStayInRange_data()
    {
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("to");
        QTest::addColumn<float>("published");
        QTest::newRow("half a hundredth") << 0.5f << 0.505f << 0.5f;
        // As floats, 0.51 minus 0.5 comes out slightly below 0.01, yet this step has to be
        // published: a bare comparison with 0.01 would swallow it.
        QTest::newRow("a hundredth") << 0.5f << 0.51f << 0.51f;
        QTest::newRow("above one") << 0.5f << 1.7f << 1.0f;
        QTest::newRow("below zero") << 0.5f << -0.2f << 0.0f;
        // NaN compares false with every number, so it needs its own answer: the level falls to 0
        // instead of keeping the previous 0.5.
        QTest::newRow("not a number") << 0.5f << std::numeric_limits<float>::quiet_NaN() << 0.0f;
    }
    void levelsMoveByAHundredthAndStayInRange()
    {
        QFETCH(float, from);
        QFETCH(float, to);
        QFETCH(float, published);
        IslandLevelStore levels;
        levels.updateListening(0, from);
        levels.updateArmed(from);
        levels.updateListening(0, to);
        levels.updateArmed(to);
        QCOMPARE(levels.listeningLevel(), published);
        QCOMPARE(levels.armedLevel(), published);
    }

    void resetAnnouncesEvenAtZero()
    {
        IslandLevelStore levels;
        QSignalSpy elapsed(&levels, &IslandLevelStore::listeningElapsedChanged);
        QSignalSpy level(&levels, &IslandLevelStore::listeningLevelChanged);
        QSignalSpy armed(&levels, &IslandLevelStore::armedLevelChanged);
        // No update came before, so the three announcements come from the reset itself and not
        // from a changed level.
        levels.reset();
        QCOMPARE(elapsed.count() + level.count() + armed.count(), 3);
    }
};

QTEST_GUILESS_MAIN(IslandModelsTest)
#include "tst_island_models.moc"
