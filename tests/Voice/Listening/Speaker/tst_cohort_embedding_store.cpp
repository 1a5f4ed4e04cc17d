// The impostor cohort: its capacity, what it refuses, stored documents it cannot read, the score
// normalisation against it, and writes coalesced to one per turn of the event loop.
#include "Voice/Listening/Speaker/CohortEmbeddingStoreService.h"

#include "Core/SettingsStore.h"
#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Voice/Listening/Speaker/EmbeddingJson.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace
{
// A unit vector at `degrees` in the first two dimensions: its cosine with (1, 0, …) is cos(angle).
std::vector<float> atCosine(double cosine, size_t size = 4)
{
    // Needs a size of at least 2, since places 0 and 1 are written unconditionally. A cosine of
    // 0.2 gives (0.2, 0.98, 0, 0).
    std::vector<float> v(size, 0.0f);
    v[0] = float(cosine);
    // The clamp at 0 keeps rounding near a cosine of ±1 from asking for the root of a negative
    // number, which would be NaN.
    v[1] = float(std::sqrt(std::max(0.0, 1 - cosine * cosine)));
    return v;
}

float dot(std::span<const float> a, std::span<const float> b)
{
    // Hands the normalisation rows the embedder's own cosine, unlike the bare sum of products in
    // the restart test.
    return SpeakerEmbedder::cosineSimilarity(a, b);
}

// `kept` is `given` at unit length.
bool near(const std::vector<float> &kept, const std::vector<float> &given)
{
    const std::vector<float> expected = SpeakerEmbedder::unitLength(given);
    // Checked before the loop, which indexes both vectors by the length of `kept`.
    if (kept.size() != expected.size())
        return false;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (std::abs(kept[i] - expected[i]) > 1e-6f)
            return false;
    }
    return true;
}
}

// A restart is played by building a second CohortEmbeddingStoreService over the same m_settings:
// what it knows then can only have come through the settings, not from the first store's memory.
class TestCohortEmbeddingStore : public QObject
{
    Q_OBJECT

private:
    // Declared before m_settings, so it is destroyed after it: the directory outlives the store
    // that uses a file in it.
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    // Its cosine with atCosine(c) is c itself, so the numbers given to cohortAt are the impostor
    // scores.
    const std::vector<float> m_candidate{1, 0, 0, 0};

    std::vector<std::vector<float>> cohortAt(std::initializer_list<double> cosines)
    {
        std::vector<std::vector<float>> cohort;
        for (double c : cosines)
            cohort.push_back(atCosine(c));
        return cohort;
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so no cohort leaks from one
    // into the next.
    void init()
    {
        // The old store has to be gone before its file is removed and reopened. Assigning the new
        // one alone would construct it while the old one still lived.
        m_settings.reset();
        QFile::remove(m_dir.filePath(u"nolvar.conf"_s));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
    }

    void theOldestLeavesAtCapacityAndTheCohortSurvivesARestart()
    {
        {
            CohortEmbeddingStoreService store(*m_settings);
            // One more than the capacity: (0, 1) is pushed out, which leaves (1, 1) at the front
            // and (100, 1) at the back.
            for (int i = 0; i < 101; ++i)
                store.ingest({float(i), 1}, u"ecapa"_s);
            // Each model has its own cohort: this neither pushes an ecapa entry out nor has to
            // match its length.
            store.ingest({1, 2, 3}, u"wespeaker"_s);
            QCOMPARE(store.count(u"ecapa"_s), 100);
            // Kept at unit length, as every embedding is compared.
            QVERIFY(near(store.cohort(u"ecapa"_s).front(), {1, 1}));
            // Unknown models have no cohort and take nothing.
            store.ingest({1}, u"ensemble"_s);
            QCOMPARE(store.count(u"ensemble"_s), 0);
            QVERIFY(store.cohort(u"ensemble"_s).empty());
            // The write waits for a turn of the event loop, so it gets one before the store goes
            // out of scope.
            QCoreApplication::processEvents();
        }
        CohortEmbeddingStoreService restarted(*m_settings);
        QCOMPARE(restarted.count(u"ecapa"_s), 100);
        // The order survives too: the newest is still last, so the next one to leave would still
        // be the oldest.
        QVERIFY(near(restarted.cohort(u"ecapa"_s).back(), {100, 1}));
        QCOMPARE(restarted.count(u"wespeaker"_s), 1);
    }

    // An earlier build kept impostors at the model's own scale. After a restart they come back at
    // unit length, so even a plain dot product scores them as cosines: the delta is that of the
    // same voices stored at unit length (mean 0.3, deviation 0.1: one deviation above is 0.05).
    void impostorsStoredAtAnotherScaleScoreNormalisedAfterARestart()
    {
        const auto spread = cohortAt({0.2, 0.2, 0.2, 0.2, 0.2, 0.4, 0.4, 0.4, 0.4, 0.4});
        QJsonArray ecapa;
        for (size_t i = 0; i < spread.size(); ++i) {
            std::vector<float> scaled = spread[i];
            // Alternating scales, so no single factor could put the cohort right. Left as stored,
            // a cosine of 0.2 would score 0.002 or 7.4 in a plain dot product.
            const float scale = i % 2 ? 37.0f : 0.01f;
            for (float &v : scaled)
                v *= scale;
            ecapa.append(EmbeddingJson::toArray(scaled));
        }
        // Set directly, because ingest would bring the vectors to unit length first. The empty
        // wespeaker array is needed: a document without that key loads as empty.
        m_settings->set(SpeakerVerifierSettings::cohortEmbeddings,
                        QJsonDocument(QJsonObject{{u"ecapa"_s, ecapa}, {u"wespeaker"_s, QJsonArray()}})
                            .toJson(QJsonDocument::Compact));

        const CohortEmbeddingStoreService restarted(*m_settings);
        const auto cohort = restarted.cohort(u"ecapa"_s);
        QCOMPARE(cohort.size(), spread.size());
        // Does not divide by the lengths, so an impostor that is not at unit length shows up here,
        // where a cosine would hide it.
        const auto plainDot = [](std::span<const float> a, std::span<const float> b) {
            double sum = 0;
            for (size_t i = 0; i < a.size() && i < b.size(); ++i)
                sum += double(a[i]) * b[i];
            return float(sum);
        };
        // A vector's product with itself is its squared length, so 1 means unit length. The
        // message names the impostor that fails.
        for (size_t i = 0; i < cohort.size(); ++i)
            QVERIFY2(std::abs(plainDot(cohort[i], cohort[i]) - 1.0f) < 1e-5f, qPrintable(QString::number(i)));
        QVERIFY(qAbs(CohortEmbeddingStoreService::computeAsNormDelta(m_candidate, 0.4f, cohort, plainDot) - 0.05f)
                < 1e-5f);
    }

    void refusedEmbeddingsScheduleNoWrite()
    {
        CohortEmbeddingStoreService store(*m_settings);
        // Watches the settings, not the cohort: each write of the stored document shows up as a
        // change.
        QSignalSpy writes(m_settings.get(), &SettingsStore::changed);
        store.ingest({}, u"ecapa"_s);
        // One NaN refuses the whole embedding, although the first number is good.
        store.ingest({1, std::nanf("")}, u"ecapa"_s);
        // Without this turn a scheduled write would still be pending, and the count of 0 would
        // prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(writes.count(), 0);
        QCOMPARE(store.count(u"ecapa"_s), 0);
    }

    void unreadableDocumentsLoadEmpty_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // The ecapa list is readable by itself, but a document is taken whole or not at all.
        QTest::newRow("no wespeaker key") << QByteArray(R"({"ecapa":[[1,2]]})");
        QTest::newRow("a string among numbers") << QByteArray(R"({"ecapa":[[1,"x"]],"wespeaker":[]})");
        QTest::newRow("not JSON") << QByteArray("{{");
        // 1e60 is valid JSON and fits a double, but the largest float is about 3.4e38.
        QTest::newRow("a number beyond a float") << QByteArray(R"({"ecapa":[[1e60,0]],"wespeaker":[]})");
    }

    void unreadableDocumentsLoadEmpty()
    {
        QFETCH(QByteArray, stored);
        m_settings->set(SpeakerVerifierSettings::cohortEmbeddings, stored);
        CohortEmbeddingStoreService store(*m_settings);
        QCOMPARE(store.count(u"ecapa"_s), 0);
        QCOMPARE(store.count(u"wespeaker"_s), 0);
    }

    void normalisationDelta_data()
    {
        QTest::addColumn<std::vector<std::vector<float>>>("cohort");
        QTest::addColumn<float>("raw");
        QTest::addColumn<float>("delta");
        // Ten is the least that counts, as the flat cohort of ten below shows. With nine, the raw
        // score stays as it is, however far it lies from the mean of 0.2.
        QTest::newRow("nine impostors are too few") << cohortAt({0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}) << 0.5f << 0.0f;
        auto mixed = cohortAt({0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2});
        for (int i = 0; i < 3; ++i)
            mixed.push_back({1, 0, 0});
        // The three have 3 numbers against the candidate's 4 and are left out before counting, so
        // nine remain: too few again.
        QTest::newRow("12 of which 3 of another length") << mixed << 0.5f << 0.0f;
        const auto flat = cohortAt({0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2});
        // The deviation is 0, so a floor stands in for it as the divisor. The distance of 0.3 then
        // gives a large quotient, which is cut to 0.1.
        QTest::newRow("no spread: the floor, then the limit") << flat << 0.5f << 0.1f;
        QTest::newRow("no spread, at the mean") << flat << 0.2f << 0.0f;
        // Mean 0.3, standard deviation 0.1.
        const auto spread = cohortAt({0.2, 0.2, 0.2, 0.2, 0.2, 0.4, 0.4, 0.4, 0.4, 0.4});
        // (0.4 − 0.3) / 0.1 is 1, times 0.05. The deviation divides by n, not n − 1: the latter
        // would give about 0.047 and miss the tolerance.
        QTest::newRow("one deviation above") << spread << 0.4f << 0.05f;
        // (0.1 − 0.3) / 0.1 is −2, which lands on the lower limit of −0.1.
        QTest::newRow("two below, limited") << spread << 0.1f << -0.1f;
        auto crowded = spread;
        for (double c : {0.0, -0.5, 0.1, 0.15})
            crowded.push_back(atCosine(c));
        // The four added scores are left out and the ten higher ones decide. A mean over all
        // fourteen would be about 0.196 instead of 0.3.
        QTest::newRow("lower impostors change nothing") << crowded << 0.4f << 0.05f;
        // Against (1, 0, 0, 0) an infinity in the second place scores 0 × ∞: no number.
        std::vector<std::vector<float>> unscorable(3, {0, std::numeric_limits<float>::infinity(), 0, 0});
        // The unscorable three stand in front, and exactly ten usable impostors remain, just
        // enough to normalise.
        unscorable.insert(unscorable.end(), spread.begin(), spread.end());
        QTest::newRow("impostors whose score is no number do not count") << unscorable << 0.4f << 0.05f;
        // The result must be a real 0: a NaN delta would fail the check, as NaN is not below any
        // tolerance.
        QTest::newRow("a raw score that is no number shifts nothing") << spread << std::numeric_limits<float>::quiet_NaN() << 0.0f;
    }

    void normalisationDelta()
    {
        QFETCH(std::vector<std::vector<float>>, cohort);
        QFETCH(float, raw);
        QFETCH(float, delta);
        QVERIFY(qAbs(CohortEmbeddingStoreService::computeAsNormDelta(m_candidate, raw, cohort, dot) - delta) < 1e-5f);
    }

    void ingestionsBetweenTwoTurnsCostOneWrite()
    {
        CohortEmbeddingStoreService store(*m_settings);
        QSignalSpy writes(m_settings.get(), &SettingsStore::changed);
        for (int i = 0; i < 3; ++i)
            store.ingest({float(i)}, u"ecapa"_s);
        // Ingesting writes nothing on the spot, it only schedules.
        QCOMPARE(writes.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(writes.count(), 1);
        // A second turn with nothing new must not write again.
        QCoreApplication::processEvents();
        QCOMPARE(writes.count(), 1);
    }

    void anIngestionDuringAWriteGetsExactlyOneMore()
    {
        CohortEmbeddingStoreService store(*m_settings);
        int writes = 0;
        // The store is the connection's context object, so the connection ends with it and the
        // lambda cannot run on a dead store.
        connect(m_settings.get(), &SettingsStore::changed, &store, [&] {
            // Arrives while the first write runs.
            if (++writes == 1)
                store.ingest({9}, u"wespeaker"_s);
        });
        store.ingest({1}, u"ecapa"_s);
        // More turns than two writes need, so that an endless chain of writes would show in the
        // count.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(writes, 2);
        // Counting is not enough: the second write must also carry the embedding that arrived
        // during the first.
        const QJsonObject stored = QJsonDocument::fromJson(m_settings->get(SpeakerVerifierSettings::cohortEmbeddings)).object();
        QCOMPARE(stored.value(u"wespeaker"_s).toArray().size(), 1);
    }

    void clearingEmptiesMemoryAndStorageAndRunsOncePerInstallation()
    {
        {
            CohortEmbeddingStoreService store(*m_settings);
            store.ingest({1, 2}, u"ecapa"_s);
            // Lets the write land, so that clearing has a stored document to remove.
            QCoreApplication::processEvents();
            store.clearOncePerInstallation();
            QCOMPARE(store.count(u"ecapa"_s), 0);
            QVERIFY(!m_settings->isSet(SpeakerVerifierSettings::cohortEmbeddings));
            // Comes after the clearing, so it is what a second clearing would wrongly take away.
            store.ingest({3, 4}, u"ecapa"_s);
            QCoreApplication::processEvents();
        }
        CohortEmbeddingStoreService relaunched(*m_settings);
        // Does nothing, although this is a new object: that the clearing has run is remembered in
        // the settings, outside the cohort document it removed.
        relaunched.clearOncePerInstallation();
        QCOMPARE(relaunched.count(u"ecapa"_s), 1);
        // Has no such once-only guard and empties the cohort each time it is called.
        relaunched.clearAll();
        QCOMPARE(relaunched.count(u"ecapa"_s), 0);
        QVERIFY(!m_settings->isSet(SpeakerVerifierSettings::cohortEmbeddings));
    }
};

// Runs on a QCoreApplication, which provides the event loop the tests turn by hand and needs no
// display.
QTEST_GUILESS_MAIN(TestCohortEmbeddingStore)
#include "tst_cohort_embedding_store.moc"
