/*
 * Writes short synthetic recordings to disk, runs them through AudioGainNormalizer and checks the
 * gain it chose and the samples it produced. The gain table sends each input down two paths, one
 * that writes a normalized copy and one that returns samples in memory, and requires them to
 * agree. The tests that need a task's result block on it through `resultOf`, so each slot reads as
 * plain sequential code. All slots share one temporary directory and one input name, which `init`
 * clears before each run.
 */
#include "Voice/Input/Recording/AudioGainNormalizer.h"

#include "support/AudioFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Low enough to keep the fixtures small: a three-second mono signal is 48000 samples.
constexpr int rate = 16000;

// A square wave of `level` (its RMS is `level` too) on `loudChannel` of `channels`, with one
// sample of `spike` in the middle; the other channels stay silent.
std::vector<float> square(double seconds, float level, float spike = 0, int channels = 1, int loudChannel = 0)
{
    const auto frames = size_t(seconds * rate);
    std::vector<float> samples(frames * size_t(channels), 0.0f);
    // Alternating the sign keeps each sample at the same magnitude, so level and peak coincide
    // until a spike raises the peak alone. That lets a row set speech level and peak
    // independently.
    for (size_t frame = 0; frame < frames; ++frame)
        samples[frame * size_t(channels) + size_t(loudChannel)] = (frame % 2 == 0) ? level : -level;
    if (spike != 0)
        samples[(frames / 2) * size_t(channels) + size_t(loudChannel)] = spike;
    return samples;
}

double db(double value)
{
    return 20 * std::log10(value);
}

// Results without a default value cannot come back through QCoro::waitFor directly.
template <typename T>
QCoro::Task<> into(QCoro::Task<T> task, std::optional<T> *out)
{
    *out = co_await task;
}

// Blocks until the task is done and hands over its result. The wrapper task writes through a
// pointer to `out`, which is sound because waitFor returns only after the wrapper has finished,
// while `out` is still in scope.
template <typename T>
T resultOf(QCoro::Task<T> task)
{
    std::optional<T> out;
    QCoro::waitFor(into(std::move(task), &out));
    return std::move(*out);
}
}

class AudioGainNormalizerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void gainRule_data();
    void gainRule();
    void staleCopyIsReplacedAndInputKept();
    void unreadableFileIsAnError();
    void headerFrameCountIsNotTrusted_data();
    void headerFrameCountIsNotTrusted();

private:
    QTemporaryDir m_dir;
    QString m_input;
};

// Runs before each slot and each data row. Rows that expect no gain assert that no output file
// exists, so a copy left by an earlier row would fail them.
void AudioGainNormalizerTest::init()
{
    m_input = m_dir.filePath(u"1234.wav"_s);
    QFile::remove(m_input);
    QFile::remove(AudioGainNormalizer::outputPath(m_input));
}

void AudioGainNormalizerTest::gainRule_data()
{
    QTest::addColumn<std::vector<float>>("samples");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<double>("expectedGain"); // 0: no gain
    QTest::addColumn<double>("speechLevel");

    QTest::newRow("digital silence") << std::vector<float>(rate, 0.0f) << 1 << false << 0.0 << 0.0;
    QTest::newRow("peak below the silence floor") << square(1, 0.0015f) << 1 << false << 0.0 << 0.0;
    // The spike of 0.01 lifts the peak well above the level, so this row gets past the check on
    // the peak and is turned down for its quiet chunks instead.
    QTest::newRow("chunks below the speech floor") << square(3, 0.0015f, 0.01f) << 1 << false << 0.0 << 0.0;
    // 0.045 / 0.04 is 1.125, less than the 1.18 below which a gain is not worth applying.
    QTest::newRow("loud enough already") << square(3, 0.04f) << 1 << false << 0.0 << 0.04;
    // The level alone would ask for 4.5, but the peak allows only 0.9 / 0.8 = 1.125, again under
    // 1.18.
    QTest::newRow("peak above 0.9/1.18") << square(3, 0.01f, 0.8f) << 1 << false << 0.0 << 0.0;
    // Speech gain 5, peak gain 1.8, cap 4: the peaks decide and land on 0.9.
    QTest::newRow("peaks limit the gain") << square(3, 0.009f, 0.5f) << 1 << false << 1.8 << 0.0;
    // 0.045 / 0.003 asks for 15. The same signal gets 4 here and 11 in the next row, so the two
    // rows differ only in the headset answer.
    QTest::newRow("very quiet, capped at 4") << square(3, 0.003f) << 1 << false << 4.0 << 0.003;
    QTest::newRow("very quiet on a headset, up to 11") << square(3, 0.003f) << 1 << true << 11.0 << 0.003;
    QTest::newRow("short recording uses all its chunks") << square(0.3, 0.02f) << 1 << false << 2.25 << 0.02;
    // One loud channel of two is measured at half its level.
    QTest::newRow("stereo is averaged") << square(3, 0.012f, 0, 2, 1) << 2 << false << 4.0 << 0.006;
}

// Runs one row through both the file and the in-memory path. The in-memory result must be present
// even when no gain applies, whereas the copy is then absent.
void AudioGainNormalizerTest::gainRule()
{
    QFETCH(std::vector<float>, samples);
    QFETCH(int, channels);
    QFETCH(bool, bluetooth);
    QFETCH(double, expectedGain);
    QFETCH(double, speechLevel);

    QVERIFY(AudioFixtures::writeFile(m_input, samples, rate, channels, SF_FORMAT_FLOAT));
    // Counts the headset queries over both calls together, which may ask twice at most.
    int asked = 0;
    const auto headset = [&] {
        ++asked;
        return bluetooth;
    };

    const auto copy = AudioGainNormalizer::normalizedCopyIfNeeded(m_input, headset);
    QVERIFY(copy.ok());
    const auto memory = AudioGainNormalizer::normalizeInMemorySync(m_input, headset);
    QVERIFY(memory.ok());
    QVERIFY(memory.value().has_value());
    const auto &inMemory = *memory.value();
    QCOMPARE(inMemory.sampleCount, qint64(samples.size() / size_t(channels)));
    QVERIFY(asked <= 2);

    // No gain means no copy on disk, and the in-memory samples come back unscaled with a gain of
    // 1, which is 0 dB.
    if (expectedGain == 0) {
        QVERIFY(!copy.value().has_value());
        QVERIFY(!QFile::exists(AudioGainNormalizer::outputPath(m_input)));
        QVERIFY(!inMemory.gainApplied);
        QCOMPARE(inMemory.gain, 1.0f);
        QCOMPARE(inMemory.gainDb, 0.0);
        QCOMPARE(inMemory.samples.front(), samples.front());
        return;
    }

    QVERIFY(copy.value().has_value());
    const auto &result = *copy.value();
    QVERIFY(qAbs(result.gain - expectedGain) < 1e-4);
    QVERIFY(qAbs(result.gainDb - db(expectedGain)) < 1e-3);
    QCOMPARE(result.sampleRate, double(rate));
    QCOMPARE(result.url, m_dir.filePath(u"1234.normalized.wav"_s));
    if (speechLevel > 0)
        QVERIFY(qAbs(result.inputSpeechRmsDb - db(speechLevel)) < 0.01);
    // A signal's RMS cannot exceed its peak, so the peak limit of 0.9 bounds the output level too.
    QVERIFY(result.outputSpeechRmsDb <= db(0.9) + 1e-9);
    QVERIFY(inMemory.gainApplied);
    QCOMPARE(inMemory.gain, result.gain);

    int outputRate = 0;
    const auto written = AudioFixtures::readFile(result.url, &outputRate);
    QCOMPARE(outputRate, rate);
    QCOMPARE(written.size(), size_t(result.sampleCount));
    float peak = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        QCOMPARE(written[i], inMemory.samples[i]);
        peak = std::max(peak, std::abs(written[i]));
    }
    QVERIFY(peak <= 0.9f + 1e-6f);
}

// The leftover output is 9 s long and the input 2 s, so finding 32000 samples rather than 144000
// proves that the old copy was replaced.
void AudioGainNormalizerTest::staleCopyIsReplacedAndInputKept()
{
    const auto quiet = square(2, 0.003f);
    QVERIFY(AudioFixtures::writeFile(m_input, quiet, rate, 1, SF_FORMAT_FLOAT));
    const QString output = AudioGainNormalizer::outputPath(m_input);
    QVERIFY(AudioFixtures::writeFile(output, square(9, 0.5f), rate, 1, SF_FORMAT_FLOAT));
    const QByteArray before = AudioFixtures::fileBytes(m_input);

    const auto copy = resultOf(AudioGainNormalizer::normalizedCopyIfNeededOffMain(m_input, {}));
    QVERIFY(copy.ok() && copy.value().has_value());
    QCOMPARE(AudioFixtures::readFile(output).size(), quiet.size());
    QCOMPARE(AudioFixtures::fileBytes(m_input), before);
}

void AudioGainNormalizerTest::unreadableFileIsAnError()
{
    QFile garbage(m_input);
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not audio at all");
    // Closing flushes the bytes to disk before the normalizer opens the same path.
    garbage.close();
    const auto copy = AudioGainNormalizer::normalizedCopyIfNeeded(m_input, {});
    QVERIFY(!copy.ok());
    QCOMPARE(copy.error().kind, AudioFileError::Kind::OpenFailed);
    QVERIFY(!resultOf(AudioGainNormalizer::normalizeInMemoryOffMain(m_dir.filePath(u"missing.wav"_s), {})).ok());
}

void AudioGainNormalizerTest::headerFrameCountIsNotTrusted_data()
{
    QTest::addColumn<quint64>("promised");
    QTest::addColumn<qint64>("expected");

    // A FLAC header's 36-bit frame count is taken as written; 0 means "unknown length".
    QTest::newRow("far more than the file holds") << quint64(0xFFFFFFFFFull) << qint64(3 * rate);
    QTest::newRow("unknown length") << quint64(0) << qint64(3 * rate);
    QTest::newRow("fewer than the file holds") << quint64(5000) << qint64(5000);
}

void AudioGainNormalizerTest::headerFrameCountIsNotTrusted()
{
    QFETCH(quint64, promised);
    QFETCH(qint64, expected);

    const QString path = m_dir.filePath(u"lying.flac"_s);
    QVERIFY(AudioFixtures::writeFile(path, square(3, 0.003f), rate, 1, SF_FORMAT_PCM_16, SF_FORMAT_FLAC));
    {
        // The stream-info block comes first; its frame count fills the low nibble of byte 21
        // and bytes 22-25.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray head = file.read(26);
        QCOMPARE(head.left(4), "fLaC");
        // The high nibble of byte 21 belongs to the bits-per-sample field and must survive. For
        // 5000, which is 0x1388, the low nibble and bytes 22 and 23 become 0, and bytes 24 and 25
        // become 0x13 and 0x88.
        head[21] = char((head[21] & 0xF0) | int((promised >> 32) & 0x0F));
        for (int byte = 0; byte < 4; ++byte)
            head[22 + byte] = char((promised >> (24 - 8 * byte)) & 0xFF);
        // Reading moved the file position to 26, so without the seek the patched header would
        // overwrite audio data.
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(head), qint64(head.size()));
    }

    const auto memory = AudioGainNormalizer::normalizeInMemorySync(path, {});
    QVERIFY(memory.ok() && memory.value().has_value());
    // Both the reported count and the sample vector must match what could really be decoded, up to
    // the promised length.
    QCOMPARE(memory.value()->sampleCount, expected);
    QCOMPARE(qint64(memory.value()->samples.size()), expected);
    QVERIFY(memory.value()->gainApplied);

    const auto copy = AudioGainNormalizer::normalizedCopyIfNeeded(path, {});
    QVERIFY(copy.ok() && copy.value().has_value());
    QCOMPARE(copy.value()->sampleCount, expected);
    QCOMPARE(qint64(AudioFixtures::readFile(copy.value()->url).size()), expected);
}

QTEST_GUILESS_MAIN(AudioGainNormalizerTest)
#include "tst_audio_gain_normalizer.moc"
