// Scoring spoken utterances through the verifier's entry points with no speaker model: the
// hand-made features alone tell the enrolled voice from another, a recorded file is embedded in
// full while described by its first 4 s, and in-memory audio at another rate is resampled first.
#include "Voice/Listening/SpeakerVerifierService.h"

#include "Core/SettingsStore.h"
#include "Platform/Onnx/ECAPASpeakerEmbedder.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"

#include "Voice/Listening/Speaker/SpeakerSignals.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/SpokenAudio.h"

#include <QCoro/QCoroTask>

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSpeakerVerification : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    RecordingEventLog m_log;
    std::unique_ptr<ECAPASpeakerEmbedder> m_ecapa;
    std::unique_ptr<WeSpeakerEmbedder> m_wespeaker;
    int m_files = 0;

    std::unique_ptr<SpeakerVerifierService> makeService()
    {
        return std::make_unique<SpeakerVerifierService>(
            SpeakerVerifierService::Peers{*m_settings, m_log, m_clock, *m_ecapa, *m_wespeaker, [] { return u"mic-a"_s; }});
    }

    // `text` spoken by a flite voice, as a WAV file and as samples.
    std::pair<QString, std::vector<float>> spoken(const QString &text, const QString &voice)
    {
        const auto raw = SpokenAudio::speech(text, 0.3, 0.3, voice);
        if (!raw)
            return {};
        std::vector<float> samples = SpokenAudio::toFloat(*raw);
        // The counter runs on through the whole class, so no take overwrites an earlier one that a
        // test may still hold by its path. A failed write returns an empty path.
        const QString path = m_dir.filePath(u"take%1.wav"_s.arg(++m_files));
        return {SpeakerSignals::writeWav(path, samples) ? path : QString(), samples};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, so the tests below may count on the tools
        // and on both embedders being set.
        if (!SpokenAudio::toolsPresent())
            QSKIP("flite and sox make the spoken recordings");
        m_ecapa = std::make_unique<ECAPASpeakerEmbedder>(m_dir.filePath(u"no-models"_s), m_clock, m_log);
        m_wespeaker = std::make_unique<WeSpeakerEmbedder>(m_dir.filePath(u"no-models"_s), m_clock, m_log);
    }

    void init()
    {
        m_settings.reset();
        QFile::remove(m_dir.filePath(u"nolvar.conf"_s));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
        VoiceTuningSettings::refresh(*m_settings);
    }

    void nothingToScoreGivesNothing()
    {
        auto service = makeService();
        const auto [file, samples] = spoken(u"nothing enrolled yet"_s, u"slt"_s);
        QVERIFY(!QCoro::waitFor(service->verify(file)));
        QVERIFY(!service->score(samples, 16000));
        // From here on there is a voiceprint, so the empty results below are due to the input, a
        // missing file or no samples, and not to the lack of something to compare with.
        QCOMPARE(QCoro::waitFor(service->enrollAsync({file})), std::nullopt);
        QVERIFY(!QCoro::waitFor(service->verify(m_dir.filePath(u"missing.wav"_s))));
        QVERIFY(!QCoro::waitFor(service->verifyAsync({})));
        QVERIFY(!service->score({}, 16000));
    }

    void theFeaturesAloneTellTheEnrolledVoice()
    {
        const QStringList enrolment{u"please verify that this is my own voice"_s, u"the quick brown fox jumps over the lazy dog"_s};
        // The candidate sentence is not part of the enrolment, and slt speaks it, so what the
        // score can pick up is the voice and not the words.
        const auto [candidate, samples] = spoken(u"open the window and let the fresh air in"_s, u"slt"_s);
        QVERIFY(!candidate.isEmpty());
        std::map<QString, double> scores;
        for (const QString &voice : {u"slt"_s, u"awb"_s}) {
            QStringList takes;
            for (const QString &text : enrolment)
                takes.append(spoken(text, voice).first);
            // Both rounds share one settings file, and the second service starts with the
            // voiceprint of slt. enrollAsync replaces it as a whole, so the awb score has nothing
            // of slt in it.
            auto service = makeService();
            QCOMPARE(QCoro::waitFor(service->enrollAsync(takes)), std::nullopt);
            const auto result = QCoro::waitFor(service->verify(candidate));
            QVERIFY(result);
            // Without a model file there are no embeddings and no window is run, so the cosine
            // rests on the hand-made features.
            QVERIFY(!result->ecapaEmbedding && !result->wespeakerEmbedding);
            QCOMPARE(result->ecapaWindowsRun, 0);
            QVERIFY(!result->strongIdentityUsed);
            scores[voice] = result->cosine;
            // The in-memory road scores the same utterance alike.
            const auto inMemory = QCoro::waitFor(service->verifyAsync(samples));
            QVERIFY(inMemory);
            QVERIFY(qAbs(inMemory->cosine - result->cosine) < 0.05);
        }
        QVERIFY2(scores[u"slt"_s] > scores[u"awb"_s] + 0.1,
                 qPrintable(u"own %1, other %2"_s.arg(scores[u"slt"_s]).arg(scores[u"awb"_s])));
    }

    void aLongRecordingIsEmbeddedInFullAndDescribedByItsStart()
    {
        auto [file, samples] = spoken(u"this sentence is long enough to last for more than four seconds when it is read "
                                      u"aloud at an ordinary pace"_s,
                                      u"rms"_s);
        auto service = makeService();
        QCOMPARE(QCoro::waitFor(service->enrollAsync({file})), std::nullopt);
        const auto result = QCoro::waitFor(service->verify(file));
        QVERIFY(result);
        // A recorded file keeps more than 4 s for analysis, while the same speech passed as
        // samples is cut to at most 4.0 s below. The two bounds hold that difference.
        QVERIFY2(result->analyzedSeconds > 4.5, QByteArray::number(result->analyzedSeconds).constData());
        QVERIFY(result->timings.audioDecodeMs > 0);
        // The features describe what the voiceprint was made from: its first 4 s of voice.
        QVERIFY(result->cosine > 0.3);
        const auto inMemory = QCoro::waitFor(service->verifyAsync(samples));
        QVERIFY(inMemory->analyzedSeconds <= 4.0);
        // Samples arrive already decoded, so no decode time may be reported for them, where the
        // file had to show some.
        QCOMPARE(inMemory->timings.audioDecodeMs, 0.0);
    }

    void anotherRateIsResampledFirst()
    {
        auto [file, samples] = spoken(u"my voice at another sample rate"_s, u"slt"_s);
        auto service = makeService();
        QCOMPARE(QCoro::waitFor(service->enrollAsync({file})), std::nullopt);
        const std::vector<float> at48k = SpeakerFeatures::resamplePCM(samples, 16000, 48000);
        // 48000 / 16000 = 3, so the length must triple exactly; a resampler that drops or pads
        // samples at the ends would show up here.
        QCOMPARE(qsizetype(at48k.size()), qsizetype(samples.size()) * 3);
        const double own = *service->score(samples, 16000);
        // Given the true rate, score() can bring the audio back to 16 kHz before it takes the
        // features, which is why the result may differ from the original by rounding-sized amounts
        // only.
        const double resampled = *service->score(at48k, 48000);
        // Taken for 16 kHz, the same audio would be three times slower and lower.
        const double misread = *service->score(at48k, 16000);
        QVERIFY2(qAbs(resampled - own) < 0.05, qPrintable(u"%1 vs %2"_s.arg(resampled).arg(own)));
        QVERIFY2(misread < own - 0.1, qPrintable(u"%1 vs %2"_s.arg(misread).arg(own)));
    }
};

// QCoro::waitFor runs an event loop until the task ends, and that needs the application object
// this macro creates.
QTEST_GUILESS_MAIN(TestSpeakerVerification)
#include "tst_speaker_verification.moc"
