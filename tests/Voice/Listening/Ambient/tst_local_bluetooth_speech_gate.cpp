// The local Bluetooth gate's arithmetic on synthetic buffers: its cues, the usable-signal test,
// calibration and its window, the energy ceiling, the route-signature reset, the decay of a score
// without lift, and when its floor learns.
#include "Voice/Listening/Ambient/LocalBluetoothSpeechGate.h"

#include <QTest>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
const QDateTime gateOrigin(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);
// Expands to "bluez_source.AA_BB|3|16000|1": input, transport, sample rate and channel count, the
// field order that makeRouteSignature is checked for below.
const QString route = u"bluez_source.AA_BB|%1|16000|1"_s.arg(quint32(3));

// A 200 Hz tone at 16 kHz: 0.025 crossings per sample, crest factor √2.
std::vector<float> tone(float amplitude, int samples = 1600)
{
    // One period is 80 samples, so the default 1600 hold 20 whole periods: the rms is amplitude /
    // √2 and the peak is the amplitude itself.
    std::vector<float> out(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i)
        out[size_t(i)] = amplitude * float(std::sin(2 * M_PI * 200 * i / 16000.0));
    return out;
}

// Measures the levels from the samples so that they agree with each other. An empty vector divides
// by 1 instead of 0, and the rms is held at 0.000001 for the logarithm alone, so digital silence
// reads -120 dBFS while the frame still carries rms 0.
LocalBluetoothSpeechGate::Frame frameOf(const std::vector<float> &samples, qint64 atMs, float activeFloorDb = -42)
{
    double sum = 0;
    float peak = 0;
    for (const float s : samples) {
        sum += double(s) * s;
        peak = std::max(peak, std::abs(s));
    }
    const auto rms = float(std::sqrt(sum / double(std::max<size_t>(samples.size(), 1))));
    const float db = 20 * std::log10(std::max(rms, 0.000001f));
    return {samples, db, rms, peak, activeFloorDb, gateOrigin.addMSecs(atMs)};
}

// The bound is strict, and a NaN on either side compares false, so a broken score fails the check.
bool near(float a, float b, float tolerance = 1e-4f)
{
    return std::abs(a - b) < tolerance;
}
}

// Qt Test pairs a slot with its table by name, so a test and its _data slot must be renamed
// together, and each QFETCH type must match its column. Every test that scores builds its own
// gate, because a gate carries its floor, score and calibration from one buffer to the next.
class LocalBluetoothSpeechGateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theVoiceLikeCues_data()
    {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<float>("input");
        QTest::addColumn<float>("score");
        QTest::newRow("zcr 0.00075") << u"zcr"_s << 0.00075f << 0.5f;
        QTest::newRow("zcr 0.1") << u"zcr"_s << 0.1f << 1.0f;
        QTest::newRow("zcr 0.22") << u"zcr"_s << 0.22f << 1.0f;
        // Halfway down the falling side: 1 at 0.22, 0 at 0.34, so 0.28 gives 0.06 / 0.12 = 0.5.
        // The crest rows do the same between 18 and 32.
        QTest::newRow("zcr 0.28") << u"zcr"_s << 0.28f << 0.5f;
        QTest::newRow("zcr 0.34") << u"zcr"_s << 0.34f << 0.0f;
        QTest::newRow("zcr 0.5") << u"zcr"_s << 0.5f << 0.0f;
        QTest::newRow("crest 18") << u"crest"_s << 18.0f << 1.0f;
        QTest::newRow("crest 25") << u"crest"_s << 25.0f << 0.5f;
        QTest::newRow("crest 32") << u"crest"_s << 32.0f << 0.0f;
    }
    void theVoiceLikeCues()
    {
        QFETCH(QString, cue);
        QFETCH(float, input);
        QFETCH(float, score);
        // Any cue other than "zcr" is scored as crest, so a mistyped cue in a new row would test
        // the wrong function.
        const float got = cue == u"zcr"_s ? LocalBluetoothSpeechGate::voiceLikeZeroCrossingScore(input)
                                          : LocalBluetoothSpeechGate::voiceLikeCrestScore(input);
        QVERIFY2(near(got, score), qPrintable(QString::number(got)));
    }

    void zeroCrossingsSkipTheDeadBand_data()
    {
        QTest::addColumn<std::vector<float>>("samples");
        QTest::addColumn<float>("rate");
        // With fewer than two samples there is no pair to compare, and the rate is 0 rather than a
        // division by zero.
        QTest::newRow("empty") << std::vector<float>{} << 0.0f;
        QTest::newRow("one sample") << std::vector<float>{0.5f} << 0.0f;
        QTest::newRow("alternating") << std::vector<float>{0.1f, -0.1f, 0.1f} << 1.0f;
        // One crossing, 0.1 to -0.1, over four steps. Skipped samples still count in the length;
        // had they counted as sign changes too, the rate would be 0.75.
        QTest::newRow("dead band neither counts nor resets") << std::vector<float>{0.1f, -0.0005f, 0.0007f, 0.1f, -0.1f} << 0.25f;
        // Taking the first zero as negative would add a crossing and give 1.0.
        QTest::newRow("a zero first sample is positive") << std::vector<float>{0.0f, 0.1f, -0.1f} << 0.5f;
    }
    void zeroCrossingsSkipTheDeadBand()
    {
        QFETCH(std::vector<float>, samples);
        QFETCH(float, rate);
        QCOMPARE(LocalBluetoothSpeechGate::zeroCrossingRate(samples), rate);
    }

    // Silence, digital zeros and broken levels teach the gate nothing and score 0.
    void anUnusableBufferScoresNothing_data()
    {
        QTest::addColumn<float>("db");
        QTest::addColumn<float>("rms");
        QTest::addColumn<float>("peak");
        QTest::newRow("-90 dBFS") << -90.0f << 0.00003f << 0.0001f;
        // The level alone would pass here and in the next row; the rms is what makes the buffer
        // unusable.
        QTest::newRow("rms 0") << -50.0f << 0.0f << 0.1f;
        QTest::newRow("not finite") << -50.0f << float(NAN) << 0.1f;
    }
    void anUnusableBufferScoresNothing()
    {
        QFETCH(float, db);
        QFETCH(float, rms);
        QFETCH(float, peak);
        LocalBluetoothSpeechGate gate;
        const auto result = gate.score({{}, db, rms, peak, -42, gateOrigin}, {route, 0.55f, false});
        QCOMPARE(result.score, 0.0f);
        QVERIFY(result.awaitingUsableAudio);
        QVERIFY(result.calibrating);
        // The reported floor is the buffer's own level, not the active floor of -42. Calibration
        // has not begun, yet the route is already remembered.
        QCOMPARE(result.noiseFloorDb, db);
        QVERIFY(!gate.startedAt());
        QCOMPARE(gate.routeSignature(), std::optional<QString>(route));
    }

    // The first usable buffer starts calibration from the lower of the two floors, nudged once;
    // scoring begins exactly 0.7 s later.
    void calibrationLastsSevenTenths()
    {
        LocalBluetoothSpeechGate gate;
        const auto quiet = tone(0.0178f);  // about -38 dBFS
        const auto first = gate.score(frameOf(quiet, 0), {route, 0.55f, false});
        QVERIFY(first.calibrating);
        QCOMPARE(first.rawScore, 0.0f);
        // 0.08 * -38 + 0.92 * -42 is about -41.68: the start is the active floor, as it lies below
        // the buffer's level.
        QVERIFY2(near(first.noiseFloorDb, 0.08f * frameOf(quiet, 0).db + 0.92f * -42.0f, 1e-3f),
                 qPrintable(QString::number(first.noiseFloorDb)));
        QVERIFY(gate.score(frameOf(quiet, 699), {route, 0.55f, false}).calibrating);
        QVERIFY(!gate.score(frameOf(quiet, 700), {route, 0.55f, false}).calibrating);
    }

    // Speech far above the floor: the energy cue tops out at 0.937 and the score rises at 0.45.
    void loudSpeechScoresAtMostTheEnergyCeiling()
    {
        LocalBluetoothSpeechGate gate;
        const auto quiet = tone(0.0003f);
        for (qint64 at = 0; at <= 700; at += 100)
            (void)gate.score(frameOf(quiet, at, -90), {route, 0.55f, false});
        // Read rather than assumed 0: the quiet tone, about -73 dBFS, lies well above the -90
        // floor and may already have scored.
        const float previous = gate.smoothedScore();
        const auto loudTone = tone(0.9f);
        const auto result = gate.score(frameOf(loudTone, 800, -90), {route, 0.55f, false});
        QVERIFY2(near(result.energyScore, 0.937f), qPrintable(QString::number(result.energyScore)));
        // 0.025 crossings per sample and a crest of √2 both earn full marks, which leaves the
        // energy cue alone to set the raw score.
        QVERIFY(near(result.zcrScore, 1.0f) && near(result.crestScore, 1.0f));
        QVERIFY(near(result.rawScore, 0.937f));
        QVERIFY(near(result.score, 0.45f * 0.937f + 0.55f * previous));
    }

    // A new route signature forgets the calibration and reports the old one.
    void aRouteChangeStartsOver()
    {
        LocalBluetoothSpeechGate gate;
        const auto quiet = tone(0.01f);
        (void)gate.score(frameOf(quiet, 0), {route, 0.55f, false});
        std::optional<QString> previous;
        (void)gate.score(frameOf(quiet, 800), {route, 0.55f, false}, &previous);
        QVERIFY(!previous);
        // Only the sample rate differs, which is enough to make it a new route.
        const QString other = u"bluez_source.AA_BB|3|24000|1"_s;
        const auto result = gate.score(frameOf(quiet, 900), {other, 0.55f, false}, &previous);
        QCOMPARE(previous, std::optional<QString>(route));
        // At 900 ms the first calibration would be long over, so calibrating again proves that the
        // start time moved.
        QVERIFY(result.calibrating);
        QCOMPARE(gate.startedAt(), std::optional<QDateTime>(gateOrigin.addMSecs(900)));
        QCOMPARE(gate.routeSignature(), std::optional<QString>(other));
        // A missing transport is written as 0, and the rate is rounded to a whole number.
        QCOMPARE(LocalBluetoothSpeechGate::makeRouteSignature(u"mic"_s, std::nullopt, 44100.5, 2), u"mic|0|44101|2"_s);
    }

    // Once calibrated, a level less than 3 dB above the floor halves the score each buffer to 0.
    void aScoreWithoutLiftDecaysToZero()
    {
        // With an active floor of 0 the quiet tone, about -63 dBFS, is the lower of the two and
        // becomes the floor, so it has no lift of its own.
        LocalBluetoothSpeechGate gate;
        const auto quiet = tone(0.001f);
        for (qint64 at = 0; at <= 700; at += 100)
            (void)gate.score(frameOf(quiet, at, 0), {route, 0.55f, false});
        (void)gate.score(frameOf(tone(0.5f), 800, 0), {route, 0.55f, true});
        float last = gate.smoothedScore();
        QVERIFY(last > 0.1f);
        qint64 at = 900;
        // The time bound makes a score that never reaches 0 fail the last check instead of looping
        // forever.
        while (gate.smoothedScore() > 0 && at < 5000) {
            (void)gate.score(frameOf(quiet, at, 0), {route, 0.55f, true});
            const float now = gate.smoothedScore();
            QVERIFY(now == 0 || now <= last / 2);
            // Halving alone would never give a clean 0, so a score under 0.01 must drop to it:
            // 0.016 goes to 0.008 and so to 0.
            QVERIFY(now == 0 || now >= 0.01f);
            last = now;
            at += 100;
        }
        QCOMPARE(gate.smoothedScore(), 0.0f);
    }

    // While voiced on a strong score the floor stays; once silent a quiet buffer raises it by
    // 0.08 for the first 39 updates and 0.012 after.
    void theFloorLearnsOnlyFromQuietOrSilence()
    {
        LocalBluetoothSpeechGate voiced;
        for (qint64 at = 0; at <= 700; at += 100)
            (void)voiced.score(frameOf(tone(0.001f), at, -90), {route, 0.55f, true});
        const float before = *voiced.noiseFloorDb();
        (void)voiced.score(frameOf(tone(0.5f), 800, -90), {route, 0.55f, true});
        // Learning from this buffer, about -9 dBFS, at 0.08 would have raised the floor by more
        // than 4 dB, towards the voice itself.
        QCOMPARE(*voiced.noiseFloorDb(), before);

        LocalBluetoothSpeechGate floor;
        // With no floor yet, the first level is taken whole.
        floor.updateNoiseFloor(-60, true);
        QCOMPARE(floor.noiseFloorDb(), std::optional<float>(-60));
        floor.updateNoiseFloor(-55, true);
        QVERIFY(near(*floor.noiseFloorDb(), 0.08f * -55 + 0.92f * -60));
        // A louder level passed with false leaves the floor at -59.6, while the lower -70 below
        // pulls it down at 0.18 despite the same flag, to about -61.47.
        floor.updateNoiseFloor(-40, false);
        QVERIFY(near(*floor.noiseFloorDb(), 0.08f * -55 + 0.92f * -60));
        const float high = *floor.noiseFloorDb();
        floor.updateNoiseFloor(-70, false);
        QVERIFY(near(*floor.noiseFloorDb(), 0.18f * -70 + 0.82f * high));
        // Feeding the floor its own level raises the count without moving the floor.
        while (floor.noiseSampleCount() < 40)
            floor.updateNoiseFloor(*floor.noiseFloorDb(), true);
        const float settled = *floor.noiseFloorDb();
        // The slow rate adds 0.06 dB here, where 0.08 would add 0.4.
        floor.updateNoiseFloor(settled + 5, true);
        QVERIFY(near(*floor.noiseFloorDb(), 0.012f * (settled + 5) + 0.988f * settled));
        // Far more updates than needed: the count must stop at its cap.
        for (int i = 0; i < 20000; ++i)
            floor.updateNoiseFloor(settled, true);
        QCOMPARE(floor.noiseSampleCount(), LocalBluetoothSpeechGate::maxNoiseSamples);
    }
};

// Runs on a QCoreApplication, with no display needed. The moc include must follow, since the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(LocalBluetoothSpeechGateTest)
#include "tst_local_bluetooth_speech_gate.moc"
