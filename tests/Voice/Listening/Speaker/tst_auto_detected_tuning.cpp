// The thresholds measured from enrolment: bands around the owner's measurements, their bounds,
// and no tuning without a usable recording.
#include "Voice/Shared/AutoDetectedTuning.h"
#include "Voice/Listening/Speaker/RobustAggregate.h"

#include "Voice/Listening/Speaker/SpeakerSignals.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Most cases feed measurements straight to `fromMeasurements`, in the order centroid, flatness,
// harmonics-to-noise, pitch spread and voicing ratio; the last goes through real WAV files with
// `compute`.
class TestAutoDetectedTuning : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centroidBandsFromThreeRecordings()
    {
        // Median 1500, deviation 50: the width is max(74.1, 300, 50) = 300.
        const auto tuning = AutoDetectedTuning::fromMeasurements({{1450, 1500, 1550}, {0.1}, {10}, {20}, {0.6}});
        QVERIFY(tuning);
        // The bands are uneven multiples of the width 300: 1500 − 4 × 300, 1500 − 2 × 300, 1500 +
        // 3 × 300 and 1500 + 5 × 300.
        QCOMPARE(tuning->centroidLowHard, 300.0);
        QCOMPARE(tuning->centroidLowMild, 900.0);
        QCOMPARE(tuning->centroidHighMild, 2400.0);
        QCOMPARE(tuning->centroidHighHard, 3000.0);
    }

    // A single measurement has no spread, so the width comes from a share of the value: 20 % of
    // 2000 is 400, and 30 % of 10, 20 and 0.6 gives 3, 6 and 0.18.
    void oneRecordingUsesTheMinimumWidths()
    {
        const auto tuning = AutoDetectedTuning::fromMeasurements({{2000}, {0.2}, {10}, {20}, {0.6}});
        QVERIFY(tuning);
        QCOMPARE(tuning->centroidLowHard, 400.0);   // 2000 - 4 × 400
        QCOMPARE(tuning->flatnessHigh, 0.5);         // 0.2 + 3 × 0.1
        QCOMPARE(tuning->hnrLow, 1.0);               // 10 - 3 × 3
        QCOMPARE(tuning->f0IqrSoft, 32.0);           // 20 + 2 × 6
        QCOMPARE(tuning->f0IqrHard, 50.0);           // max(44, 50)
        QCOMPARE(tuning->f0IqrSustainedMin, 3.0);
        QVERIFY(std::abs(tuning->voicingRatioMin - 0.24) < 1e-12); // 0.6 - 2 × 0.18
    }

    void boundsHoldForExtremeVoices()
    {
        // Very noisy and flat, with a nearly steady pitch.
        const auto tuning = AutoDetectedTuning::fromMeasurements({{150}, {0.7}, {-20}, {1}, {0.02}});
        QVERIFY(tuning);
        QCOMPARE(tuning->hnrLow, -15.0);
        QCOMPARE(tuning->flatnessHigh, 0.85);
        QCOMPARE(tuning->f0IqrSustainedMin, 0.5);
        // With a width of 50, 150 − 4 × 50 is negative and 150 − 2 × 50 is 50; the bounds lift
        // them to 50 and 80.
        QCOMPARE(tuning->centroidLowHard, 50.0);
        QCOMPARE(tuning->centroidLowMild, 80.0);
        QCOMPARE(tuning->voicingRatioMin, 0.05);
        // With no values at all the width is the given minimum.
        QCOMPARE(RobustAggregate::of({}, 0.3, 5).width, 5.0);
    }

    void recordingsWithoutACentroidGiveNoTuning()
    {
        QTemporaryDir dir;
        const QString silent = dir.filePath(u"silent.wav"_s);
        QVERIFY(SpeakerSignals::writeWav(silent, std::vector<float>(16000, 0.0f)));
        // Silence has no centroid and the second file does not exist, so nothing is left to
        // measure.
        QVERIFY(!AutoDetectedTuning::compute({silent, dir.filePath(u"missing.wav"_s)}));
        QVERIFY(!AutoDetectedTuning::fromMeasurements({}));

        const QString tone = dir.filePath(u"tone.wav"_s);
        QVERIFY(SpeakerSignals::writeWav(tone, SpeakerSignals::sine(1000, 1.0)));
        // A missing file is passed over and does not spoil the usable one beside it.
        const auto measured = AutoDetectedTuning::compute({tone, dir.filePath(u"missing.wav"_s)});
        QVERIFY(measured);
        // 1000 − 2 × 200 = 600. The tolerance allows for a centroid measured from samples.
        QVERIFY(std::abs(measured->centroidLowMild - 600) < 1e-3); // a 1000 Hz tone: width 200
    }
};

// No window is needed, so a core application is enough.
QTEST_GUILESS_MAIN(TestAutoDetectedTuning)
#include "tst_auto_detected_tuning.moc"
