#include "App/DictationQuitGate.h"
#include "support/ManualClock.h"

#include <QSignalSpy>
#include <QTest>

// The quit's wait for a dictation under way, on the manual clock: it ends as soon as the dictation
// has, and never later than five seconds after the request, with what is left kept for a retry.
class TestDictationQuitGate : public QObject
{
    Q_OBJECT

    struct Rig {
        ManualClock clock;
        bool underWay = false;
        int keptUnfinished = 0;
        DictationQuitGate gate{{clock, [this] { return underWay; }, [this] { ++keptUnfinished; }}};
        QSignalSpy cleared{&gate, &DictationQuitGate::quitCleared};
    };

private Q_SLOTS:
    void nothingUnderWayQuitsAtOnce()
    {
        Rig rig;
        QVERIFY(!rig.gate.requestQuit());
        QCOMPARE(rig.cleared.count(), 1);
        QVERIFY(!rig.gate.isHolding());
        QCOMPARE(rig.clock.pendingCount(), 0);
    }

    // Landing at `settlesAtMs` clears the quit at the next look; past the limit the dictation is
    // kept for a retry and the quit goes ahead all the same.
    void waitsForTheDictationAtMostFiveSeconds_data()
    {
        QTest::addColumn<qint64>("settlesAtMs");
        QTest::addColumn<qint64>("clearedAtMs");
        QTest::addColumn<int>("kept");
        QTest::newRow("lands at once") << qint64(10) << DictationQuitGate::recheckMs << 0;
        QTest::newRow("lands after 2.5 s") << qint64(2'520) << qint64(2'550) << 0;
        QTest::newRow("lands just in time") << qint64(4'990) << qint64(5'000) << 0;
        QTest::newRow("never lands") << qint64(60'000) << DictationQuitGate::waitLimitMs << 1;
    }
    void waitsForTheDictationAtMostFiveSeconds()
    {
        QFETCH(qint64, settlesAtMs);
        QFETCH(qint64, clearedAtMs);
        QFETCH(int, kept);
        Rig rig;
        rig.underWay = true;
        QVERIFY(rig.gate.requestQuit());
        // The tray's Quit and a signal after it: one wait, one quit.
        QVERIFY(rig.gate.requestQuit());
        QCOMPARE(rig.cleared.count(), 0);

        rig.clock.advance(settlesAtMs);
        rig.underWay = false;
        const qint64 stillToGo = clearedAtMs - settlesAtMs;
        if (stillToGo > 0) {
            rig.clock.advance(stillToGo - 1);
            QCOMPARE(rig.cleared.count(), 0);
            rig.clock.advance(1);
        }
        QCOMPARE(rig.cleared.count(), 1);
        QCOMPARE(rig.keptUnfinished, kept);
        QVERIFY(!rig.gate.isHolding());
        rig.clock.advance(10'000);
        QCOMPARE(rig.cleared.count(), 1);
        QCOMPARE(rig.clock.pendingCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDictationQuitGate)
#include "tst_dictation_quit_gate.moc"
