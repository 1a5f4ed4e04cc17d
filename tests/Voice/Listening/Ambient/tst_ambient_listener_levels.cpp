// The ambient listener's arithmetic and texts: the hard-abort setting, mono extraction, the meter
// and its publication rule, the effective voiced floor, error texts and gate-source raw values.
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Listening/Ambient/AmbientError.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Listening/Ambient/AmbientMonoSamples.h"
#include "Voice/Listening/Ambient/SpeechGateLevels.h"
#include "Voice/Listening/Ambient/SpeechGateSource.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// A buffer whose channel c holds `channels[c]` (frames as long as the first list).
AudioPcmBuffer bufferOf(const std::vector<std::vector<float>> &channels, bool interleaved,
                        AudioFormat::SampleType type = AudioFormat::SampleType::float32)
{
    // The first list sets the length for all channels, so there must be at least one list and none
    // may be shorter than the first.
    const auto frames = quint32(channels.front().size());
    const auto format = *AudioFormat::make(type, 48000, quint32(channels.size()), interleaved);
    // Capacity is at least one frame even when the list is empty; the real length is set
    // separately on the next line.
    auto buffer = *AudioPcmBuffer::make(format, std::max(frames, 1u));
    buffer.setFrameLength(frames);
    for (quint32 c = 0; c < channels.size(); ++c) {
        // Samples go in by frame and channel, so the same loop fills interleaved and planar
        // buffers of either sample type.
        for (quint32 f = 0; f < frames; ++f)
            buffer.setSampleAt(f, c, channels[c][f]);
    }
    return buffer;
}
}

// Checks calculations that depend on their arguments alone, apart from the hard-abort setting,
// which is read from a store. Most tests are tables: a _data slot lists inputs with expected
// results, and the slot of the same name runs once per row.
class AmbientListenerLevelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theHardAbortSettingIsHeldTo12To45_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("seconds");
        QTest::newRow("5") << QVariant(5) << 12.0;
        QTest::newRow("60") << QVariant(60) << 45.0;
        QTest::newRow("20") << QVariant(20) << 20.0;
        // Zero is not raised to the minimum of 12 as 5 is: zero, negative numbers and text count
        // as not set and give the default of 14.
        QTest::newRow("0") << QVariant(0) << 14.0;
        QTest::newRow("negative") << QVariant(-3) << 14.0;
        QTest::newRow("text") << QVariant(u"soon"_s) << 14.0;
        QTest::newRow("absent") << QVariant() << 14.0;
    }
    void theHardAbortSettingIsHeldTo12To45()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, seconds);
        // Each row gets a fresh folder, so no value stored by an earlier row is read here.
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        // An invalid variant stands for the absent row: nothing is written and the default must
        // come back.
        if (stored.isValid())
            settings.setValue(AmbientListenerSettings::startHardAbortSec.name(), stored);
        QCOMPARE(AmbientListenerSettings::startHardAbortSeconds(settings), seconds);
    }

    void monoIsTheLoudestChannelUntouched_data()
    {
        QTest::addColumn<bool>("interleaved");
        QTest::addColumn<bool>("int16");
        QTest::addColumn<int>("frames");
        // -1: no samples; otherwise the channel expected.
        QTest::addColumn<int>("channel");
        // On a tie the first channel wins. The two channels are opposite in sign here, so
        // averaging them would give pure silence.
        QTest::newRow("equal energy: channel 0") << true << false << 4 << 0;
        QTest::newRow("voice on the right") << true << false << 4 << 1;
        QTest::newRow("planar voice on the right") << false << false << 4 << 1;
        // Interleaved 16-bit input yields no samples at all, rather than converted ones.
        QTest::newRow("16-bit interleaved") << true << true << 4 << -1;
        QTest::newRow("no frames") << false << false << 0 << -1;
    }
    void monoIsTheLoudestChannelUntouched()
    {
        QFETCH(bool, interleaved);
        QFETCH(bool, int16);
        QFETCH(int, frames);
        QFETCH(int, channel);
        // The row's name picks the input: only a name starting with "equal" fills the left
        // channel, so renaming that row changes what it tests.
        const bool equal = QByteArray(QTest::currentDataTag()).startsWith("equal");
        std::vector<float> left(static_cast<size_t>(frames));
        std::vector<float> right(static_cast<size_t>(frames));
        for (int f = 0; f < frames; ++f) {
            left[size_t(f)] = equal ? (f % 2 ? 0.25f : -0.25f) : 0.0f;
            right[size_t(f)] = f % 2 ? -0.25f : 0.25f;
        }
        // With no frames, left and right are empty, so a one-frame buffer is built instead and cut
        // to length 0 below.
        const std::vector<std::vector<float>> channels = frames == 0 ? std::vector<std::vector<float>>{{0.0f}}
                                                                     : std::vector<std::vector<float>>{left, right};
        const auto buffer = bufferOf(channels, interleaved,
                                     int16 ? AudioFormat::SampleType::int16 : AudioFormat::SampleType::float32);
        auto empty = buffer;
        if (frames == 0)
            empty.setFrameLength(0);
        const auto mono = AmbientMonoSamples::extract(frames == 0 ? empty : buffer);
        if (channel < 0) {
            QVERIFY(!mono);
            return;
        }
        QVERIFY(mono);
        // The chosen channel must come back unchanged: mixing a silent left with a right of 0.25
        // would give 0.125 and fail.
        QCOMPARE(*mono, channel == 0 ? left : right);
    }

    // The rows fit (dB + 70) / 70 held at 0 from below: -35 gives 35 / 70 = 0.5, while -120 would
    // be negative and gives 0.
    void theMeterMapsSeventyDecibels_data()
    {
        QTest::addColumn<float>("db");
        QTest::addColumn<float>("level");
        QTest::newRow("-120") << -120.0f << 0.0f;
        QTest::newRow("-70") << -70.0f << 0.0f;
        QTest::newRow("-35") << -35.0f << 0.5f;
        QTest::newRow("0") << 0.0f << 1.0f;
    }
    void theMeterMapsSeventyDecibels()
    {
        QFETCH(float, db);
        QFETCH(float, level);
        QCOMPARE(SpeechGateLevels::meterLevel(db), level);
    }

    // Silence has an RMS of 0, whose logarithm is minus infinity; the result must be the finite
    // -120 instead.
    void aBufferOfZerosIsMinus120()
    {
        const std::vector<float> zeros(512, 0.0f);
        const auto measured = SpeechGateLevels::measure(zeros);
        QCOMPARE(measured.rms, 0.0f);
        QCOMPARE(measured.db, -120.0f);
    }

    // The wait depends on the size of the move from 0.50. A move of 0.01 is held back at 0.4 s and
    // let through at 0.6 s; a move of 0.03 is held back only at 0.04 s and passes at 0.06 s.
    void theMeterMovesOnlyWhenWorthIt_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("published");
        QTest::newRow("small move, 0.4 s") << 0.51f << 0.4 << false;
        QTest::newRow("small move, 0.6 s") << 0.51f << 0.6 << true;
        QTest::newRow("large move, 0.06 s") << 0.53f << 0.06 << true;
        QTest::newRow("large move, 0.04 s") << 0.53f << 0.04 << false;
    }
    void theMeterMovesOnlyWhenWorthIt()
    {
        QFETCH(float, level);
        QFETCH(double, seconds);
        QFETCH(bool, published);
        QCOMPARE(SpeechGateLevels::shouldPublishMeter(level, 0.50f, seconds), published);
    }

    void theEffectiveFloorFollowsTheRoom_data()
    {
        QTest::addColumn<float>("configured");
        QTest::addColumn<float>("learned");
        QTest::addColumn<int>("samples");
        QTest::addColumn<float>("effective");
        QTest::newRow("nothing learned") << -42.0f << -90.0f << 0 << -42.0f;
        // Two samples are too few to trust the learned level, so the configured floor stands; the
        // next row shows that three are enough.
        QTest::newRow("two buffers") << -42.0f << -90.0f << 2 << -42.0f;
        QTest::newRow("quiet room") << -42.0f << -75.0f << 3 << -65.0f;
        // Ten above the learned level, as in the row before, would be -80; the floor stops at -70.
        QTest::newRow("very quiet room") << -42.0f << -90.0f << 3 << -70.0f;
        // A loud room raises the floor above the configured -60, to nine above the learned -45.
        QTest::newRow("noisy room") << -60.0f << -45.0f << 3 << -36.0f;
        // Ten samples are enough, so here it is the learned level itself that leaves the
        // configured floor in place.
        QTest::newRow("in between") << -42.0f << -50.0f << 10 << -42.0f;
    }
    void theEffectiveFloorFollowsTheRoom()
    {
        QFETCH(float, configured);
        QFETCH(float, learned);
        QFETCH(int, samples);
        QFETCH(float, effective);
        QCOMPARE(SpeechGateLevels::effectiveVoicedFloorDb(configured, learned, samples), effective);
    }

    void theNoiseFloorLearnsSlowly()
    {
        // With no samples yet, the first measurement replaces the starting value outright: -70
        // plays no part.
        QCOMPARE(SpeechGateLevels::learnedNoiseFloor(-70, 0, -60), -60.0f);
        // Later ones weigh 2 %: -58.8 and -1.0 make -59.8, so a buffer 10 dB louder lifts the
        // floor by only 0.2 dB.
        QCOMPARE(SpeechGateLevels::learnedNoiseFloor(-60, 5, -50), 0.98f * -60.0f + 0.02f * -50.0f);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        // Seconds are cut to whole numbers, not rounded: 14.9 reads as 14 and 0.4 as 0.
        QTest::newRow("14.9 s") << 0 << u"Couldn’t start ambient listener: engine.start timed out after 14s."_s;
        QTest::newRow("0.4 s") << 1 << u"Couldn’t start ambient listener: engine.start timed out after 0s."_s;
        // An empty reason leaves the prefix with its trailing space.
        QTest::newRow("empty failure") << 2 << u"Couldn’t start ambient listener: "_s;
        QTest::newRow("permission") << 3 << u"Microphone permission denied."_s;
    }
    void errorTexts()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        // The table's first column is an index into this array, so the order here must match the
        // rows.
        const AmbientError errors[] = {AmbientError::engineStartTimedOut(14.9), AmbientError::engineStartTimedOut(0.4),
                                       AmbientError::engineStartFailed({}), AmbientError::permissionDenied()};
        QCOMPARE(errors[which].description(), text);
    }

    void gateSourcesReadOnlyTheirRawValues_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("source");
        QTest::newRow("rms_fallback") << u"rms_fallback"_s << int(SpeechGateSource::rmsFallback);
        QTest::newRow("apple_sound_analysis") << u"apple_sound_analysis"_s << int(SpeechGateSource::soundClassifier);
        // Matching is case-sensitive, and a text that is not a raw value gives no source instead
        // of a default.
        QTest::newRow("capitals") << u"RMS_FALLBACK"_s << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void gateSourcesReadOnlyTheirRawValues()
    {
        QFETCH(QString, raw);
        QFETCH(int, source);
        const auto parsed = SpeechGateSources::fromRawValue(raw);
        // -1 stands for no source, so one column covers both outcomes.
        QCOMPARE(parsed ? int(*parsed) : -1, source);
        if (parsed)
            QCOMPARE(SpeechGateSources::rawValue(*parsed), raw);
    }
};

// The test class is declared in this .cpp, so its moc output is included after it, below.
QTEST_GUILESS_MAIN(AmbientListenerLevelsTest)
#include "tst_ambient_listener_levels.moc"
