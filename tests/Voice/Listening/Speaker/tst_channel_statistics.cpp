// The statistics kept beside the voiceprint per model: the per-dimension adapter statistics of the
// templates, and the per-microphone channel means with the normalisation verification applies.
#include "Voice/Listening/Speaker/PersonalChannelStatsService.h"
#include "Voice/Listening/Speaker/SpeakerLinearAdapter.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace
{
// Either embedding may be left out, which gives templates that one model can use and the other
// must skip.
VoiceTemplate withEmbeddings(std::optional<std::vector<float>> ecapa, std::optional<std::vector<float>> wespeaker = {})
{
    VoiceTemplate voice;
    voice.ecapaEmbedding = std::move(ecapa);
    voice.wespeakerEmbedding = std::move(wespeaker);
    return voice;
}

// A fixed whole-second time in UTC, so `computedAt` can be compared exactly after passing through
// the stored document.
const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
}

// Both services keep their numbers in the settings store, so tests build a second instance on the
// same store to act as a relaunch and see what was really saved.
class TestChannelStatistics : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;

    // Reads the saved document past the services, to check its layout. An unset or unreadable
    // value gives an empty object.
    QJsonObject stored(const Setting<QByteArray> &setting) const
    {
        return QJsonDocument::fromJson(m_settings->get(setting)).object();
    }

private Q_SLOTS:
    void init()
    {
        // The old store is destroyed before its file is removed, so nothing it writes on closing
        // can bring the file back for the next test.
        m_settings.reset();
        QFile::remove(m_dir.filePath(u"nolvar.conf"_s));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
    }

    // The minimum applies to what remains after filtering: eight with one odd length leaves seven
    // and gives nothing, nine leaves eight and is enough.
    void adapterNeedsEightEmbeddingsOfOneLength_data()
    {
        QTest::addColumn<int>("templates");
        QTest::addColumn<bool>("oneOfAnotherLength");
        QTest::addColumn<int>("counted");
        QTest::newRow("seven") << 7 << false << 0;
        QTest::newRow("eight") << 8 << false << 8;
        QTest::newRow("eight, one of another length") << 8 << true << 0;
        QTest::newRow("nine, one of another length") << 9 << true << 8;
    }

    void adapterNeedsEightEmbeddingsOfOneLength()
    {
        QFETCH(int, templates);
        QFETCH(bool, oneOfAnotherLength);
        QFETCH(int, counted);
        std::vector<VoiceTemplate> voiceprint;
        for (int i = 0; i < templates; ++i) {
            // The odd one sits at index 3, so the first embedding has the common length.
            const bool odd = oneOfAnotherLength && i == 3;
            voiceprint.push_back(withEmbeddings(std::vector<float>(odd ? 5 : 4, float(i))));
        }
        // Present in every row and not counted in any: in the last row ten templates go in and
        // eight are used.
        voiceprint.push_back(withEmbeddings(std::nullopt));
        SpeakerLinearAdapter adapter(*m_settings);
        adapter.recompute(voiceprint, now);
        const auto stats = adapter.stats(u"ecapa"_s);
        QCOMPARE(stats.has_value(), counted > 0);
        if (stats)
            QCOMPARE(stats->templateCount, counted);
        // No template here carries the other model's embedding, and one model's statistics must
        // not appear under another name.
        QVERIFY(!adapter.stats(u"wespeaker"_s));
        QVERIFY(!adapter.stats(u"ensemble"_s));
    }

    void adapterStatisticsAndTheirDocument()
    {
        std::vector<VoiceTemplate> voiceprint;
        // The first dimension never varies; the second is 0…7 (sample deviation √6).
        for (int i = 0; i < 8; ++i)
            voiceprint.push_back(withEmbeddings(std::vector<float>{0.5f, float(i)}));
        {
            SpeakerLinearAdapter adapter(*m_settings);
            adapter.recompute(voiceprint, now);
            const auto stats = adapter.stats(u"ecapa"_s);
            // The second mean is (0 + … + 7) / 8 = 3.5. The squared deviations add up to 42, and
            // 42 / 7 = 6 gives the deviation √6, about 2.45.
            QCOMPARE(stats->mean, (std::vector<float>{0.5f, 3.5f}));
            // A dimension that does not vary has deviation zero, whose inverse would be infinite;
            // it is held at 100, as for a deviation of 0.01.
            QCOMPARE(stats->inverseStd[0], 100.0f);
            QVERIFY(qAbs(stats->inverseStd[1] - float(1 / std::sqrt(6.0))) < 1e-6f);
        }
        const QJsonObject document = stored(SpeakerVerifierSettings::linearAdapter);
        // A model without statistics has no key in the document at all, not an empty entry.
        QVERIFY(!document.contains(u"wespeaker"_s));
        QCOMPARE(document.value(u"ecapa"_s).toObject().value(u"templateCount"_s).toInt(), 8);
        QCOMPARE(document.value(u"ecapa"_s).toObject().value(u"backend"_s).toString(), u"ecapa"_s);

        SpeakerLinearAdapter relaunched(*m_settings);
        QCOMPARE(relaunched.stats(u"ecapa"_s)->computedAt, now);
        // Clearing has to reach both the memory of this instance and the saved setting; the fresh
        // adapter two lines below would otherwise load the statistics again.
        relaunched.clearAll();
        QVERIFY(!relaunched.stats(u"ecapa"_s));
        QVERIFY(!m_settings->isSet(SpeakerVerifierSettings::linearAdapter));
        QVERIFY(!SpeakerLinearAdapter(*m_settings).stats(u"ecapa"_s));
    }

    void aCentroidIsReadyAtTwenty()
    {
        PersonalChannelStatsService stats(*m_settings);
        QVERIFY(!stats.centroid(u"mic"_s, u"ecapa"_s));
        // The first observation becomes the mean as it is, with a count of 1.
        stats.observe(std::vector<float>{2, 0}, u"mic"_s, u"ecapa"_s);
        QCOMPARE(stats.centroid(u"mic"_s, u"ecapa"_s)->mean, (std::vector<float>{2, 0}));
        QCOMPARE(stats.centroid(u"mic"_s, u"ecapa"_s)->count, 1);
        // Starts at 1 because one observation is already in: 18 more make 19, one short of ready.
        for (int i = 1; i < 19; ++i)
            stats.observe(std::vector<float>{0, 2}, u"mic"_s, u"ecapa"_s);
        auto centroid = stats.centroid(u"mic"_s, u"ecapa"_s);
        QVERIFY(!centroid->isReady());
        const std::vector<float> embedding{1, 1};
        // Until the mean is ready the embedding comes back untouched, so a few early observations
        // cannot distort verification.
        QCOMPARE(PersonalChannelStatsService::channelNormalised(embedding, centroid), embedding);
        stats.observe(std::vector<float>{0, 2}, u"mic"_s, u"ecapa"_s);
        centroid = stats.centroid(u"mic"_s, u"ecapa"_s);
        QVERIFY(centroid->isReady());
        // One (2, 0) and nineteen (0, 2) average to (2 / 20, 38 / 20) = (0.1, 1.9).
        QVERIFY(qAbs(centroid->mean[0] - 0.1f) < 1e-6f && qAbs(centroid->mean[1] - 1.9f) < 1e-6f);
        // (1, 1) − (0.1, 1.9) = (0.9, −0.9), to unit length.
        const std::vector<float> normalised = PersonalChannelStatsService::channelNormalised(embedding, centroid);
        QVERIFY(qAbs(normalised[0] - float(std::sqrt(0.5))) < 1e-5f && qAbs(normalised[1] + float(std::sqrt(0.5))) < 1e-5f);
        // Equal to the mean, or of another length: unchanged.
        QCOMPARE(PersonalChannelStatsService::channelNormalised(centroid->mean, centroid), centroid->mean);
        const std::vector<float> longer{1, 1, 1};
        QCOMPARE(PersonalChannelStatsService::channelNormalised(longer, centroid), longer);
        // Another model's embedding length restarts the mean.
        stats.observe(std::vector<float>{3, 3, 3}, u"mic"_s, u"ecapa"_s);
        QCOMPARE(stats.centroid(u"mic"_s, u"ecapa"_s)->count, 1);
        QCOMPARE(stats.centroid(u"mic"_s, u"ecapa"_s)->mean, (std::vector<float>{3, 3, 3}));
    }

    void observationsAreCoalescedAndNoneIsLost()
    {
        {
            PersonalChannelStatsService stats(*m_settings);
            QSignalSpy writes(m_settings.get(), &SettingsStore::changed);
            // From many threads at once: each read-modify-write holds the lock throughout.
            QList<QFuture<void>> jobs;
            for (int t = 0; t < 5; ++t) {
                jobs.append(QtConcurrent::run([&stats] {
                    for (int i = 0; i < 10; ++i)
                        stats.observe(std::vector<float>{0.6f, 0.8f}, u"mic"_s, u"wespeaker"_s);
                }));
            }
            // The jobs hold `stats` by reference, so they must finish before the block ends and
            // destroys it.
            for (QFuture<void> &job : jobs)
                job.waitForFinished();
            // 5 threads × 10 observations; a lost update would leave the count below 50.
            QCOMPARE(stats.centroid(u"mic"_s, u"wespeaker"_s)->count, 50);
            // The write waits for the event loop, which this test has to run by hand.
            QCoreApplication::processEvents();
            // Fifty observations lead to one write, not fifty.
            QCOMPARE(writes.count(), 1);
        }
        const QJsonObject document = stored(SpeakerVerifierSettings::channelStats);
        QCOMPARE(document.value(u"mic"_s).toObject().value(u"wespeaker"_s).toObject().value(u"count"_s).toInt(), 50);
        PersonalChannelStatsService relaunched(*m_settings);
        QCOMPARE(relaunched.centroid(u"mic"_s, u"wespeaker"_s)->count, 50);
        relaunched.clearAll();
        QVERIFY(!PersonalChannelStatsService(*m_settings).centroid(u"mic"_s, u"wespeaker"_s));
    }

    // An earlier build averaged the first model's output at the network's own scale: such a mean
    // would pull every normalised embedding towards it, so it is learnt again rather than used.
    void aMeanLongerThanOneIsLearntAgain()
    {
        {
            PersonalChannelStatsService stats(*m_settings);
            for (int i = 0; i < 20; ++i) {
                // (6, 8) has length 10 and (0.6, 0.8) has length 1. Both are seen 20 times, so the
                // length is what sets them apart and not the count.
                stats.observe(std::vector<float>{6, 8}, u"mic"_s, u"ecapa"_s);
                stats.observe(std::vector<float>{0.6f, 0.8f}, u"mic"_s, u"wespeaker"_s);
            }
            // Lets the pending write go out, so that the next instance has something to load.
            QCoreApplication::processEvents();
        }
        PersonalChannelStatsService relaunched(*m_settings);
        // The rejection shows on loading: within one instance `aCentroidIsReadyAtTwenty` works
        // with means longer than one. It is made per model, so the other mean for the same
        // microphone keeps its 20 observations.
        QVERIFY(!relaunched.centroid(u"mic"_s, u"ecapa"_s));
        QCOMPARE(relaunched.centroid(u"mic"_s, u"wespeaker"_s)->count, 20);
    }
};

// The core application made here provides the event loop that the coalesced writes need.
QTEST_GUILESS_MAIN(TestChannelStatistics)
#include "tst_channel_statistics.moc"
