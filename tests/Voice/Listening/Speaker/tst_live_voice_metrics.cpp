// The live metrics of the latest owner-voice verification: none before the first, only the
// latest after two, filled from the verification's result, announced metrics first.
#include "Voice/Listening/Speaker/LiveVoiceMetricsService.h"

#include "Voice/Listening/Speaker/VerifyResult.h"

#include "support/ManualClock.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Fills a VerifyResult by hand, converts it with VerifyMetrics::from and passes the metrics to a
// service that runs on a manual clock. Both recorded values are read back through lastResult and
// lastResultAt, which are empty until the first record. The steps build on each other: the second
// metrics are a changed copy of the first.
class TestLiveVoiceMetrics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheLatestVerificationIsKept()
    {
        ManualClock clock;
        LiveVoiceMetricsService service(clock);
        QVERIFY(!service.lastResult());
        QVERIFY(!service.lastResultAt());

        VerifyResult result;
        const std::pair<double VerifyResult::*, double> measured[] = {
            {&VerifyResult::cosine, 0.82},          {&VerifyResult::mfccCosine, 0.7},
            {&VerifyResult::pitchFactor, 0.95},     {&VerifyResult::f0Hz, 180},
            {&VerifyResult::f0IqrHz, 22},           {&VerifyResult::f0VoicingRatio, 0.6},
            {&VerifyResult::voiceLikeness, 0.9},    {&VerifyResult::spectralCentroid, 1500},
            {&VerifyResult::spectralFlatness, 0.2}, {&VerifyResult::spectralRolloff, 3200},
            {&VerifyResult::hnr, 9},                {&VerifyResult::analyzedSeconds, 2.5},
        };
        // Writes through member pointers, so a new measure needs one more row in the table.
        for (const auto &[field, value] : measured)
            result.*field = value;
        result.wespeakerEmbedding = std::vector<float>{1, 0};
        // cosine ends up as combined and mfccCosine as primarySimilarity; 3.1 is passed in as the
        // audio length, apart from the analysed 2.5.
        const auto first = LiveVoiceMetricsService::VerifyMetrics::from(result, 3.1);
        QCOMPARE(first.combined, 0.82);
        QCOMPARE(first.primarySimilarity, 0.7);
        QCOMPARE(first.f0VoicingRatio, 0.6);
        QCOMPARE(first.spectralRolloff, 3200.0);
        QVERIFY(first.usedEcapa);
        QCOMPARE(first.audioSeconds, 3.1);
        QCOMPARE(first.analyzedSeconds, 2.5);
        // usedEcapa follows the presence of this embedding, so clearing it turns the flag off.
        result.wespeakerEmbedding.reset();
        QVERIFY(!LiveVoiceMetricsService::VerifyMetrics::from(result, 1).usedEcapa);

        // One list shared by both handlers shows the order between two signals, which separate
        // spies would not.
        QStringList order;
        connect(&service, &LiveVoiceMetricsService::lastResultChanged, this, [&] { order.append(u"metrics"_s); });
        connect(&service, &LiveVoiceMetricsService::lastResultAtChanged, this, [&] { order.append(u"time"_s); });
        service.record(first);
        QCOMPARE(order, (QStringList{u"metrics"_s, u"time"_s}));
        // Moves the time on, so a timestamp left over from the first record would fail the last
        // check.
        clock.advance(1500);
        auto second = first;
        second.combined = 0.4;
        service.record(second);
        QCOMPARE(service.lastResult(), std::optional(second));
        QCOMPARE(service.lastResultAt(), std::optional(clock.now()));
    }
};

QTEST_GUILESS_MAIN(TestLiveVoiceMetrics)
#include "tst_live_voice_metrics.moc"
