// The pure parts of an owner score: calibration knots per model, the pitch factor with its octave
// correction, the live-voice and personal factors, the voice-quality floors, the robust aggregate
// and the feature cosine.
#include "Voice/Listening/Speaker/RobustAggregate.h"
#include "Voice/Listening/Speaker/ScoreFactors.h"

#include <QTest>

using Backend = VoiceTuningSettings::SpeakerEmbeddingBackend;
using SpeakerFeatures::PitchStats;
using SpeakerFeatures::SpectralStats;

// Checks the arithmetic that turns raw similarities and voice measurements into an owner score.
// Each function is called on its own with hand-made inputs, mostly from data tables whose expected
// values spell out the formula. In the order tested, a similarity is calibrated, pitch and voice
// factors are worked out, the voice factors are merged under floors, and the parts are combined
// into one score. The functions take what they need as arguments, so the tests share nothing but a
// default tuning snapshot.
class TestScoreFactors : public QObject
{
    Q_OBJECT

private:
    // The pitch and universal factors read their limits from these defaults; changing a default
    // can shift the expected values in those two tables.
    const VoiceTuningSettings::Snapshot m_tuning{};

private Q_SLOTS:
    void calibrationKnots_data()
    {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("calibrated");
        QTest::newRow("ecapa -1") << Backend::ecapa << -1.0 << 0.0;
        QTest::newRow("ecapa below -1 is -1") << Backend::ecapa << -3.0 << 0.0;
        // 0.2 is a knot itself, so the result is the knot's value without interpolation.
        QTest::newRow("ecapa 0.2 closes the first segment") << Backend::ecapa << 0.2 << 0.34;
        QTest::newRow("ecapa 0.35") << Backend::ecapa << 0.35 << 0.60;
        // Between the knots at 0.42 and 0.60 the result runs from 0.75 to 0.85: 0.08 of the 0.18
        // is covered, giving about 0.794.
        QTest::newRow("ecapa 0.5") << Backend::ecapa << 0.5 << 0.75 + 0.08 / 0.18 * 0.10;
        QTest::newRow("ecapa 0.9") << Backend::ecapa << 0.9 << 0.965;
        QTest::newRow("ecapa 1") << Backend::ecapa << 1.0 << 0.975;
        QTest::newRow("wespeaker 0.25") << Backend::wespeaker << 0.25 << 0.2;
        QTest::newRow("wespeaker 0.5") << Backend::wespeaker << 0.5 << 0.75;
        QTest::newRow("wespeaker 0.85") << Backend::wespeaker << 0.85 << 0.98;
        QTest::newRow("wespeaker 1 stays under the cap") << Backend::wespeaker << 1.0 << 0.995;
        QTest::newRow("ensemble passes through") << Backend::ensemble << 0.42 << 0.42;
        // The ensemble has no curve of its own, but a negative value is still raised to 0.
        QTest::newRow("ensemble never negative") << Backend::ensemble << -0.5 << 0.0;
    }

    void calibrationKnots()
    {
        QFETCH(Backend, backend);
        QFETCH(double, raw);
        QFETCH(double, calibrated);
        QVERIFY(qAbs(ScoreFactors::calibratedSpeakerSimilarity(raw, backend) - calibrated) < 1e-9);
    }

    void pitchFactor_data()
    {
        QTest::addColumn<double>("templateF0");
        QTest::addColumn<double>("median");
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("iqr");
        QTest::addColumn<double>("voicing");
        QTest::addColumn<double>("factor");
        QTest::newRow("an octave up is forgiven, spread and all") << 120.0 << 240.0 << 40 << 20.0 << 0.6 << 1.0;
        // 95 doubled is 190, which is 0.05 off 200, for a factor of about 0.973. The narrow spread
        // of 1 costs nothing here, though a spread of 2 without an octave correction gives 0.4
        // below.
        QTest::newRow("an octave down is forgiven") << 200.0 << 95.0 << 40 << 1.0 << 0.6 << std::exp(-std::pow(0.05 / 0.3, 2));
        // 150 against 120 is a relative deviation of 0.25, giving about 0.499. Five frames are too
        // few for the spread and voicing checks, so the deviation stands alone.
        QTest::newRow("r 0.25") << 120.0 << 150.0 << 5 << 20.0 << 0.6 << std::exp(-std::pow(0.25 / 0.3, 2));
        // The curve would still give about 0.237 at 0.36; a deviation this large gets the fixed
        // 0.15 instead.
        QTest::newRow("r 0.36") << 100.0 << 136.0 << 5 << 20.0 << 0.6 << 0.15;
        QTest::newRow("monotone voice") << 120.0 << 120.0 << 20 << 2.0 << 0.6 << 0.4;
        // 80 is 20 into a ramp 40 wide, so the factor is 0.65. The next row, at 120, lies past the
        // ramp and drops to 0.15.
        QTest::newRow("wide spread") << 120.0 << 120.0 << 20 << 80.0 << 0.6 << 1 - 0.7 * 20 / 40;
        QTest::newRow("too wide") << 120.0 << 120.0 << 20 << 120.0 << 0.6 << 0.15;
        QTest::newRow("hardly voiced") << 120.0 << 120.0 << 20 << 20.0 << 0.1 << 0.5;
        // Would be penalised for both its narrow spread and low voicing if it had ten frames.
        QTest::newRow("nine frames skip the sub-factors") << 120.0 << 120.0 << 9 << 2.0 << 0.1 << 1.0;
        QTest::newRow("nine frames, no median") << 120.0 << 0.0 << 9 << 0.0 << 0.0 << 1.0;
        // From ten frames on, a missing median counts against the speaker; with nine, as above, it
        // is taken as no evidence.
        QTest::newRow("ten frames, no median") << 120.0 << 0.0 << 10 << 20.0 << 0.6 << 0.5;
        QTest::newRow("no template pitch") << 0.0 << 150.0 << 5 << 20.0 << 0.6 << 1.0;
    }

    void pitchFactor()
    {
        QFETCH(double, templateF0);
        QFETCH(double, median);
        QFETCH(int, frames);
        QFETCH(double, iqr);
        QFETCH(double, voicing);
        QFETCH(double, factor);
        // Median, spread, voicing and frames go in here in a different order from the columns.
        const PitchStats pitch{median, iqr, voicing, frames, 0.5};
        QVERIFY(qAbs(ScoreFactors::pitchSimilarityFactor(pitch, templateF0, m_tuning) - factor) < 1e-9);
    }

    // Four sub-factors are multiplied and the fourth root taken, so one weak measure is softened:
    // the steady tone's 0.5 becomes about 0.841. The noise row multiplies three low ones to 0.021
    // and ends near 0.381, its missing pitch adding no penalty.
    void universalFactor_data()
    {
        QTest::addColumn<double>("hnrDb");
        QTest::addColumn<double>("flatness");
        QTest::addColumn<double>("centroid");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("iqr");
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("factor");
        QTest::newRow("clean voice") << 10.0 << 0.2 << 1500.0 << 150.0 << 30.0 << 50 << 1.0;
        QTest::newRow("steady tone") << 10.0 << 0.2 << 1500.0 << 440.0 << 0.0 << 50 << std::pow(0.5, 0.25);
        QTest::newRow("broadband noise") << -10.0 << 0.6 << 7500.0 << 0.0 << 0.0 << 0 << std::pow(0.3 * 0.2 * 0.35, 0.25);
        // Harmonicity is 2 / 4 of the way down its ramp and gives 0.925; with two factors of 0.85
        // the root is about 0.904.
        QTest::newRow("mild low centroid, half-way harmonicity")
            << -1.0 << 0.35 << 150.0 << 150.0 << 30.0 << 50 << std::pow((1 - 0.15 * 2 / 4) * 0.85 * 0.85, 0.25);
        // A centroid of 0 means not measured and is neutral, whereas the low 150 above is
        // penalised.
        QTest::newRow("no centroid says nothing") << 10.0 << 0.2 << 0.0 << 150.0 << 30.0 << 50 << 1.0;
    }

    void universalFactor()
    {
        QFETCH(double, hnrDb);
        QFETCH(double, flatness);
        QFETCH(double, centroid);
        QFETCH(double, median);
        QFETCH(double, iqr);
        QFETCH(int, frames);
        QFETCH(double, factor);
        // Harmonicity is the last field here but the first column of the table.
        const SpectralStats spectral{centroid, flatness, 3000, hnrDb};
        const PitchStats pitch{median, iqr, 0.6, frames, 0.5};
        QVERIFY(qAbs(ScoreFactors::universalPhysicalFactor(spectral, pitch, m_tuning) - factor) < 1e-9);
    }

    void personalFactorAgainstTheBaselines()
    {
        const SpectralStats spectral{3000, 0.2, 3000, 10};
        const PitchStats pitch{150, 90, 0.6, 40, 0.5};
        // Fewer than five values each: nothing to compare with.
        RunningBaseline few{1000, 10, 4};
        QCOMPARE(ScoreFactors::personalisedSpeakerFactor(spectral, pitch, few, few), 1.0);
        // Centroid 1000 ± 180 (the 18 % floor): 3000 Hz is far out (0.3); pitch spread 20 ± 8:
        // 90 Hz is far out too (0.5).
        const RunningBaseline centroid{1000, 0, 10};
        // Both baselines have a zero deviation sum, so the minimum widths of 180 and 8 apply. 3000
        // is then about 11 widths out and 90 is 8.75, and the two factors are joined by a square
        // root: about 0.387.
        const RunningBaseline iqr{20, 0, 10};
        QVERIFY(qAbs(ScoreFactors::personalisedSpeakerFactor(spectral, pitch, centroid, iqr) - std::sqrt(0.3 * 0.5)) < 1e-9);
        // z = 2.5 on the centroid: 1 − 0.7 × 0.5.
        const SpectralStats nearer{1450, 0.2, 3000, 10};
        const PitchStats usual{150, 20, 0.6, 40, 0.5};
        // 1450 is 450 / 180 = 2.5 widths out and gives 0.65; the pitch spread is on its mean and
        // gives 1.
        QVERIFY(qAbs(ScoreFactors::personalisedSpeakerFactor(nearer, usual, centroid, iqr) - std::sqrt(0.65)) < 1e-9);
    }

    void voiceQualityFloors_data()
    {
        QTest::addColumn<double>("universal");
        QTest::addColumn<double>("personalised");
        QTest::addColumn<double>("primary");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<bool>("embedding");
        QTest::addColumn<double>("factor");
        // The product 0.4 × 0.5 = 0.2 is lifted to 0.97, since both the speaker similarity and the
        // pitch are high. The next row has the same numbers without an embedding and keeps 0.2.
        QTest::newRow("top floor") << 0.4 << 0.5 << 0.95 << 0.95 << true << 0.97;
        QTest::newRow("no embedding, no floor") << 0.4 << 0.5 << 0.95 << 0.95 << false << 0.2;
        QTest::newRow("middle floor") << 0.4 << 0.5 << 0.91 << 0.9 << true << 0.9;
        // The low floor depends on the similarity alone: a pitch factor of 0.1 does not prevent
        // it.
        QTest::newRow("low floor at 0.826") << 0.4 << 0.5 << 0.826 << 0.1 << true << 0.85;
        // 1.3 is cut to 1 and −0.2 raised to 0, so the product is 0, and a similarity of 0.8 earns
        // no floor.
        QTest::newRow("clamped inputs, no floor at 0.8") << 1.3 << -0.2 << 0.8 << 1.0 << true << 0.0;
        // A floor can lift the product but not lower it: 0.99 stays, although the floor reached
        // here is 0.85.
        QTest::newRow("above the floor stays") << 1.0 << 0.99 << 0.95 << 0.1 << true << 0.99;
    }

    void voiceQualityFloors()
    {
        QFETCH(double, universal);
        QFETCH(double, personalised);
        QFETCH(double, primary);
        QFETCH(double, pitch);
        QFETCH(bool, embedding);
        QFETCH(double, factor);
        QVERIFY(qAbs(ScoreFactors::effectiveVoiceQualityFactor(universal, personalised, primary, pitch, embedding) - factor)
                < 1e-9);
    }

    void combinedScore_data()
    {
        QTest::addColumn<double>("primary");
        QTest::addColumn<double>("mfcc");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("quality");
        QTest::addColumn<bool>("embedding");
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("strong");
        // With an embedding and both similarities at 0.8 or more, a quality of 0.5 is enough to
        // make the identity strong. The score is then the plain 0.81, not multiplied by pitch and
        // quality.
        QTest::newRow("strong despite a low pitch factor") << 0.81 << 0.9 << 0.02 << 0.5 << true << 0.81 << true;
        // With neither pitch nor quality high enough, both multiply in: 0.81 × 0.02 × 0.3 =
        // 0.00486.
        QTest::newRow("low pitch and quality") << 0.81 << 0.9 << 0.02 << 0.3 << true << 0.81 * 0.02 * 0.3 << false;
        QTest::newRow("features short of 0.8") << 0.95 << 0.79 << 1.0 << 1.0 << true << 0.95 << false;
        // The similarities and the pitch factor sit on their limits, which count as met. A quality
        // of 0 does no harm, because a strong score leaves it out.
        QTest::newRow("pitch alone is enough") << 0.8 << 0.8 << 0.05 << 0.0 << true << 0.8 << true;
        QTest::newRow("no embedding is never strong") << 0.9 << 0.9 << 1.0 << 1.0 << false << 0.9 << false;
        // The sign is kept; the score is not raised to 0.
        QTest::newRow("a negative feature cosine") << -0.4 << -0.4 << 1.0 << 1.0 << false << -0.4 << false;
    }

    void combinedScore()
    {
        QFETCH(double, primary);
        QFETCH(double, mfcc);
        QFETCH(double, pitch);
        QFETCH(double, quality);
        QFETCH(bool, embedding);
        QFETCH(double, score);
        QFETCH(bool, strong);
        const ScoreFactors::Combined combined = ScoreFactors::combinedScore(primary, mfcc, pitch, quality, embedding);
        QVERIFY(qAbs(combined.score - score) < 1e-12);
        QCOMPARE(combined.strongIdentity, strong);
    }

    void robustAggregate_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("absMin");
        QTest::addColumn<double>("center");
        QTest::addColumn<double>("width");
        // Sorted, the values are 1, 2, 3, 4 and the centre is 3. The distances 0, 1, 1, 2 have an
        // upper middle of 1, which is scaled by 1.4826.
        QTest::newRow("even count takes the upper middle") << std::vector<double>{4, 1, 3, 2} << 0.0 << 0.0 << 3.0 << 1.4826;
        // Without values the centre is 0 and the width falls back to the absolute minimum.
        QTest::newRow("empty") << std::vector<double>{} << 0.3 << 2.0 << 0.0 << 2.0;
        // The values do not spread at all and 0.2 × 100 = 20 is less than 50, so the minimum wins.
        QTest::newRow("absolute minimum") << std::vector<double>{100, 100, 100} << 0.2 << 50.0 << 100.0 << 50.0;
        // The share uses the size of the centre without its sign: 0.2 × 500 = 100, more than the
        // minimum of 50. A signed share would be −100 and lose to it.
        QTest::newRow("share of the centre") << std::vector<double>{-500, -500, -400} << 0.2 << 50.0 << -500.0 << 100.0;
    }

    void robustAggregate()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(double, fraction);
        QFETCH(double, absMin);
        QFETCH(double, center);
        QFETCH(double, width);
        const RobustAggregate aggregate = RobustAggregate::of(values, fraction, absMin);
        QCOMPARE(aggregate.center, center);
        QVERIFY(qAbs(aggregate.width - width) < 1e-9);
    }

    void featureCosine()
    {
        // Vectors of different length are compared over their common start: against three values
        // the trailing 5 is left out, or the cosine would be about 0.196 instead of 1.
        const std::vector<float> a{1, 0, 0, 5};
        QCOMPARE(ScoreFactors::cosineSimilarity(a, std::vector<float>{2, 0, 0}), 1.0);
        QVERIFY(qAbs(ScoreFactors::cosineSimilarity(a, std::vector<float>{-1, 1, 0}) + std::sqrt(0.5)) < 1e-6);
        // An empty or all-zero vector has no direction; the result is 0 instead of a division by
        // zero.
        QCOMPARE(ScoreFactors::cosineSimilarity(a, std::vector<float>{}), 0.0);
        QCOMPARE(ScoreFactors::cosineSimilarity(a, std::vector<float>{0, 0, 0, 0}), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestScoreFactors)
#include "tst_score_factors.moc"
