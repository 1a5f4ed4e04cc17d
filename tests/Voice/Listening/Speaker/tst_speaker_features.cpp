// The voiceprint's signal routines: decoding with its cap, the voiced window, the packing and
// scale of the power spectrum, the hand-made features on tones and on too-short input.
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Listening/Speaker/SpeakerSpectrum.h"

#include "Voice/Listening/Speaker/SpeakerSignals.h"

#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;
using namespace SpeakerFeatures;

namespace
{
// The initial value 0.0 is a double, so the sum is accumulated in double; 0.0f would round at each
// step.
double norm(const std::vector<float> &values)
{
    return std::sqrt(std::inner_product(values.begin(), values.end(), values.begin(), 0.0));
}

// True for an empty vector as well, so a test that expects silence must check the size first.
bool allZero(const std::vector<float> &values)
{
    return std::all_of(values.begin(), values.end(), [](float v) { return v == 0.0f; });
}

// Quiet noise with one loud stretch: the window must find that stretch.
std::vector<float> loudStretch(size_t count, size_t from, size_t to)
{
    // Outside the stretch the samples are exact zeros. from is included and to is not, and to must
    // not exceed count. The alternating sign gives every loud frame the same level with a mean
    // near zero.
    std::vector<float> samples(count, 0.0f);
    for (size_t i = from; i < to; ++i)
        samples[i] = (i % 2 == 0) ? 0.3f : -0.3f;
    return samples;
}
}

class TestSpeakerFeatures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodingKeepsSixteenKilohertzAndConvertsTheRest()
    {
        QTemporaryDir dir;
        const QString native = dir.filePath(u"native.wav"_s);
        const std::vector<float> samples = SpeakerSignals::ramp(16000);
        QVERIFY(SpeakerSignals::writeWav(native, samples));
        auto decoded = decodePCM(native, decodeFrameCap);
        QVERIFY(decoded);
        // Compared sample by sample: a file already at 16 kHz must pass through without resampling
        // or scaling.
        QCOMPARE(decoded.value(), samples);

        const QString high = dir.filePath(u"high.wav"_s);
        QVERIFY(SpeakerSignals::writeWav(high, SpeakerSignals::sine(300, 1.5, 0.5, 48000), 48000));
        auto converted = decodePCM(high, decodeFrameCap);
        QVERIFY(converted);
        // 1.5 s at 48 kHz is 72000 frames, a third of which remain at 16 kHz.
        QCOMPARE(qsizetype(converted.value().size()), 24000);

        // Two channels in opposite phase average to silence.
        std::vector<float> stereo;
        // Samples are interleaved, left then right. Each pair v and -v averages to exactly 0, so
        // taking one channel instead of the mean would leave the tone audible and fail.
        for (float v : SpeakerSignals::sine(300, 1.0))
            stereo.insert(stereo.end(), {v, -v});
        const QString twoChannels = dir.filePath(u"stereo.wav"_s);
        QVERIFY(SpeakerSignals::writeWav(twoChannels, stereo, 16000, 2));
        auto mixed = decodePCM(twoChannels, decodeFrameCap);
        QVERIFY(mixed);
        // The length counts frames, not the 32000 interleaved samples.
        QCOMPARE(qsizetype(mixed.value().size()), 16000);
        QVERIFY(allZero(mixed.value()));
    }

    void theCapKeepsAMarginOfSourceFrames()
    {
        QTemporaryDir dir;
        const QString longNative = dir.filePath(u"long.wav"_s);
        QVERIFY(SpeakerSignals::writeWav(longNative, SpeakerSignals::ramp(30 * 16000)));
        auto capped = decodePCM(longNative, decodeFrameCap);
        QVERIFY(capped);
        // The cap works out at 256000 frames, 16 s at 16 kHz, plus a margin of 1024. The file
        // holds 480000, so the cap is what ends the read; without a cap the whole file comes back.
        QCOMPARE(qsizetype(capped.value().size()), 257024);
        auto whole = decodePCM(longNative, std::nullopt);
        QVERIFY(whole);
        QCOMPARE(qsizetype(whole.value().size()), 30 * 16000);

        const QString longHigh = dir.filePath(u"long48.wav"_s);
        // 20 s at 48 kHz is 960000 source frames. The cap allows 3 × 256000 + 1024 = 769024 of
        // them, and a third of that is 256341.
        QVERIFY(SpeakerSignals::writeWav(longHigh, SpeakerSignals::sine(200, 20, 0.3, 48000), 48000));
        auto cappedHigh = decodePCM(longHigh, decodeFrameCap);
        QVERIFY(cappedHigh);
        // The margin counts in source frames: a third of 1024 beyond the cap.
        QCOMPARE(qsizetype(cappedHigh.value().size()), qsizetype(256000 + 341));
    }

    void anUndecodableFileIsNamed()
    {
        QTemporaryDir dir;
        const QString garbage = dir.filePath(u"garbage.wav"_s);
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not audio at all");
        // Closing flushes the text to disk; otherwise the decoder could meet an empty file.
        file.close();
        // Unreadable content and a missing file must give the same kind of error, with the file's
        // name in the description.
        for (const QString &path : {garbage, dir.filePath(u"missing.wav"_s)}) {
            auto decoded = decodePCM(path, decodeFrameCap);
            QVERIFY(!decoded);
            QCOMPARE(decoded.error().kind, VerifierError::Kind::audioDecodeFailed);
            QVERIFY(decoded.error().description().contains(QFileInfo(path).fileName()));
        }
    }

    void resamplingFallsBackToItsInput()
    {
        const std::vector<float> samples = SpeakerSignals::ramp(4800);
        // Equal rates and a rate of 0 both hand the input back unchanged, and empty input stays
        // empty. Only the last case converts: 4800 samples at a third of the rate are 1600.
        QCOMPARE(resamplePCM(samples, 48000, 48000), samples);
        QCOMPARE(resamplePCM(samples, 0, 16000), samples);
        QCOMPARE(resamplePCM({}, 48000, 16000), std::vector<float>{});
        QCOMPARE(qsizetype(resamplePCM(samples, 48000, 16000).size()), 1600);
    }

    void theVoicedWindow_data()
    {
        QTest::addColumn<std::vector<float>>("input");
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("length");

        // 320 samples are a single analysis frame, so there is nothing to trim.
        QTest::newRow("320 samples stay") << loudStretch(320, 0, 320) << qsizetype(0) << qsizetype(320);
        // Without enough voiced material the window falls back to the first 64000 samples. In the
        // next row the voiced span is 0.25 s long and lies beyond them, so the result does not
        // even contain it.
        QTest::newRow("silence gives the first 4 s") << std::vector<float>(10 * 16000, 0.0f) << qsizetype(0)
                                                     << qsizetype(64000);
        QTest::newRow("a short voiced span gives the first 4 s")
            << loudStretch(10 * 16000, 80000, 84000) << qsizetype(0) << qsizetype(64000);
        // Loud from 2 s to 8 s: frames start every 160; the first loud frame starts at 31840
        // (it overlaps the stretch) and the last at 127840.
        QTest::newRow("the loud stretch with 100 ms each side, uncapped")
            << loudStretch(10 * 16000, 32000, 128000) << qsizetype(31840 - 1600)
            << qsizetype(127840 + 320 + 1600 - (31840 - 1600));
        // The 1600 samples of lead-in would start before the input, so the window is clamped to 0.
        // The last loud frame starts at 15840, which makes the end 15840 + 320 + 1600 = 17760.
        QTest::newRow("a stretch at the very start")
            << loudStretch(3 * 16000, 0, 16000) << qsizetype(0) << qsizetype(15840 + 320 + 1600);
    }

    void theVoicedWindow()
    {
        QFETCH(std::vector<float>, input);
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, length);
        const std::vector<float> window = trimToVoicedWindow(input);
        // Must come before the comparison below, which reads as many input samples as the window
        // holds.
        QCOMPARE(qsizetype(window.size()), length);
        QVERIFY(std::equal(window.begin(), window.end(), input.begin() + from));
        const std::vector<float> prepared = prepareSpeakerSamples(input);
        // The 4 s limit is applied here and not in the trimming: the long stretch trims to 99520
        // samples and is then cut to 64000, while 17760 stay as they are.
        QCOMPARE(qsizetype(prepared.size()), std::min<qsizetype>(length, 64000));
    }

    void theSpectrumPacksNyquistIntoBinZeroAtFourTimesThePower()
    {
        SpeakerSpectrum spectrum;
        QVERIFY(spectrum.isValid());
        SpeakerSpectrum::Power power{};
        // A constant: only DC; the Hamming window sums to 0.54 × 512 (its cosine sums to zero).
        const std::vector<float> ones(512, 1.0f);
        spectrum.power(ones, 0, power);
        const double dc = 0.54 * 512;
        QVERIFY(std::abs(power[0] / (4 * dc * dc) - 1) < 1e-4);
        // The window's cosine spreads a constant into bin 1, so the emptiness is checked further
        // out, at bin 5. The alternating signal spreads next to Nyquist in the same way and is
        // checked at bin 100.
        QVERIFY(power[5] < 1e-3);
        // Alternating signs: only Nyquist, which lands in entry 0 as well.
        std::vector<float> alternating(512);
        for (size_t i = 0; i < alternating.size(); ++i)
            alternating[i] = i % 2 == 0 ? 1.0f : -1.0f;
        spectrum.power(alternating, 0, power);
        QVERIFY(std::abs(power[0] / (4 * dc * dc) - 1) < 1e-4);
        QVERIFY(power[100] < 1e-6 * power[0]);
        // A tone on bin 64 (2 kHz): amplitude 1 gives (2 × 0.54 × 512 / 2)² there.
        const std::vector<float> tone = SpeakerSignals::sine(2000, 0.032, 1.0);
        spectrum.power(tone, 0, power);
        // Bins are 16000 / 512 = 31.25 Hz wide, so 2000 Hz falls exactly on bin 64. A real tone
        // puts half its amplitude there and the scaling doubles it again, which leaves dc squared.
        QVERIFY(std::abs(power[64] / (dc * dc) - 1) < 1e-3);
    }

    void tooShortInputGivesZeroFeatures()
    {
        // One sample short of the 512 that a spectrum needs. The results keep their full sizes of
        // 256 and 26, so callers can compare vectors without a special case.
        const std::vector<float> short511 = SpeakerSignals::sine(200, 511.0 / 16000);
        QCOMPARE(computeEnvelope(short511), std::vector<float>(256, 0.0f));
        QCOMPARE(computeMFCCVector(short511, melFilters()), std::vector<float>(26, 0.0f));
        const SpectralStats spectral = computeSpectralStats(short511);
        QCOMPARE(spectral.centroid + spectral.flatness + spectral.rolloff, 0.0);
        const std::vector<float> short479 = SpeakerSignals::sine(200, 479.0 / 16000);
        QCOMPARE(estimatePitchStats(short479).frameCount, 0);
        QCOMPARE(estimatePitchStats(short479).voicingRatio, 0.0);
        // 480 samples are the shortest input that yields a pitch frame; 479 yield none, and the
        // voicing ratio must then be 0 and not a division by zero.
        QVERIFY(estimatePitchStats(SpeakerSignals::sine(200, 480.0 / 16000)).frameCount == 1);

        // Digital silence of any length: no frame is voiced and no frame carries power.
        const std::vector<float> silence(16000, 0.0f);
        const SpectralStats quiet = computeSpectralStats(silence);
        QCOMPARE(quiet.centroid + quiet.flatness + quiet.rolloff, 0.0);
        QCOMPARE(estimatePitchStats(silence).medianHz, 0.0);
        QCOMPARE(estimatePitchStats(silence).voicingRatio, 0.0);
        // A vector of zeros stays zeros; anything longer comes out unit length.
        std::vector<float> zeros(26, 0.0f);
        l2Normalise(zeros);
        QVERIFY(allZero(zeros));
        // Silence that is long enough still gives an envelope of unit length, unlike the zero
        // vector returned for input that is too short.
        QVERIFY(std::abs(norm(computeEnvelope(silence)) - 1) < 1e-5);
        QVERIFY(std::abs(norm(computeMFCCVector(SpeakerSignals::sine(300, 1), melFilters())) - 1) < 1e-5);
    }

    void pitchOfSteadyTones_data()
    {
        QTest::addColumn<double>("hz");
        // The lag is the period in samples, 16000 / 200 = 80. Both tones have whole-number lags,
        // so the median can be compared with the exact frequency.
        QTest::newRow("200 Hz, lag 80") << 200.0;
        // Half and third lags correlate negatively and are refused.
        QTest::newRow("100 Hz, lag 160") << 100.0;
    }

    void pitchOfSteadyTones()
    {
        QFETCH(double, hz);
        const PitchStats stats = estimatePitchStats(SpeakerSignals::sine(hz, 1.0));
        QCOMPARE(stats.medianHz, hz);
        QCOMPARE(stats.iqrHz, 0.0);
        QCOMPARE(stats.voicingRatio, 1.0);
        // Agrees with frames of 480 samples laid end to end: 33 × 480 = 15840, and the 160 left
        // over do not make another frame.
        QCOMPARE(stats.frameCount, 33);
        QVERIFY(stats.meanHarmonicity > 0.99);
    }

    void melFiltersPeakAtTheirBins()
    {
        // 28 edges describe 26 overlapping triangles: filter k rises from bins[k], peaks at bins[k
        // + 1] and falls to zero at bins[k + 2]. The first one covers 2, 4 and 7.
        const std::vector<int> bins{2,  4,  7,  10, 13, 16, 20, 24,  28,  33,  38,  44,  50,  57,
                                    64, 72, 81, 91, 101, 113, 126, 139, 155, 171, 189, 209, 231, 255};
        const auto &bank = melFilters();
        QCOMPARE(qsizetype(bank.size()), 26);
        for (size_t k = 0; k < bank.size(); ++k) {
            const auto &filter = bank[k];
            QCOMPARE(qsizetype(filter.size()), 256);
            QCOMPARE(filter[size_t(bins[k + 1])], 1.0f);
            QCOMPARE(filter[size_t(bins[k])] , 0.0f + (bins[k + 1] - bins[k] < 2 ? 1.0f : 0.0f));
            const int beyond = bins[k + 2];
            if (beyond < 256)
                QCOMPARE(filter[size_t(beyond)], 0.0f);
            const double weight = std::accumulate(filter.begin(), filter.end(), 0.0);
            QVERIFY(weight > 0);
        }
        QCOMPARE(bank.back()[255], 0.0f);
        QCOMPARE(bank.back()[231], 1.0f);
        // The last filter falls from 231 to 255, so halfway, at 243, it is 12 / 24 = 0.5. This
        // checks that the slope is linear, which the edges and the peak alone would not show.
        QCOMPARE(bank.back()[243], float(255 - 243) / 24.0f);
    }

    void spectralStatsOfATone()
    {
        const SpectralStats stats = computeSpectralStats(SpeakerSignals::sine(1000, 1.0));
        QVERIFY(std::abs(stats.centroid - 1000) < 40);
        // 1000 Hz is exactly bin 32, so the rolloff matches without a tolerance. The centroid
        // averages over the leakage around the peak and gets 40 Hz of room.
        QCOMPARE(stats.rolloff, 1000.0);
        QVERIFY(stats.flatness < 0.05);
        // The spectral pass leaves hnr at 0; that figure comes from the pitch side, through
        // harmonicityToHnrDb.
        QCOMPARE(stats.hnr, 0.0);
    }

    void harmonicityInDecibels_data()
    {
        QTest::addColumn<double>("harmonicity");
        QTest::addColumn<double>("decibels");
        // The values follow 10 × log10(h / (1 - h)): 0.9 gives 10 × log10(9) = 9.5424. At 0 and 1
        // the ratio has no finite logarithm, so h is held between 0.001 and 0.999, which limits
        // the result to 10 × log10(999) = 29.9957 either way.
        QTest::newRow("even") << 0.5 << 0.0;
        QTest::newRow("0.9") << 0.9 << 9.5424;
        QTest::newRow("perfect is limited") << 1.0 << 29.9957;
        QTest::newRow("none is limited") << 0.0 << -29.9957;
    }

    void harmonicityInDecibels()
    {
        QFETCH(double, harmonicity);
        QFETCH(double, decibels);
        QVERIFY2(std::abs(harmonicityToHnrDb(harmonicity) - decibels) < 1e-3,
                 qPrintable(QString::number(harmonicityToHnrDb(harmonicity))));
    }
};

QTEST_GUILESS_MAIN(TestSpeakerFeatures)
#include "tst_speaker_features.moc"
