// The acoustic keyword lane on tiny models written at test time whose score follows the audio's
// energy: what it scores and reports, when it holds back (silence, a short ring, the refractory
// time, the switch), thresholds as stored, parking after failing scorings, a late score after a
// stop, the formats it takes, and how the wake-word detector starts it and hears it.
#include "Voice/Listening/WakeWord/AcousticV2WakeService.h"

#include "AcousticLaneFixture.h"
#include "Core/SettingsStore.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/WakeWordDetectorWorld.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using State = AcousticV2WakeService::State;

namespace
{
// Upper bound in real milliseconds for a scoring to finish. The lane's timers run on the manual
// clock, but a scoring ends in real time, so those waits can't be stepped by hand.
constexpr int waitMs = 20000;

// Members are built in the order they are declared: the settings file needs the folder, and the
// lane is constructed from the listener, settings, clock and log above it. Destruction runs the
// other way, so the lane goes before the objects it was given. Moving the lane up would break
// both.
struct LaneWorld {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
    ManualClock clock;
    RecordingEventLog log;
    ScriptedAmbientListener listener;
    std::unique_ptr<AcousticV2WakeService> lane;
    QList<float> reported;

    explicit LaneWorld(const QString &modelsFolder)
        : lane(std::make_unique<AcousticV2WakeService>(listener, settings, clock, log, modelsFolder))
    {
    }
    // Sets the callback again on each start, because a parked lane has dropped its own. Scores
    // from several starts gather in the same list.
    void start()
    {
        lane->onMatch = [this](float score) { reported.append(score); };
        lane->start();
    }
    // One hop of the loop, its scoring awaited: whether it scored.
    bool hop()
    {
        // One advance of exactly one hop lets the lane decide once. Whether it scored has to be
        // read straight after, since the wait below ends with isScoring false in either case.
        clock.advance(AcousticV2WakeService::hopMs);
        const bool scored = lane->isScoring();
        // Waiting runs the event loop, which a finishing scoring needs to report back. QVERIFY
        // can't be used here: it returns without a value, and this method returns a bool.
        if (!QTest::qWaitFor([this] { return !lane->isScoring(); }, waitMs))
            qFatal("the scoring never finished");
        return scored;
    }
    // Picks log entries by the step named in their payload, in the order they were logged, so
    // constFirst is the earliest and size is how often the step happened.
    [[nodiscard]] QList<RecordingEventLog::Entry> events(const QString &step) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(u"step"_s).toString() == step)
                found.append(entry);
        }
        return found;
    }
};
}

class TestAcousticKeywordLane : public QObject
{
    Q_OBJECT

private:
    // One set of models serves the whole class: initTestCase writes it once and the tests only
    // read or copy from it. The folder goes away with the test object.
    QTemporaryDir m_made;
    QString models() const { return m_made.filePath(u"models"_s); }
    QString shortMel() const { return m_made.filePath(u"short_mel"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_made.isValid());
        // An empty string means the script succeeded; otherwise it is the script's error output,
        // shown as the failure message. A failure here keeps Qt Test from running the other test
        // functions.
        const QString error = AcousticLaneFixture::writeModels(m_made.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void missingModelsLeaveTheLaneUnavailable_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::newRow("no file") << QStringList{};
        // Two of the three files are not enough: without the classifier the lane reports the
        // models missing just as it does for an empty folder.
        QTest::newRow("no classifier") << QStringList{u"NolvarMelSpectrogram.onnx"_s, u"NolvarSpeechEmbedding.onnx"_s};
    }
    void missingModelsLeaveTheLaneUnavailable()
    {
        QFETCH(QStringList, present);
        QTemporaryDir folder;
        for (const QString &file : present)
            QVERIFY(QFile::copy(QDir(models()).filePath(file), folder.filePath(file)));
        LaneWorld world(folder.path());
        // Watching begins before the start, so the single change counted below is the step from
        // idle to unavailable, with no listening in between.
        QSignalSpy changes(world.lane.get(), &AcousticV2WakeService::stateChanged);
        world.start();
        QCOMPARE(world.lane->state(), State::unavailable);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(world.events(u"acoustic_v2_models_missing"_s).size(), 1);
        QCOMPARE(world.events(u"acoustic_v2_models_missing"_s).constFirst().kind, EventKind::error);
        // No hop timer is left running for a lane that can't score.
        QCOMPARE(world.clock.pendingCount(), 0);
        // Once per start, and never a listening lane.
        world.start();
        QCOMPARE(world.events(u"acoustic_v2_models_missing"_s).size(), 2);
        QVERIFY(world.events(u"acoustic_v2_started"_s).isEmpty());
    }

    // Whatever the capture format, a loud tone reaches the models as 16 kHz mono and is reported;
    // formats no converter takes are counted as failures and never scored.
    void aToneIsScoredInAnyUsableFormat_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("scored");
        // Rates and channel counts vary together. The last two rows each break one limit: a rate
        // of 500 Hz with one channel, and nine channels at a rate that is otherwise fine.
        QTest::newRow("16 kHz mono") << 16000.0 << 1 << true;
        QTest::newRow("48 kHz stereo") << 48000.0 << 2 << true;
        QTest::newRow("44.1 kHz mono") << 44100.0 << 1 << true;
        QTest::newRow("8 kHz, 8 channels") << 8000.0 << 8 << true;
        QTest::newRow("500 Hz") << 500.0 << 1 << false;
        QTest::newRow("9 channels") << 16000.0 << 9 << false;
    }
    void aToneIsScoredInAnyUsableFormat()
    {
        QFETCH(double, rate);
        QFETCH(int, channels);
        QFETCH(bool, scored);
        LaneWorld world(models());
        world.start();
        QCOMPARE(world.lane->state(), State::listening);
        const auto started = world.events(u"acoustic_v2_started"_s);
        QCOMPARE(started.size(), 1);
        // Nothing is stored in the settings, so the start event names the built-in threshold.
        QCOMPARE(started.constFirst().payload.value(u"threshold"_s).toDouble(), 0.2);

        // Three seconds overfill the two-second window, so a few samples held back while
        // resampling don't leave it short.
        AcousticLaneFixture::play(world.listener, 3.0, AcousticLaneFixture::tone(0.5f), rate, quint32(channels));
        QCOMPARE(world.hop(), scored);
        // Three seconds in 100 ms buffers make 30 buffers whatever the rate (at 500 Hz, 1,500
        // frames in steps of 50), and a refused buffer counts as one failure.
        QCOMPARE(world.lane->convertFailureCount(), scored ? 0u : 30u);
        if (!scored) {
            QVERIFY(world.reported.isEmpty());
            return;
        }
        // A sine of amplitude 0.5 has a mean square of 0.125.
        QCOMPARE(world.reported.size(), 1);
        // The models double the mean square, so the score is 0.25, above the threshold of 0.2. The
        // tolerance covers resampling and a window that may begin or end in the middle of a cycle.
        QVERIFY2(std::abs(world.reported.constFirst() - 0.25f) < 0.02f, qPrintable(QString::number(world.reported.constFirst())));
        const auto stats = world.events(u"acoustic_v2_hop_stats"_s);
        // The first hop already writes its statistics, so one scoring is enough to see the event.
        QCOMPARE(stats.size(), 1);
        QCOMPARE(stats.constFirst().payload.value(u"scored_hops"_s).toInt(), 1);
    }

    // The newest two seconds are scored as they were captured: 16 kHz mono passes through unchanged,
    // so a constant gives its exact score, and one sample short of a window gives none.
    void aWindowNeedsTwoSecondsOfSamples_data()
    {
        QTest::addColumn<qint64>("samples");
        QTest::addColumn<bool>("scored");
        // Two seconds at 16 kHz are 32,000 samples. This row sends 19 buffers of 1,600 and a last
        // one of 1,599, so it ends one sample short.
        QTest::newRow("31,999") << qint64(31999) << false;
        QTest::newRow("32,000") << qint64(32000) << true;
        // Past 64,000 the ring keeps exactly the newest 32,000.
        QTest::newRow("64,001") << qint64(64001) << true;
    }
    void aWindowNeedsTwoSecondsOfSamples()
    {
        QFETCH(qint64, samples);
        QFETCH(bool, scored);
        LaneWorld world(models());
        world.start();
        AcousticLaneFixture::playConstant(world.listener, samples, 0.5f);
        QCOMPARE(world.hop(), scored);
        QCOMPARE(world.lane->convertFailureCount(), 0u);
        // 2 × 0.5² is exactly 0.5 in binary floating point, so the lists can be compared for
        // equality. A sample changed by a converter would show up here.
        QCOMPARE(world.reported, scored ? QList<float>{0.5f} : QList<float>{});
    }

    // One hop lasts 200 ms, and the 3,200 samples sent before most hops are 200 ms of audio, so
    // the clock and the audio advance together.
    void silenceStopsScoring()
    {
        LaneWorld world(models());
        world.start();
        // Below the threshold, so no refractory time gets in the way.
        AcousticLaneFixture::playConstant(world.listener, 32000, 0.1f);
        QVERIFY(world.hop());
        // 1.6 s after the last sound the ring is still full, and scored; past it, not. Quiet noise
        // under -55 dBFS counts as silence.
        for (qint64 ms = 400; ms <= 1600; ms += 200) {
            // The level alternates between 0.0015 (at 400, 800 ms and so on) and true zero. 20 ×
            // log10(0.0015) is about -56.5 dBFS, so the faint noise must not renew the time of the
            // last sound.
            AcousticLaneFixture::playConstant(world.listener, 3200, ms % 400 ? 0.0f : 0.0015f);
            QVERIFY2(world.hop(), qPrintable(QString::number(ms)));
        }
        // This hop falls 1.8 s after the last sound. The ring is still full, so only the silence
        // holds the scoring back; the second hop shows that it stays held back when no audio
        // arrives.
        AcousticLaneFixture::playConstant(world.listener, 3200, 0.0f);
        QVERIFY(!world.hop());
        QVERIFY(!world.hop());
        // A tone of amplitude 0.01 is far above the silence limit, yet scores about 0.0001. A
        // tenth of a second is enough to resume, since the ring kept its older samples.
        AcousticLaneFixture::play(world.listener, 0.1, AcousticLaneFixture::tone(0.01f));
        QVERIFY(world.hop());
        QVERIFY(world.reported.isEmpty());
    }

    // With a hop every 200 ms, 2.5 s falls between the twelfth and the thirteenth hop after the
    // report, which is why the next scoring comes at 2.6 s.
    void aReportSilencesTheLaneForTwoAndAHalfSeconds()
    {
        LaneWorld world(models());
        world.start();
        AcousticLaneFixture::playConstant(world.listener, 32000, 0.5f);
        QVERIFY(world.hop());
        QCOMPARE(world.reported.size(), 1);
        // Loud all along: the hops up to 2.4 s after the report hold back, the one at 2.6 s reports.
        for (qint64 after = 200; after <= 2400; after += 200) {
            AcousticLaneFixture::playConstant(world.listener, 3200, 0.5f);
            // A false result means that the models were not run at all, rather than run and their
            // score thrown away.
            QVERIFY2(!world.hop(), qPrintable(QString::number(after)));
        }
        AcousticLaneFixture::playConstant(world.listener, 3200, 0.5f);
        QVERIFY(world.hop());
        QCOMPARE(world.reported, (QList<float>{0.5f, 0.5f}));
    }

    void theThresholdIsReadAsStored_data()
    {
        // An invalid QVariant means that nothing is stored under the key; the test then leaves the
        // setting alone.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("reported");
        // The level's score is 2 × level².
        QTest::newRow("absent, 0.125") << QVariant() << 0.25f << false;
        QTest::newRow("absent, 0.5") << QVariant() << 0.5f << true;
        // A level of 0.25 scores 0.125. Had the stored zero been used as the threshold, that score
        // would have been reported.
        QTest::newRow("0 is the built-in 0.2") << QVariant(0.0) << 0.25f << false;
        QTest::newRow("negative is the built-in 0.2") << QVariant(-0.5) << 0.25f << false;
        QTest::newRow("0.1") << QVariant(0.1) << 0.25f << true;
        // Score and threshold are equal here, so the comparison has to include equality.
        QTest::newRow("0.5 reports exactly 0.5") << QVariant(0.5) << 0.5f << true;
        QTest::newRow("0.6") << QVariant(0.6) << 0.5f << false;
        // A level of 1.0 scores 2, under 2.5. A threshold clamped to 1 would let this score
        // through.
        QTest::newRow("2.5 is not clamped") << QVariant(2.5) << 1.0f << false;
    }
    void theThresholdIsReadAsStored()
    {
        QFETCH(QVariant, stored);
        QFETCH(float, level);
        QFETCH(bool, reported);
        LaneWorld world(models());
        if (stored.isValid())
            world.settings.setValue(u"nolvar.acousticV2.threshold"_s, stored);
        // The threshold is stored before the start, so the lane has it from its first hop.
        world.start();
        AcousticLaneFixture::playConstant(world.listener, 32000, level);
        QVERIFY(world.hop());
        QCOMPARE(world.reported.size(), reported ? 1 : 0);
        if (reported)
            QCOMPARE(world.reported.constFirst(), 2 * level * level);
    }

    // The switch is followed while the lane runs: its state stays listening and the hops go on,
    // but they don't score.
    void theSwitchPausesScoringWithoutARestart()
    {
        LaneWorld world(models());
        world.start();
        world.settings.setValue(u"nolvar.acousticV2.enabled"_s, false);
        for (int i = 0; i < 3; ++i) {
            AcousticLaneFixture::playConstant(world.listener, 32000, 0.5f);
            QVERIFY(!world.hop());
        }
        QCOMPARE(world.lane->state(), State::listening);
        world.settings.setValue(u"nolvar.acousticV2.enabled"_s, true);
        // These 3,200 samples can't fill a window of 32,000 by themselves. The hop scores because
        // the ring went on taking audio while the switch was off.
        AcousticLaneFixture::playConstant(world.listener, 3200, 0.5f);
        QVERIFY(world.hop());
        QCOMPARE(world.reported, QList<float>{0.5f});
    }

    void aChainWithoutScoresParksOnTheFifthFailure()
    {
        LaneWorld world(shortMel());
        world.start();
        for (int failure = 1; failure <= 4; ++failure) {
            AcousticLaneFixture::playConstant(world.listener, 32000, 0.5f);
            // A scoring that yields nothing still counts as one that ran, so hop returns true for
            // each failure. Without a report there is no refractory time between them either.
            QVERIFY(world.hop());
            QCOMPARE(world.lane->state(), State::listening);
        }
        QVERIFY(world.events(u"acoustic_v2_parked"_s).isEmpty());
        // One hop's worth of audio is enough for the fifth failure, because the ring is still full
        // from the fourth.
        AcousticLaneFixture::playConstant(world.listener, 3200, 0.5f);
        QVERIFY(world.hop());
        QCOMPARE(world.lane->state(), State::unavailable);
        const auto parked = world.events(u"acoustic_v2_parked"_s);
        QCOMPARE(parked.size(), 1);
        QCOMPARE(parked.constFirst().kind, EventKind::error);
        // A wrong shape is no thrown error.
        QCOMPARE(parked.constFirst().payload.value(u"last_error"_s).toString(), QString());
        QVERIFY(world.reported.isEmpty());
        // Parking drops the callback and cancels the hop timer, so whoever restarts the lane must
        // set onMatch again, as LaneWorld::start does.
        QVERIFY(!world.lane->onMatch);
        QCOMPARE(world.clock.pendingCount(), 0);
        // The models stay loaded: a later start listens at once.
        world.start();
        QCOMPARE(world.lane->state(), State::listening);
        QVERIFY(world.events(u"acoustic_v2_models_missing"_s).isEmpty());
    }

    // A scoring that outlives a stop is dropped, even when the lane has started again meanwhile.
    void aScoreArrivingAfterAStopIsDropped()
    {
        LaneWorld world(models());
        world.start();
        AcousticLaneFixture::playConstant(world.listener, 32000, 0.5f);
        // The clock is advanced directly because hop would wait for the scoring to finish, and the
        // stop has to come while it is still running.
        world.clock.advance(AcousticV2WakeService::hopMs);
        QVERIFY(world.lane->isScoring());
        world.lane->stop();
        QCOMPARE(world.lane->state(), State::idle);
        // A separate list for the second start shows which callback a late score would have
        // reached: the old one, the new one or neither.
        QList<float> afterRestart;
        world.lane->onMatch = [&afterRestart](float score) { afterRestart.append(score); };
        world.lane->start();
        // The old scoring must have come back before the lists are checked; while it is still
        // running they would be empty anyway.
        QTRY_VERIFY_WITH_TIMEOUT(!world.lane->isScoring(), waitMs);
        QVERIFY(world.reported.isEmpty());
        QVERIFY(afterRestart.isEmpty());
        // The restarted lane starts from an empty ring and scores its own audio.
        AcousticLaneFixture::playConstant(world.listener, 32000, 0.5f);
        QVERIFY(world.hop());
        QCOMPARE(afterRestart, QList<float>{0.5f});
        QVERIFY(world.reported.isEmpty());
    }

    void conversionFailuresAreReportedEveryHundred()
    {
        LaneWorld world(models());
        world.start();
        // Nine channels are refused, so each buffer adds one failure. Dividing by 10.0 turns a
        // number of buffers into seconds of 100 ms buffers: 99 becomes 9.9 s.
        const auto failing = [&world](int buffers) {
            AcousticLaneFixture::play(world.listener, buffers / 10.0, AcousticLaneFixture::tone(0.5f), 16000, 9);
        };
        failing(99);
        world.hop();
        QVERIFY(world.events(u"acoustic_v2_convert_failures"_s).isEmpty());
        failing(1);
        world.hop();
        failing(99);
        world.hop();
        failing(1);
        world.hop();
        QList<quint64> reported;
        for (const auto &entry : world.events(u"acoustic_v2_convert_failures"_s))
            reported.append(entry.payload.value(u"failures"_s).toULongLong());
        // The totals run on across events: 99 logs nothing, 100 logs, 199 logs nothing and 200
        // logs again with the full count.
        QCOMPARE(reported, (QList<quint64>{100, 200}));
    }

    // ---- Through the wake-word detector ----

    void withoutModelsTheDetectorListensWithItsSpeechLane()
    {
        QTemporaryDir empty;
        WakeWordDetectorWorld world;
        // The factory has to be set before the detector starts. Both objects captured by reference
        // outlive the detector's use of them, the folder being declared before the world.
        world.makeAcousticLane = [&world, &empty] {
            return std::make_unique<AcousticV2WakeService>(world.listener, world.settings, world.clock, world.log,
                                                           empty.path());
        };
        world.startAndSettle();
        QCOMPARE(world.detector->state().kind, WakeWordDetectorService::State::Kind::listening);
        QCOMPARE(world.detector->wakeWordPathLabel(), u"sfspeech"_s);
        // The lane object exists even though it can't score; only its state tells the two cases
        // apart.
        QVERIFY(world.detector->acousticV2Lane());
        QCOMPARE(world.detector->acousticV2Lane()->state(), State::unavailable);
        QCOMPARE(world.events(u"acoustic_v2_models_missing"_s).size(), 1);
        world.detector->stop();
        // The detector's stop takes the lane from unavailable back to idle, so the next start
        // looks for the files again and logs a second event.
        QCOMPARE(world.detector->acousticV2Lane()->state(), State::idle);
        world.startAndSettle();
        QCOMPARE(world.events(u"acoustic_v2_models_missing"_s).size(), 2);
    }

    void theDetectorCommitsTheLanesScoreForItsSetup()
    {
        WakeWordDetectorWorld world;
        // With quiet speakers the detector accepts a lower score from this lane alone than it does
        // while they play.
        world.outputMonitor.activity = SystemOutputActivity::inactive;
        world.makeAcousticLane = [&world, this] {
            return std::make_unique<AcousticV2WakeService>(world.listener, world.settings, world.clock, world.log,
                                                           models());
        };
        // Switched off: no lane is made.
        world.settings.setValue(u"nolvar.acousticV2.enabled"_s, false);
        world.startAndSettle();
        QVERIFY(!world.detector->acousticV2Lane());
        world.detector->stop();

        world.settings.setValue(u"nolvar.acousticV2.enabled"_s, true);
        world.startAndSettle();
        QVERIFY(world.detector->acousticV2Lane());
        QCOMPARE(world.detector->acousticV2Lane()->state(), State::listening);
        // The lane reports; the detector's own bar decides.
        QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
        // 2 × 0.45² is 0.405, above the lane's 0.2 and enough for the detector while the output is
        // inactive.
        AcousticLaneFixture::playConstant(world.listener, 32000, 0.45f);
        world.clock.advance(AcousticV2WakeService::hopMs);
        // The score arrives from the running scoring through the event loop, so the trigger has to
        // be waited for in real time.
        QTRY_COMPARE_WITH_TIMEOUT(triggers.count(), 1, waitMs);
        const auto match = triggers.constFirst().constFirst().value<WakeWordDetection>();
        QCOMPARE(match.origin, WakeWordDetection::Origin::acousticBrandModel);
        QCOMPARE(world.detector->acousticFireCount(), 1);
        const auto fired = world.events(u"wake_word_detector_acoustic_v2_fired"_s);
        QCOMPARE(fired.size(), 1);
        QCOMPARE(fired.constFirst().payload.value(u"setup_id"_s).toString(), *world.detector->activeSetupID());
        // The event names the lane's own threshold, not the bar the detector applied.
        QCOMPARE(fired.constFirst().payload.value(u"threshold"_s).toDouble(), 0.2);

        world.detector->stop();
        QCOMPARE(world.detector->acousticV2Lane()->state(), State::idle);
    }
};

QTEST_GUILESS_MAIN(TestAcousticKeywordLane)
#include "tst_acoustic_keyword_lane.moc"
