// Microphone calibration from enrolment recordings: the chunk levels that set the floor, its
// bounds, the refusals, and what is stored and logged.
#include "Voice/Listening/Speaker/MicCalibrationService.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/RecorderSettings.h"

#include "Voice/Listening/Speaker/SpeakerSignals.h"
#include "support/RecordingEventLog.h"

#include <QCoro/QCoroTask>

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// 16000 samples a second × 0.05 s = 800.
constexpr size_t chunk = 800; // 50 ms at 16 kHz

// `chunks` 50 ms chunks at `db` dBFS (a square wave of that RMS).
std::vector<float> level(double db, size_t chunks)
{
    // 20 dB is a factor of ten in amplitude: −20 dBFS gives 0.1. With samples of constant size the
    // RMS equals the peak.
    const float amplitude = float(std::pow(10.0, db / 20));
    std::vector<float> samples(chunks * chunk);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = i % 2 == 0 ? amplitude : -amplitude;
    return samples;
}

// `each` may be fractional to get an odd total: the quiet part rounds down and the loud part up,
// so 5.5 gives 5 + 6 = 11 chunks.
std::vector<float> quietThenLoud(double noiseDb, double speechDb, double each)
{
    std::vector<float> samples = level(noiseDb, size_t(each));
    const std::vector<float> loud = level(speechDb, size_t(std::ceil(each)));
    samples.insert(samples.end(), loud.begin(), loud.end());
    return samples;
}
}

// Writes synthetic recordings of known level to a temporary directory and runs the calibration
// over them. Most tests call analyseSync directly, which returns either a result or nothing plus a
// logged reason. The last one goes through calibrateAndPersist, which runs the same analysis and
// also stores the floor and logs the outcome. Files are numbered by a shared counter, so takes
// within one run do not overwrite each other.
class TestMicCalibration : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;

    // For two channels the samples are interleaved, left then right. A failed write gives an empty
    // path, which then shows up as a failed calibration in the calling test.
    QString wav(const std::vector<float> &samples, int channels = 1)
    {
        const QString path = m_dir.filePath(u"take%1.wav"_s.arg(++m_files));
        return SpeakerSignals::writeWav(path, samples, 16000, channels) ? path : QString();
    }

private Q_SLOTS:
    // The rows fit one rule: the higher of noise + 12 and speech − 18, held between −68 and −28.
    // For −70 and −20 that is max(−58, −38) = −38; for −85 and −65 it is max(−73, −83) = −73,
    // raised to −68.
    void theFloorFollowsTheQuietAndLoudChunks_data()
    {
        QTest::addColumn<double>("noise");
        QTest::addColumn<double>("speech");
        QTest::addColumn<double>("floor");
        QTest::newRow("both rules agree") << -60.0 << -30.0 << -48.0;
        QTest::newRow("loud speech lifts it") << -70.0 << -20.0 << -38.0;
        QTest::newRow("raised to the lowest floor") << -85.0 << -65.0 << -68.0;
        // max(−23, −28) = −23 lies above the upper bound and comes down to −28.
        QTest::newRow("lowered to the highest floor") << -35.0 << -10.0 << -28.0;
        // The smallest spread accepted here; the 14.9 dB row in refusals_data is its counterpart.
        QTest::newRow("a spread of exactly 15 dB") << -50.0 << -35.0 << -38.0;
    }

    void theFloorFollowsTheQuietAndLoudChunks()
    {
        QFETCH(double, noise);
        QFETCH(double, speech);
        QFETCH(double, floor);
        RecordingEventLog log;
        const auto result = MicCalibrationService::analyseSync({wav(quietThenLoud(noise, speech, 30))}, log);
        QVERIFY(result);
        // The tolerance leaves room for float samples and the trip through a WAV file.
        QVERIFY(std::abs(result->measuredNoiseFloorDb - noise) < 0.01);
        QVERIFY(std::abs(result->measuredSpeechBandDb - speech) < 0.01);
        QVERIFY2(std::abs(result->recommendedVoicedFloorDb - floor) < 0.01,
                 qPrintable(QString::number(result->recommendedVoicedFloorDb)));
        // The loud half is a square wave, so its peak is the same as its RMS level.
        QVERIFY(std::abs(result->measuredPeakDb - speech) < 0.01);
        // A successful analysis logs nothing itself; the success entry comes from
        // calibrateAndPersist.
        QVERIFY(log.entries().isEmpty());
    }

    void everyRecordingCountsAndUnreadableOnesAreSkipped()
    {
        RecordingEventLog log;
        // Three readable takes of 100 chunks are 3 × 5 s = 15 s, or 240000 samples. The missing
        // file adds nothing and does not stop the files after it.
        const QStringList files{wav(quietThenLoud(-60, -30, 50)), m_dir.filePath(u"missing.wav"_s),
                                wav(quietThenLoud(-60, -30, 50)), wav(quietThenLoud(-60, -30, 50))};
        const auto result = MicCalibrationService::analyseSync(files, log);
        QVERIFY(result);
        QCOMPARE(result->totalSeconds, 15.0);
        QCOMPARE(result->sampleCount, qint64(240000));
    }

    void refusals_data()
    {
        QTest::addColumn<std::vector<float>>("samples");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("chunks");
        // 5 quiet and 6 loud chunks, one short of the twelve that twelveChunksAreEnough accepts.
        // The 30 dB spread would pass, so the length alone refuses it.
        QTest::newRow("11 chunks are too short") << quietThenLoud(-60, -30, 5.5) << 1
                                                 << u"too_short"_s << 11;
        QTest::newRow("14.9 dB of spread") << quietThenLoud(-50, -35.1, 30) << 1 << u"insufficient_spread"_s << 60;
        // Zero samples have no finite level in dB, yet the chunks still count as 60 and the
        // refusal is about spread, not length.
        QTest::newRow("digital silence") << std::vector<float>(60 * chunk, 0.0f) << 1 << u"insufficient_spread"_s << 60;
        // Each channel alone has a 40 dB spread, but v and −v cancel when mixed to mono, leaving
        // silence. The 96000 interleaved values are 48000 frames, hence 60 chunks.
        std::vector<float> opposite;
        for (float v : quietThenLoud(-60, -20, 30))
            opposite.insert(opposite.end(), {v, -v});
        QTest::newRow("stereo in opposite phase") << opposite << 2 << u"insufficient_spread"_s << 60;
    }

    void refusals()
    {
        QFETCH(std::vector<float>, samples);
        QFETCH(int, channels);
        QFETCH(QString, reason);
        QFETCH(int, chunks);
        RecordingEventLog log;
        QVERIFY(!MicCalibrationService::analyseSync({wav(samples, channels)}, log));
        const auto entries = log.entries(EventKind::gateDrop);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].message, u"Mic calibration rejected: "_s + reason);
        QCOMPARE(entries[0].payload.value(u"reason"_s).toString(), reason);
        QCOMPARE(entries[0].payload.value(u"chunk_count"_s).toInt(), chunks);
        // The length is judged before the spread, so a recording that is too short has no spread
        // to report.
        QCOMPARE(entries[0].payload.contains(u"spread_db"_s), reason != u"too_short"_s);
    }

    void twelveChunksAreEnough()
    {
        RecordingEventLog log;
        // 0.6 s: k = 4 chunks at each end.
        const auto result = MicCalibrationService::analyseSync({wav(quietThenLoud(-60, -30, 6))}, log);
        QVERIFY(result);
        // Four of the six quiet chunks set the noise level, so no loud chunk gets into it.
        QVERIFY(std::abs(result->measuredNoiseFloorDb + 60) < 0.01);
    }

    void aCalibrationIsStoredAndLogged()
    {
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        RecordingEventLog log;
        MicCalibrationService service(log, settings);
        const QStringList takes{wav(quietThenLoud(-60, -30, 30))};
        // waitFor runs an event loop until the coroutine finishes, so the stored setting and the
        // log can be read right after it.
        const auto result = QCoro::waitFor(service.calibrateAndPersist(takes));
        QVERIFY(result);
        QCOMPARE(settings.get(RecorderSettings::voicedFloorDb), double(result->recommendedVoicedFloorDb));
        const auto steps = log.entries(EventKind::perfStep);
        QCOMPARE(steps.size(), 1);
        QCOMPARE(steps[0].message, u"Mic calibrated · floor → -48 dB · noise -60 · speech -30 · peak -30"_s);
        QCOMPARE(steps[0].payload.value(u"step"_s).toString(), u"mic_calibrate"_s);
        QCOMPARE(steps[0].payload.value(u"input_url_count"_s).toInt(), 1);
        // 60 chunks × 800 samples.
        QCOMPARE(steps[0].payload.value(u"sample_count"_s).toLongLong(), 48000);

        // Differs from the −48 stored above, so a rejected calibration that wrote anything would
        // be noticed. Clearing the log lets the entry counts start from nothing.
        settings.set(RecorderSettings::voicedFloorDb, -50.0);
        log.clear();
        // A single level has no spread. The analysis logs its rejection first, then
        // calibrateAndPersist adds that it skipped storing, which makes two entries in that order.
        QVERIFY(!QCoro::waitFor(service.calibrateAndPersist({wav(level(-40, 60))})));
        QCOMPARE(settings.get(RecorderSettings::voicedFloorDb), -50.0);
        const auto drops = log.entries(EventKind::gateDrop);
        QCOMPARE(drops.size(), 2);
        QCOMPARE(drops[0].payload.value(u"step"_s).toString(), u"mic_calibrate_rejected"_s);
        QCOMPARE(drops[1].message, u"Mic calibration skipped — no usable enrollment audio"_s);
        QCOMPARE(drops[1].payload.value(u"urls"_s).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMicCalibration)
#include "tst_mic_calibration.moc"
