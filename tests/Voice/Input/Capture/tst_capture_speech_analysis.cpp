/*
 * Writes short WAV files with known levels into a temporary directory and checks the figures that
 * the analysis scans out of them. Most of the samples come from a helper that builds whole chunks
 * of steady level, so each table row can name its chunk count, peak and verdicts exactly. Levels
 * are mapped from -60 to 0 dBFS onto 0 to 1. Stereo input, a short last chunk and unreadable files
 * are covered separately.
 */
#include "Voice/Input/Capture/CaptureAudioAnalysis.h"

#include "support/AudioFixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

using namespace Qt::StringLiterals;

namespace
{
// In dBFS. An amplitude of 0.1 is -20 dBFS and counts as voiced; 0.002 is about -54 dBFS and does
// not, though it is still above the bottom of the scale.
constexpr float voicedFloor = -42.0f;

// One chunk of the scan per entry, each a steady level whose RMS is `amplitude`.
std::vector<float> chunks(const QList<float> &amplitudes)
{
    std::vector<float> samples;
    for (const float amplitude : amplitudes) {
        // The sign alternates so that the mean is zero while every square is the same, which makes
        // the RMS equal the amplitude.
        for (qint64 i = 0; i < CaptureAudioAnalysis::chunkFrames; ++i)
            samples.push_back(i % 2 == 0 ? amplitude : -amplitude);
    }
    return samples;
}
}

// The speech figures of a finished recording, scanned from WAVs made at test time.
class CaptureSpeechAnalysisTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levelsOfTheChunksDecideTheVerdicts_data()
    {
        QTest::addColumn<QList<float>>("amplitudes");
        QTest::addColumn<bool>("likely");
        QTest::addColumn<bool>("nonTrivial");
        QTest::addColumn<qint64>("voiced");
        QTest::addColumn<float>("peak");

        QTest::newRow("three loud chunks are too few") << QList<float>{0.5f, 0.5f, 0.5f} << false << true
                                                       << qint64(3) << float((20 * std::log10(0.5) + 60) / 60);
        // -20 dBFS is level 40/60; the quiet ones are below -60 dBFS.
        QTest::newRow("one chunk at -20 dBFS among quiet ones")
            << QList<float>{0.1f, 0.0005f, 0.0005f, 0.0005f} << true << false << qint64(1) << 40.0f / 60.0f;
        QTest::newRow("digital silence") << QList<float>{0, 0, 0, 0, 0} << false << false << qint64(0) << 0.0f;
        // 2.0 is about +6 dBFS, which would map to 66/60 = 1.1 and is held to 1.
        QTest::newRow("above full scale reads as 1") << QList<float>{2.0f, 2.0f, 2.0f, 2.0f} << true << true
                                                     << qint64(4) << 1.0f;
        QTest::newRow("quiet speech is likely but not voiced")
            << QList<float>{0.002f, 0.002f, 0.002f, 0.002f} << true << false << qint64(0)
            << float((20 * std::log10(0.002) + 60) / 60);
    }
    void levelsOfTheChunksDecideTheVerdicts()
    {
        QFETCH(QList<float>, amplitudes);
        QFETCH(bool, likely);
        QFETCH(bool, nonTrivial);
        QFETCH(qint64, voiced);
        QFETCH(float, peak);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"take.wav"_s);
        const auto samples = chunks(amplitudes);
        // Float samples keep the 2.0 of the full-scale row, which an integer format could not
        // hold.
        QVERIFY(AudioFixtures::writeFile(path, samples, 22050, 1, SF_FORMAT_FLOAT));

        const auto analysis = CaptureAudioAnalysis::analyze(path, voicedFloor);
        QCOMPARE(analysis.sampleRate, std::optional<int>(22050));
        QCOMPARE(analysis.meterFrameCount, qint64(amplitudes.size()));
        QCOMPARE(analysis.voicedFrameCount, voiced);
        QVERIFY(std::abs(analysis.peakLevel - peak) < 1e-4f);
        QCOMPARE(analysis.containsLikelySpeech, likely);
        QCOMPARE(analysis.containsNonTrivialSpeech, nonTrivial);
    }

    void stereoAndShortChunksAreScannedAsTheyCome()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"stereo.wav"_s);
        // 1.5 chunks of stereo tone: a full chunk and a short one, both metered.
        const auto samples = AudioFixtures::tone(16000, 2, 440, 6144.0 / 16000.0, 0.5);
        QVERIFY(AudioFixtures::writeFile(path, samples, 16000, 2, SF_FORMAT_PCM_16));
        const auto analysis = CaptureAudioAnalysis::analyze(path, voicedFloor);
        QCOMPARE(analysis.meterFrameCount, qint64(2));
        QCOMPARE(analysis.voicedFrameCount, qint64(2));
    }

    void unreadableFilesGiveTheEmptyAnalysis_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::newRow("missing") << QByteArray();
        // The length is given because the content holds zero bytes, at which a plain string would
        // end.
        QTest::newRow("not audio") << QByteArray("RIFF\x04\0\0\0WAVEjunk", 16);
    }
    void unreadableFilesGiveTheEmptyAnalysis()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"broken.wav"_s);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const auto analysis = CaptureAudioAnalysis::analyze(path, voicedFloor);
        // The missing rate tells an unreadable file from a silent one, which still reports its
        // rate and chunks.
        QCOMPARE(analysis.sampleRate, std::nullopt);
        QCOMPARE(analysis.meterFrameCount, qint64(0));
        QVERIFY(!analysis.containsLikelySpeech);
    }
};

QTEST_GUILESS_MAIN(CaptureSpeechAnalysisTest)
#include "tst_capture_speech_analysis.moc"
