// Client overhead of one hotkey dictation from key release to the last byte of the transcription
// request at the loopback backend, for a 10 s utterance: the stop, the capture checks, the real
// level measurement and the real upload preparation. The prescribed hand-off delay runs on a
// manual clock and so is not counted.
#include "support/PipelineFixture.h"
#include "Platform/AudioFiles/WavUploadPreparation.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"
#include "Voice/Roads/Pipeline/RecordingGainNormalizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

using namespace Qt::StringLiterals;

namespace
{
constexpr double kUtteranceSeconds = 10.0;
constexpr double kSampleRate = 48000;
constexpr int kRuns = 7;

// A voiced-like signal: a 180 Hz tone with harmonics, switched on and off like syllables.
void writeUtterance(const QString &path)
{
    std::unique_ptr<WAVStreamWriter> writer = WAVStreamWriter::create(path, kSampleRate, 1);
    std::vector<float> samples(size_t(kUtteranceSeconds * kSampleRate));
    for (size_t index = 0; index < samples.size(); ++index) {
        const double t = double(index) / kSampleRate;
        const double envelope = std::fmod(t, 0.4) < 0.25 ? 0.2 : 0.01;
        samples[index] = float(envelope * (std::sin(2 * std::numbers::pi * 180 * t) + 0.5 * std::sin(2 * std::numbers::pi * 360 * t)));
    }
    writer->append(samples);
    writer->finalize();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PipelineFixture f;
    RecordingGainNormalizer normalizer([] { return false; });
    // The application's own upload preparation.
    WavUploadPreparation upload;
    f.ai.uploadOverride = &upload;
    if (!f.start(&normalizer))
        return 1;
    const QString utterance = f.dir.filePath(u"utterance.wav"_s);
    writeUtterance(utterance);

    QElapsedTimer timer;
    qint64 receivedNs = -1;
    QObject::connect(&f.ai.backend, &LoopbackBackend::requestReceived, &app, [&](const LoopbackBackend::Request &request) {
        if (request.path == u"/v2/ai"_s && receivedNs < 0)
            receivedNs = timer.nsecsElapsed();
    });

    qint64 handedOffNs = -1;
    QObject::connect(f.pipeline.get(), &VoicePipeline::captureHandedOff, &app, [&] { handedOffNs = timer.nsecsElapsed(); });
    std::vector<double> overheadsMs;
    for (int run = 0; run < kRuns; ++run) {
        f.delivery.delivered.clear();
        if (!f.startSession())
            return 1;
        PipelineFixture::settle();
        QFile::remove(f.recorder.lastFile());
        QFile::copy(utterance, f.recorder.lastFile());
        f.ai.clock.advance(qint64(kUtteranceSeconds * 1000));

        receivedNs = -1;
        timer.start();
        f.pipeline->stop(VoicePipeline::StopTrigger::manual);
        f.ai.clock.advance(VoicePipeline::manualHandoffMs);
        // An event loop rather than a polling wait, whose naps would count as overhead.
        QElapsedTimer limit;
        limit.start();
        while (receivedNs < 0 && limit.elapsed() < 20000) {
            QEventLoop loop;
            QObject::connect(&f.ai.backend, &LoopbackBackend::requestReceived, &loop, &QEventLoop::quit);
            QTimer::singleShot(1000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (receivedNs < 0 || !f.waitForDeliveries(1)) {
            std::fprintf(stderr, "run %d: no request (%lld) or no delivery (%d), phase %s\n", run, receivedNs,
                         int(f.delivery.delivered.size()), qPrintable(f.phase().description()));
            return 1;
        }
        // The first run warms caches and connections.
        if (run > 0)
            overheadsMs.push_back(double(receivedNs) / 1e6);
        if (qEnvironmentVariableIsSet("NOLVAR_BENCH_DETAIL"))
            std::fprintf(stderr, "checks %.2f ms, request %.2f ms\n", double(handedOffNs) / 1e6, double(receivedNs) / 1e6);
    }
    std::sort(overheadsMs.begin(), overheadsMs.end());
    const double median = overheadsMs[overheadsMs.size() / 2];
    const QJsonObject line{{u"name"_s, u"dictation_release_to_request_sent"_s},
                           {u"value"_s, std::round(median * 100) / 100},
                           {u"unit"_s, u"ms"_s},
                           {u"goal"_s, u"<= 30"_s}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
