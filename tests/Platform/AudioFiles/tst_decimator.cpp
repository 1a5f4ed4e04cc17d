/*
 * Tests the lowering of a sample rate by a whole factor: which rate pairs have such a factor, how
 * long the output is, and what the filter keeps or removes. The tone test chains the calls as a
 * user would, asking factorFor for the factor and handing it to decimate, then measures the result
 * against a computed sine or a level in decibels. Samples near both ends are left out of the level
 * checks, since the filter reaches past the clip there.
 */
#include "Platform/AudioFiles/Decimator.h"

#include "support/AudioFixtures.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

class DecimatorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passBandKeptStopBandRemoved_data();
    void passBandKeptStopBandRemoved();
    void factorOnlyForWholeMultiples_data();
    void factorOnlyForWholeMultiples();
    void lengthIsRoundedQuotient_data();
    void lengthIsRoundedQuotient();
};

namespace
{
double rms(std::span<const float> samples)
{
    double sum = 0;
    for (const float sample : samples)
        sum += double(sample) * double(sample);
    // An empty span yields 0 and not 0 / 0, which would be NaN and fail every comparison made with
    // it.
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}
}

void DecimatorTest::passBandKeptStopBandRemoved_data()
{
    QTest::addColumn<double>("sourceRate");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("passes");

    QTest::newRow("1 kHz from 48k") << 48000.0 << 1000.0 << true;
    QTest::newRow("6 kHz from 48k, the pass band's edge") << 48000.0 << 6000.0 << true;
    QTest::newRow("1 kHz from 32k") << 32000.0 << 1000.0 << true;
    QTest::newRow("7.5 kHz from 48k, the stop band's edge") << 48000.0 << 7500.0 << false;
    // Without the filter these would fold onto 4 kHz and 7 kHz, inside what is kept.
    QTest::newRow("12 kHz from 48k") << 48000.0 << 12000.0 << false;
    QTest::newRow("23 kHz from 48k") << 48000.0 << 23000.0 << false;
    QTest::newRow("7.5 kHz from 96k") << 96000.0 << 7500.0 << false;
}

void DecimatorTest::passBandKeptStopBandRemoved()
{
    QFETCH(double, sourceRate);
    QFETCH(double, frequency);
    QFETCH(bool, passes);

    constexpr double targetRate = 16000;
    constexpr double amplitude = 0.5;
    const std::optional<int> factor = Decimator::factorFor(sourceRate, targetRate);
    QVERIFY(factor);
    const std::vector<float> input = AudioFixtures::tone(sourceRate, 1, frequency, 0.5, amplitude);
    const std::vector<float> output = Decimator::decimate(input, *factor);
    // Each row lasts half a second, so the length is the same whatever the source rate: 24000 / 3,
    // 16000 / 2 and 48000 / 6 are all 8000. The trimming below relies on this, as size() - 400
    // would wrap around on a shorter output.
    QCOMPARE(output.size(), size_t(8000));
    // The ends see the silence around the clip through the filter.
    const auto middle = std::span(output).subspan(200, output.size() - 400);

    if (passes) {
        // Same level, same timing: as if the tone had been sampled at the lower rate.
        double worst = 0;
        for (size_t n = 200; n < output.size() - 200; ++n) {
            // Output n is compared with the sine at time n / 16000 with no offset, so a delay left
            // by the filter would fail as surely as a wrong level. At 1 kHz, n = 4 is a quarter
            // period and expects the full 0.5.
            const double expected = amplitude * std::sin(2 * std::numbers::pi * frequency * double(n) / targetRate);
            worst = std::max(worst, std::abs(double(output[n]) - expected));
        }
        QVERIFY2(worst < amplitude * 1e-3, qPrintable(u"off by %1"_s.arg(worst)));
    } else {
        // The level is relative to the input tone, whose RMS is amplitude / sqrt(2), about 0.354.
        // The floor of 1e-12 keeps the logarithm finite when the output is pure silence.
        const double db = 20 * std::log10(std::max(rms(middle), 1e-12) / (amplitude / std::sqrt(2.0)));
        QVERIFY2(db <= -Decimator::stopBandAttenuationDb, qPrintable(u"%1 dB"_s.arg(db)));
    }
}

void DecimatorTest::factorOnlyForWholeMultiples_data()
{
    QTest::addColumn<double>("sourceRate");
    QTest::addColumn<double>("targetRate");
    QTest::addColumn<int>("factor");

    // 0 stands for none.
    QTest::newRow("48k to 16k") << 48000.0 << 16000.0 << 3;
    QTest::newRow("32k to 16k") << 32000.0 << 16000.0 << 2;
    QTest::newRow("96k to 16k") << 96000.0 << 16000.0 << 6;
    QTest::newRow("44.1k to 16k") << 44100.0 << 16000.0 << 0;
    // The quotient is 3.00003: a factor must be exact, and a near miss is not rounded to 3.
    QTest::newRow("almost 48k") << 48000.5 << 16000.0 << 0;
    // The quotient is a whole number, 1, yet there is nothing to decimate, so no factor is given.
    QTest::newRow("equal rates") << 16000.0 << 16000.0 << 0;
    QTest::newRow("upsampling") << 8000.0 << 16000.0 << 0;
    QTest::newRow("no source rate") << 0.0 << 16000.0 << 0;
    QTest::newRow("not a number") << std::nan("") << 16000.0 << 0;
}

void DecimatorTest::factorOnlyForWholeMultiples()
{
    QFETCH(double, sourceRate);
    QFETCH(double, targetRate);
    QFETCH(int, factor);

    QCOMPARE(Decimator::factorFor(sourceRate, targetRate).value_or(0), factor);
}

void DecimatorTest::lengthIsRoundedQuotient_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("expected");

    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("one frame") << 1 << 0;
    QTest::newRow("rounds up at two thirds") << 2 << 1;
    QTest::newRow("shorter than the filter") << 10 << 3;
    // The last block of outputs worked out together is a partial one, longer than the margin.
    QTest::newRow("partial last block") << 3 * (4 * 256 + 100) << 4 * 256 + 100;
    QTest::newRow("ten seconds") << 480000 << 160000;
}

void DecimatorTest::lengthIsRoundedQuotient()
{
    QFETCH(int, frames);
    QFETCH(int, expected);

    // A constant level comes through unchanged wherever the filter lies wholly inside the input.
    const std::vector<float> input(size_t(frames), 0.25F);
    const std::vector<float> output = Decimator::decimate(input, 3);
    QCOMPARE(int(output.size()), expected);
    // The filter reaches half its taps to either side, counted in input frames. Divided by the
    // factor 3 that is size / 6 outputs, and the extra one makes up for the integer division.
    const size_t margin = Decimator::taps(3).size() / 6 + 1;
    // Written as n + margin < size because size - margin would wrap around for the rows with
    // little or no output; for those the loop body does not run and only the length is checked.
    for (size_t n = margin; n + margin < output.size(); ++n)
        QVERIFY2(std::abs(output[n] - 0.25F) < 1e-5F, qPrintable(u"sample %1: %2"_s.arg(n).arg(output[n])));
}

QTEST_GUILESS_MAIN(DecimatorTest)
#include "tst_decimator.moc"
