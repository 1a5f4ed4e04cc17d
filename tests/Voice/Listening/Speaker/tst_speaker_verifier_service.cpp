// The owner's voiceprint as a service: enrolment from spoken recordings that survives a restart,
// stored voiceprints with bad or missing parts, the 60-template cap, the per-user threshold
// migration, microphone tagging, the debounced write, the back-fill of second-model embeddings,
// scores that do not depend on a model's output scale, and a model released as idle coming back.
#include "Voice/Listening/SpeakerVerifierHealth.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "support/BuildTree.h"

#include "Core/SettingsStore.h"
#include "Platform/Onnx/ECAPASpeakerEmbedder.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"
#include "Voice/Listening/Speaker/EnrollmentAudioStore.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include "Voice/Listening/Speaker/SpeakerSignals.h"
#include "support/FileModes.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/SpokenAudio.h"
#include "support/PrivateUserFolders.h"

#include <QCoro/QCoroTask>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// No microphone and no embeddings are set, so a test adds just the part it is about. `mark` goes
// into the first envelope value, where it survives storing and loading and tells apart templates
// that are otherwise alike.
VoiceTemplate storedTemplate(const QString &source, qint64 secondsIn, float mark = 0)
{
    VoiceTemplate voice;
    voice.envelope.assign(256, 0.0625f);
    voice.mfccVector.assign(26, 0.1f);
    voice.envelope[0] = mark;
    voice.f0Hz = 180;
    voice.createdAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(secondsIn);
    voice.source = source;
    return voice;
}

const QString enrolled = QString::fromLatin1(VoiceTemplate::sourceEnrolled);
const QString adaptive = QString::fromLatin1(VoiceTemplate::sourceAdaptive);
}

// init() starts each test without models, and a test that needs one calls useModels() with a
// folder. The networks are generated once for the class by a script and copied from there.
class TestSpeakerVerifierService : public QObject
{
    Q_OBJECT

    // Made first, so the test's settings and stores go into it from the start.
    PrivateUserFolders m_userFolders;

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_models;
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    RecordingEventLog m_log;
    std::unique_ptr<ECAPASpeakerEmbedder> m_ecapa;
    std::unique_ptr<WeSpeakerEmbedder> m_wespeaker;
    QString m_micUID = u"alsa_input.usb-mic"_s;
    int m_files = 0;

    // The service works on the embedders and the store that exist at this moment, so useModels()
    // and store() come before this call, and the service has to go before they are replaced.
    std::unique_ptr<SpeakerVerifierService> makeService()
    {
        return std::make_unique<SpeakerVerifierService>(SpeakerVerifierService::Peers{
            *m_settings, m_log, m_clock, *m_ecapa, *m_wespeaker, [this] { return m_micUID; }});
    }

    // A models folder holding the generated `made` as the first model.
    QString firstModelFolder(QTemporaryDir &folder, const QString &made)
    {
        // The copy gets the file name the first embedder looks for, whichever generated network it
        // holds. QFile::copy does not overwrite, so the folder must not hold a first model yet; a
        // failed copy gives an empty path.
        return QFile::copy(m_models.filePath(made), folder.filePath(QString::fromLatin1(ECAPASpeakerEmbedder::modelFileName)))
                   ? folder.path()
                   : QString();
    }

    // Replacing both embedders also drops whatever model the old ones had loaded, so a test starts
    // from unloaded models. The folder may hold both models, one or none; a missing one gives no
    // embeddings.
    void useModels(const QString &folder)
    {
        m_ecapa = std::make_unique<ECAPASpeakerEmbedder>(folder, m_clock, m_log);
        m_wespeaker = std::make_unique<WeSpeakerEmbedder>(folder, m_clock, m_log);
    }

    void store(const std::vector<VoiceTemplate> &templates)
    {
        m_settings->set(SpeakerVerifierSettings::voiceTemplates, *VoiceTemplate::encodeList(templates));
    }

    // Reads the settings and not the service, so it shows what has been written so far. After a
    // delayed write such as that of the back-fill it lags behind
    // snapshotTemplatesForDiagnostics().
    QJsonArray storedArray() const
    {
        return QJsonDocument::fromJson(m_settings->get(SpeakerVerifierSettings::voiceTemplates)).array();
    }

    // A second of tone; `offset` moves the whole signal so the tiny models tell takes apart.
    QString toneFile(double hz, float offset = 0)
    {
        const QString path = m_dir.filePath(u"tone%1.wav"_s.arg(++m_files));
        std::vector<float> samples = SpeakerSignals::sine(hz, 1.0, 0.3);
        for (float &v : samples)
            v += offset;
        return SpeakerSignals::writeWav(path, samples) ? path : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_userFolders.isValid());
        QStandardPaths::setTestModeEnabled(true);
        QProcess python;
        python.start(u"/usr/bin/python3"_s, {BuildTree::path(NOLVAR_SPEAKER_MODEL_SCRIPT), m_models.path()});
        // The default wait would be 30 s; this allows 60. It also returns false when Python could
        // not be started. The exit code is checked separately, because a script that fails still
        // finishes, and its error output becomes the message.
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    }

    void init()
    {
        // The old store writes itself back when it goes: let it go before its file.
        m_settings.reset();
        QFile::remove(m_dir.filePath(u"nolvar.conf"_s));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
        m_micUID = u"alsa_input.usb-mic"_s;
        // This folder is not created, so models are off unless a test asks for them.
        useModels(m_dir.filePath(u"no-models"_s));
        m_log.clear();
    }

    void spokenRecordingsEnrolAndSurviveARestart()
    {
        if (!SpokenAudio::toolsPresent())
            QSKIP("flite and sox make the spoken recordings");
        QStringList takes;
        for (const QString &voice : {u"slt"_s, u"rms"_s, u"awb"_s}) {
            const auto raw = SpokenAudio::speech(u"my voice is my passport, verify me"_s, 0.5, 0.5, voice);
            QVERIFY(raw);
            takes.append(m_dir.filePath(voice + u".wav"_s));
            QVERIFY(SpeakerSignals::writeWav(takes.last(), SpokenAudio::toFloat(*raw)));
        }
        useModels(m_models.path());
        {
            // This service is destroyed at the end of the block, so the one made below can know
            // the voiceprint only from the settings.
            auto service = makeService();
            QVERIFY(service->speakerModelAvailable());
            QCOMPARE(SpeakerVerifierHealth(*service).currentHealth().kind(), ServiceHealth::Kind::Running);
            QSignalSpy enrolledSpy(service.get(), &SpeakerVerifierService::enrolledChanged);
            QCOMPARE(QCoro::waitFor(service->enrollAsync(takes)), std::nullopt);
            QVERIFY(service->isEnrolled());
            QCOMPARE(service->templateCount(), 3);
            QCOMPARE(enrolledSpy.count(), 1);
        }
        QVERIFY(m_settings->get(SpeakerVerifierSettings::lastEnrollmentAt).isValid());
        // Enrolment measured the owner's own tuning.
        QVERIFY(m_settings->contains(u"nolvar.tuning.centroidLowHard.auto"_s));

        const auto restarted = makeService();
        QVERIFY(restarted->isEnrolled());
        const std::vector<VoiceTemplate> templates = restarted->snapshotTemplatesForDiagnostics();
        QCOMPARE(qsizetype(templates.size()), 3);
        for (const VoiceTemplate &voice : templates) {
            QVERIFY(voice.hasValidFeatures());
            QCOMPARE(voice.source, enrolled);
            QCOMPARE(voice.micUID, std::optional(m_micUID));
            QVERIFY(voice.f0Hz > 60 && voice.f0Hz < 300);
            // The generated first model gives 192 values. A missing embedding counts as an empty
            // one, so the comparison fails with a size of 0 instead of reading an empty optional.
            QCOMPARE(qsizetype(voice.ecapaEmbedding.value_or(std::vector<float>{}).size()), 192);
            // The second model loads only at the launch warm-up.
            QVERIFY(!voice.wespeakerEmbedding);
        }
        // Different speakers give different voices.
        QVERIFY(templates[0].envelope != templates[2].envelope);
        // The settings file holds the voiceprint, so its mode must not let other users of the
        // machine read it.
        QCOMPARE(fileMode(m_dir.filePath(u"nolvar.conf"_s)), mode_t(0600));
    }

    void withoutAModelTemplatesHaveNoEmbeddings()
    {
        auto service = makeService();
        QVERIFY(!service->speakerModelAvailable());
        auto *health = new SpeakerVerifierHealth(*service);
        // Without a model the service still enrols and scores by its features, hence degraded and
        // not failed.
        QCOMPARE(health->currentHealth().kind(), ServiceHealth::Kind::Degraded);
        QCOMPARE(health->serviceID(), u"speaker_verifier"_s);
        QCOMPARE(QCoro::waitFor(service->enrollAsync({toneFile(180), toneFile(200)})), std::nullopt);
        QCOMPARE(service->templateCount(), 2);
        // Enrolment writes at once: the array is there without moving the clock. An absent
        // embedding leaves its key out instead of storing null or an empty list.
        for (const QJsonValue &item : storedArray()) {
            QVERIFY(!item.toObject().contains(u"ecapaEmbedding"_s));
            QVERIFY(!item.toObject().contains(u"wespeakerEmbedding"_s));
        }
    }

    void aFailedEnrolmentChangesNothing()
    {
        store({storedTemplate(enrolled, 1), storedTemplate(adaptive, 2)});
        const QByteArray before = m_settings->get(SpeakerVerifierSettings::voiceTemplates);
        auto service = makeService();
        // The unreadable take stands between good ones: none of the four may be kept, neither
        // those before it nor those after.
        const QStringList takes{toneFile(150), toneFile(160), m_dir.filePath(u"missing.wav"_s), toneFile(170), toneFile(180)};
        const auto error = QCoro::waitFor(service->enrollAsync(takes));
        QVERIFY(error);
        QCOMPARE(error->kind, VerifierError::Kind::audioDecodeFailed);
        QCOMPARE(error->description(), u"Couldn’t decode audio at missing.wav."_s);
        QCOMPARE(service->templateCount(), 2);
        QCOMPARE(m_settings->get(SpeakerVerifierSettings::voiceTemplates), before);
        // An enrolment time written here would start the relief that follows an enrolment, though
        // nothing was enrolled.
        QVERIFY(!m_settings->contains(SpeakerVerifierSettings::lastEnrollmentAt.name()));

        const auto none = QCoro::waitFor(service->enrollAppendingAsync({}));
        QVERIFY(none);
        QCOMPARE(none->kind, VerifierError::Kind::noEnvelopes);
        QCOMPARE(service->templateCount(), 2);
    }

    void replacingDiscardsAdaptiveTemplates()
    {
        store({storedTemplate(enrolled, 1), storedTemplate(adaptive, 2), storedTemplate(adaptive, 3)});
        auto service = makeService();
        QCOMPARE(QCoro::waitFor(service->enrollAsync({toneFile(190)})), std::nullopt);
        const auto templates = service->snapshotTemplatesForDiagnostics();
        // Three held templates give way to the one new take: enrollAsync replaces the enrolled
        // template as well, where enrollAppendingAsync below adds to the list.
        QCOMPARE(qsizetype(templates.size()), 1);
        QCOMPARE(templates[0].source, enrolled);
    }

    void appendingKeepsSixtyDroppingAdaptiveFirst()
    {
        std::vector<VoiceTemplate> held;
        // 55 held plus 12 new makes 67, seven over the cap of 60. The three adaptive templates go
        // first, then four more from the front of the list, those marked 0 to 3, so mark 4 comes
        // first afterwards. `mark` is the list index, which is how the check below recognises it.
        for (int i = 0; i < 55; ++i) {
            // Three adaptive templates among them, the newest first in list order.
            const bool isAdaptive = i == 10 || i == 20 || i == 30;
            held.push_back(storedTemplate(isAdaptive ? adaptive : enrolled, isAdaptive ? 100 - i : i, float(i)));
        }
        store(held);
        auto service = makeService();
        QStringList takes;
        for (int i = 0; i < 12; ++i)
            takes.append(toneFile(150 + 5 * i));
        QCOMPARE(QCoro::waitFor(service->enrollAppendingAsync(takes)), std::nullopt);
        const auto templates = service->snapshotTemplatesForDiagnostics();
        QCOMPARE(qsizetype(templates.size()), 60);
        QVERIFY(std::none_of(templates.begin(), templates.end(), [](const VoiceTemplate &v) { return v.source == adaptive; }));
        // Then the first four of the list: the survivors of the old ones start at the fifth enrolled.
        QCOMPARE(templates[0].envelope[0], 4.0f);
        QCOMPARE(qsizetype(storedArray().size()), 60);
    }

    void storedVoiceprints_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("loaded");

        const QJsonObject valid = *storedTemplate(enrolled, 1).toJson();
        QJsonObject shortEnvelope = valid;
        QJsonArray envelope = shortEnvelope.value(u"envelope"_s).toArray();
        envelope.removeLast();
        shortEnvelope.insert(u"envelope"_s, envelope);
        QJsonObject noSource = valid;
        noSource.remove(u"source"_s);
        const auto array = [](std::initializer_list<QJsonObject> objects) {
            QJsonArray items;
            for (const QJsonObject &object : objects)
                items.append(object);
            return QJsonDocument(items).toJson();
        };
        QTest::newRow("255 envelope values are dropped") << array({shortEnvelope, valid}) << 1;
        // One unreadable entry must not cost the owner the rest of the voiceprint: three objects
        // in, two loaded.
        QTest::newRow("an object without source costs only itself") << array({noSource, valid, valid}) << 2;
        QTest::newRow("nothing readable") << array({noSource}) << 0;
        QTest::newRow("not JSON") << QByteArray("{{{") << 0;
    }

    void storedVoiceprints()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, loaded);
        m_settings->setValue(u"nolvar.voiceprint.v1"_s, u"old"_s);
        m_settings->setValue(u"nolvar.voiceTemplates.v2"_s, u"old"_s);
        m_settings->set(SpeakerVerifierSettings::voiceTemplates, stored);
        auto service = makeService();
        QCOMPARE(service->templateCount(), loaded);
        QCOMPARE(service->isEnrolled(), loaded > 0);
        // The two older keys are removed when no template could be loaded and left alone when at
        // least one was.
        QCOMPARE(m_settings->contains(u"nolvar.voiceprint.v1"_s), loaded > 0);
        QCOMPARE(m_settings->contains(u"nolvar.voiceTemplates.v2"_s), loaded > 0);

        // The write at quit keeps what could be read and never erases what could not.
        service->persistVoiceTemplatesNow();
        // In the row with two of three readable the array shrinks to 2, as the unreadable object
        // is not written back. With nothing loaded the stored bytes must stay exactly as they
        // were, "{{{" included.
        if (loaded > 0)
            QCOMPARE(qsizetype(storedArray().size()), qsizetype(loaded));
        else
            QCOMPARE(m_settings->get(SpeakerVerifierSettings::voiceTemplates), stored);
    }

    void anErasedVoiceprintDoesNotComeBack()
    {
        store({storedTemplate(enrolled, 1), storedTemplate(adaptive, 2)});
        auto service = makeService();
        QSignalSpy enrolledSpy(service.get(), &SpeakerVerifierService::enrolledChanged);
        // What a wiping sign-out does: the stored copy goes, and the service forgets its own.
        m_settings->reset(SpeakerVerifierSettings::voiceTemplates);
        // Removing the setting is not enough: the service still holds two templates in memory, and
        // the write at quit would put them back.
        service->forgetVoiceprint();
        QVERIFY(!service->isEnrolled());
        QCOMPARE(enrolledSpy.count(), 1);
        service->persistVoiceTemplatesNow();
        QVERIFY(!m_settings->contains(SpeakerVerifierSettings::voiceTemplates.name()));
    }

    void absentOptionalFieldsStayAbsent()
    {
        store({storedTemplate(enrolled, 1)});
        auto service = makeService();
        const VoiceTemplate voice = service->snapshotTemplatesForDiagnostics().at(0);
        QVERIFY(!voice.micUID && !voice.ecapaEmbedding && !voice.wespeakerEmbedding);
        service->persistVoiceTemplatesNow();
        const QJsonObject written = storedArray().at(0).toObject();
        // QJsonObject::keys() returns sorted names, so the order is fixed. The list is complete,
        // so an optional field written as null would show up as an extra key.
        QCOMPARE(written.keys(), (QStringList{u"createdAt"_s, u"envelope"_s, u"f0Hz"_s, u"mfccVector"_s, u"source"_s}));
        // Times are stored as seconds since 2001-01-01 UTC. The 25 years to 2026-01-01 have 9131
        // days, × 86400 = 788918400, and the template was made one second in.
        QCOMPARE(written.value(u"createdAt"_s).toDouble(), 788918401.0);
    }

    // Both ends of the range 0.76 to 0.80 are removed, while the neighbours 0.75 and 0.81 stay.
    void theThresholdMigrationRunsOncePerUser_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<bool>("removed");
        QTest::newRow("0.76") << 0.76 << true;
        QTest::newRow("0.80") << 0.80 << true;
        QTest::newRow("0.75") << 0.75 << false;
        QTest::newRow("0.81") << 0.81 << false;
    }

    void theThresholdMigrationRunsOncePerUser()
    {
        QFETCH(double, threshold);
        QFETCH(bool, removed);
        m_settings->set(SpeakerVerifierSettings::speakerThreshold, QVariant(threshold));
        auto service = makeService();
        service->setCurrentUserId(std::nullopt);
        QCOMPARE(service->currentBaselineUserId(), u"_anonymous"_s);
        QCOMPARE(m_settings->contains(u"nolvar.speakerThreshold"_s), !removed);
        QVERIFY(m_settings->boolean(u"nolvar.speakerVerifier._anonymous.wave4ThresholdMigrationDone"_s));
        // Once done for this user, a value set later stays.
        m_settings->set(SpeakerVerifierSettings::speakerThreshold, QVariant(0.78));
        service->setCurrentUserId(std::nullopt);
        QVERIFY(m_settings->contains(u"nolvar.speakerThreshold"_s));
        // The threshold is one setting for everybody while the done flag is kept per user, so for
        // u1 the migration runs for the first time and removes 0.78, which lies in the range.
        service->setCurrentUserId(u"u1"_s);
        QVERIFY(!m_settings->contains(u"nolvar.speakerThreshold"_s));
    }

    void templatesWithoutAMicrophoneAreTagged()
    {
        store({storedTemplate(enrolled, 1), storedTemplate(adaptive, 2)});
        // "default" names no particular device, so templates must not be tied to it. Tagging waits
        // until a real one is in effect; the second call then tags the enrolled and the adaptive
        // template and stores them at once.
        m_micUID = u"default"_s;
        auto service = makeService();
        service->migratePreLayer2aTemplatesIfNeeded();
        QVERIFY(!storedArray().at(0).toObject().contains(u"micUID"_s));
        m_micUID = u"alsa_input.usb-mic"_s;
        service->migratePreLayer2aTemplatesIfNeeded();
        for (const VoiceTemplate &voice : service->snapshotTemplatesForDiagnostics())
            QCOMPARE(voice.micUID, std::optional(m_micUID));
        QCOMPARE(storedArray().at(1).toObject().value(u"micUID"_s).toString(), m_micUID);
    }

    void theBackfillMatchesArchivedRecordingsAndWritesOnceLater()
    {
        // A first model that hears pitch, so that each take has an embedding of its own.
        QTemporaryDir folder;
        const QString second = QString::fromLatin1(WeSpeakerEmbedder::modelFileName);
        QVERIFY(QFile::copy(m_models.filePath(second), folder.filePath(second)));
        useModels(firstModelFolder(folder, u"ecapa_spectral_unit.onnx"_s));
        const QStringList takes{toneFile(140, 0.05f), toneFile(220, 0.2f)};
        QVERIFY(EnrollmentAudioStore::archive(takes, u"u1"_s));
        // The first model's embedding of each archived take, as the back-fill will compute it.
        std::vector<std::vector<float>> firstModel;
        for (const QString &take : takes)
            firstModel.push_back(*m_ecapa->extract(SpeakerFeatures::prepareSpeakerSamples(
                SpeakerFeatures::decodePCM(take, SpeakerFeatures::decodeFrameCap).value())));
        // An embedding at exactly `similarity` to the second take's: that much of its direction,
        // the rest at a right angle to it.
        const auto scaled = [&](double similarity) {
            // Unit length matters: the formula below gives the requested cosine only when e has
            // length 1.
            const std::vector<float> e = SpeakerEmbedder::unitLength(firstModel[1]);
            // `across` is the first axis minus its part along e, which leaves a vector at right
            // angles to e with squared length 1 − e[0]². This needs an e that does not lie on the
            // first axis itself, where that length would be 0 and the division below would fail.
            std::vector<double> across(e.size(), 0.0);
            across[0] = 1;
            double squares = 0;
            for (size_t i = 0; i < e.size(); ++i) {
                across[i] -= double(e[0]) * e[i];
                squares += across[i] * across[i];
            }
            std::vector<float> out;
            // For unit vectors similarity² + (1 − similarity²) = 1, so the result has unit length
            // too and its cosine to e is `similarity`. For 0.9695 the part across is √(1 −
            // 0.93993) ≈ 0.245.
            for (size_t i = 0; i < e.size(); ++i)
                out.push_back(float(similarity * e[i] + std::sqrt(1 - similarity * similarity) * across[i] / std::sqrt(squares)));
            return out;
        };
        // One template for each rule: the first can be matched, the second falls short in
        // similarity, the third is adaptive, the fourth already has a second-model embedding and
        // the fifth has no first-model one. So exactly one is expected to be filled in.
        std::vector<VoiceTemplate> held{storedTemplate(enrolled, 1), storedTemplate(enrolled, 2),
                                        storedTemplate(adaptive, 3), storedTemplate(enrolled, 4),
                                        storedTemplate(enrolled, 5)};
        held[0].ecapaEmbedding = scaled(0.99);
        held[1].ecapaEmbedding = scaled(0.9695);
        held[2].ecapaEmbedding = scaled(0.99);
        held[3].ecapaEmbedding = scaled(0.99);
        held[3].wespeakerEmbedding = std::vector<float>(256, 0.0f);
        store(held);
        const QByteArray before = m_settings->get(SpeakerVerifierSettings::voiceTemplates);

        auto service = makeService();
        service->setCurrentUserId(u"u1"_s);
        QCOMPARE(QCoro::waitFor(service->backfillWeSpeakerEmbeddings()), 0); // not warmed up yet
        // The back-fill does not load the second model by itself, which is why the call above came
        // back with 0.
        QVERIFY(m_wespeaker->prewarm());
        // Attached before the back-fill, so that a write made at once would be counted too.
        QSignalSpy writes(m_settings.get(), &SettingsStore::changed);
        QCOMPARE(QCoro::waitFor(service->backfillWeSpeakerEmbeddings()), 1);
        const auto templates = service->snapshotTemplatesForDiagnostics();
        QVERIFY(templates[0].wespeakerEmbedding);
        // Compared with the second take, index 1, because that is the one the stored first-model
        // embeddings point at; a match by list position would have picked the first.
        QCOMPARE(templates[0].wespeakerEmbedding, m_wespeaker->extract(SpeakerFeatures::prepareSpeakerSamples(
                                                      SpeakerFeatures::decodePCM(takes[1], SpeakerFeatures::decodeFrameCap).value())));
        QVERIFY(!templates[1].wespeakerEmbedding); // just below 0.97
        QVERIFY(!templates[2].wespeakerEmbedding); // adaptive
        QCOMPARE(templates[3].wespeakerEmbedding, std::optional(std::vector<float>(256, 0.0f)));
        QVERIFY(!templates[4].wespeakerEmbedding); // no first-model embedding to match

        // One write, five seconds after the change; a write now supersedes it.
        QCOMPARE(m_settings->get(SpeakerVerifierSettings::voiceTemplates), before);
        // The write is due at exactly 5000 ms: nothing at 4999, one write a millisecond later.
        m_clock.advance(4999);
        QCOMPARE(writes.count(), 0);
        m_clock.advance(1);
        QCOMPARE(writes.count(), 1);
        QVERIFY(storedArray().at(0).toObject().contains(u"wespeakerEmbedding"_s));

        QCOMPARE(QCoro::waitFor(service->backfillWeSpeakerEmbeddings()), 0);
        // The archive lies outside the settings file, and init() does not clear it, so the test
        // has to remove it.
        EnrollmentAudioStore::clearArchive(u"u1"_s);
    }

    // A network whose output is ten times longer than 1 must not make every voice the owner's: a
    // voice of another pitch scores as it does with the same network at unit length, whether the
    // templates were made now or stored by an earlier build at the network's own scale.
    void aModelsOutputScaleChangesNoScore()
    {
        const QStringList takes{toneFile(150), toneFile(165)};
        const QString own = toneFile(155);
        const QString other = toneFile(240);
        std::map<QString, std::pair<VerifyResult, VerifyResult>> scored;
        std::vector<VoiceTemplate> unitTemplates;
        // The same recordings go through both networks, and enrollAsync replaces the voiceprint of
        // the round before, so the network is the one difference between the two pairs of results.
        for (const QString &made : {u"ecapa_spectral_unit.onnx"_s, u"ecapa_spectral_norm10.onnx"_s}) {
            QTemporaryDir folder;
            useModels(firstModelFolder(folder, made));
            auto service = makeService();
            QCOMPARE(QCoro::waitFor(service->enrollAsync(takes)), std::nullopt);
            for (const VoiceTemplate &voice : service->snapshotTemplatesForDiagnostics()) {
                QVERIFY(voice.ecapaEmbedding);
                double squares = 0;
                for (float v : *voice.ecapaEmbedding)
                    squares += double(v) * v;
                // Templates hold unit-length embeddings whatever the network puts out: at length
                // 10 the sum of squares would be 100.
                QVERIFY2(qAbs(squares - 1) < 1e-4, qPrintable(made));
            }
            // Kept from the first round, the unit network, and stretched below to the scale of the
            // other one.
            if (unitTemplates.empty())
                unitTemplates = service->snapshotTemplatesForDiagnostics();
            const auto ownResult = QCoro::waitFor(service->verify(own));
            const auto otherResult = QCoro::waitFor(service->verify(other));
            QVERIFY(ownResult && otherResult);
            scored[made] = {*ownResult, *otherResult};
        }
        const auto &[unitOwn, unitOther] = scored[u"ecapa_spectral_unit.onnx"_s];
        const auto &[longOwn, longOther] = scored[u"ecapa_spectral_norm10.onnx"_s];
        // The embedding similarity itself tells the two pitches apart.
        QVERIFY2(unitOther.mfccCosine < unitOwn.mfccCosine - 0.2,
                 qPrintable(u"own %1, other %2"_s.arg(unitOwn.mfccCosine).arg(unitOther.mfccCosine)));
        QVERIFY2(qAbs(longOther.mfccCosine - unitOther.mfccCosine) < 1e-3,
                 qPrintable(u"%1 vs %2"_s.arg(longOther.mfccCosine).arg(unitOther.mfccCosine)));
        QVERIFY(qAbs(longOther.cosine - unitOther.cosine) < 1e-3);
        // Another pitch has to stay below the bar that the default 0.74 gives. A plain dot product
        // of two vectors of length 10 could reach 100 and would pass.
        QVERIFY2(longOther.cosine < SpeakerVerifierService::sanitizedThreshold(0.74),
                 QByteArray::number(longOther.cosine).constData());
        QVERIFY(qAbs(longOwn.mfccCosine - unitOwn.mfccCosine) < 1e-3);

        // Templates an earlier build stored at the network's own scale are read at unit length.
        std::vector<VoiceTemplate> stored = unitTemplates;
        // Times ten turns the unit embeddings into ones at the scale of the second network, and
        // the rest of the template stays as it was. The network that scores is the long one too,
        // so neither side arrives at unit length.
        for (VoiceTemplate &voice : stored) {
            for (float &v : *voice.ecapaEmbedding)
                v *= 10;
        }
        store(stored);
        QTemporaryDir folder;
        useModels(firstModelFolder(folder, u"ecapa_spectral_norm10.onnx"_s));
        auto restarted = makeService();
        const auto fromStored = QCoro::waitFor(restarted->verify(other));
        QVERIFY(fromStored);
        QVERIFY2(qAbs(fromStored->mfccCosine - unitOther.mfccCosine) < 1e-3,
                 qPrintable(u"%1 vs %2"_s.arg(fromStored->mfccCosine).arg(unitOther.mfccCosine)));
    }

    // Ten idle minutes release the second model; the next verification loads it again, so with
    // only that model installed the owner is still told apart from everyone else.
    void aReleasedModelLoadsAgainAtItsNextUse()
    {
        QTemporaryDir folder;
        const QString name = QString::fromLatin1(WeSpeakerEmbedder::modelFileName);
        QVERIFY(QFile::copy(m_models.filePath(name), folder.filePath(name)));
        useModels(folder.path());
        // The folder holds the second model alone and the backend is set to it, so the result
        // cannot come from a first-model embedding.
        m_settings->setValue(u"nolvar.tuning.speakerEmbeddingBackend"_s, u"wespeaker"_s);
        auto service = makeService();
        // Enrolment does not load the second model, so without this the templates would have no
        // embedding of it to compare with later.
        QVERIFY(m_wespeaker->prewarm());
        QCOMPARE(QCoro::waitFor(service->enrollAsync({toneFile(140, 0.05f), toneFile(220, 0.2f)})), std::nullopt);
        QVERIFY(service->snapshotTemplatesForDiagnostics().front().wespeakerEmbedding);

        // 600000 ms are exactly the 600 s of the limit, and reaching it is enough for the release.
        m_clock.advance(600000);
        QVERIFY(m_wespeaker->unloadIfIdle(600));
        QVERIFY(!m_wespeaker->isModelLoaded());
        // Available means installed, not loaded; otherwise the service would give up on a model it
        // could load again.
        QVERIFY(service->speakerModelAvailable());
        const auto result = QCoro::waitFor(service->verify(toneFile(140, 0.05f)));
        QVERIFY(result);
        QCOMPARE(result->usedBackend, VoiceTuningSettings::SpeakerEmbeddingBackend::wespeaker);
        QVERIFY(result->wespeakerEmbedding);
        QVERIFY(m_wespeaker->isModelLoaded());
    }

    // The owner gate of a recorded utterance takes the speculative embedding of its own audio
    // instead of a first-model pass; one of audio outside it, or of an utterance of unknown
    // capture, is spent and the pass runs.
    void theSpeculativeEmbeddingOfTheUtterancesOwnAudio_data()
    {
        // The held result covers 1000 to 5000. A capture of 0 to 6000 contains it; one of 3000 to
        // 9000 misses its first 2000, so that embedding partly describes sound from before the
        // utterance.
        QTest::addColumn<std::optional<CaptureSpan>>("capture");
        QTest::addColumn<bool>("taken");
        QTest::newRow("inside the capture") << std::optional(CaptureSpan{0, 6000}) << true;
        QTest::newRow("partly before it") << std::optional(CaptureSpan{3000, 9000}) << false;
        QTest::newRow("no capture given") << std::optional<CaptureSpan>() << false;
    }

    void theSpeculativeEmbeddingOfTheUtterancesOwnAudio()
    {
        QFETCH(std::optional<CaptureSpan>, capture);
        QFETCH(bool, taken);
        useModels(m_models.path());
        auto service = makeService();
        QCOMPARE(QCoro::waitFor(service->enrollAsync({toneFile(180), toneFile(200)})), std::nullopt);
        SpeculativeEcapaState slot(m_clock);
        service->setSpeculativeEcapaState(&slot);
        slot.arm(m_clock.now());
        SpeculativeEcapaState::Result held;
        // An embedding taken from an enrolled template has the size of the model's own output, so
        // it can be scored against the voiceprint.
        held.embedding = *service->snapshotTemplatesForDiagnostics().front().ecapaEmbedding;
        held.bestCosine = 0.9f;
        held.completedAt = m_clock.now();
        held.audioSpan = CaptureSpan{1000, 5000};
        QVERIFY(slot.store(held));
        const auto result = QCoro::waitFor(service->verify(toneFile(190), capture));
        QVERIFY(result);
        QCOMPARE(result->ecapaEarlyExited, taken);
        // Taking the held embedding saves the one window that a recording of 1 s needs; otherwise
        // that window runs.
        QCOMPARE(result->ecapaWindowsRun, taken ? 0 : 1);
        // Spent in all three rows: an embedding left behind could be taken for a later utterance.
        QVERIFY(!slot.isArmed());
    }

    // The speculative verification fills the slot for the owner gate: its own scoring must leave
    // what the slot holds, where an ordinary verification takes it.
    void theSpeculativeVerificationLeavesTheSlotAlone()
    {
        useModels(m_models.path());
        auto service = makeService();
        QCOMPARE(QCoro::waitFor(service->enrollAsync({toneFile(180), toneFile(200)})), std::nullopt);
        SpeculativeEcapaState slot(m_clock);
        service->setSpeculativeEcapaState(&slot);
        const std::vector<float> speech = SpeakerSignals::sine(190, 4.0, 0.3);
        // The slot is armed and filled afresh in each round, so the second does not depend on what
        // the first left. The rounds differ in the entry point alone.
        for (const bool speculative : {true, false}) {
            slot.arm(m_clock.now());
            SpeculativeEcapaState::Result held;
            held.embedding = {1};
            held.completedAt = m_clock.now();
            QVERIFY(slot.store(held));
            const auto result = QCoro::waitFor(speculative ? service->verifySpeculativeAsync(speech)
                                                           : service->verifyAsync(speech));
            QVERIFY(result);
            QVERIFY(result->ecapaEmbedding);
            // isArmed() is asked before consume(), which takes the content out. After the ordinary
            // verification both report that nothing is left.
            QCOMPARE(slot.isArmed(), speculative);
            QCOMPARE(slot.consume().has_value(), speculative);
        }
    }
};

QTEST_GUILESS_MAIN(TestSpeakerVerifierService)
#include "tst_speaker_verifier_service.moc"
