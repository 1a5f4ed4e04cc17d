// The always-on coordinator on the real ambient listener, on a private sound server: a spoken
// sentence between silences becomes one utterance file that opens with quiet pre-roll and holds
// the whole sentence; a source turned down to 10 % is reported as too quiet.
#include "SoundServerContinuousWorld.h"

#include "Platform/AudioFiles/AudioFileReader.h"
#include "support/PulseTestServer.h"
#include "support/SpokenAudio.h"
#include "support/PrivateUserFolders.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
constexpr int waitMs = 10000;

// First and one past the last sample louder than `threshold`; {0, 0} when none is.
std::pair<size_t, size_t> loudSpan(const std::vector<float> &samples, float threshold)
{
    size_t first = samples.size();
    size_t last = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > threshold) {
            first = std::min(first, i);
            last = i + 1;
        }
    }
    return first < last ? std::pair{first, last} : std::pair<size_t, size_t>{0, 0};
}
}

class ContinuousDictationPulseTest : public QObject
{
    Q_OBJECT

    // Made first, so the test's settings and stores go into it from the start.
    PrivateUserFolders m_userFolders;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!SpokenAudio::toolsPresent())
            QSKIP("flite and sox are needed for spoken audio");
        QString error;
        if (!m_server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));
        QVERIFY(m_server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=microphone device.bus=usb"_s));
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"desk_mic"_s}));
        m_hardware = std::make_unique<PulseAudioHardware>(m_server.address());
        QTRY_VERIFY_WITH_TIMEOUT(m_hardware->isReady(), waitMs);
    }

    void aSentenceBecomesOneUtteranceWithPreRoll()
    {
        LocalSoundAnalyzerFactory probe(SileroModel::defaultModelPath());
        if (!probe.isAvailable())
            QSKIP("the Silero model is not fetched");
        const auto sentence = SpokenAudio::speech(u"Please move the meeting with the design team to Thursday."_s, 0, 0);
        QVERIFY(sentence);
        const QByteArray audio = SpokenAudio::silence(3.0) + *sentence + SpokenAudio::silence(3.0);

        SoundServerContinuousWorld world(*m_hardware);
        LiveAmbientListener &listener = world.listener;
        LiveContinuousDictationCoordinator &coordinator = world.coordinator;
        ScriptedUtteranceProcessing &processing = world.processing;

        listener.start();
        QTRY_VERIFY_WITH_TIMEOUT(listener.state().kind() == AmbientListenerState::Kind::listening, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(world.classifier.isRunning(), waitMs);
        coordinator.reevaluateMode();
        QVERIFY(coordinator.isEngaged());

        constexpr qsizetype chunkBytes = 1600 * 2;
        for (qsizetype at = 0; at < audio.size() || (coordinator.isCapturing() && at < audio.size() + 16000 * 2 * 6);
             at += chunkBytes) {
            QVERIFY(m_server.feed(u"desk_mic"_s,
                                  at < audio.size() ? audio.mid(at, chunkBytes) : SpokenAudio::silence(0.1)));
            QTest::qWait(100);
        }
        QTRY_COMPARE_WITH_TIMEOUT(processing.calls.size(), 1, waitMs);
        const KeptUtterance utterance = processing.calls.constFirst()->utterance;
        QCOMPARE(coordinator.counters().captureStarts, 1);
        QCOMPARE(utterance.host, SoundServerContinuousWorld::editorID);

        const auto read = AudioFileReader::readAll(utterance.audioPath);
        QVERIFY(read);
        const std::vector<float> captured = read.value().samples;
        const auto [spokenFrom, spokenTo] = loudSpan(SpokenAudio::toFloat(*sentence), 0.02f);
        const auto [heardFrom, heardTo] = loudSpan(captured, 0.02f);
        QVERIFY2(heardFrom > 0, "the pre-roll missed the first syllable");
        QVERIFY2(heardTo - heardFrom + 1600 >= spokenTo - spokenFrom,
                 qPrintable(u"heard %1 of %2 samples"_s.arg(heardTo - heardFrom).arg(spokenTo - spokenFrom)));

        processing.drop(0);
        QVERIFY(!QFile::exists(utterance.audioPath));

        // A source turned down to 10 % is too quiet to be recognised.
        QVERIFY(m_server.pactl({u"set-source-volume"_s, u"desk_mic"_s, u"10%"_s}));
        QTRY_VERIFY_WITH_TIMEOUT(world.queries.currentInputVolumeScalar().value_or(1.0f) < 0.11f, waitMs);
        coordinator.checkAndWarnLowInputVolume();
        QVERIFY(coordinator.lastError());
        // The server hands 10 % back a hair under a tenth, and the percentage is never rounded up.
        const int percent = int(*world.queries.currentInputVolumeScalar() * 100.0f);
        QVERIFY(percent == 9 || percent == 10);
        QCOMPARE(coordinator.lastError()->title, u"Mic input is too quiet (%1%)"_s.arg(percent));
        QVERIFY(m_server.pactl({u"set-source-volume"_s, u"desk_mic"_s, u"100%"_s}));
    }

private:
    PulseTestServer m_server;
    std::unique_ptr<PulseAudioHardware> m_hardware;
};

QTEST_GUILESS_MAIN(ContinuousDictationPulseTest)
#include "tst_continuous_dictation_pulse.moc"
