/*
 * Drives WAVStreamWriter through create, append and finalize and checks the file it leaves on
 * disk. The writer holds samples in memory until a block of BlockBytes is full, and puts the sizes
 * into the header at finalize; before that they read 0. So tests compare the file length with the
 * header, both for writers that finish and for one that is dropped halfway. Others cover the
 * surroundings: a symlink or an old file at the path, appends from several threads, and a file
 * size limit that makes writes fail. init() looks the folder up again before each test.
 */
#include "Core/RuntimeFolder.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"

#include "support/AudioFixtures.h"
#include "support/FileSizeLimit.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

using namespace Qt::StringLiterals;
using AudioFixtures::u16;
using AudioFixtures::u32;

Q_DECLARE_METATYPE(WAVStreamWriter::SampleFormat)

class WAVStreamWriterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void headerIsRightAfterFinalize_data();
    void headerIsRightAfterFinalize();
    void samplesReadBackThroughLibsndfile();
    void writesOnlyFullBlocksUntilFinalize();
    void finalizeIsFinal();
    void abandonedWriterLeavesZeroSizes();
    void plantedSymlinkIsNotFollowed();
    void existingFileIsReplacedAndMadePrivate();
    void concurrentAppendsAndFinalizeAgree();
    void fullDiskIsReported_data();
    void fullDiskIsReported();

private:
    [[nodiscard]] QString pathFor(const QString &name) const { return m_folder + u'/' + name; }

    QTemporaryDir m_runtime;
    QString m_folder;
};

void WAVStreamWriterTest::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void WAVStreamWriterTest::init()
{
    // Runs before each data row too, unlike initTestCase, which runs once and has already pointed
    // XDG_RUNTIME_DIR at the temporary directory.
    m_folder = RuntimeFolder::subfolder(u"nolvar-recordings"_s);
    QVERIFY(!m_folder.isEmpty());
}

void WAVStreamWriterTest::headerIsRightAfterFinalize_data()
{
    QTest::addColumn<WAVStreamWriter::SampleFormat>("format");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("formatTag");
    QTest::addColumn<int>("bytesPerSample");
    QTest::addColumn<quint32>("headerRate");

    using F = WAVStreamWriter::SampleFormat;
    // A recording without samples must still end as a complete 44-byte file.
    QTest::newRow("float, nothing appended") << F::Float32 << 16000.0 << 0 << 3 << 4 << 16000u;
    QTest::newRow("float, 1000 samples") << F::Float32 << 16000.0 << 1000 << 3 << 4 << 16000u;
    QTest::newRow("float, fractional rate truncated") << F::Float32 << 44100.9 << 10 << 3 << 4 << 44100u;
    QTest::newRow("16-bit, 1000 samples") << F::Int16 << 16000.0 << 1000 << 1 << 2 << 16000u;
    // 200000 × 2 = 400000 bytes: one block of 262144 goes out during append, and the other 137856
    // wait for finalize.
    QTest::newRow("16-bit, past one block") << F::Int16 << 48000.0 << 200000 << 1 << 2 << 48000u;
}

void WAVStreamWriterTest::headerIsRightAfterFinalize()
{
    QFETCH(WAVStreamWriter::SampleFormat, format);
    QFETCH(double, rate);
    QFETCH(int, samples);
    QFETCH(int, formatTag);
    QFETCH(int, bytesPerSample);
    QFETCH(quint32, headerRate);

    const QString path = pathFor(u"header.wav"_s);
    QString error;
    auto writer = WAVStreamWriter::create(path, rate, 1, format, &error);
    QVERIFY2(writer, qPrintable(error));
    writer->append(std::vector<float>(size_t(samples), 0.125F));
    writer->finalize();

    const QByteArray bytes = AudioFixtures::fileBytes(path);
    // For 1000 float samples: 4000 data bytes, a file of 4044, a RIFF size of 4036 and 16000 × 4 =
    // 64000 bytes per second.
    const quint32 dataSize = quint32(samples * bytesPerSample);
    QCOMPARE(bytes.size(), qsizetype(44 + dataSize));
    QCOMPARE(bytes.left(4), "RIFF");
    QCOMPARE(u32(bytes, 4), dataSize + 36);
    QCOMPARE(bytes.mid(8, 8), "WAVEfmt ");
    QCOMPARE(u32(bytes, 16), 16u);
    QCOMPARE(u16(bytes, 20), quint16(formatTag));
    QCOMPARE(u16(bytes, 22), quint16(1));
    QCOMPARE(u32(bytes, 24), headerRate);
    QCOMPARE(u32(bytes, 28), headerRate * quint32(bytesPerSample));
    QCOMPARE(u16(bytes, 32), quint16(bytesPerSample));
    QCOMPARE(u16(bytes, 34), quint16(bytesPerSample * 8));
    QCOMPARE(bytes.mid(36, 4), "data");
    QCOMPARE(u32(bytes, 40), dataSize);
    QCOMPARE(writer->bytesWritten(), dataSize);
}

void WAVStreamWriterTest::samplesReadBackThroughLibsndfile()
{
    const std::vector<float> tone = AudioFixtures::tone(16000, 1, 440, 0.5, 0.9);
    for (const auto format : {WAVStreamWriter::SampleFormat::Float32, WAVStreamWriter::SampleFormat::Int16}) {
        const QString path = pathFor(u"readback.wav"_s);
        auto writer = WAVStreamWriter::create(path, 16000, 1, format);
        QVERIFY(writer);
        // Appended in uneven pieces, read back as one.
        writer->append(std::span(tone).first(1234));
        writer->append(std::span(tone).subspan(1234));
        writer->finalize();

        int rate = 0;
        const std::vector<float> back = AudioFixtures::readFile(path, &rate);
        QCOMPARE(rate, 16000);
        QCOMPARE(back.size(), tone.size());
        // Float32 stores the samples as they are, so no difference is allowed. Int16 has to fit
        // them to steps of 1/32768 and may be off by one.
        const float tolerance = format == WAVStreamWriter::SampleFormat::Float32 ? 0.0F : 1.0F / 32768;
        for (size_t i = 0; i < tone.size(); ++i)
            QVERIFY2(std::abs(back[i] - tone[i]) <= tolerance, qPrintable(u"sample %1"_s.arg(i)));
    }
}

void WAVStreamWriterTest::writesOnlyFullBlocksUntilFinalize()
{
    const QString path = pathFor(u"blocks.wav"_s);
    auto writer = WAVStreamWriter::create(path, 48000, 1);
    QVERIFY(writer);

    // 65,535 float samples are 4 bytes short of a block: all still in memory.
    writer->append(std::vector<float>(65535, 0.5F));
    // create has already put the 44-byte header on disk, while 65535 × 4 = 262140 bytes wait.
    QCOMPARE(QFileInfo(path).size(), qint64(44));
    QCOMPARE(writer->bytesWritten(), 0u);

    // The one sample that makes 262144 bytes: the block is written within this append.
    writer->append(std::vector<float>(1, 0.5F));
    QCOMPARE(QFileInfo(path).size(), qint64(44 + WAVStreamWriter::BlockBytes));
    QCOMPARE(writer->bytesWritten(), quint32(WAVStreamWriter::BlockBytes));

    // An empty append changes nothing.
    writer->append({});
    writer->append(std::vector<float>(10, 0.5F));
    QCOMPARE(QFileInfo(path).size(), qint64(44 + WAVStreamWriter::BlockBytes));
    writer->finalize();
    QCOMPARE(QFileInfo(path).size(), qint64(44 + WAVStreamWriter::BlockBytes + 40));
}

void WAVStreamWriterTest::finalizeIsFinal()
{
    const QString path = pathFor(u"final.wav"_s);
    auto writer = WAVStreamWriter::create(path, 16000, 1);
    QVERIFY(writer);
    writer->append(std::vector<float>(100, 0.5F));
    writer->finalize();
    const QByteArray finished = AudioFixtures::fileBytes(path);

    // 400000 bytes are more than a block, so an append that still wrote would show in the file at
    // once and not stay hidden in memory.
    writer->append(std::vector<float>(100000, 0.5F));
    writer->finalize();
    QVERIFY(writer->isFinalized());
    QCOMPARE(AudioFixtures::fileBytes(path), finished);
}

void WAVStreamWriterTest::abandonedWriterLeavesZeroSizes()
{
    // A cancelled recording: one block already on disk, the rest pending when the writer goes.
    const QString path = pathFor(u"abandoned.wav"_s);
    {
        auto writer = WAVStreamWriter::create(path, 48000, 1);
        QVERIFY(writer);
        writer->append(std::vector<float>(65536, 0.5F));
        // These 2000 bytes do not fill a block and are lost when the scope ends, because the
        // destructor does not finalize.
        writer->append(std::vector<float>(500, 0.5F));
    }
    const QByteArray bytes = AudioFixtures::fileBytes(path);
    QCOMPARE(bytes.size(), qsizetype(44 + WAVStreamWriter::BlockBytes));
    // Zero sizes mark the recording as unfinished; upload preparation turns such a file away as
    // Unreadable. The rate below is there from the start.
    QCOMPARE(u32(bytes, 4), 0u);
    QCOMPARE(u32(bytes, 40), 0u);
    QCOMPARE(u32(bytes, 24), 48000u);
}

void WAVStreamWriterTest::plantedSymlinkIsNotFollowed()
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(u"victim.txt"_s);
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString path = pathFor(u"planted.wav"_s);
    // QFile::link does not overwrite, so a file already at this path would make it fail.
    QFile::remove(path);
    QVERIFY(QFile::link(victim, path));

    QString error;
    auto writer = WAVStreamWriter::create(path, 16000, 1, WAVStreamWriter::SampleFormat::Float32, &error);
    // create must refuse and say why; the target keeps its content, and the link itself stays in
    // place.
    QVERIFY(!writer);
    QVERIFY(!error.isEmpty());
    QCOMPARE(AudioFixtures::fileBytes(victim), "keep me");
    QVERIFY(QFileInfo(path).isSymLink());
}

void WAVStreamWriterTest::existingFileIsReplacedAndMadePrivate()
{
    const QString path = pathFor(u"replaced.wav"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Longer than a bare header, so old content that was not cut off would show in the size
        // check.
        file.write(QByteArray(10000, 'x'));
        // Readable by others beforehand: the mode of the old file must not carry over to the
        // recording.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    }
    auto writer = WAVStreamWriter::create(path, 16000, 1);
    QVERIFY(writer);
    writer->finalize();
    QCOMPARE(QFileInfo(path).size(), qint64(44));
    QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

void WAVStreamWriterTest::concurrentAppendsAndFinalizeAgree()
{
    // Capture threads keep appending while another finalises: whatever made it in, the header
    // must describe exactly the bytes in the file.
    const QString path = pathFor(u"threads.wav"_s);
    auto writer = WAVStreamWriter::create(path, 48000, 1);
    QVERIFY(writer);
    std::vector<std::unique_ptr<QThread>> threads;
    // Four threads with 400 chunks of 480 samples offer 3072000 bytes, more than 11 blocks, so
    // block writes and finalize compete.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back(QThread::create([&writer] {
            const std::vector<float> chunk(480, 0.25F);
            for (int i = 0; i < 400; ++i)
                writer->append(chunk);
        }));
        threads.back()->start();
    }
    // Lets some appends through before finalize. How many is up to the scheduler, so the checks
    // below compare the file with itself and not with a fixed size.
    QThread::msleep(5);
    writer->finalize();
    for (auto &thread : threads)
        QVERIFY(thread->wait(10000));

    const QByteArray bytes = AudioFixtures::fileBytes(path);
    QCOMPARE(u32(bytes, 40), quint32(bytes.size() - 44));
    QCOMPARE(u32(bytes, 4), quint32(bytes.size() - 8));
    QCOMPARE((bytes.size() - 44) % 4, 0);
}

void WAVStreamWriterTest::fullDiskIsReported_data()
{
    QTest::addColumn<qint64>("limitBytes");
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("failsBeforeFinalize");

    // 70000 × 4 = 280000 bytes fill a block during append, and writing it runs into the
    // 100000-byte limit.
    QTest::newRow("a block write") << qint64(100'000) << 70'000 << true;
    // 4000 bytes stay in memory, so the 1000-byte limit is not met until finalize writes them.
    QTest::newRow("the last flush") << qint64(1'000) << 1'000 << false;
}

void WAVStreamWriterTest::fullDiskIsReported()
{
    QFETCH(qint64, limitBytes);
    QFETCH(int, samples);
    QFETCH(bool, failsBeforeFinalize);

    // In place before the writer opens its file. Both limits leave room for the 44-byte header, so
    // create still succeeds.
    FileSizeLimit disk{rlim_t(limitBytes)};
    auto writer = WAVStreamWriter::create(pathFor(u"full.wav"_s), 16000, 1);
    QVERIFY(writer);
    writer->append(std::vector<float>(size_t(samples), 0.25f));
    QCOMPARE(writer->hasFailed(), failsBeforeFinalize);
    QVERIFY(!writer->finalize());
    QVERIFY(writer->hasFailed());
    QVERIFY(!writer->failure().isEmpty());
    // Asking again does not turn the failure into success.
    QVERIFY(!writer->finalize());
}

QTEST_GUILESS_MAIN(WAVStreamWriterTest)
#include "tst_wav_stream_writer.moc"
