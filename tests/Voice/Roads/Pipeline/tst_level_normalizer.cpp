// The gain normaliser as the capture checks use it, over real WAV files: the level and gain of the
// recorder's rule, samples at the upload rate, and the gained copy written only when a clip needs it.
#include "Platform/AudioFiles/UploadPreparation.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"
#include "Voice/Input/Recording/AudioGainNormalizer.h"
#include "Voice/Roads/Pipeline/RecordingGainNormalizer.h"
#include "support/TaskProbe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace
{
// A tone of `amplitude` for `seconds` at `rate`, with the second half silent.
QString writeClip(const QTemporaryDir &dir, const QString &name, double amplitude, double seconds, double rate = 16000)
{
    const QString path = dir.filePath(name);
    std::unique_ptr<WAVStreamWriter> writer = WAVStreamWriter::create(path, rate, 1);
    std::vector<float> samples(size_t(seconds * rate));
    for (size_t index = 0; index < samples.size() / 2; ++index)
        samples[index] = float(amplitude * std::sin(2 * std::numbers::pi * 220 * double(index) / rate));
    writer->append(samples);
    writer->finalize();
    return path;
}

template<typename T>
T finish(QCoro::Task<T> task)
{
    auto probe = TaskProbe<T>::start(std::move(task));
    if (!QTest::qWaitFor([&] { return probe->finished(); }, 10000))
        qWarning("normaliser did not finish");
    return *probe->value();
}
}

class TestLevelNormalizer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // In memory, the recorder's gain and speech level come back with the samples converted to the
    // upload rate, whatever the recording's; a Bluetooth input may be raised further.
    void inMemory_data()
    {
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("bluetooth");
        QTest::newRow("half scale") << 0.5 << 16000.0 << false;
        QTest::newRow("half scale at 48 kHz") << 0.5 << 48000.0 << false;
        QTest::newRow("quiet") << 0.01 << 16000.0 << false;
        QTest::newRow("quiet on a headset") << 0.01 << 48000.0 << true;
        QTest::newRow("silence") << 0.0 << 16000.0 << false;
    }
    void inMemory()
    {
        QFETCH(double, amplitude);
        QFETCH(double, rate);
        QFETCH(bool, bluetooth);
        int asked = 0;
        RecordingGainNormalizer normalizer([&] {
            ++asked;
            return bluetooth;
        });
        const QString path = writeClip(m_dir, u"clip.wav"_s, amplitude, 2.0, rate);
        const std::optional<NormalizedAudio> result =
            finish(normalizer.normalizeInMemoryOffMain(QUrl::fromLocalFile(path)));
        QVERIFY(result.has_value());
        QCOMPARE(asked, 1);
        const auto expected = AudioGainNormalizer::normalizeInMemorySync(path, [&] { return bluetooth; });
        QVERIFY(expected && expected.value());
        QCOMPARE(result->gain, double(expected.value()->gain));
        QCOMPARE(result->inputSpeechRmsDb, expected.value()->inputSpeechRmsDb);
        QCOMPARE(result->sampleRate, double(UploadPreparation::UploadSampleRate));
        QVERIFY(std::abs(result->samples.size() - 32000) <= 2);
        QVERIFY(result->url.isEmpty());
    }

    // A long clip gets a gained copy beside it only when the gain is worth it.
    void fileCopy_data()
    {
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<bool>("copied");
        QTest::newRow("quiet clip is raised") << 0.01 << true;
        QTest::newRow("loud clip is left alone") << 0.5 << false;
        QTest::newRow("silent clip is left alone") << 0.0 << false;
    }
    void fileCopy()
    {
        QFETCH(double, amplitude);
        QFETCH(bool, copied);
        RecordingGainNormalizer normalizer([] { return false; });
        const QString path = writeClip(m_dir, u"long.wav"_s, amplitude, 20.0);
        const std::optional<NormalizedAudio> result =
            finish(normalizer.normalizedCopyIfNeededOffMain(QUrl::fromLocalFile(path)));
        QCOMPARE(result.has_value(), copied);
        if (!copied)
            return;
        QCOMPARE(result->url.toLocalFile(), AudioGainNormalizer::outputPath(path));
        QVERIFY(QFile::exists(result->url.toLocalFile()));
        QVERIFY(result->gain >= AudioGainNormalizer::minUsefulGain);
    }

    void unreadableFile()
    {
        RecordingGainNormalizer normalizer([] { return false; });
        QVERIFY(!finish(normalizer.normalizeInMemoryOffMain(QUrl::fromLocalFile(m_dir.filePath(u"missing.wav"_s)))));
    }
};

QTEST_GUILESS_MAIN(TestLevelNormalizer)
#include "tst_level_normalizer.moc"
