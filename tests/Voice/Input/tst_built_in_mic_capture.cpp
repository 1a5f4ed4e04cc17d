/*
 * Feeds hand-made sample cycles into scripted devices and checks the 16 kHz mono chunks of 1600
 * samples that the capture service passes to its callback. Pushed audio waits in the service until
 * the scripted clock advances by one consumer interval, which is what drain does. The cases cover
 * sample positions, overflow, start and stop, failing starts and moving a running capture to
 * another device. After a failure they look at the service, the log and the hardware together,
 * because a leftover procedure or timer would not show in the return value.
 */
#include "Platform/AudioFiles/Resampler.h"
#include "Voice/Input/BuiltInMicCaptureService.h"

#include "support/AudioWorld.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
using Result = BuiltInMicCaptureService::RebindResult;

// Source frame n of a low tone, the same on every channel after the mix: the channels differ by a
// constant that the mono mix cancels.
float tone(qint64 frame, double rate)
{
    // The phase comes from the absolute frame number, so cycles generated separately join without
    // a jump. At 48 kHz one period is 480 frames.
    return float(0.5 * std::sin(2 * M_PI * 100.0 * double(frame) / rate));
}

QList<float> interleavedTone(qint64 first, qint64 frames, quint32 channels, double rate)
{
    QList<float> samples;
    samples.reserve(frames * channels);
    for (qint64 n = first; n < first + frames; ++n) {
        // Even channels sit 0.25 above the tone and odd ones 0.25 below, so a stereo average gives
        // the tone back, while taking one channel alone would be wrong by 0.25. A mono source gets
        // no offset because nothing would cancel it.
        for (quint32 c = 0; c < channels; ++c)
            samples.append(tone(n, rate) + (channels == 1 ? 0.f : (c % 2 == 0 ? 0.25f : -0.25f)));
    }
    return samples;
}

// A capture service on the scripted world whose chunks the test collects.
struct Capture {
    // The service is built from the world's queries, clock and log, so the world has to be
    // declared before it.
    AudioWorld world;
    BuiltInMicCaptureService service{world.queries, world.clock, world.log};
    QList<QList<float>> chunks;

    bool start(AudioDeviceID device)
    {
        // The samples are copied out of the buffer inside the callback, so the chunks do not
        // depend on how long the buffer lives. The lambda holds this, so a started Capture must
        // stay where it is.
        return service.start(u"test"_s, device, [this](const AudioPcmBuffer &buffer) {
            chunks.append(QList<float>(buffer.floatChannelData(0), buffer.floatChannelData(0) + buffer.frameLength()));
        });
    }
    void setFormat(AudioDeviceID device, double rate, quint32 channels)
    {
        world.hardware.setStreamFormat(device, AudioStreamFormat{rate, channels});
    }
    void drain() { world.clock.advance(BuiltInMicCaptureService::consumerIntervalMs); }
};
}

class TestBuiltInMicCapture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chunksSitAtExactSourcePositions_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<quint32>("channels");
        QTest::addColumn<int>("cycleFrames");
        // At 48 kHz a chunk takes 4800 source frames, or 9.375 cycles of 512, so chunk borders
        // fall inside cycles. The next row has them coincide, and at 44.1 kHz one output frame
        // spans 2.75625 source frames.
        QTest::newRow("48 kHz stereo, 512-frame cycles") << 48000.0 << 2u << 512;
        QTest::newRow("48 kHz stereo, one chunk per cycle") << 48000.0 << 2u << 4800;
        QTest::newRow("44.1 kHz mono, fractional chunk length") << 44100.0 << 1u << 441;
    }

    void chunksSitAtExactSourcePositions()
    {
        QFETCH(double, rate);
        QFETCH(quint32, channels);
        QFETCH(int, cycleFrames);
        Capture capture;
        capture.setFormat(capture.world.builtInMic, rate, channels);
        QVERIFY(capture.start(capture.world.builtInMic));

        const qint64 total = qint64(rate) * 3; // thirty chunks' worth
        std::vector<float> mono;
        for (qint64 first = 0; first < total; first += cycleFrames) {
            // The last cycle is cut to what remains: 144000 frames are 281 cycles of 512 and one
            // of 128.
            const QList<float> cycle = interleavedTone(first, qMin<qint64>(cycleFrames, total - first), channels, rate);
            capture.world.hardware.pushCycle(capture.world.builtInMic, cycle, channels);
            // The index moves by whole frames, so the reference gets one sample per frame, without
            // the channel offset.
            for (qsizetype i = 0; i < cycle.size(); i += channels)
                mono.push_back(tone(first + i / channels, rate));
            // Drained often enough that nothing overflows.
            if ((first / cycleFrames) % 4 == 3)
                capture.drain();
        }
        // Picks up the cycles pushed since the last group of four. With 4800-frame cycles there
        // are 30 pushes, so two are still waiting.
        capture.drain();

        // Whole chunks only, as many as the source length holds (the converter's look-ahead may
        // hold the last one back).
        const double sourcePerChunk = 1600 * rate / 16000;
        // Both rates give 30: 144000 / 4800 and 132300 / 4410. One chunk held back by the
        // converter makes it 29.
        const int expected = int(double(total) / sourcePerChunk);
        QVERIFY2(capture.chunks.size() == expected || capture.chunks.size() == expected - 1,
                 qPrintable(QString::number(capture.chunks.size())));
        // Despite its name the counter goes up by one per chunk delivered, not per audio frame.
        QCOMPARE(capture.service.framesDelivered(), capture.chunks.size());

        // Chunk k is output frames [1600 k, 1600 k + 1600) of the one converted stream, so it starts
        // at source frame k × sourcePerChunk however the cycles were cut.
        const auto whole = Resampler::convert(mono, rate, 16000, 1, Resampler::Quality::Fastest);
        // The reference converts the whole track in one go. A service that restarted its converter
        // for each cycle or chunk would differ from it at the joins.
        QVERIFY(whole);
        for (qsizetype k = 0; k < capture.chunks.size(); ++k) {
            QCOMPARE(capture.chunks[k].size(), 1600);
            // The stride gives 44 probes per chunk, the last at 1591. It shares no factor with the
            // tone's period of 160 output frames, so the probes fall on different phases.
            for (int j = 0; j < 1600; j += 37)
                QVERIFY(std::abs(capture.chunks[k][j] - (*whole)[size_t(k * 1600 + j)]) < 1e-5f);
            // …and that stream is the left-right average at position 3 j (48 kHz): one output frame
            // off would be off by a tenth of the tone's amplitude.
            const int j = 800;
            // For k = 1 at 48 kHz this is (1600 + 800) × 3 = 7200, exactly 15 periods of the tone.
            // Output frame 800 of a chunk lies on a rising zero crossing, where the tone is
            // steepest: one output frame changes it by about 0.0196, which the 0.01 limit catches.
            const double source = (double(k) * 1600 + j) * rate / 16000;
            QVERIFY(std::abs(capture.chunks[k][j] - float(0.5 * std::sin(2 * M_PI * 100.0 * source / rate))) < 0.01f);
        }
    }

    void slowConsumerGetsTheNewestTwentyChunks()
    {
        Capture capture;
        // A source already at 16 kHz mono makes a push of 1600 frames exactly one chunk, so pushes
        // and chunks can be counted alike.
        capture.setFormat(capture.world.builtInMic, 16000, 1);
        QVERIFY(capture.start(capture.world.builtInMic));
        // Chunk k holds the level k / 100 throughout; nothing drains for 25 chunks.
        for (int k = 0; k < 25; ++k)
            capture.world.hardware.pushCycle(capture.world.builtInMic, QList<float>(1600, float(k) / 100), 1);
        capture.drain();

        QCOMPARE(capture.chunks.size(), 20);
        // The five oldest chunks were dropped, so the first one delivered has level 0.05 and the
        // last 0.24, still in order. One tick of the consumer handed over all twenty.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(capture.chunks[i][800], float(i + 5) / 100);
        // A second tick brings nothing, so the backlog was emptied and not replayed.
        capture.drain();
        QCOMPARE(capture.chunks.size(), 20);
    }

    void startAndStop()
    {
        Capture capture;
        capture.service.stop(u"never started"_s);
        QVERIFY(capture.world.log.entries().isEmpty());

        // No readable format: nothing runs, and the reason is kept.
        QVERIFY(!capture.start(capture.world.builtInMic));
        QCOMPARE(capture.service.lastError(), u"BuiltInMicCapture: failed to read input stream format"_s);
        QCOMPARE(capture.world.log.steps(), QStringList{u"built_in_mic_capture_no_format"_s});
        QVERIFY(!capture.service.isRunning());

        // Without a device the default input is captured; a second start keeps the first callback.
        capture.setFormat(capture.world.builtInMic, 48000, 2);
        // This callback adds an empty list per chunk, since the count alone matters here. The
        // successful start also clears the error kept from the failed one.
        QVERIFY(capture.service.start(u"test"_s, std::nullopt, [&](const AudioPcmBuffer &) { capture.chunks.append(QList<float>()); }));
        QVERIFY(capture.service.isRunning());
        QVERIFY(!capture.service.lastError());
        QCOMPARE(capture.service.boundDeviceID(), capture.world.builtInMic);
        int secondCallback = 0;
        // Starting while running reports success but ignores the new device and callback. The USB
        // microphone has no format here, so a real attempt to bind it could not succeed.
        QVERIFY(capture.service.start(u"again"_s, capture.world.usbMic, [&](const AudioPcmBuffer &) { ++secondCallback; }));
        QCOMPARE(capture.service.boundDeviceID(), capture.world.builtInMic);
        // 9600 stereo frames are two chunks at 48 kHz, so one still arrives if the converter holds
        // the other back.
        capture.world.hardware.pushCycle(capture.world.builtInMic, QList<float>(2 * 9600, 0.f), 2);
        capture.drain();
        QVERIFY(!capture.chunks.isEmpty());
        QCOMPARE(secondCallback, 0);

        capture.service.stop(u"done"_s);
        QVERIFY(!capture.service.isRunning());
        QCOMPARE(capture.world.hardware.startedCaptures(capture.world.builtInMic), 0);
        QCOMPARE(capture.world.log.steps().last(), u"built_in_mic_capture_stopped"_s);
        // stop lets go of the consumer, so a rebind has nothing to resume. A rebind that fails on
        // its own keeps it, as the rebind test shows.
        QCOMPARE(capture.service.rebind(capture.world.usbMic, u"after stop"_s, false), Result::failed);
    }

    void startFailures_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("step");
        QTest::newRow("no input anywhere") << u"no device"_s << u"BuiltInMicCapture: no resolvable input device"_s
                                           << u"hal_input_capture_no_device"_s;
        QTest::newRow("format read hangs") << u"hangs"_s << u"BuiltInMicCapture: failed to read input stream format"_s
                                           << u"built_in_mic_capture_no_format"_s;
        // The speakers do have a stream format, so this start gets past the format read and fails
        // when the capture stream is created.
        QTest::newRow("no capture on an output") << u"speakers"_s << u"BuiltInMicCapture: capture stream not created"_s
                                                 << u"hal_input_capture_ioproc_create_failed"_s;
        QTest::newRow("device refuses to start") << u"refused"_s << u"BuiltInMicCapture: capture stream did not start"_s
                                                 << u"hal_input_capture_device_start_failed"_s;
    }

    void startFailures()
    {
        QFETCH(QString, situation);
        QFETCH(QString, error);
        QFETCH(QString, step);
        Capture capture;
        auto &hardware = capture.world.hardware;
        std::optional<AudioDeviceID> device = capture.world.builtInMic;
        capture.setFormat(capture.world.builtInMic, 48000, 2);
        capture.setFormat(capture.world.speakers, 48000, 2);
        if (situation == u"no device"_s) {
            // With the built-in microphone removed and no device named, the service has to look
            // for an input itself and finds none.
            hardware.removeDevice(capture.world.builtInMic);
            device.reset();
        }
        if (situation == u"speakers"_s)
            device = capture.world.speakers;
        hardware.setStreamFormatHangs(situation == u"hangs"_s);
        if (situation == u"refused"_s)
            hardware.refuseCaptureStarts(AudioStatus{-6, u"Timeout"_s});

        // A real timer is used because nothing advances the scripted clock during start. The 50 ms
        // of slack below tolerates a wait that ends slightly early.
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!capture.service.start(u"test"_s, device, [&](const AudioPcmBuffer &) { capture.chunks.append(QList<float>()); }));
        // A hung device holds the caller for the format read's bound, no longer.
        QVERIFY(elapsed.elapsed() < 2000);
        if (situation == u"hangs"_s)
            QVERIFY(elapsed.elapsed() >= BuiltInMicCaptureService::formatReadTimeoutMs - 50);

        QCOMPARE(capture.service.lastError(), error);
        QCOMPARE(capture.world.log.steps(), QStringList{step});
        QCOMPARE(capture.world.log.entries().constLast().kind, EventKind::error);
        if (situation == u"refused"_s) {
            const auto payload = capture.world.log.entries().constLast().payload;
            QCOMPARE(payload.value(u"os_status"_s).toInt(), -6);
            QCOMPARE(payload.value(u"device_id"_s).toUInt(), capture.world.builtInMic);
        }
        // Nothing is left behind: no procedure, no consumer, no callback for a rebind to resume.
        QVERIFY(!capture.service.isRunning());
        // Device 0 stands for nothing bound. The checks that follow look for a procedure created
        // but not started, and for a consumer timer left on the clock.
        QCOMPARE(capture.service.boundDeviceID(), 0u);
        QCOMPARE(hardware.captureProcs(), 0);
        QCOMPARE(capture.world.clock.pendingCount(), 0);
        QCOMPARE(capture.service.rebind(capture.world.usbMic, u"after a failed start"_s, false), Result::failed);

        // Once the device answers again, the same service starts.
        hardware.setStreamFormatHangs(false);
        hardware.refuseCaptureStarts(std::nullopt);
        // The row without a device has removed the built-in microphone, so it has nothing to start
        // on again.
        if (situation != u"no device"_s)
            QVERIFY(capture.start(capture.world.builtInMic));
    }

    void rebind_data()
    {
        QTest::addColumn<bool>("startOnHeadset");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("step");
        // Every device has a readable format except the USB microphone; the speakers have one but
        // cannot be captured.
        QTest::newRow("same device") << false << u"builtIn"_s << false << int(Result::unchanged) << true << u"builtIn"_s << QString();
        QTest::newRow("same device, forced") << false << u"builtIn"_s << true << int(Result::rebound) << true << u"builtIn"_s << u"hal_input_capture_rebound"_s;
        QTest::newRow("to the headset") << false << u"headset"_s << false << int(Result::rebound) << true << u"headset"_s << u"hal_input_capture_rebound"_s;
        // An unreadable target leaves a wired capture running on its old device, but a capture
        // bound to the headset is ended. Neither case logs a step.
        QTest::newRow("format not ready, wired bound") << false << u"usb"_s << false << int(Result::formatNotReady) << true << u"builtIn"_s << QString();
        QTest::newRow("format not ready, headset bound") << true << u"usb"_s << false << int(Result::formatNotReady) << false << u"none"_s << QString();
        // The old capture is already gone when the new one cannot be created, and it is not
        // restored, so nothing stays bound.
        QTest::newRow("install fails") << false << u"speakers"_s << false << int(Result::failed) << false << u"none"_s << u"hal_input_capture_ioproc_create_failed"_s;
    }

    void rebind()
    {
        QFETCH(bool, startOnHeadset);
        QFETCH(QString, target);
        QFETCH(bool, force);
        QFETCH(int, result);
        QFETCH(bool, running);
        QFETCH(QString, bound);
        QFETCH(QString, step);
        Capture capture;
        const AudioWorld &w = capture.world;
        // The rows name devices because the identifiers belong to a world that exists only once
        // the test runs. The name none maps to 0, so the bound column can also say unbound.
        const QHash<QString, AudioDeviceID> devices{{u"builtIn"_s, w.builtInMic}, {u"headset"_s, w.headset},
                                                   {u"usb"_s, w.usbMic}, {u"speakers"_s, w.speakers},
                                                   {u"none"_s, 0}};
        capture.setFormat(w.builtInMic, 48000, 2);
        capture.setFormat(w.headset, 16000, 1);
        capture.setFormat(w.speakers, 48000, 2);
        QVERIFY(capture.start(startOnHeadset ? w.headset : w.builtInMic));
        capture.world.hardware.pushCycle(capture.service.boundDeviceID(), QList<float>(9600 * 2, 0.f), 2);
        capture.drain();
        QVERIFY(capture.service.framesDelivered() > 0);
        // Clears the entries made by starting, so that the log comparison below sees the rebind
        // alone.
        capture.world.log.clear();

        QCOMPARE(int(capture.service.rebind(devices[target], u"route"_s, force)), result);
        QCOMPARE(capture.service.isRunning(), running);
        QCOMPARE(capture.service.boundDeviceID(), devices[bound]);
        QCOMPARE(capture.world.log.steps(), step.isEmpty() ? QStringList() : QStringList{step});
        if (result == int(Result::rebound)) {
            // A new bind starts its own count; the total goes on.
            QCOMPARE(capture.service.framesDeliveredSinceLastBind(), 0);
            QVERIFY(capture.service.framesDelivered() > 0);
            // Exactly one capture runs on the target. A forced rebind to the same device must
            // therefore end the old capture and not add a second beside it.
            QCOMPARE(capture.world.hardware.startedCaptures(devices[bound]), 1);
        }
        if (!running) {
            QCOMPARE(capture.world.hardware.startedCaptures(w.builtInMic) + capture.world.hardware.startedCaptures(w.headset), 0);
            // The consumer is kept: a later rebind to a working device resumes delivery.
            QCOMPARE(capture.service.rebind(w.builtInMic, u"back"_s, false), Result::rebound);
            QVERIFY(capture.service.isRunning());
        }
    }
};

QTEST_GUILESS_MAIN(TestBuiltInMicCapture)
#include "tst_built_in_mic_capture.moc"
