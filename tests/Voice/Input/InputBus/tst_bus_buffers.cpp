// The bus's buffer machinery without an engine: the tap pool's rotation and what it refuses, the
// signal tests, the 16 kHz conversion and the classifier windows' exact positions.
#include "Voice/Input/InputBus/Ambient16kConverter.h"
#include "Voice/Input/InputBus/BusBufferCopy.h"
#include "Voice/Input/InputBus/ClassifierWindowCutter.h"
#include "Voice/Input/InputBus/PrimaryTapBufferPool.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace
{
AudioFormat stereo48k()
{
    return *AudioFormat::float32(48000, 2, true);
}

// A buffer whose every sample is `value`.
AudioPcmBuffer filled(const AudioFormat &format, quint32 frames, float value)
{
    AudioPcmBuffer buffer = *AudioPcmBuffer::make(format, frames);
    buffer.setFrameLength(frames);
    for (quint32 frame = 0; frame < frames; ++frame) {
        for (quint32 channel = 0; channel < format.channelCount(); ++channel)
            buffer.setSampleAt(frame, channel, value);
    }
    return buffer;
}

AudioPcmBuffer mono16k(quint32 frames, float start)
{
    AudioPcmBuffer buffer = *AudioPcmBuffer::make(Ambient16kConverter::format16kMono(), frames);
    buffer.setFrameLength(frames);
    for (quint32 frame = 0; frame < frames; ++frame)
        buffer.setSampleAt(frame, 0, start + float(frame));
    return buffer;
}
}

class TestBusBuffers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void poolHandsOutSlotsInTurnOnceReleased()
    {
        auto pool = PrimaryTapBufferPool::make(stereo48k());
        QVERIFY(pool);
        QList<const AudioPcmBuffer *> order;
        for (int i = 0; i < 5; ++i) {
            const auto slot = pool->write(filled(stereo48k(), 4096, float(i)));
            QVERIFY(slot);
            QCOMPARE(slot->frameLength(), 4096u);
            QCOMPARE(slot->sampleAt(100, 1), float(i));
            order.append(slot.get());
        }
        // Four distinct buffers, then the first one handed out comes round again.
        QCOMPARE(QSet<const AudioPcmBuffer *>(order.begin(), order.begin() + 4).size(), 4);
        QCOMPARE(order[4], order[0]);
    }

    void poolNeverRewritesABufferSomeoneHolds()
    {
        auto pool = PrimaryTapBufferPool::make(stereo48k());
        std::vector<std::shared_ptr<const AudioPcmBuffer>> held;
        for (int i = 0; i < 4; ++i)
            held.push_back(pool->write(filled(stereo48k(), 512, float(i))));
        // Every buffer held by a slow reader: the tap must copy afresh instead.
        QVERIFY(!pool->write(filled(stereo48k(), 512, 9.0f)));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(held[size_t(i)]->sampleAt(0, 0), float(i));

        // One reader lets go: only that buffer is reused.
        const AudioPcmBuffer *released = held[2].get();
        held[2].reset();
        const auto next = pool->write(filled(stereo48k(), 512, 7.0f));
        QCOMPARE(next.get(), released);
        QCOMPARE(held[0]->sampleAt(0, 0), 0.0f);

        // A subscriber's own copy of a slot keeps its samples when the slot is written again.
        const AudioPcmBuffer kept = *next;
        held.clear();
        auto nextAgain = std::shared_ptr<const AudioPcmBuffer>();
        for (int i = 0; i < 4; ++i)
            nextAgain = pool->write(filled(stereo48k(), 512, 100.0f + float(i)));
        QCOMPARE(kept.sampleAt(0, 0), 7.0f);
    }

    void poolRefusesBuffersThatDoNotFit_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<quint32>("frames");
        QTest::newRow("longer than a slot") << 48000.0 << 9000u;
        QTest::newRow("another rate") << 44100.0 << 4096u;
    }

    void poolRefusesBuffersThatDoNotFit()
    {
        QFETCH(double, rate);
        QFETCH(quint32, frames);
        auto pool = PrimaryTapBufferPool::make(stereo48k());
        QVERIFY(!pool->write(filled(*AudioFormat::float32(rate, 2, true), frames, 0.5f)));
        const auto copy = BusBufferCopy::makeRetainableCopy(filled(*AudioFormat::float32(rate, 2, true), frames, 0.5f));
        QVERIFY(copy);
        QCOMPARE(copy->frameLength(), frames);
        QCOMPARE(copy->sampleAt(frames - 1, 1), 0.5f);
    }

    void signalTest_data()
    {
        // One sample set to `value` (or all of them, for channel -1) in an otherwise silent buffer.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("interleaved");
        QTest::addColumn<int>("channel");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("hasSignal");
        const int float32 = int(AudioFormat::SampleType::float32);
        const int int16 = int(AudioFormat::SampleType::int16);
        QTest::newRow("silence") << float32 << false << -1 << 0.0f << false;
        QTest::newRow("exactly 1e-5 everywhere") << float32 << false << -1 << 1e-5f << false;
        QTest::newRow("2e-5 in the last channel") << float32 << false << 1 << 2e-5f << true;
        QTest::newRow("negative, interleaved") << float32 << true << 1 << -3e-5f << true;
        QTest::newRow("int16 zeros") << int16 << true << -1 << 0.0f << false;
        QTest::newRow("int16 smallest step") << int16 << true << 1 << 1.0f / 32768.0f << true;
    }

    void signalTest()
    {
        QFETCH(int, type);
        QFETCH(bool, interleaved);
        QFETCH(int, channel);
        QFETCH(float, value);
        QFETCH(bool, hasSignal);
        const auto format = *AudioFormat::make(AudioFormat::SampleType(type), 48000, 2, interleaved);
        AudioPcmBuffer buffer = filled(format, 256, channel < 0 ? value : 0.0f);
        if (channel >= 0)
            buffer.setSampleAt(255, quint32(channel), value);
        QCOMPARE(BusBufferCopy::bufferHasSignal(buffer), hasSignal);
    }

    void conversionFollowsTheStreamAcrossBuffers()
    {
        // A 440 Hz tone at 48 kHz stereo, in buffers of 4096 frames: the 16 kHz stream is the same
        // tone, as long as the whole input allows, with no seams between buffers.
        Ambient16kConverter converter(stereo48k());
        QVERIFY(converter.isValid());
        const double frequency = 440;
        std::vector<float> out;
        quint32 inputFrames = 0;
        for (int chunk = 0; chunk < 12; ++chunk) {
            AudioPcmBuffer buffer = *AudioPcmBuffer::make(stereo48k(), 4096);
            buffer.setFrameLength(4096);
            for (quint32 i = 0; i < 4096; ++i) {
                const float value = float(0.5 * std::sin(2 * std::numbers::pi * frequency * (inputFrames + i) / 48000.0));
                buffer.setSampleAt(i, 0, value);
                buffer.setSampleAt(i, 1, value);
            }
            inputFrames += 4096;
            const auto converted = converter.convert(buffer);
            QVERIFY(converted);
            QCOMPARE(converted->format(), Ambient16kConverter::format16kMono());
            QCOMPARE(converted->frameCapacity() >= 1382u, true);
            for (quint32 i = 0; i < converted->frameLength(); ++i)
                out.push_back(converted->sampleAt(i, 0));
        }
        QVERIFY(out.size() <= size_t(inputFrames / 3));
        QVERIFY(out.size() > size_t(inputFrames / 3) - 200);
        // Away from the filter's start the samples match the tone at 16 kHz (within the delay the
        // filter adds, found by the best match).
        double bestError = 1e9;
        for (int delay = 0; delay < 64; ++delay) {
            double error = 0;
            for (size_t n = 2000; n < 14000; ++n) {
                const double expected = 0.5 * std::sin(2 * std::numbers::pi * frequency * double(n - size_t(delay)) / 16000.0);
                error = std::max(error, std::abs(double(out[n]) - expected));
            }
            bestError = std::min(bestError, error);
        }
        QVERIFY2(bestError < 0.01, qPrintable(QString::number(bestError)));
    }

    void sixteenKilohertzMonoIsCopiedAsIs()
    {
        const AudioPcmBuffer source = mono16k(1234, 0.0f);
        const auto copy = Ambient16kConverter::copyIfAlready16k(source);
        QVERIFY(copy);
        QCOMPARE(copy->frameLength(), 1234u);
        QCOMPARE(copy->sampleAt(1233, 0), 1233.0f);
        QVERIFY(!Ambient16kConverter::copyIfAlready16k(filled(*AudioFormat::float32(16000, 1, true), 10, 0.0f)));
    }

    void classifierWindowsAreExactSeconds()
    {
        // Chunks of 1366 frames numbered by their stream position: the first window completes
        // during the twelfth chunk and the second begins with the 392 frames left over from it.
        ClassifierWindowCutter cutter;
        QList<AudioPcmBuffer> windows;
        QList<int> completedDuring;
        float position = 0;
        for (int chunk = 1; chunk <= 24; ++chunk) {
            cutter.feed(mono16k(1366, position), [&](const AudioPcmBuffer &window) {
                windows.append(window);
                completedDuring.append(chunk);
            });
            position += 1366;
        }
        QCOMPARE(completedDuring, (QList<int>{12, 24}));
        QCOMPARE(cutter.pendingFrames(), quint32(24 * 1366 - 32000));
        for (int w = 0; w < windows.size(); ++w) {
            QCOMPARE(windows[w].frameLength(), 16000u);
            QCOMPARE(windows[w].sampleAt(0, 0), float(w * 16000));
            QCOMPARE(windows[w].sampleAt(15999, 0), float(w * 16000 + 15999));
        }
        cutter.reset();
        QCOMPARE(cutter.pendingFrames(), 0u);
    }
};

QTEST_GUILESS_MAIN(TestBusBuffers)
#include "tst_bus_buffers.moc"
