// The off-main silence path: the smoothing and firing rules of its state on result times, and the
// listener's path from the classifier's raw results to a published silence.
#include "AmbientRig.h"

#include "Voice/Listening/Ambient/ClassifierSilencePath.h"
#include "Voice/Listening/Ambient/OffMainClassifierVADState.h"
#include "support/ManualClock.h"

#include <QDir>
#include <QSignalSpy>
#include <QThread>

using namespace Qt::StringLiterals;

namespace
{
const QDateTime origin(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);

qsizetype threadsOfThisProcess()
{
    return QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// One raw result at `atMs` after the origin, and the held time of the fire it makes (none: no fire).
struct Raw {
    qint64 atMs;
    float confidence;
    std::optional<qint64> firesHeldMs;
};
}

Q_DECLARE_METATYPE(QList<Raw>)

class ClassifierSilencePathTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smoothingWeighsTheNewResultAtFourTenths()
    {
        OffMainClassifierVADState state;
        QList<float> smoothed;
        for (const float raw : {1.0f, 0.0f, 1.0f, 0.0f}) {
            (void)state.process(raw, origin);
            smoothed.append(state.smoothedConfidence);
        }
        const QList<float> expected{0.4f, 0.24f, 0.544f, 0.3264f};
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(std::abs(smoothed.at(i) - expected.at(i)) < 1e-6f, qPrintable(QString::number(smoothed.at(i))));
    }

    // Armed with threshold 0.5 from a smoothed 0.
    void silenceFiresAfterTheHysteresis_data()
    {
        QTest::addColumn<bool>("armed");
        QTest::addColumn<double>("hysteresis");
        QTest::addColumn<std::optional<qint64>>("lastFiredAtMs");
        QTest::addColumn<QList<Raw>>("results");
        const std::nullopt_t no = std::nullopt;
        QTest::newRow("fires on the result 2 s after the run began, not before")
            << true << 2.0 << std::optional<qint64>()
            << QList<Raw>{{0, 0, no}, {500, 0, no}, {1000, 0, no}, {1500, 0, no}, {2000, 0, 2000}};
        QTest::newRow("an unarmed detector never fires")
            << false << 2.0 << std::optional<qint64>() << QList<Raw>{{0, 0, no}, {5000, 0, no}, {60000, 0, no}};
        // 1.25 lifts the smoothed value from 0 to exactly 0.5.
        QTest::newRow("exactly at the threshold is speech and clears the run")
            << true << 2.0 << std::optional<qint64>()
            << QList<Raw>{{0, 0, no}, {1500, 1.25f, no}, {2000, 0, no}, {3500, 0, no}, {4000, 0, 2000}};
        QTest::newRow("a fire disarms: no second fire without arming")
            << true << 2.0 << std::optional<qint64>() << QList<Raw>{{0, 0, no}, {2000, 0, 2000}, {4500, 0, no}, {9000, 0, no}};
        QTest::newRow("never within 2 s of the last fire: waits armed and fires at 2 s")
            << true << 0.5 << std::optional<qint64>(0)
            << QList<Raw>{{1000, 0, no}, {1500, 0, no}, {1900, 0, no}, {2000, 0, 1000}};
    }
    void silenceFiresAfterTheHysteresis()
    {
        QFETCH(bool, armed);
        QFETCH(double, hysteresis);
        QFETCH(std::optional<qint64>, lastFiredAtMs);
        QFETCH(QList<Raw>, results);
        OffMainClassifierVADState state;
        if (lastFiredAtMs)
            state.recordFiredElsewhere(origin.addMSecs(*lastFiredAtMs));
        if (armed)
            state.arm(0.5f, hysteresis);
        for (const Raw &raw : results) {
            const auto fire = state.process(raw.confidence, origin.addMSecs(raw.atMs));
            QVERIFY2(fire.has_value() == raw.firesHeldMs.has_value(), qPrintable(u"at %1 ms"_s.arg(raw.atMs)));
            if (fire) {
                QCOMPARE(fire->heldMs, *raw.firesHeldMs);
                QVERIFY(!state.armed);
            }
        }
    }

    // Arming keeps the time of the last fire, so the refractory spans arming again.
    void armingKeepsTheLastFire()
    {
        OffMainClassifierVADState state;
        state.arm(0.5f, 0.5);
        (void)state.process(0, origin);
        QVERIFY(state.process(0, origin.addMSecs(500)));
        state.arm(0.3f, 0.5);
        QCOMPARE(state.lastFiredSilentAt, std::optional<QDateTime>(origin.addMSecs(500)));
        (void)state.process(0, origin.addMSecs(1000));
        QVERIFY(!state.process(0, origin.addMSecs(2400)));
        QVERIFY(state.process(0, origin.addMSecs(2500)));
        QVERIFY(state.firedWithin(2.0, origin.addMSecs(4499)));
        QVERIFY(!state.firedWithin(2.0, origin.addMSecs(4500)));
    }

    // The gate asks the path on every buffer: the path answers, and takes each raw result, on the
    // caller's thread, with no thread of its own to wake; once shut down it drops results.
    void thePathWorksOnItsCallersThreads()
    {
        const qsizetype threadsBefore = threadsOfThisProcess();
        ManualClock clock(origin);
        QList<QThread *> firedOn;
        ClassifierSilencePath path(
            clock, [&](const OffMainClassifierVADState::Fire &) { firedOn.append(QThread::currentThread()); });
        QCOMPARE(threadsOfThisProcess(), threadsBefore);

        path.arm(0.5f, 0.5);
        const auto handler = path.rawResultHandler();
        handler(0.0f, origin);
        handler(0.0f, origin.addMSecs(500));
        QCOMPARE(firedOn, QList<QThread *>{QThread::currentThread()});
        QVERIFY(path.firedWithin(2.0));
        QCOMPARE(path.smoothedConfidence(), 0.0f);

        path.shutDown();
        path.arm(0.5f, 0.5);
        handler(1.0f, origin.addMSecs(600));
        QCOMPARE(path.smoothedConfidence(), 0.0f);
        QCOMPARE(firedOn.size(), 1);
    }

    // The classifier's raw results reach the listener's path; armed by the gate with the
    // recorder's hysteresis, they publish silence on this thread and log the fire; the smoothed
    // value is what the classifier publishes.
    void rawResultsPublishSilenceThroughTheListener()
    {
        AmbientRig rig;
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QVERIFY(rig.classifier.hasRawResultHandler());
        rig.listener.setSilenceHysteresisOverrideMs(800);
        rig.listener.speechGateStateMachine().armClassifierSilence();

        QSignalSpy activity(&rig.listener, &AmbientListenerService::activity);
        const QDateTime now = rig.clock.now();
        QVERIFY(rig.classifier.emitRawResult(1.0f, now));
        QCOMPARE(rig.listener.classifierSilence().smoothedConfidence(), 0.4f);
        QVERIFY(!rig.listener.classifierSilence().firedWithin(2.0));
        for (int i = 1; i <= 6; ++i)
            QVERIFY(rig.classifier.emitRawResult(0.0f, now.addMSecs(i * 200)));
        QVERIFY(rig.listener.classifierSilence().smoothedConfidence() < 0.3f);
        QVERIFY(QTest::qWaitFor([&] { return activity.count() == 1; }, 5000));
        QCOMPARE(activity.first().first().value<AmbientListenerService::Activity>(), AmbientListenerService::Activity::silent);
        QVERIFY(QTest::qWaitFor([&] { return rig.count(u"vad_silent_fire_offmain"_s) == 1; }, 5000));
        QVariantMap fire;
        for (const auto &entry : rig.log.entries()) {
            if (entry.payload.value(u"step"_s) == u"vad_silent_fire_offmain"_s)
                fire = entry.payload;
        }
        QCOMPARE(fire.value(u"silence_hysteresis_ms"_s).toLongLong(), qint64(800));
        QCOMPARE(fire.value(u"apple_threshold"_s).toDouble(), double(0.30f));
        QVERIFY(fire.value(u"silent_held_ms"_s).toLongLong() >= 800);
        // The fire's time is its result's, 1 s after the first result.
        rig.clock.advance(1600);
        QVERIFY(rig.listener.classifierSilence().firedWithin(2.0));
        QVERIFY(!rig.listener.classifierSilence().firedWithin(0.5));

        // Recorded fires elsewhere and disarming keep it quiet.
        rig.listener.speechGateStateMachine().armClassifierSilence();
        rig.listener.classifierSilence().disarm();
        for (int i = 1; i <= 10; ++i)
            QVERIFY(rig.classifier.emitRawResult(0.0f, now.addMSecs(5000 + i * 200)));
        (void)rig.listener.classifierSilence().smoothedConfidence();
        rig.pump();
        QCOMPARE(activity.count(), 1);
        rig.listener.classifierSilence().recordFiredElsewhere(rig.clock.now().addSecs(10));
        rig.clock.advance(11000);
        QVERIFY(rig.listener.classifierSilence().firedWithin(2.0));
    }
};

QTEST_GUILESS_MAIN(ClassifierSilencePathTest)
#include "tst_classifier_silence_path.moc"
