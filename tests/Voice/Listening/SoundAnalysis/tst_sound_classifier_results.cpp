// What the classifier keeps of its results, taken alone: the reduction of one result to a
// snapshot, the ring of the last 600 ticks with its inclusive ranges and statistics, and the music
// advisory's timing.
#include "Platform/Onnx/SoundAnalyzer.h"
#include "Voice/Listening/SoundAnalysis/ClassificationSnapshot.h"
#include "Voice/Listening/SoundAnalysis/MusicAdvisory.h"
#include "Voice/Listening/SoundAnalysis/TickRing.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace
{
// A fixed UTC moment, so the expected times depend on neither the wall clock nor the local time
// zone.
const QDateTime origin(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);

// The default window runs from 2 s to 3 s, which is why most rows expect a time of origin plus 3
// s.
SoundClassificationResult resultOf(const QList<SoundClassification> &classes, double start = 2.0, double duration = 1.0)
{
    return {start, duration, classes};
}

// One result fed to the advisory and the change that update() must return for it; atMs counts from
// origin.
struct AdvisoryStep {
    qint64 atMs;
    float speech;
    QString cls;
    float conf;
    MusicAdvisory::Change expected;
};
}

// Qt Test stores and fetches columns through the meta-type system, so the column types that are
// not built in are declared here, at global scope as the macro requires.
Q_DECLARE_METATYPE(SoundClassificationResult)
Q_DECLARE_METATYPE(std::optional<QDateTime>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(QList<AdvisoryStep>)

class SoundClassifierResultsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aResultBecomesOneSnapshot_data()
    {
        QTest::addColumn<SoundClassificationResult>("result");
        QTest::addColumn<std::optional<QDateTime>>("streamStart");
        QTest::addColumn<float>("speech");
        QTest::addColumn<float>("synth");
        QTest::addColumn<float>("singing");
        QTest::addColumn<std::optional<QString>>("top");
        QTest::addColumn<float>("topConfidence");
        QTest::addColumn<QDateTime>("updatedAt");

        // Held as an optional because a row's values must have exactly the type of their column; a
        // plain QDateTime would not match.
        const std::optional<QDateTime> start = origin;
        // Far from the window ends used below, so the fallback time cannot be mistaken for a
        // computed one.
        const QDateTime now = origin.addSecs(100);
        // 0.7 + 0.5 = 1.2 is clamped to 1. Music is the top at only 0.1 because speech classes do
        // not compete for it.
        QTest::newRow("speech classes sum and clamp")
            << resultOf({{u"speech"_s, 0.7}, {u"conversation"_s, 0.5}, {u"music"_s, 0.1}}) << start << 1.0f << 0.0f
            << 0.0f << std::optional<QString>(u"music"_s) << 0.1f << origin.addSecs(3);
        // The 0.3 is counted twice, in the speech sum and in the synthesiser's own value, and
        // still leaves no top class.
        QTest::newRow("synthesised speech is speech too") << resultOf({{u"speech_synthesizer"_s, 0.3}}) << start << 0.3f
                                                          << 0.3f << 0.0f << std::optional<QString>() << 0.0f
                                                          << origin.addSecs(3);
        // The window ends at 4.5 + 1.0 = 5.5 s, hence 5500 ms.
        QTest::newRow("no classes: zeros, time from the range")
            << resultOf({}, 4.5, 1.0) << start << 0.0f << 0.0f << 0.0f << std::optional<QString>() << 0.0f
            << origin.addMSecs(5500);
        // A later class has to be strictly higher to take the top.
        QTest::newRow("equal confidences: the first listed is the top")
            << resultOf({{u"noise"_s, 0.4}, {u"music"_s, 0.4}}) << start << 0.0f << 0.0f << 0.0f
            << std::optional<QString>(u"noise"_s) << 0.4f << origin.addSecs(3);
        // The singing value is the sum, 0.1 + 0.8 = 0.9, while the top is a single class with its
        // own 0.8.
        QTest::newRow("singing classes are not speech and may be the top")
            << resultOf({{u"humming"_s, 0.1}, {u"singing"_s, 0.8}}) << start << 0.0f << 0.0f << 0.9f
            << std::optional<QString>(u"singing"_s) << 0.8f << origin.addSecs(3);
        QTest::newRow("without a stream start: now") << resultOf({{u"speech"_s, 0.2}}) << std::optional<QDateTime>()
                                                     << 0.2f << 0.0f << 0.0f << std::optional<QString>() << 0.0f << now;
        QTest::newRow("a window end that is not finite: now")
            << resultOf({{u"speech"_s, 0.2}}, std::numeric_limits<double>::infinity()) << start << 0.2f << 0.0f
            << 0.0f << std::optional<QString>() << 0.0f << now;
        // NaN would otherwise spread through the whole sum. The time is unaffected and still comes
        // from the window.
        QTest::newRow("a confidence that is not a number counts 0")
            << resultOf({{u"speech"_s, std::numeric_limits<double>::quiet_NaN()}}) << start << 0.0f << 0.0f << 0.0f
            << std::optional<QString>() << 0.0f << origin.addSecs(3);
    }
    void aResultBecomesOneSnapshot()
    {
        QFETCH(SoundClassificationResult, result);
        QFETCH(std::optional<QDateTime>, streamStart);
        // The last argument must equal `now` in the table, or the rows that fall back to it fail.
        const ClassificationSnapshot snapshot = ClassificationSnapshot::from(result, streamStart, origin.addSecs(100));
        QTEST(snapshot.speechConfidence, "speech");
        QTEST(snapshot.synthesizerConfidence, "synth");
        QTEST(snapshot.singingConfidence, "singing");
        QTEST(snapshot.topNonSpeechIdentifier, "top");
        QTEST(snapshot.topNonSpeechConfidence, "topConfidence");
        QTEST(snapshot.updatedAt, "updatedAt");
    }

    // The 601st tick pushes out the oldest; both ends of a range are inside; statistics over an
    // empty or inverted range are all zero.
    void theRingKeepsTheLast600AndRangesIncludeTheirEnds()
    {
        TickRing ring;
        // 601 ticks, one more than the ring holds. Speech repeats 0.0 to 0.9 with the last digit
        // of i, so the values in a range are known beforehand.
        for (int i = 0; i <= 600; ++i)
            ring.append({origin.addSecs(i), float(i % 10) / 10.0f, 0.1f, 0.2f, std::nullopt});
        QCOMPARE(ring.size(), TickRing::capacity);
        // Both ends are inside, so this range would still find the tick at origin; finding none
        // shows that it was pushed out.
        QCOMPARE(ring.snapshot(origin, origin).size(), 0);
        const auto all = ring.snapshot(origin, origin.addSecs(600));
        QCOMPARE(all.first().timestamp, origin.addSecs(1));
        QCOMPARE(all.last().timestamp, origin.addSecs(600));

        // Ticks 5, 6 and 7 with speech 0.5, 0.6 and 0.7: the mean is 0.6 and the minimum 0.5. An
        // excluded end would leave two.
        const auto range = ring.snapshot(origin.addSecs(5), origin.addSecs(7));
        QCOMPARE(range.size(), 3);
        const SoundConfidenceStats stats = TickRing::statistics(range);
        QCOMPARE(stats.tickCount, 3);
        QCOMPARE(stats.speechMean, (0.5f + 0.6f + 0.7f) / 3.0f);
        QCOMPARE(stats.speechMin, 0.5f);
        QCOMPARE(stats.synthesizerMean, 0.1f);
        QCOMPARE(stats.singingMean, 0.2f);

        // The first range lies past the last tick at 600 s, the second has its ends swapped.
        // Neither may lead to a division by a count of zero.
        for (const auto &[from, to] : {std::pair{origin.addSecs(700), origin.addSecs(800)},
                                       std::pair{origin.addSecs(7), origin.addSecs(5)}}) {
            const SoundConfidenceStats none = TickRing::statistics(ring.snapshot(from, to));
            QCOMPARE(none.tickCount, 0);
            QCOMPARE(none.speechMean, 0.0f);
            QCOMPARE(none.speechMin, 0.0f);
        }
        ring.clear();
        QCOMPARE(ring.size(), 0);
    }

    // The rows share one rule: a result is music-like when speech is below 0.3 and the class is
    // music or singing at 0.6 or more. Such results have to go on unbroken for 2 s to switch the
    // advisory on, and a change is reported only when a result comes in.
    void theMusicAdvisoryFollowsResults_data()
    {
        using C = MusicAdvisory::Change;
        QTest::addColumn<QList<AdvisoryStep>>("steps");
        const QString music = u"music"_s;
        // 0.29 and 0.6 are just inside the limits; 1999 ms is too early and 2000 ms is enough.
        QTest::newRow("on at the first result 2 s after the first music-like one")
            << QList<AdvisoryStep>{{0, 0.29f, music, 0.6f, C::none}, {1000, 0.29f, music, 0.6f, C::none},
                                   {1999, 0.29f, music, 0.6f, C::none}, {2000, 0.29f, music, 0.6f, C::entered}};
        // The result at 1000 cancels the first wait and the one at 1500 begins another: 3000 is
        // 1500 ms into it, 3500 is 2000 ms.
        QTest::newRow("speech at 0.3 restarts the wait")
            << QList<AdvisoryStep>{{0, 0.2f, music, 0.8f, C::none}, {1000, 0.3f, music, 0.8f, C::none},
                                   {1500, 0.2f, music, 0.8f, C::none}, {3000, 0.2f, music, 0.8f, C::none},
                                   {3500, 0.2f, music, 0.8f, C::entered}};
        QTest::newRow("music at 0.59 restarts the wait")
            << QList<AdvisoryStep>{{0, 0.0f, music, 0.7f, C::none}, {1000, 0.0f, music, 0.59f, C::none},
                                   {2500, 0.0f, music, 0.7f, C::none}, {4500, 0.0f, music, 0.7f, C::entered}};
        // One result of noise is enough to cancel the wait. The next begins at 2000, so 3900 is
        // 100 ms short.
        QTest::newRow("another class restarts the wait")
            << QList<AdvisoryStep>{{0, 0.0f, music, 0.7f, C::none}, {1000, 0.0f, u"noise"_s, 0.9f, C::none},
                                   {2000, 0.0f, music, 0.7f, C::none}, {3900, 0.0f, music, 0.7f, C::none},
                                   {4000, 0.0f, music, 0.7f, C::entered}};
        // Two seconds of humming switch nothing on and give singing no head start: its wait runs
        // from 3000 to 5000.
        QTest::newRow("singing counts, humming does not")
            << QList<AdvisoryStep>{{0, 0.0f, u"humming"_s, 0.9f, C::none}, {2000, 0.0f, u"humming"_s, 0.9f, C::none},
                                   {3000, 0.0f, u"singing"_s, 0.8f, C::none},
                                   {5000, 0.0f, u"singing"_s, 0.8f, C::entered}};
        // Once on, speech of 0.4 or more starts the wait to go off. The 0.39 at 3300 cancels the
        // one begun at 3000; the next begins at 3400, so 3899 is 499 ms and 3900 is 500 ms. Loud
        // music in the same results does not hold the exit back.
        QTest::newRow("off after 0.5 s of speech; a result below 0.4 restarts the wait")
            << QList<AdvisoryStep>{{0, 0.0f, music, 0.9f, C::none},       {2000, 0.0f, music, 0.9f, C::entered},
                                   {3000, 0.4f, music, 0.9f, C::none},     {3300, 0.39f, music, 0.9f, C::none},
                                   {3400, 0.5f, music, 0.9f, C::none},     {3899, 0.5f, music, 0.9f, C::none},
                                   {3900, 0.5f, u"noise"_s, 0.1f, C::exited}};
        // It came on at 2000, so 602000 is exactly 600 s and still on; the first result past that
        // clears it. Speech stays at 0 throughout, so the ordinary exit plays no part. The music
        // goes on, but 603000 is too soon for a new entry and 605000 is not.
        QTest::newRow("forced off 600 s after it came on, then a new 2 s wait")
            << QList<AdvisoryStep>{{0, 0.0f, music, 0.9f, C::none},
                                   {2000, 0.0f, music, 0.9f, C::entered},
                                   {602000, 0.0f, music, 0.9f, C::none},
                                   {602500, 0.0f, music, 0.9f, C::safetyCleared},
                                   {603000, 0.0f, music, 0.9f, C::none},
                                   {605000, 0.0f, music, 0.9f, C::entered}};
    }
    void theMusicAdvisoryFollowsResults()
    {
        QFETCH(QList<AdvisoryStep>, steps);
        // One advisory takes all the steps of a row, because its waits carry over from result to
        // result; each row starts with a new one.
        MusicAdvisory advisory;
        for (const AdvisoryStep &step : steps) {
            // Time comes in only as this argument, so a row that spans 605 s runs without waiting.
            const auto change = advisory.update(step.speech, step.cls, step.conf, origin.addMSecs(step.atMs));
            QVERIFY2(change == step.expected, qPrintable(u"at %1 ms"_s.arg(step.atMs)));
        }
    }
};

QTEST_GUILESS_MAIN(SoundClassifierResultsTest)
#include "tst_sound_classifier_results.moc"
