/*
 * Feeds generated recordings and in-memory samples to UploadPreparation and checks what comes
 * back: a 16 kHz mono 16-bit WAV in base64, the compressor's answer, a loudness figure or an
 * AudioFileError. initTestCase sets up a temporary runtime folder before the test slots run, and
 * the tests that need a file write it there under a fixed name, so one data row overwrites the
 * file of the row before. Slots ending in _data fill the table for the slot of the same name,
 * which runs once per row. Conversions are judged by header fields, exact frame counts and the
 * dominant frequency of the decoded samples.
 */
#include "Core/RuntimeFolder.h"
#include "Platform/AudioFiles/UploadPreparation.h"

#include "support/AudioFixtures.h"
#include "support/ScriptedUploadCompressor.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using AudioFixtures::u16;
using AudioFixtures::u32;

Q_DECLARE_METATYPE(AudioFileError::Kind)

namespace
{
// The samples of an upload WAV file after its header checks out.
std::vector<float> uploadSamples(const QByteArray &wav)
{
    std::vector<float> samples;
    // Samples start at byte 44, after the RIFF, fmt and data headers. The bound offset + 1 < size
    // leaves out a lone last byte and gives an empty vector for 44 bytes or fewer. Dividing by
    // 32768 maps -32768 to -1.0 and 16384 to 0.5.
    for (qsizetype offset = 44; offset + 1 < wav.size(); offset += 2)
        samples.push_back(float(qFromLittleEndian<qint16>(wav.constData() + offset)) / 32768.0F);
    return samples;
}
}

class UploadPreparationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void recordingBecomesSixteenKilohertzMono_data();
    void recordingBecomesSixteenKilohertzMono();
    void unusableRecordingsFail_data();
    void unusableRecordingsFail();
    void headerPromisingMoreThanTheFileHoldsGivesWhatIsThere();
    void longRecordingsTryTheCompressorFirst_data();
    void longRecordingsTryTheCompressorFirst();
    void backgroundPreparationGivesTheSameUpload();
    void inMemorySamplesBecomeTheUploadFile();
    void monoReachesTheUploadRate_data();
    void monoReachesTheUploadRate();
    void badInMemorySamplesNameDevNull_data();
    void badInMemorySamplesNameDevNull();
    void loudnessInDbFs_data();
    void loudnessInDbFs();

private:
    // Returns an empty string when the file could not be written, so callers can check the path.
    // The subformat is a libsndfile SF_FORMAT value, which settles how the float samples are
    // stored.
    [[nodiscard]] QString writeTone(const QString &name, int rate, int channels, int subformat, double frequency,
                                    double seconds, double amplitude = 0.5);

    QTemporaryDir m_runtime;
    QString m_folder;
};

void UploadPreparationTest::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    // Set before the first RuntimeFolder call below, so that recordings go to the temporary
    // directory and not to the runtime directory of the user running the tests.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    m_folder = RuntimeFolder::subfolder(u"nolvar-recordings"_s);
    QVERIFY(!m_folder.isEmpty());
}

QString UploadPreparationTest::writeTone(const QString &name, int rate, int channels, int subformat, double frequency,
                                         double seconds, double amplitude)
{
    const QString path = m_folder + u'/' + name;
    const std::vector<float> samples = AudioFixtures::tone(rate, channels, frequency, seconds, amplitude);
    return AudioFixtures::writeFile(path, samples, rate, channels, subformat) ? path : QString();
}

void UploadPreparationTest::recordingBecomesSixteenKilohertzMono_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("subformat");
    // Each tone stays below 8000 Hz, half the upload rate. A higher one could not survive the
    // conversion, and the frequency check would fail for a correct resampler.
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("seconds");

    QTest::newRow("44.1 kHz stereo 16-bit") << 44100 << 2 << int(SF_FORMAT_PCM_16) << 440.0 << 1.5;
    QTest::newRow("48 kHz stereo float") << 48000 << 2 << int(SF_FORMAT_FLOAT) << 1000.0 << 1.0;
    QTest::newRow("48 kHz mono 24-bit") << 48000 << 1 << int(SF_FORMAT_PCM_24) << 2500.0 << 0.75;
    QTest::newRow("16 kHz mono already") << 16000 << 1 << int(SF_FORMAT_PCM_16) << 300.0 << 2.0;
    // Each whole multiple of the upload rate steps down by its own factor.
    QTest::newRow("32 kHz mono 16-bit") << 32000 << 1 << int(SF_FORMAT_PCM_16) << 1234.0 << 1.25;
    QTest::newRow("96 kHz stereo float") << 96000 << 2 << int(SF_FORMAT_FLOAT) << 3000.0 << 0.5;
    QTest::newRow("22.05 kHz mono 16-bit") << 22050 << 1 << int(SF_FORMAT_PCM_16) << 500.0 << 0.8;
}

void UploadPreparationTest::recordingBecomesSixteenKilohertzMono()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, subformat);
    QFETCH(double, frequency);
    QFETCH(double, seconds);

    const QString path = writeTone(u"tone.wav"_s, rate, channels, subformat, frequency, seconds);
    QVERIFY(!path.isEmpty());
    const auto prepared = UploadPreparation::prepareWhisperUpload(path, qint64(seconds * 1000));
    // The message may be worked out even when the check passes, so the condition keeps error()
    // from being called on a result that holds a value.
    QVERIFY2(prepared, qPrintable(prepared ? QString() : prepared.error().message()));

    const PreparedUpload &upload = prepared.value();
    QCOMPARE(upload.mimeType, u"audio/wav"_s);
    QCOMPARE(upload.sampleRate, 16000);
    QVERIFY(!upload.audioBase64.contains(u'\n'));
    const QByteArray wav = QByteArray::fromBase64(upload.audioBase64.toLatin1());
    QCOMPARE(qint64(wav.size()), upload.byteCount);

    // Rounded because a product such as 0.8 × 16000 need not be exact in floating point. For 1.5 s
    // it gives 24000 frames: 48000 bytes of samples, a RIFF size of 48036 and a file of 48044
    // bytes.
    const auto frames = quint32(std::llround(seconds * 16000));
    QCOMPARE(wav.left(4), "RIFF");
    QCOMPARE(u32(wav, 4), 36 + frames * 2);
    QCOMPARE(wav.mid(8, 8), "WAVEfmt ");
    QCOMPARE(u32(wav, 16), 16u);
    QCOMPARE(u16(wav, 20), quint16(1));
    QCOMPARE(u16(wav, 22), quint16(1));
    QCOMPARE(u32(wav, 24), 16000u);
    QCOMPARE(u32(wav, 28), 32000u);
    QCOMPARE(u16(wav, 32), quint16(2));
    QCOMPARE(u16(wav, 34), quint16(16));
    QCOMPARE(wav.mid(36, 4), "data");
    QCOMPARE(u32(wav, 40), frames * 2);
    QCOMPARE(wav.size(), qsizetype(44 + frames * 2));

    const std::vector<float> mono = uploadSamples(wav);
    const double measured = AudioFixtures::dominantFrequency(mono, 16000);
    QVERIFY2(qAbs(measured - frequency) <= 1, qPrintable(QString::number(measured)));
    const float peak = *std::max_element(mono.begin(), mono.end());
    QVERIFY2(qAbs(peak - 0.5F) < 0.02F, qPrintable(QString::number(peak)));

    const auto direct = UploadPreparation::resampleForWhisperUpload(path);
    QVERIFY(direct);
    QCOMPARE(direct.value().data, wav);
    QCOMPARE(direct.value().durationMs, qint64(frames) * 1000 / 16000);
}

void UploadPreparationTest::unusableRecordingsFail_data()
{
    QTest::addColumn<QByteArray>("content");
    // Tells a missing file from an empty one, since both rows carry an empty QByteArray.
    QTest::addColumn<bool>("create");
    // OpenFailed is expected when the content is not recognised as audio or is not there at all,
    // Unreadable when the header opens but yields no frames.
    QTest::addColumn<AudioFileError::Kind>("kind");

    // A WAV file whose data chunk holds no frames.
    QByteArray noFrames("RIFF");
    noFrames += QByteArray::fromHex("24000000") + "WAVEfmt " + QByteArray::fromHex("1000000001000100803e0000007d0000")
        + QByteArray::fromHex("02001000") + "data" + QByteArray::fromHex("00000000");

    // A recording whose writer never finished: both sizes still 0 in front of real samples.
    QByteArray abandoned("RIFF");
    abandoned += QByteArray::fromHex("00000000") + "WAVEfmt " + QByteArray::fromHex("1000000003000100803e000000fa0000")
        + QByteArray::fromHex("04002000") + "data" + QByteArray::fromHex("00000000") + QByteArray(4000, '\x10');

    QTest::newRow("missing file") << QByteArray() << false << AudioFileError::Kind::OpenFailed;
    QTest::newRow("empty file") << QByteArray() << true << AudioFileError::Kind::OpenFailed;
    QTest::newRow("not audio") << QByteArray("just some text, not a recording") << true
                               << AudioFileError::Kind::OpenFailed;
    QTest::newRow("header without frames") << noFrames << true << AudioFileError::Kind::Unreadable;
    QTest::newRow("abandoned recording") << abandoned << true << AudioFileError::Kind::Unreadable;
}

void UploadPreparationTest::unusableRecordingsFail()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(AudioFileError::Kind, kind);

    const QString path = m_folder + u"/unusable.wav"_s;
    // Rows share this path, so a file left by another row has to go or the missing-file row would
    // find it.
    QFile::remove(path);
    if (create)
        QVERIFY(RuntimeFolder::writePrivateFile(path, content));

    // One duration on each side of the 20 s limit: both routes must end in the same error, naming
    // the file, and no compressor is passed in to help.
    for (const qint64 durationMs : {qint64(500), qint64(30000)}) {
        const auto prepared = UploadPreparation::prepareWhisperUpload(path, durationMs);
        QVERIFY(!prepared);
        QCOMPARE(prepared.error().kind, kind);
        QCOMPARE(prepared.error().path, path);
        QVERIFY(prepared.error().message().contains(path));
    }
    QVERIFY(!UploadPreparation::audioRmsDbFs(path));
}

// A damaged header of a few hundred bytes announcing four billion frames of eight channels (well
// beyond any memory here): the reader takes what the file really holds.
void UploadPreparationTest::headerPromisingMoreThanTheFileHoldsGivesWhatIsThere()
{
    const QString path = m_folder + u"/promising.flac"_s;
    const std::vector<float> samples = AudioFixtures::tone(16000, 8, 440, 0.1, 0.5);
    QVERIFY(AudioFixtures::writeFile(path, samples, 16000, 8, SF_FORMAT_PCM_16, SF_FORMAT_FLAC));
    // Taken before the header is damaged, as the reference for the comparison at the end: 0.1 s at
    // 16000 Hz is 1600 frames, or 100 ms.
    const auto honest = UploadPreparation::resampleForWhisperUpload(path);
    QVERIFY(honest);
    QCOMPARE(honest.value().durationMs, 100);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The low 32 bits of the stream's total sample count in the FLAC stream header.
    constexpr qsizetype totalSamplesOffset = 22;
    // Proves that the offset is right before anything is overwritten. It adds up as 4 bytes of
    // stream marker, 4 of block header, 10 of block and frame sizes, and 4 that hold the rate,
    // channels, depth and the top 4 bits of the count: 22.
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + totalSamplesOffset), 1600u);
    qToBigEndian<quint32>(0xffffffffu, bytes.data() + totalSamplesOffset);
    // readAll left the position at the end, so without the seek the bytes would be appended as a
    // second copy.
    QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
    file.close();

    const auto promising = UploadPreparation::resampleForWhisperUpload(path);
    QVERIFY2(promising, qPrintable(promising ? QString() : promising.error().message()));
    QCOMPARE(promising.value().data, honest.value().data);
}

void UploadPreparationTest::longRecordingsTryTheCompressorFirst_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<bool>("compressorWorks");
    QTest::addColumn<bool>("compressorAsked");
    QTest::addColumn<QString>("mimeType");

    QTest::newRow("just under 20 s: WAV") << qint64(19999) << true << false << u"audio/wav"_s;
    // The limit is inclusive: 20000 ms already goes to the compressor, 19999 ms does not.
    QTest::newRow("20 s: compressed") << qint64(20000) << true << true << u"audio/m4a"_s;
    QTest::newRow("compressor fails: WAV") << qint64(45000) << false << true << u"audio/wav"_s;
}

void UploadPreparationTest::longRecordingsTryTheCompressorFirst()
{
    QFETCH(qint64, durationMs);
    QFETCH(bool, compressorWorks);
    QFETCH(bool, compressorAsked);
    QFETCH(QString, mimeType);

    // The duration decides the road, not the file's real length.
    const QString path = writeTone(u"long.wav"_s, 48000, 1, SF_FORMAT_PCM_16, 440, 0.25);
    // Without an answer set, the compressor counts as failing, and the upload must fall back to
    // WAV instead of returning an error.
    ScriptedUploadCompressor compressor;
    if (compressorWorks)
        compressor.answer = UploadCompressor::Encoded{QByteArray("m4a bytes"), u"audio/m4a"_s};

    const auto prepared = UploadPreparation::prepareWhisperUpload(path, durationMs, &compressor);
    QVERIFY(prepared);
    QCOMPARE(prepared.value().mimeType, mimeType);
    QCOMPARE(prepared.value().sampleRate, 16000);
    // The compressor must be asked exactly once, with the path of the recording itself, and not at
    // all for the short duration.
    QCOMPARE(compressor.calls, compressorAsked ? QStringList{path} : QStringList{});
    if (mimeType == u"audio/m4a"_s) {
        // The base64 of "m4a bytes": 9 bytes become 12 characters, showing that the compressor's
        // output is passed on unchanged.
        QCOMPARE(prepared.value().audioBase64, u"bTRhIGJ5dGVz"_s);
        QCOMPARE(prepared.value().byteCount, qint64(9));
    } else {
        // The file really holds 0.25 s, so the WAV has 4000 frames (8044 bytes) even when 45 s
        // were claimed.
        QCOMPARE(prepared.value().byteCount, qint64(44 + 4000 * 2));
    }
}

void UploadPreparationTest::backgroundPreparationGivesTheSameUpload()
{
    const QString path = writeTone(u"background.wav"_s, 44100, 2, SF_FORMAT_PCM_16, 440, 0.5);
    auto future = UploadPreparation::prepareWhisperUploadInBackground(path, 500);
    future.waitForFinished();
    const auto inBackground = future.result();
    const auto inline_ = UploadPreparation::prepareWhisperUpload(path, 500);
    QVERIFY(inBackground && inline_);
    QCOMPARE(inBackground.value().audioBase64, inline_.value().audioBase64);
}

void UploadPreparationTest::inMemorySamplesBecomeTheUploadFile()
{
    const std::vector<float> samples = AudioFixtures::tone(48000, 1, 700, 1.25, 0.5);
    const auto wav = UploadPreparation::resampleSamplesForWhisperUpload(samples, 48000.0);
    QVERIFY(wav);
    QCOMPARE(wav.value().durationMs, qint64(1250));
    QCOMPARE(u32(wav.value().data, 40), 20000u * 2);
    QCOMPARE(u32(wav.value().data, 24), 16000u);
    QVERIFY(qAbs(AudioFixtures::dominantFrequency(uploadSamples(wav.value().data), 16000) - 700) <= 1);
}

void UploadPreparationTest::monoReachesTheUploadRate_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("expected");

    // Lengths that do not divide evenly: the output is round(frames × 16000 / rate) on either road.
    QTest::newRow("16 kHz") << 16000.0 << 16001 << 16001;
    // 48001 / 3 = 16000.33 rounds down to 16000, and 48002 / 3 = 16000.67 in the next row rounds
    // up to 16001. Cutting off the fraction would pass here and fail there.
    QTest::newRow("48 kHz, a third left over") << 48000.0 << 48001 << 16000;
    QTest::newRow("48 kHz, two thirds left over") << 48000.0 << 48002 << 16001;
    // 32001 / 2 = 16000.5: an exact half goes up.
    QTest::newRow("32 kHz, half left over") << 32000.0 << 32001 << 16001;
    QTest::newRow("44.1 kHz") << 44100.0 << 44101 << 16000;
    QTest::newRow("8 kHz, raised") << 8000.0 << 8001 << 16002;
}

void UploadPreparationTest::monoReachesTheUploadRate()
{
    QFETCH(double, rate);
    QFETCH(int, frames);
    QFETCH(int, expected);

    std::vector<float> mono = AudioFixtures::tone(rate, 1, 440, double(frames) / rate, 0.5);
    // double(frames) / rate may not give back the exact count when tone turns it into samples, so
    // the length is forced to what the row says.
    mono.resize(size_t(frames));
    for (const auto quality : {Resampler::Quality::Fastest, Resampler::Quality::Medium}) {
        const auto converted = UploadPreparation::monoAtUploadRate(mono, rate, quality);
        QVERIFY(converted);
        QCOMPARE(int(converted->size()), expected);
        // Audio already at the upload rate is not filtered on its way through.
        if (rate == 16000)
            QVERIFY(*converted == mono);
        else
            QVERIFY(qAbs(AudioFixtures::dominantFrequency(*converted, 16000) - 440) <= 1);
    }
}

void UploadPreparationTest::badInMemorySamplesNameDevNull_data()
{
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<double>("rate");

    QTest::newRow("no samples") << 0 << 48000.0;
    QTest::newRow("zero rate") << 480 << 0.0;
    QTest::newRow("negative rate") << 480 << -48000.0;
    QTest::newRow("infinite rate") << 480 << qInf();
}

void UploadPreparationTest::badInMemorySamplesNameDevNull()
{
    QFETCH(int, sampleCount);
    QFETCH(double, rate);

    const std::vector<float> samples(size_t(sampleCount), 0.1F);
    const auto wav = UploadPreparation::resampleSamplesForWhisperUpload(samples, rate);
    QVERIFY(!wav);
    QCOMPARE(wav.error().kind, AudioFileError::Kind::Unreadable);
    // No file stands behind these samples, so the error carries /dev/null where the file-based
    // calls give the recording's path.
    QCOMPARE(wav.error().path, u"/dev/null"_s);
}

void UploadPreparationTest::loudnessInDbFs_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("subformat");
    QTest::addColumn<float>("expected");

    // The logarithm of an RMS of 0 would be minus infinity, so silence is reported as -120.
    QTest::newRow("silence") << u"silence"_s << int(SF_FORMAT_PCM_16) << -120.0F;
    // Stored as float because 16-bit samples cannot hold +1.0 exactly, which would pull the RMS
    // just below 0 dB.
    QTest::newRow("full-scale square") << u"square"_s << int(SF_FORMAT_FLOAT) << 0.0F;
    QTest::newRow("half-scale sine") << u"sine"_s << int(SF_FORMAT_FLOAT) << -9.0309F; // 20·log10(0.5/√2)
}

void UploadPreparationTest::loudnessInDbFs()
{
    QFETCH(QString, shape);
    QFETCH(int, subformat);
    QFETCH(float, expected);

    // One second of 250 Hz holds 250 whole periods of 64 frames, so no partial wave shifts the RMS
    // of the sine.
    std::vector<float> samples = AudioFixtures::tone(16000, 2, 250, 1.0, 0.5);
    // The sine passes through unchanged. For the square, a sample of exactly 0 becomes 1.0, so
    // each one is ±1 and the RMS is 1.
    if (shape == u"silence"_s)
        std::fill(samples.begin(), samples.end(), 0.0F);
    else if (shape == u"square"_s)
        std::transform(samples.begin(), samples.end(), samples.begin(), [](float s) { return s < 0 ? -1.0F : 1.0F; });
    const QString path = m_folder + u"/level.wav"_s;
    QVERIFY(AudioFixtures::writeFile(path, samples, 16000, 2, subformat));

    const std::optional<float> level = UploadPreparation::audioRmsDbFs(path);
    QVERIFY(level);
    QVERIFY2(qAbs(*level - expected) < 0.01F, qPrintable(QString::number(*level)));
}

QTEST_GUILESS_MAIN(UploadPreparationTest)
#include "tst_upload_preparation.moc"
