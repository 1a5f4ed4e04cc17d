// What callers decide an owner score with, and what the verifier learns from accepted utterances:
// the configured threshold, the per-microphone ramp, the reliefs and the trust window on the
// manual clock, adaptive templates with their quality test, near-duplicates and eviction, and the
// personal baseline back-filled from the journal when the user scope changes.
#include "Voice/Listening/SpeakerVerifierService.h"

#include "Core/SettingsStore.h"
#include "Platform/Onnx/ECAPASpeakerEmbedder.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"
#include "Voice/Listening/Speaker/PersonalBaseline.h"
#include "Voice/Listening/Speaker/PersonalChannelStatsService.h"
#include "Voice/Listening/Speaker/SpeakerLinearAdapter.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Offer = SpeakerVerifierService::AdaptiveOffer;

namespace
{
// A unit feature vector pointing along `axis`, tilted towards the next axis by `tilt`.
std::vector<float> mfccAlong(int axis, float tilt = 0)
{
    // With no tilt, vectors on different axes are at right angles, cosine 0, so templates built on
    // them cannot pass for near-duplicates. The remainder wraps the tilt of axis 25 round to axis
    // 0.
    std::vector<float> v(26, 0.0f);
    v[size_t(axis)] = 1;
    v[size_t(axis + 1) % 26] = tilt;
    return v;
}

// Envelope and pitch are the same for each template, so tests tell templates apart by axis,
// source, microphone and time. The flat envelope has unit length: 256 × 0.0625² = 1. Giving each
// template its own `secondsIn` makes createdAt usable as its identity, as the eviction test does.
VoiceTemplate held(const QString &source, std::optional<QString> mic, int axis, qint64 secondsIn)
{
    VoiceTemplate voice;
    voice.envelope.assign(256, 0.0625f);
    voice.mfccVector = mfccAlong(axis);
    voice.f0Hz = 150;
    voice.createdAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(secondsIn);
    voice.source = source;
    voice.micUID = std::move(mic);
    return voice;
}

// Envelope and pitch match those of `held`, which leaves the feature vector, the observed score
// and the microphone to decide the outcome. The fields are filled by position, so this must follow
// the order in AdaptiveOffer.
Offer offer(const std::vector<float> &mfcc, std::optional<QString> mic, double observed = 0.95)
{
    return Offer{std::vector<float>(256, 0.0625f), mfcc, 150, std::vector<float>{1, 0}, std::nullopt, observed, std::move(mic)};
}

const QString enrolled = QString::fromLatin1(VoiceTemplate::sourceEnrolled);
const QString adaptive = QString::fromLatin1(VoiceTemplate::sourceAdaptive);
}

// init() gives each test a new settings file, but the manual clock is shared and carries on from
// where the test before left it. Expected times are therefore taken relative to m_clock.now().
class TestSpeakerThresholds : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    RecordingEventLog m_log;
    std::unique_ptr<ECAPASpeakerEmbedder> m_ecapa;
    std::unique_ptr<WeSpeakerEmbedder> m_wespeaker;
    QString m_micUID = u"mic-a"_s;

    // Templates reach the service through the settings, so they have to be stored before it is
    // constructed. The service works on m_settings and calls back into this object, so it must be
    // gone before init() replaces the store; tests keep it in a local variable.
    std::unique_ptr<SpeakerVerifierService> makeService(const std::vector<VoiceTemplate> &templates = {})
    {
        if (!templates.empty())
            m_settings->set(SpeakerVerifierSettings::voiceTemplates, *VoiceTemplate::encodeList(templates));
        return std::make_unique<SpeakerVerifierService>(
            SpeakerVerifierService::Peers{*m_settings, m_log, m_clock, *m_ecapa, *m_wespeaker, [this] { return m_micUID; }});
    }

    std::vector<VoiceTemplate> onMic(const QString &mic, int count, const QString &source = enrolled)
    {
        std::vector<VoiceTemplate> templates;
        for (int i = 0; i < count; ++i)
            templates.push_back(held(source, mic, i % 26, i));
        return templates;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_ecapa = std::make_unique<ECAPASpeakerEmbedder>(m_dir.filePath(u"no-models"_s), m_clock, m_log);
        m_wespeaker = std::make_unique<WeSpeakerEmbedder>(m_dir.filePath(u"no-models"_s), m_clock, m_log);
    }

    void init()
    {
        // The store writes its file when it is destroyed, so removing the file first would bring
        // the old values back. The microphone is put back because a test may have switched it.
        m_settings.reset();
        QFile::remove(m_dir.filePath(u"nolvar.conf"_s));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
        VoiceTuningSettings::refresh(*m_settings);
        m_micUID = u"mic-a"_s;
    }

    void theConfiguredThreshold_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("threshold");
        QTest::newRow("nothing") << QVariant() << 0.74;
        QTest::newRow("0.69 clamps up") << QVariant(0.69) << 0.70;
        QTest::newRow("0.99 clamps down") << QVariant(0.99) << 0.95;
        QTest::newRow("0.82 stays") << QVariant(0.82) << 0.82;
        QTest::newRow("text") << QVariant(u"strict"_s) << 0.74;
        // A bool converts to the number 1 in QVariant, which would clamp down to 0.95; expecting
        // 0.74 shows that a switch is not taken for a number.
        QTest::newRow("a switch") << QVariant(true) << 0.74;
        // Qt reads the text "nan" as a double, and a NaN fails both comparisons of a clamp, so it
        // has to be caught on its own.
        QTest::newRow("not finite") << QVariant(u"nan"_s) << 0.74;
    }

    void theConfiguredThreshold()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, threshold);
        if (stored.isValid())
            m_settings->set(SpeakerVerifierSettings::speakerThreshold, stored);
        QCOMPARE(makeService()->defaultThreshold(), threshold);
    }

    // The threshold climbs in a straight line from 0.05 with no template on the microphone to the
    // configured value at eight: 0.05 + (0.74 − 0.05) × n / 8. Four templates give 0.05 + 0.345 =
    // 0.395 and seven give 0.65375; from eight on it stays at 0.74 and the profile counts as
    // mature.
    void thePerMicrophoneRamp_data()
    {
        QTest::addColumn<int>("templates");
        QTest::addColumn<QString>("mic");
        QTest::addColumn<double>("configured");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<bool>("mature");
        QTest::newRow("no templates") << 0 << u"mic-a"_s << 0.74 << 0.05 << false;
        QTest::newRow("four") << 4 << u"mic-a"_s << 0.74 << 0.395 << false;
        QTest::newRow("seven") << 7 << u"mic-a"_s << 0.74 << 0.05 + 0.69 * 7 / 8 << false;
        QTest::newRow("eight") << 8 << u"mic-a"_s << 0.74 << 0.74 << true;
        QTest::newRow("twelve") << 12 << u"mic-a"_s << 0.74 << 0.74 << true;
        QTest::newRow("no microphone named") << 12 << QString() << 0.74 << 0.05 << false;
        QTest::newRow("another microphone") << 12 << u"mic-b"_s << 0.74 << 0.05 << false;
        // The ramp must not be stricter than the configured value: with 0.03 set, below the 0.05
        // floor, 0.03 itself is used.
        QTest::newRow("a configured value under the floor") << 4 << u"mic-a"_s << 0.03 << 0.03 << false;
    }

    void thePerMicrophoneRamp()
    {
        QFETCH(int, templates);
        QFETCH(QString, mic);
        QFETCH(double, configured);
        QFETCH(double, threshold);
        QFETCH(bool, mature);
        std::vector<VoiceTemplate> voiceprint = onMic(u"mic-a"_s, templates);
        // A template without a microphone joins each voiceprint and must not count for a named
        // one, or the row with seven would become mature. Nor may it match an unnamed microphone:
        // one template would lift that row from 0.05 to 0.13625.
        voiceprint.push_back(held(enrolled, std::nullopt, 3, 100));
        const auto service = makeService(voiceprint);
        QVERIFY(qAbs(service->effectiveVerifyThreshold(mic, configured) - threshold) < 1e-12);
        QCOMPARE(service->hasMatureProfile(mic), mature);
    }

    // Two separate countdowns on the manual clock: 900 s of relief after enrolment, which lowers a
    // threshold by 0.03 but not below 0, and 60 s of warm-up after launch. The launch time is kept
    // for the whole process, so the first warm-up check needs that no earlier test recorded one.
    void theClocksAfterEnrolmentAndLaunch()
    {
        const auto service = makeService();
        QCOMPARE(service->thresholdWithPostEnrollmentRelief(0.74), 0.74);
        QCOMPARE(service->postEnrollmentReliefSecondsRemaining(), 0.0);
        m_settings->set(SpeakerVerifierSettings::lastEnrollmentAt, m_clock.now());
        QCOMPARE(service->thresholdWithPostEnrollmentRelief(0.74), 0.71);
        QCOMPARE(service->thresholdWithPostEnrollmentRelief(0.02), 0.0);
        // advance() takes milliseconds: 899 of the 900 seconds pass, and the relief still applies
        // in full instead of fading out.
        m_clock.advance(899000);
        QCOMPARE(service->postEnrollmentReliefSecondsRemaining(), 1.0);
        QCOMPARE(service->thresholdWithPostEnrollmentRelief(0.74), 0.71);
        m_clock.advance(1000);
        QCOMPARE(service->thresholdWithPostEnrollmentRelief(0.74), 0.74);
        QCOMPARE(service->postEnrollmentReliefSecondsRemaining(), 0.0);

        QCOMPARE(service->bootWarmupSecondsRemaining(), 0.0);
        SpeakerVerifierService::recordProcessLaunch(m_clock);
        m_clock.advance(15000);
        // Only the first launch time counts.
        SpeakerVerifierService::recordProcessLaunch(m_clock);
        // 60 − 15. A second launch time that counted would give 60 here.
        QCOMPARE(service->bootWarmupSecondsRemaining(), 45.0);
        m_clock.advance(60000);
        QCOMPARE(service->bootWarmupSecondsRemaining(), 0.0);
    }

    void theEnvironmentRelief()
    {
        const auto service = makeService();
        const EnrolmentEnvSnapshot::Conditions same{u"mic-a"_s, 1500, 0.6, 150, 10};
        QCOMPARE(service->envDistanceRelief(same), 0.0);
        EnrolmentEnvSnapshot{u"mic-a"_s, 1500, 0.6, 150, 10, 3, m_clock.now()}.record(*m_settings);
        QCOMPARE(service->envDistanceRelief(same), 0.0);
        EnrolmentEnvSnapshot::Conditions otherMic = same;
        otherMic.micUID = u"mic-b"_s;
        QVERIFY(qAbs(service->envDistanceRelief(otherMic) - 0.02) < 1e-12);
        QVERIFY(qAbs(service->envDistanceRelief({u"mic-b"_s, 4000, 0, 300, -20}) - 0.05) < 1e-12);
    }

    void theTrustWindow()
    {
        const auto service = makeService();
        QVERIFY(!service->sessionTrustActive());
        QCOMPARE(service->effectiveAdaptiveThreshold(), 0.92);
        service->recordConfidentVerify();
        m_clock.advance(299000);
        QVERIFY(service->sessionTrustActive());
        QCOMPARE(service->effectiveAdaptiveThreshold(), 0.6);
        // 301 s after the confident result, just past the window; 299 s was still inside.
        m_clock.advance(2000);
        QVERIFY(!service->sessionTrustActive());
        // A confident time ahead of the wall clock (set back meanwhile) still counts as inside.
        service->recordConfidentVerify();
        m_clock.setNow(m_clock.now().addSecs(-3600));
        QVERIFY(service->sessionTrustActive());
    }

    // Two rules, chosen by how many templates the offered microphone has. On a young one the offer
    // must resemble an enrolled template and the observed score is ignored: tilt 1.3 gives cosine
    // 1/√2.69 ≈ 0.610 and passes even at score 0, tilt 1.34 gives about 0.598 and fails even at
    // 0.99. On a mature one the score decides, 0.92 included, and even tilt 3, cosine about 0.316,
    // is taken.
    void theQualityTestForAnAdaptiveTemplate_data()
    {
        QTest::addColumn<int>("onMic");
        QTest::addColumn<bool>("isEnrolled");
        QTest::addColumn<float>("tilt");
        QTest::addColumn<double>("observed");
        QTest::addColumn<bool>("added");
        // Tilt t gives an MFCC cosine of 1/√(1 + t²) to the enrolled template along the same axis.
        QTest::newRow("young microphone, close to the enrolment") << 0 << true << 1.3f << 0.0 << true;
        QTest::newRow("young microphone, too far") << 0 << true << 1.34f << 0.99 << false;
        QTest::newRow("not enrolled") << 0 << false << 0.5f << 0.99 << false;
        QTest::newRow("mature microphone, confident") << 8 << true << 3.0f << 0.92 << true;
        QTest::newRow("mature microphone, not confident") << 8 << true << 0.5f << 0.919 << false;
    }

    void theQualityTestForAnAdaptiveTemplate()
    {
        QFETCH(int, onMic);
        QFETCH(bool, isEnrolled);
        QFETCH(float, tilt);
        QFETCH(double, observed);
        QFETCH(bool, added);
        std::vector<VoiceTemplate> voiceprint;
        // On a third microphone, so that this template serves as the reference for similarity
        // without counting towards the maturity of mic-a or making the offer a near-duplicate
        // there.
        if (isEnrolled)
            voiceprint.push_back(held(enrolled, u"mic-z"_s, 0, 0));
        // Axes 10 to 17 are at right angles to the offer, which lies between axes 0 and 1, so the
        // refusal of near-duplicates cannot interfere.
        for (int i = 0; i < onMic; ++i)
            voiceprint.push_back(held(adaptive, u"mic-a"_s, 10 + i, i));
        const auto service = makeService(voiceprint);
        const int before = service->templateCount();
        QCOMPARE(service->addAdaptiveTemplate(offer(mfccAlong(0, tilt), u"mic-a"_s, observed)), added);
        QCOMPARE(service->templateCount(), before + (added ? 1 : 0));
    }

    void nearDuplicatesOnTheSameMicrophoneAreRefused()
    {
        PersonalChannelStatsService channels(*m_settings);
        const auto service = makeService({held(enrolled, u"mic-a"_s, 0, 0)});
        service->setPersonalChannelStats(&channels);
        // Distance 1 − 1/√1.0064 ≈ 0.0032 from the enrolled template.
        QVERIFY(!service->addAdaptiveTemplate(offer(mfccAlong(0, 0.08f), u"mic-a"_s)));
        // The per-microphone statistics learn from an accepted offer, so a refusal has to leave no
        // centroid behind.
        QVERIFY(!channels.centroid(u"mic-a"_s, u"ecapa"_s));
        // The same offer for another microphone is no duplicate; the device in effect when none is named.
        m_micUID = u"mic-b"_s;
        QVERIFY(service->addAdaptiveTemplate(offer(mfccAlong(0, 0.08f), std::nullopt)));
        const VoiceTemplate added = service->snapshotTemplatesForDiagnostics().back();
        QCOMPARE(added.source, adaptive);
        QCOMPARE(added.micUID, std::optional(u"mic-b"_s));
        QCOMPARE(added.createdAt, m_clock.now());
        QCOMPARE(channels.centroid(u"mic-b"_s, u"ecapa"_s)->count, 1);
        QVERIFY(!channels.centroid(u"mic-b"_s, u"wespeaker"_s));
        // Offers of the wrong shape are refused silently.
        Offer wrong = offer(mfccAlong(5), u"mic-c"_s);
        wrong.envelope.pop_back();
        QVERIFY(!service->addAdaptiveTemplate(wrong));
    }

    void aFullVoiceprintEvicts_data()
    {
        QTest::addColumn<int>("adaptiveOnA");
        QTest::addColumn<int>("adaptiveOnB");
        QTest::addColumn<QString>("evictedMic");
        // The offer for mic-a counts too: 10 + 1 ties with the 11 on mic-b, and mic-a sorts first.
        // In the next row 11 stands against 12, so mic-b loses one.
        QTest::newRow("a tie goes to the UID that sorts first") << 10 << 11 << u"mic-a"_s;
        QTest::newRow("the microphone with most") << 10 << 12 << u"mic-b"_s;
        QTest::newRow("no adaptive template: the first of the list") << 0 << 0 << u"mic-z"_s;
    }

    void aFullVoiceprintEvicts()
    {
        QFETCH(int, adaptiveOnA);
        QFETCH(int, adaptiveOnB);
        QFETCH(QString, evictedMic);
        std::vector<VoiceTemplate> voiceprint;
        // The oldest adaptive template of each microphone sits in the middle of its run.
        for (int i = 0; i < adaptiveOnA; ++i)
            voiceprint.push_back(held(adaptive, u"mic-a"_s, i, i == 5 ? 0 : 100 + i));
        // Creation times 0 and 1 mark the oldest on mic-a and mic-b, both at index 5 of their run,
        // so choosing by position instead of age would evict another template. The other times
        // start at 100, 200 and 300 and stay distinct.
        for (int i = 0; i < adaptiveOnB; ++i)
            voiceprint.push_back(held(adaptive, u"mic-b"_s, i, i == 5 ? 1 : 200 + i));
        while (voiceprint.size() < 60)
            voiceprint.push_back(held(enrolled, u"mic-z"_s, int(voiceprint.size()) % 20, 300 + qint64(voiceprint.size())));
        const auto service = makeService(voiceprint);
        const auto before = service->snapshotTemplatesForDiagnostics();
        // Axis 15 is free on mic-a, so the offer is no near-duplicate. With 10 templates there it
        // passes by its score of 0.99; with none it passes because an enrolled template on mic-z
        // lies along the same axis.
        QVERIFY(service->addAdaptiveTemplate(offer(mfccAlong(15), u"mic-a"_s, 0.99)));
        const auto after = service->snapshotTemplatesForDiagnostics();
        QCOMPARE(qsizetype(after.size()), 60);
        QCOMPARE(after.back().micUID, std::optional(u"mic-a"_s));
        // Exactly one held template is gone, and it is the expected one.
        size_t gone = 0;
        // Creation times are unique here, so the first place where the lists differ is where a
        // template was taken out: index 5 for the tie, 15 for mic-b and 0 for the last row. The
        // bound stops the search at the added template.
        while (gone + 1 < after.size() && after[gone].createdAt == before[gone].createdAt)
            ++gone;
        // From there on the old list must match shifted by one, which shows that nothing else was
        // dropped or reordered.
        QVERIFY(std::equal(after.begin() + qsizetype(gone), after.end() - 1, before.begin() + qsizetype(gone) + 1,
                           [](const VoiceTemplate &a, const VoiceTemplate &b) { return a.createdAt == b.createdAt; }));
        QCOMPARE(before[gone].micUID, std::optional(evictedMic));
        if (evictedMic == u"mic-z"_s)
            QCOMPARE(gone, size_t(0));
        else
            QCOMPARE(before[gone].createdAt, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(evictedMic == u"mic-a"_s ? 0 : 1));
    }

    void anAdaptiveTemplateIsWrittenLaterAndRefreshesTheAdapter()
    {
        // Seven templates, one short of the eight the adapter needs. Seconds 0 to 6 of their
        // creation times give them different embeddings.
        std::vector<VoiceTemplate> voiceprint = onMic(u"mic-a"_s, 7);
        for (VoiceTemplate &voice : voiceprint)
            voice.ecapaEmbedding = std::vector<float>{float(voice.createdAt.time().second()), 1};
        SpeakerLinearAdapter adapter(*m_settings);
        const auto service = makeService(voiceprint);
        service->setLinearAdapter(&adapter);
        service->recomputeLinearAdapterIfReady();
        QVERIFY(!adapter.stats(u"ecapa"_s));
        const QByteArray before = m_settings->get(SpeakerVerifierSettings::voiceTemplates);
        // A tilt of 0.5 gives cosine 0.894 to the first template: close enough for a young
        // microphone, yet at distance 0.106 far enough to be no near-duplicate.
        QVERIFY(service->addAdaptiveTemplate(offer(mfccAlong(0, 0.5f), u"mic-a"_s)));
        // Eight embeddings now: the adapter follows at once, the voiceprint 5 s later.
        QCOMPARE(adapter.stats(u"ecapa"_s)->templateCount, 8);
        QCOMPARE(m_settings->get(SpeakerVerifierSettings::voiceTemplates), before);
        m_clock.advance(5000);
        QCOMPARE(QJsonDocument::fromJson(m_settings->get(SpeakerVerifierSettings::voiceTemplates)).array().size(), 8);
    }

    void theBaselineIsBackfilledWhenTheScopeChanges()
    {
        const QString journal = m_dir.filePath(u"nolvar-debug.jsonl"_s);
        QFile file(journal);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first three centroids lie close together; 3000 is the outlier that the back-fill has
        // to leave out.
        for (double centroid : {1000.0, 1010.0, 1020.0, 3000.0}) {
            const QJsonObject payload{{u"mfcc_cosine"_s, 0.97}, {u"pitch_factor"_s, 0.99},
                                      {u"spectral_centroid_hz"_s, centroid}, {u"f0_iqr_hz"_s, 20}};
            file.write(QJsonDocument(QJsonObject{{u"kind"_s, u"voice.match"_s}, {u"payload"_s, payload}}).toJson(QJsonDocument::Compact) + '\n');
        }
        file.close();
        // A baseline left by an earlier build is cleared once per user, before the back-fill.
        PersonalBaseline::save(*m_settings, u"u1"_s, PersonalBaseline::Kind::centroid, RunningBaseline{4000, 0, 9});
        const auto service = makeService();
        // The scope change reads the journal, so the path has to be known before setCurrentUserId.
        service->setEventJournalPath(journal);
        service->setCurrentUserId(u"u1"_s);
        // A count of 3 shows both that the planted baseline is gone and that the 3000 Hz line was
        // turned away.
        QCOMPARE(PersonalBaseline::load(*m_settings, u"u1"_s, PersonalBaseline::Kind::centroid).count, 3);
        QVERIFY(m_settings->boolean(u"nolvar.speakerVerifier.u1.baselineV2CleanupDone"_s));
        // Strong accepts from now on go through the guard into the same baseline.
        QVERIFY(service->updatePersonalBaseline(1005, 22));
        QVERIFY(!service->updatePersonalBaseline(1005, 0));
        // Three from the journal and one from the accepted update. The outlier line added nothing
        // here although its spread of 20 equals the others, so a line is taken or left as a whole.
        QCOMPARE(PersonalBaseline::load(*m_settings, u"u1"_s, PersonalBaseline::Kind::iqr).count, 4);
        // A planted link is not followed.
        const QString link = m_dir.filePath(u"linked.jsonl"_s);
        QVERIFY(QFile::link(journal, link));
        service->setEventJournalPath(link);
        service->setCurrentUserId(u"u2"_s);
        QVERIFY(!service->hasPersonalBaseline(u"u2"_s));
        // The same journal by its real path works for the next new user, so u2 got nothing because
        // of the link and not because of the scope change.
        service->setEventJournalPath(journal);
        service->setCurrentUserId(u"u3"_s);
        QVERIFY(service->hasPersonalBaseline(u"u3"_s));
        service->resetPersonalBaseline();
        QVERIFY(!service->hasPersonalBaseline(u"u3"_s));
        QVERIFY(service->adoptPersonalBaseline(u"u1"_s, u"u3"_s));
        QVERIFY(service->hasPersonalBaseline(u"u3"_s));
    }

    void anAdoptedBaselineSurvivesTheNewScope()
    {
        const auto service = makeService();
        // The first entry into a scope clears what is stored for it, so the anonymous scope is
        // entered before its baseline is planted; the other way round it would be erased.
        service->setCurrentUserId(std::nullopt);
        PersonalBaseline::save(*m_settings, u"_anonymous"_s, PersonalBaseline::Kind::centroid, RunningBaseline{1000, 0, 6});
        QVERIFY(service->adoptPersonalBaseline(u"_anonymous"_s, u"newcomer"_s));
        service->resetPersonalBaseline(u"_anonymous"_s);
        // The first scope of a user clears what earlier builds left, but not what it just adopted.
        service->setCurrentUserId(u"newcomer"_s);
        QVERIFY(service->hasPersonalBaseline(u"newcomer"_s));
        QVERIFY(!service->hasPersonalBaseline(u"_anonymous"_s));
    }
};

QTEST_GUILESS_MAIN(TestSpeakerThresholds)
#include "tst_speaker_thresholds.moc"
