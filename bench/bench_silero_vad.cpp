// What the Silero voice-activity detector costs: milliseconds per 32 ms frame on one thread, and
// the share of one core the service takes while listening, in silence and in continuous speech
// (CPU time spent per second of audio streamed through it).
#include "Core/SettingsStore.h"
#include "Platform/Onnx/SileroModel.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Listening/VAD/SileroVoiceActivityService.h"
#include "support/BenchFigures.h"
#include "support/SpokenAudio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

namespace
{
// Each figure is the median of this many passes over the same audio.
constexpr int kPasses = 5;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

using BenchFigures::cpuSeconds;
using BenchFigures::report;

// CPU share of one core (percent) for streaming `samples` through the service in bus-sized buffers.
double listeningShare(SileroVoiceActivityService &service, const std::vector<float> &samples)
{
    constexpr size_t buffer = 1600;
    const double before = cpuSeconds();
    for (size_t at = 0; at + buffer <= samples.size(); at += buffer) {
        service.ingestSamples(std::span<const float>(samples.data() + at, buffer), BusRouteContext{});
        QCoreApplication::processEvents();
    }
    const double audioSeconds = double(samples.size()) / SileroModel::sampleRate;
    return (cpuSeconds() - before) / audioSeconds * 100.0;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto model = SileroModel::load(SileroModel::defaultModelPath());
    if (!model) {
        std::fprintf(stderr, "no model: %s\n", qPrintable(model.error()));
        return 1;
    }
    std::vector<float> speech;
    for (const QString &text : {u"The weather is lovely today, and I would like to walk down to the harbour."_s,
                                u"Please remind me to call the garage tomorrow morning about the brakes."_s,
                                u"We should plan the trip carefully, because the trains are often full in summer."_s}) {
        const auto raw = SpokenAudio::speech(text, 0.0, 0.1);
        if (!raw) {
            std::fprintf(stderr, "flite or sox is missing\n");
            return 1;
        }
        const std::vector<float> part = SpokenAudio::toFloat(*raw);
        speech.insert(speech.end(), part.begin(), part.end());
    }
    // Twenty seconds of continuous speech.
    const std::vector<float> once = speech;
    while (speech.size() < size_t(20 * SileroModel::sampleRate))
        speech.insert(speech.end(), once.begin(), once.end());

    // Frames of speech, straight through the network.
    SileroModel::State state;
    const size_t frames = speech.size() / SileroModel::frameSamples;
    for (size_t i = 0; i < 50; ++i)
        (void)model.value()->infer(std::span<const float, SileroModel::frameSamples>(speech.data() + i * SileroModel::frameSamples, SileroModel::frameSamples), state);
    // A check that the benchmark works needs one pass of each.
    const int passes = BenchFigures::workload(kPasses, 1);
    QList<double> perFrameMs;
    for (int pass = 0; pass < passes; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (size_t i = 0; i < frames; ++i)
            (void)model.value()->infer(std::span<const float, SileroModel::frameSamples>(speech.data() + i * SileroModel::frameSamples, SileroModel::frameSamples), state);
        perFrameMs << double(timer.nsecsElapsed()) / 1e6 / double(frames);
    }
    report(u"silero_ms_per_32ms_frame"_s, median(perFrameMs), u"ms"_s, u"<= 0.2"_s);

    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
    std::shared_ptr<SileroModel> shared = model.value();
    SileroVoiceActivityService::Neighbours neighbours{
        [](AudioInputBusService::TapHandler) -> BusResult<std::unique_ptr<TapSubscription>> {
            return std::make_unique<TapSubscription>(QUuid::createUuid(), TapID::ambient16k, [](const QUuid &, TapID) { });
        },
        [](float, float, const BusRouteContext &) { },
        SileroVoiceActivityService::sileroLoader(SileroModel::defaultModelPath())};
    SileroVoiceActivityService service(std::move(neighbours), settings);
    auto enabling = service.enable();
    if (!QTest::qWaitFor([&] { return service.isModelReady(); }, 10000)) {
        std::fprintf(stderr, "the service did not load its model\n");
        return 1;
    }
    const std::vector<float> silence(speech.size(), 0.0f);
    QList<double> silenceShares;
    QList<double> speechShares;
    for (int pass = 0; pass < passes; ++pass) {
        silenceShares << listeningShare(service, silence);
        speechShares << listeningShare(service, speech);
    }
    report(u"silero_listening_cpu_share_silence"_s, median(silenceShares), u"%"_s, u"<= 2"_s);
    report(u"silero_listening_cpu_share_speech"_s, median(speechShares), u"%"_s, u"<= 5"_s);
    return 0;
}
