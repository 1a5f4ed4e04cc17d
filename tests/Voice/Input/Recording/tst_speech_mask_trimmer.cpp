#include "Voice/Input/Recording/AudioSpeechMaskTrimmer.h"

#include "support/AudioFixtures.h"
#include "support/ScriptedSoundClassifier.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
constexpr int sampleRate = 16000;
const QDateTime captureStart(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

// Seconds after the capture start, [from, to) judged not speech.
struct Stretch {
    double from;
    double to;
};

// Classifier ticks as the classifier writes them, scripted so that exactly the windows whose
// centres fall in each stretch are judged below 0.2: a tick judges the windows up to half a
// second before its stamp.
QList<SoundConfidenceTick> ticksDropping(const QList<Stretch> &stretches)
{
    ScriptedSoundClassifier classifier;
    classifier.addTick(captureStart, 0.9f);
    for (const auto &stretch : stretches) {
        classifier.addTick(captureStart.addMSecs(std::llround((stretch.from + 0.5) * 1000)), 0.1f);
        classifier.addTick(captureStart.addMSecs(std::llround((stretch.to + 0.5) * 1000)), 0.9f);
    }
    auto ticks = classifier.confidenceTimeline(captureStart.addDays(-1), captureStart.addDays(1));
    // Any order is accepted.
    std::reverse(ticks.begin(), ticks.end());
    return ticks;
}

QList<Stretch> spaced(int count, double length, double every)
{
    QList<Stretch> stretches;
    for (int i = 0; i < count; ++i)
        stretches.append({1.0 + i * every, 1.0 + i * every + length});
    return stretches;
}
}

class SpeechMaskTrimmerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void trimming_data();
    void trimming();
    void joinsFadeIn();
    void stereoIsAveraged();

private:
    QTemporaryDir m_dir;
    QString m_input;
};

void SpeechMaskTrimmerTest::init()
{
    m_input = m_dir.filePath(u"1234.wav"_s);
    QFile::remove(m_input);
    QFile::remove(m_dir.filePath(u"1234.speech-mask.wav"_s));
}

void SpeechMaskTrimmerTest::trimming_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("preRoll");
    QTest::addColumn<QList<Stretch>>("stretches");
    QTest::addColumn<bool>("noTicks");
    QTest::addColumn<qint64>("droppedChunks"); // -1: no result
    QTest::addColumn<double>("droppedSeconds");

    QTest::newRow("no ticks leaves the file whole") << 10.0 << 0.0 << QList<Stretch>{{1, 3}} << true << qint64(-1) << 0.0;
    QTest::newRow("speech throughout") << 10.0 << 0.0 << QList<Stretch>{} << false << qint64(-1) << 0.0;
    QTest::newRow("one 0.6 s stretch of 30 s (2 %)") << 30.0 << 0.0 << QList<Stretch>{{10, 10.6}} << false << qint64(1)
                                                     << 0.6;
    QTest::newRow("six 0.3 s stretches of 10 s (18 %)") << 10.0 << 0.0 << spaced(6, 0.3, 1.2) << false << qint64(6)
                                                        << 1.8;
    QTest::newRow("one 0.3 s stretch of 10 s (3 %)") << 10.0 << 0.0 << QList<Stretch>{{4, 4.3}} << false << qint64(-1)
                                                     << 0.0;
    QTest::newRow("would keep only 0.5 s") << 1.5 << 0.0 << QList<Stretch>{{0.5, 1.5}} << false << qint64(-1) << 0.0;
    // The pre-roll is never judged, even where ticks call it noise.
    QTest::newRow("pre-roll is kept") << 4.0 << 1.0 << QList<Stretch>{{-1.0, 0.0}, {0.5, 1.3}} << false << qint64(1)
                                      << 0.8;
    QTest::newRow("pre-roll past the end") << 2.0 << 3.0 << QList<Stretch>{{0, 2}} << false << qint64(-1) << 0.0;
}

void SpeechMaskTrimmerTest::trimming()
{
    QFETCH(double, seconds);
    QFETCH(double, preRoll);
    QFETCH(QList<Stretch>, stretches);
    QFETCH(bool, noTicks);
    QFETCH(qint64, droppedChunks);
    QFETCH(double, droppedSeconds);

    const auto tone = AudioFixtures::tone(sampleRate, 1, 300, seconds, 0.3);
    QVERIFY(AudioFixtures::writeFile(m_input, tone, sampleRate, 1, SF_FORMAT_FLOAT));
    const auto ticks = noTicks ? QList<SoundConfidenceTick>() : ticksDropping(stretches);
    // The pre-roll's samples stand for the time before the capture start.
    const auto result = QCoro::waitFor(
        AudioSpeechMaskTrimmer::trimmedCopyIfNeededOffMain(m_input, captureStart, preRoll, ticks));

    const QString output = m_dir.filePath(u"1234.speech-mask.wav"_s);
    if (droppedChunks < 0) {
        QVERIFY(!result);
        QVERIFY(!QFile::exists(output));
        return;
    }
    QVERIFY(result);
    QCOMPARE(result->url, output);
    QCOMPARE(result->droppedChunkCount, droppedChunks);
    QVERIFY(qAbs(result->droppedSeconds - droppedSeconds) < 1e-6);
    QVERIFY(qAbs(result->keptSeconds - (seconds - droppedSeconds)) < 1e-6);
    QVERIFY(qAbs(result->keptRatio - (seconds - droppedSeconds) / seconds) < 1e-9);
    QCOMPARE(result->minRawConfidence, 0.1f);
    QCOMPARE(AudioFixtures::readFile(output).size(), size_t(std::llround((seconds - droppedSeconds) * sampleRate)));
}

void SpeechMaskTrimmerTest::joinsFadeIn()
{
    // Constant samples show the fade's shape directly.
    QVERIFY(AudioFixtures::writeFile(m_input, std::vector<float>(4 * sampleRate, 0.5f), sampleRate, 1, SF_FORMAT_FLOAT));
    const auto result = AudioSpeechMaskTrimmer::trimmedCopyIfNeeded(m_input, captureStart, 0,
                                                                    ticksDropping({{1.0, 2.0}}));
    QVERIFY(result);
    const auto out = AudioFixtures::readFile(result->url);
    QCOMPARE(out.size(), size_t(3 * sampleRate));
    const int fade = int(0.005 * sampleRate); // 80 samples
    for (const size_t join : {size_t(0), size_t(sampleRate)}) {
        QCOMPARE(out[join], 0.0f);
        QCOMPARE(out[join + size_t(fade / 2)], 0.25f);
        QVERIFY(out[join + size_t(fade) - 1] < 0.5f);
        QCOMPARE(out[join + size_t(fade)], 0.5f);
    }
    // The audio before the cut ends abruptly.
    QCOMPARE(out[size_t(sampleRate) - 1], 0.5f);
}

void SpeechMaskTrimmerTest::stereoIsAveraged()
{
    std::vector<float> stereo;
    for (int i = 0; i < 4 * sampleRate; ++i) {
        stereo.push_back(0.4f);
        stereo.push_back(0.0f);
    }
    QVERIFY(AudioFixtures::writeFile(m_input, stereo, sampleRate, 2, SF_FORMAT_FLOAT));
    const auto result = AudioSpeechMaskTrimmer::trimmedCopyIfNeeded(m_input, captureStart, 0,
                                                                    ticksDropping({{1.0, 2.0}}));
    QVERIFY(result);
    int channels = 0;
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(result->url).constData(), SFM_READ, &info);
    QVERIFY(file);
    channels = info.channels;
    sf_close(file);
    QCOMPARE(channels, 1);
    QCOMPARE(AudioFixtures::readFile(result->url).back(), 0.2f);
}

QTEST_GUILESS_MAIN(SpeechMaskTrimmerTest)
#include "tst_speech_mask_trimmer.moc"
