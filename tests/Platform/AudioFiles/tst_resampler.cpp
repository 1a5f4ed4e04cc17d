/*
 * Tests sample rate conversion both as a stream, through process and finish, and in one call
 * through convert, along with the mixing of channels to mono. A stream appends its output to the
 * caller's vector; finish delivers what is still held back and closes the stream until reset. The
 * one-shot result serves as the reference for the chunked one, so the two paths must agree
 * exactly. Other tests pin down output length, pitch and level, and the refusal of unusable
 * setups.
 */
#include "Platform/AudioFiles/AudioBuffer.h"
#include "Platform/AudioFiles/Resampler.h"

#include "support/AudioFixtures.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// Lets the chunkFrames column hold a std::vector<int>, as Qt Test stores and fetches each cell
// through Qt's meta type system.
Q_DECLARE_METATYPE(std::vector<int>)

class ResamplerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chunkingDoesNotChangeTheOutput_data();
    void chunkingDoesNotChangeTheOutput();
    void lengthIsExactForAnyInput_data();
    void lengthIsExactForAnyInput();
    void toneSurvivesConversion_data();
    void toneSurvivesConversion();
    void equalRatesCopyTheInput();
    void invalidSetupsFailEveryCall_data();
    void invalidSetupsFailEveryCall();
    void streamEndsAtFinishUntilReset();
    void monoMixAveragesChannels();
};

void ResamplerTest::chunkingDoesNotChangeTheOutput_data()
{
    QTest::addColumn<double>("sourceRate");
    QTest::addColumn<double>("targetRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<std::vector<int>>("chunkFrames");

    // Chunk sizes cycle until the input is used up.
    QTest::newRow("48k to 16k, device-sized chunks") << 48000.0 << 16000.0 << 1 << std::vector<int>{480};
    QTest::newRow("48k to 16k, single frames") << 48000.0 << 16000.0 << 1 << std::vector<int>{1};
    QTest::newRow("44.1k to 16k, ragged chunks") << 44100.0 << 16000.0 << 1 << std::vector<int>{7, 1000, 1, 333, 4096};
    QTest::newRow("16k to 48k, upsampling") << 16000.0 << 48000.0 << 1 << std::vector<int>{100, 3};
    QTest::newRow("44.1k to 16k, stereo") << 44100.0 << 16000.0 << 2 << std::vector<int>{512, 77};
}

void ResamplerTest::chunkingDoesNotChangeTheOutput()
{
    QFETCH(double, sourceRate);
    QFETCH(double, targetRate);
    QFETCH(int, channels);
    QFETCH(std::vector<int>, chunkFrames);

    const std::vector<float> input = AudioFixtures::tone(sourceRate, channels, 523.25, 0.7, 0.8);
    const auto oneShot = Resampler::convert(input, sourceRate, targetRate, channels);
    QVERIFY(oneShot);

    Resampler resampler(sourceRate, targetRate, channels);
    std::vector<float> chunked;
    size_t offset = 0;
    for (size_t i = 0; offset < input.size(); ++i) {
        // Chunk sizes are in frames while offset and take count samples, so the product with
        // channels keeps a stereo frame from being split between two calls. The min cuts the last
        // chunk to what is left.
        const size_t take = std::min(size_t(chunkFrames[i % chunkFrames.size()]) * size_t(channels), input.size() - offset);
        QVERIFY(resampler.process(std::span(input).subspan(offset, take), chunked));
        offset += take;
    }
    // The filter still holds the end of the signal after the last chunk; without this call the
    // output would come out shorter than the one-shot result.
    QVERIFY(resampler.finish(chunked));

    // Compared first, since a mismatch here prints both lengths, while the check below can only
    // say that the samples differ.
    QCOMPARE(chunked.size(), oneShot->size());
    // Bit for bit: a capture thread's output must not depend on the device's buffer size.
    QVERIFY(chunked == *oneShot);
}

void ResamplerTest::lengthIsExactForAnyInput_data()
{
    QTest::addColumn<double>("sourceRate");
    QTest::addColumn<double>("targetRate");
    QTest::addColumn<qint64>("inputFrames");
    QTest::addColumn<qint64>("expectedFrames");

    QTest::newRow("one second 48k") << 48000.0 << 16000.0 << qint64(48000) << qint64(16000);
    QTest::newRow("one second 44.1k") << 44100.0 << 16000.0 << qint64(44100) << qint64(16000);
    QTest::newRow("rounds down below half") << 44100.0 << 16000.0 << qint64(1000) << qint64(363); // 362.8
    QTest::newRow("rounds up at half") << 48000.0 << 16000.0 << qint64(3) << qint64(1);
    QTest::newRow("shorter than the filter") << 48000.0 << 16000.0 << qint64(10) << qint64(3);
    QTest::newRow("upsampling") << 16000.0 << 44100.0 << qint64(1601) << qint64(4413); // 4412.76
    // 44101 * 16000 / 44100.9 is 16000.04, which rounds to 16000. The rate is a double and need
    // not be whole.
    QTest::newRow("fractional source rate") << 44100.9 << 16000.0 << qint64(44101) << qint64(16000);
    QTest::newRow("nothing in, nothing out") << 48000.0 << 16000.0 << qint64(0) << qint64(0);
}

void ResamplerTest::lengthIsExactForAnyInput()
{
    QFETCH(double, sourceRate);
    QFETCH(double, targetRate);
    QFETCH(qint64, inputFrames);
    QFETCH(qint64, expectedFrames);

    const std::vector<float> input(size_t(inputFrames), 0.25F);
    const auto output = Resampler::convert(input, sourceRate, targetRate);
    QVERIFY(output);
    // The expected length is inputFrames * targetRate / sourceRate, rounded to the nearest frame:
    // the filter's own delay must neither lengthen nor shorten the clip.
    QCOMPARE(qint64(output->size()), expectedFrames);
}

void ResamplerTest::toneSurvivesConversion_data()
{
    QTest::addColumn<double>("sourceRate");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<Resampler::Quality>("quality");

    QTest::newRow("440 Hz from 44.1k") << 44100.0 << 440.0 << Resampler::Quality::Medium;
    QTest::newRow("1 kHz from 48k, fastest") << 48000.0 << 1000.0 << Resampler::Quality::Fastest;
    QTest::newRow("3 kHz from 96k, best") << 96000.0 << 3000.0 << Resampler::Quality::Best;
}

void ResamplerTest::toneSurvivesConversion()
{
    QFETCH(double, sourceRate);
    QFETCH(double, frequency);
    QFETCH(Resampler::Quality, quality);

    const auto output = Resampler::convert(AudioFixtures::tone(sourceRate, 1, frequency, 1.0, 0.5), sourceRate, 16000,
                                           1, quality);
    QVERIFY(output);
    // One second of input at whatever source rate must give one second at 16 kHz.
    QCOMPARE(output->size(), size_t(16000));
    QVERIFY(qAbs(AudioFixtures::dominantFrequency(*output, 16000) - frequency) <= 1);
    // The level stays: the filter passes a tone well below the new Nyquist frequency.
    const float peak = *std::max_element(output->begin() + 1000, output->end() - 1000);
    // The ends are skipped because the filter sees the tone start and stop there. The tolerance of
    // 0.01 is 2 % of the amplitude, and leaves room for samples that fall just beside a crest.
    QVERIFY2(qAbs(peak - 0.5F) < 0.01F, qPrintable(QString::number(peak)));
}

void ResamplerTest::equalRatesCopyTheInput()
{
    const std::vector<float> input = AudioFixtures::tone(16000, 1, 300, 0.1, 0.9);
    const auto output = Resampler::convert(input, 16000, 16000);
    QVERIFY(output);
    QVERIFY(*output == input);
}

void ResamplerTest::invalidSetupsFailEveryCall_data()
{
    QTest::addColumn<double>("sourceRate");
    QTest::addColumn<double>("targetRate");
    QTest::addColumn<int>("channels");

    QTest::newRow("zero source rate") << 0.0 << 16000.0 << 1;
    QTest::newRow("negative target rate") << 48000.0 << -16000.0 << 1;
    QTest::newRow("not a number") << qQNaN() << 16000.0 << 1;
    QTest::newRow("no channels") << 48000.0 << 16000.0 << 0;
    // The rates are each positive and finite; only their ratio, 1000 to 1, is refused.
    QTest::newRow("ratio beyond the converter") << 16000000.0 << 16000.0 << 1;
}

void ResamplerTest::invalidSetupsFailEveryCall()
{
    QFETCH(double, sourceRate);
    QFETCH(double, targetRate);
    QFETCH(int, channels);

    // Construction itself does not report the failure; the object stays usable for asking isValid
    // and errorString, and every later call returns false.
    Resampler resampler(sourceRate, targetRate, channels);
    QVERIFY(!resampler.isValid());
    QVERIFY(!resampler.errorString().isEmpty());
    std::vector<float> out;
    const std::vector<float> input(64, 0.5F);
    QVERIFY(!resampler.process(input, out));
    QVERIFY(!resampler.finish(out));
    // Failed calls must leave the caller's vector as it was, so that no half result is taken for
    // audio.
    QVERIFY(out.empty());
    QVERIFY(!Resampler::convert(input, sourceRate, targetRate, channels));
}

void ResamplerTest::streamEndsAtFinishUntilReset()
{
    const std::vector<float> input = AudioFixtures::tone(48000, 1, 440, 0.2, 0.5);
    Resampler resampler(48000, 16000);
    std::vector<float> first;
    QVERIFY(resampler.process(input, first));
    QVERIFY(resampler.finish(first));
    QVERIFY(!resampler.process(input, first));
    QVERIFY(!resampler.finish(first));
    // 0.2 s is 9600 frames in and 3200 out. The two refused calls above were given the same
    // vector, so this also shows that they appended nothing.
    QCOMPARE(first.size(), size_t(3200));

    // A reset stream starts clean: the same input gives the same output again.
    resampler.reset();
    std::vector<float> second;
    QVERIFY(resampler.process(input, second));
    QVERIFY(resampler.finish(second));
    QVERIFY(second == first);
    // The counters start again at reset: without that they would show both runs, 19200 and 6400.
    QCOMPARE(resampler.framesIn(), qint64(9600));
    QCOMPARE(resampler.framesOut(), qint64(3200));
}

void ResamplerTest::monoMixAveragesChannels()
{
    // Three whole stereo frames and one stray sample. The means are (1 + 0) / 2 = 0.5, (0.5 - 0.5)
    // / 2 = 0 and (-1 - 0.5) / 2 = -0.75, all exact in binary, so they can be compared without a
    // tolerance.
    const std::vector<float> stereo{1.0F, 0.0F, 0.5F, -0.5F, -1.0F, -0.5F, 0.25F};
    std::vector<float> mono{9.0F};
    AudioBuffer::mixToMono(stereo, 2, mono);
    // What was there stays; the partial last frame is ignored.
    QCOMPARE(mono, (std::vector<float>{9.0F, 0.5F, 0.0F, -0.75F}));
}

QTEST_GUILESS_MAIN(ResamplerTest)
#include "tst_resampler.moc"
