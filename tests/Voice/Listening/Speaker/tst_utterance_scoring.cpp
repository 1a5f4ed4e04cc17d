// Scoring one utterance against a voiceprint with embeddings the test chooses: the fallback to
// hand-made features, strong identity, lanes a template lacks, channel normalisation across
// microphones, the impostor cohort growing from clear rejections, and the speculative embedding
// taken only for audio of the utterance itself.
#include "Voice/Listening/Speaker/UtteranceScoring.h"

#include "Core/SettingsStore.h"
#include "Voice/Listening/Speaker/CohortEmbeddingStoreService.h"
#include "Voice/Listening/Speaker/ScoreFactors.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"

#include "Voice/Listening/Speaker/SpeakerSignals.h"
#include "support/ManualClock.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using Backend = VoiceTuningSettings::SpeakerEmbeddingBackend;

namespace
{
// Takes its argument by value, so the caller's vector stays as it was while the copy is scaled to
// length 1.
std::vector<float> unit(std::vector<float> v)
{
    SpeakerFeatures::l2Normalise(v);
    return v;
}

// The square root of one half, about 0.707: the size of each non-zero component in a unit vector
// that has two equal ones, such as unit({1, 1, 0}).
const float half = float(std::sqrt(0.5));
}

// The audio is one fixed synthetic tone, so its acoustic features are the same in each test.
// Outcomes are steered by the embeddings, microphones and capture spans that a test puts into the
// templates and inputs.
class TestUtteranceScoring : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    std::vector<float> m_samples;
    // Counts calls to the embedder made by inputs(), so a test can prove that the model was
    // skipped and not merely that its result went unused.
    int m_ecapaCalls = 0;

    // A template of the utterance's own features, with the embedding given.
    VoiceTemplate ownTemplate(std::optional<std::vector<float>> ecapa, const QString &mic = u"mic-a"_s)
    {
        // The same preparation as in run(), so the template's features equal the utterance's and
        // their cosine is 1.
        const std::vector<float> prepared = SpeakerFeatures::prepareSpeakerSamples(m_samples);
        VoiceTemplate voice;
        voice.envelope = SpeakerFeatures::computeEnvelope(prepared);
        voice.mfccVector = SpeakerFeatures::computeMFCCVector(prepared, SpeakerFeatures::melFilters());
        voice.f0Hz = SpeakerFeatures::estimatePitchStats(prepared).medianHz;
        voice.ecapaEmbedding = std::move(ecapa);
        voice.source = u"enrolled"_s;
        voice.micUID = mic;
        return voice;
    }

    // A template whose features point away from the utterance's: it never wins on them.
    VoiceTemplate foreignTemplate(const QString &mic)
    {
        VoiceTemplate voice = ownTemplate(std::nullopt, mic);
        // Flipping each sign turns the feature cosine from 1 into -1. Envelope and pitch stay
        // those of the utterance.
        for (float &v : voice.mfccVector)
            v = -v;
        return voice;
    }

    // Both embedders ignore the audio and return the fixed vectors given here. They hold copies,
    // because they run after this function has returned. The first also captures the test object,
    // which must therefore outlive the inputs.
    UtteranceScoring::Inputs inputs(std::vector<VoiceTemplate> templates, std::vector<float> ecapa,
                                    std::optional<std::vector<float>> wespeaker = std::nullopt)
    {
        UtteranceScoring::Inputs in;
        in.templates = std::make_shared<const std::vector<VoiceTemplate>>(std::move(templates));
        in.micUID = u"mic-a"_s;
        in.ecapa = [this, ecapa](std::span<const float>) {
            ++m_ecapaCalls;
            return std::optional(ecapa);
        };
        in.wespeaker = [wespeaker](std::span<const float>) { return wespeaker; };
        return in;
    }

    // Runs the scoring where a result is required. QVERIFY cannot be used in a function that
    // returns a value, so a missing result aborts the whole test program.
    VerifyResult run(const UtteranceScoring::Inputs &in)
    {
        const std::vector<float> prepared = SpeakerFeatures::prepareSpeakerSamples(m_samples);
        std::optional<VerifyResult> result = UtteranceScoring::compute(prepared, prepared, in, 0);
        if (!result)
            qFatal("no result");
        return *result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A voiced tone with a gentle vibrato, so its pitch spreads like speech.
        m_samples.resize(32000);
        // 32000 samples at 16000 per second give the 2.0 s checked later as analyzedSeconds. The
        // pitch is the derivative of the phase, 140 + 36π·cos(6πt) Hz, so it sweeps about 27 to
        // 253 Hz three times a second. The three amplitudes add up to 0.53 at most, so the signal
        // stays within ±1.
        for (size_t i = 0; i < m_samples.size(); ++i) {
            const double t = double(i) / 16000;
            const double phase = 2 * M_PI * (140 * t + 6 * std::sin(2 * M_PI * 3 * t));
            m_samples[i] = float(0.3 * std::sin(phase) + 0.15 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase));
        }
    }

    // Runs before each test function and each data row. The old store is destroyed before its file
    // is deleted, and the new one then starts without the channel statistics or cohort entries of
    // an earlier test.
    void init()
    {
        m_settings.reset();
        QFile::remove(m_dir.filePath(u"nolvar.conf"_s));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
        m_ecapaCalls = 0;
    }

    // No templates, or no samples in the first span, gives an empty result instead of a score of
    // 0.
    void nothingToScore()
    {
        auto in = inputs({}, {1, 0});
        QVERIFY(!UtteranceScoring::compute(m_samples, m_samples, in, 0));
        in = inputs({ownTemplate(std::nullopt)}, {1, 0});
        QVERIFY(!UtteranceScoring::compute({}, m_samples, in, 0));
    }

    void withoutEmbeddingsTheFeaturesDecide()
    {
        // The matching template comes second, so the cosine of 1 shows that the best template is
        // picked and not the first. The candidate has an embedding, but neither template has one
        // to compare it with.
        const VerifyResult result = run(inputs({foreignTemplate(u"mic-a"_s), ownTemplate(std::nullopt)}, {1, 0}));
        QVERIFY(!result.strongIdentityUsed);
        // The primary similarity is the best template's feature cosine.
        QVERIFY(qAbs(result.mfccCosine - 1) < 1e-5);
        // On this path pitch and voice likeness scale the similarity, and the product is clamped
        // to 0..1.
        QVERIFY(qAbs(result.cosine - std::clamp(result.pitchFactor * result.mfccCosine * result.effectiveVoiceLikeness, 0.0, 1.0))
                < 1e-9);
        QCOMPARE(result.effectiveVoiceLikeness, result.voiceLikeness);
        // The lane still ran and reports its candidate.
        QCOMPARE(result.ecapaEmbedding, std::optional(std::vector<float>{1, 0}));
        QCOMPARE(result.ecapaWindowsRun, 1);
        QCOMPARE(result.usedBackend, Backend::ecapa);
        QCOMPARE(result.analyzedSeconds, 2.0);
        QCOMPARE(result.f0VoicingRatio > 0.5, true);
        QVERIFY(result.timings.sumMs() > 0);
    }

    void aMatchingEmbeddingIsAStrongIdentity()
    {
        const VerifyResult result = run(inputs({foreignTemplate(u"mic-a"_s), ownTemplate(std::vector<float>{1, 0})}, {1, 0}));
        QVERIFY(result.strongIdentityUsed);
        // Equal embeddings have a raw cosine of 1, which calibrates to 0.975. The final score
        // equals the primary similarity here, and mfccCosine carries that similarity even though
        // it came from the embeddings.
        QVERIFY(qAbs(result.cosine - 0.975) < 1e-9);
        QVERIFY(qAbs(result.mfccCosine - 0.975) < 1e-9);
    }

    void aLaneATemplateLacksIsNotAveragedIn()
    {
        // This template matches on the first model and is orthogonal on the second, so its average
        // falls below 0.975. Were the missing lane of the other template counted as a zero, that
        // one would drop below 0.975 as well.
        VoiceTemplate both = ownTemplate(std::vector<float>{1, 0});
        both.wespeakerEmbedding = std::vector<float>{1, 0};
        // The first template has only the first model's embedding: 0.975 alone. The second
        // averages in the second model's 0 (0.16): not the best.
        auto in = inputs({ownTemplate(std::vector<float>{1, 0}), both}, {1, 0}, std::vector<float>{0, 1});
        in.backend = Backend::ensemble;
        const VerifyResult result = run(in);
        QVERIFY(qAbs(result.mfccCosine - 0.975) < 1e-9);
        QCOMPARE(result.wespeakerEmbedding, std::optional(std::vector<float>{0, 1}));
        QCOMPARE(result.usedBackend, Backend::ensemble);
    }

    void channelNormalisationAcrossMicrophones_data()
    {
        QTest::addColumn<int>("observations");
        QTest::addColumn<QString>("templateMic");
        QTest::addColumn<double>("primary");
        // Raw the two embeddings meet at 0.5 (0.794 calibrated); without each microphone's mean
        // they are the same voice (1, 0.975).
        const double raw = 0.75 + 0.08 / 0.18 * 0.10;
        // The rows differ only in the observation count and the template's microphone. A mean
        // counts from 20 observations on, and it is left out when template and candidate share a
        // microphone.
        QTest::newRow("both centroids ready") << 20 << u"mic-b"_s << 0.975;
        QTest::newRow("one short of ready") << 19 << u"mic-b"_s << raw;
        QTest::newRow("the candidate's own microphone stays raw") << 20 << u"mic-c"_s << raw;
    }

    void channelNormalisationAcrossMicrophones()
    {
        QFETCH(int, observations);
        QFETCH(QString, templateMic);
        QFETCH(double, primary);
        PersonalChannelStatsService stats(*m_settings);
        // Identical observations make each mean equal to the observed vector. Taking (0, 0.707, 0)
        // from the candidate (0.707, 0.707, 0) leaves (0.707, 0, 0). The template loses its third
        // component in the same way, so both point along the first axis.
        for (int i = 0; i < observations; ++i) {
            stats.observe(std::vector<float>{0, half, 0}, u"mic-c"_s, u"ecapa"_s);
            stats.observe(std::vector<float>{0, 0, half}, u"mic-b"_s, u"ecapa"_s);
        }
        // Template embedding (1, 0, 1)/√2 on its microphone; the candidate (1, 1, 0)/√2 on mic-c.
        std::vector<VoiceTemplate> templates{foreignTemplate(u"mic-a"_s), ownTemplate(unit({1, 0, 1}), templateMic)};
        auto in = inputs(templates, unit({1, 1, 0}));
        in.micUID = u"mic-c"_s;
        in.centroids = UtteranceScoring::makeChannelCentroidMap(templates, in.micUID, &stats);
        // Holds in the row with 19 observations too, so an entry in the map does not mean that its
        // mean is ready to be used.
        QVERIFY(in.centroids.contains(u"mic-c/ecapa"_s));
        const VerifyResult result = run(in);
        QVERIFY2(qAbs(result.mfccCosine - primary) < 1e-5, QByteArray::number(result.mfccCosine).constData());
        // The reported embedding is the candidate's own, before normalisation.
        QCOMPARE(result.ecapaEmbedding, std::optional(unit({1, 1, 0})));
        QCOMPARE(result.micUID, u"mic-c"_s);
    }

    void oneMicrophoneNeedsNoChannelMap()
    {
        PersonalChannelStatsService stats(*m_settings);
        // 20 observations are enough for a ready mean, so the empty map below comes from both
        // templates sharing mic-a. The candidate's different microphone, mic-z, does not change
        // that.
        for (int i = 0; i < 20; ++i)
            stats.observe(std::vector<float>{0, 1}, u"mic-a"_s, u"ecapa"_s);
        const std::vector<VoiceTemplate> templates{ownTemplate(std::nullopt), ownTemplate(std::nullopt, u"mic-a"_s)};
        QVERIFY(UtteranceScoring::makeChannelCentroidMap(templates, u"mic-z"_s, &stats).empty());
        QVERIFY(UtteranceScoring::makeChannelCentroidMap(templates, u"mic-z"_s, nullptr).empty());
    }

    void aClearRejectionOfALiveVoiceJoinsTheCohort()
    {
        CohortEmbeddingStoreService cohort(*m_settings);
        auto in = inputs({ownTemplate(std::vector<float>{1, 0})}, {0, 1});
        in.cohort = &cohort;
        const VerifyResult result = run(in);
        // Checked before the cohort, so that a tone which stops passing as a live voice fails here
        // with its own message and not as a missing cohort entry.
        QVERIFY2(result.hnr >= 5 && result.universalVoiceLikeness >= 0.5, "the tone must sound like a live voice");
        QVERIFY(result.cosine < 0.3);
        QCOMPARE(cohort.cohort(u"ecapa"_s), (std::vector<std::vector<float>>{{0, 1}}));
        // An accepted owner does not.
        in = inputs({ownTemplate(std::vector<float>{1, 0})}, {1, 0});
        // The same store is used again, so the count must stay at the 1 left by the rejection.
        in.cohort = &cohort;
        QVERIFY(run(in).cosine > 0.9);
        QCOMPARE(cohort.count(u"ecapa"_s), 1);
    }

    void theSpeculativeEmbedding_data()
    {
        QTest::addColumn<float>("bestCosine");
        QTest::addColumn<qint64>("audioStart");
        QTest::addColumn<bool>("withCapture");
        QTest::addColumn<bool>("taken");
        // The capture runs from 10000 to 15000 and the speculative audio is 1000 long, so a start
        // of 11000 lies inside and 14500 ends at 15500, outside. The refused spans carry a cosine
        // of 0.99, which leaves the span as the only ground for refusal; 0.6 and 0.5 lie on either
        // side of the quality limit.
        QTest::newRow("of this utterance, good enough") << 0.6f << qint64(11000) << true << true;
        QTest::newRow("of this utterance, not good enough") << 0.5f << qint64(11000) << true << false;
        QTest::newRow("of an earlier utterance") << 0.99f << qint64(2000) << true << false;
        QTest::newRow("reaching past the utterance's end") << 0.99f << qint64(14500) << true << false;
        QTest::newRow("an utterance of unknown capture") << 0.99f << qint64(11000) << false << false;
    }

    void theSpeculativeEmbedding()
    {
        QFETCH(float, bestCosine);
        QFETCH(qint64, audioStart);
        QFETCH(bool, withCapture);
        QFETCH(bool, taken);
        SpeculativeEcapaState slot(m_clock);
        // The slot has to be armed first, since it refuses a result while unarmed.
        slot.arm(m_clock.now());
        // The speculative embedding is another speaker's: only the utterance's own pass finds the owner.
        SpeculativeEcapaState::Result speculative;
        speculative.embedding = {0, 1};
        speculative.bestCosine = bestCosine;
        speculative.completedAt = m_clock.now();
        speculative.voicing = 0.7f;
        speculative.audioSpan = {audioStart, audioStart + 1000};
        QVERIFY(slot.store(speculative));
        auto in = inputs({ownTemplate(std::vector<float>{1, 0})}, {1, 0});
        in.speculative = &slot;
        if (withCapture)
            in.capture = CaptureSpan{10000, 15000};
        const VerifyResult result = run(in);
        QCOMPARE(result.ecapaEarlyExited, taken);
        QCOMPARE(result.ecapaWindowsRun, taken ? 0 : 1);
        QCOMPARE(m_ecapaCalls, taken ? 0 : 1);
        QCOMPARE(result.ecapaEmbedding, std::optional(std::vector<float>(taken ? std::vector<float>{0, 1} : std::vector<float>{1, 0})));
        // The stored embedding is orthogonal to the template, so a score above 0.9 can come only
        // from the utterance's own pass.
        QCOMPARE(result.cosine > 0.9, !taken);
        // Used or not, the slot is spent.
        QVERIFY(!slot.isArmed());
        QVERIFY(!slot.consume());
    }

    void theSlotItself()
    {
        SpeculativeEcapaState slot(m_clock);
        SpeculativeEcapaState::Result result;
        result.embedding = {1};
        result.completedAt = m_clock.now();
        QVERIFY(!slot.store(result));
        slot.arm(m_clock.now());
        QVERIFY(slot.store(result));
        // Re-arming drops what was there.
        slot.arm(m_clock.now().addSecs(1));
        QVERIFY(!slot.consume());
        // Taking from the slot disarms it even when there was nothing to hand out.
        QVERIFY(!slot.isArmed());
        // Up to 620 s old it is still given out; then the slot is empty.
        for (const auto &[ageMs, given] : {std::pair{qint64(620000), true}, std::pair{qint64(620500), false}}) {
            // Each round arms again because the previous consume() disarmed the slot. The clock
            // stands still and the completion time is moved back instead. The result of 620.5 s is
            // still accepted by store(); its age counts only when it is taken out.
            slot.arm(m_clock.now());
            result.completedAt = m_clock.now().addMSecs(-ageMs);
            QVERIFY(slot.store(result));
            QCOMPARE(slot.consume().has_value(), given);
            QVERIFY(!slot.consume());
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUtteranceScoring)
#include "tst_utterance_scoring.moc"
