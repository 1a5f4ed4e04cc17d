// What the local sound analyser costs: milliseconds of one thread per second of audio, for speech
// and for noise streamed through it in 0.1 s buffers (conversion, Silero, spectra and scoring).
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Platform/Onnx/SileroModel.h"
#include "Voice/Listening/SoundAnalysis/LocalSoundAnalyzer.h"
#include "support/BenchFigures.h"
#include "support/SpokenAudio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
// main makes two clips, a synthesised sentence and ten seconds of pink noise, and sends each
// through msPerAudioSecond once per pass. That function cuts the clip into fixed chunks and times
// an analyser made for that pass alone. The median of a clip's passes leaves through report as one
// compact JSON line. The model and both clips are checked first, so a run without them exits with
// 1 and prints no figure.
constexpr int kPasses = 5;
constexpr quint32 kChunk = 1600;

struct Counter final : SoundAnalyzerObserver {
    int results = 0;
    void analyzerDidProduce(quint64, const SoundClassificationResult &) override { ++results; }
    void analyzerDidFail(quint64, const QString &) override { }
    void analyzerDidComplete(quint64) override { }
};

void report(const QString &name, double value, const QString &unit, const QString &goal)
{
    // Keeps three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235. qRound yields an int,
    // so a value must stay below about 2.1 million.
    const QJsonObject line{{u"name"_s, name}, {u"value"_s, qRound(value * 1000) / 1000.0}, {u"unit"_s, unit}, {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

// Milliseconds per second of audio for one pass of `samples` through a fresh analyser.
double msPerAudioSecond(LocalSoundAnalyzerFactory &factory, const std::vector<float> &samples)
{
    const AudioFormat format = *AudioFormat::float32(16000, 1, false);
    // Declared ahead of the analyser so that it is destroyed after it and can take callbacks for
    // the analyser's whole life.
    Counter counter;
    auto analyzer = factory.makeAnalyzer(format, 0.9, 1, counter);
    if (!analyzer)
        return -1;
    // Allocated once before the timer starts and refilled for each chunk, so the figure includes
    // the copying but not the allocation.
    auto buffer = *AudioPcmBuffer::make(format, kChunk);
    buffer.setFrameLength(kChunk);
    QElapsedTimer timer;
    timer.start();
    qint64 position = 0;
    // Only whole chunks are fed: 4000 samples give chunks at 0 and 1600, and the last 800 stay
    // out.
    for (size_t at = 0; at + kChunk <= samples.size(); at += kChunk) {
        std::copy_n(samples.data() + at, kChunk, buffer.floatChannelData(0));
        analyzer.value()->analyze(buffer, position);
        // Counts frames from the start of the clip, so successive chunks are placed at 0, 1600,
        // 3200 and so on.
        position += kChunk;
    }
    const double elapsedMs = double(timer.nsecsElapsed()) / 1e6;
    return elapsedMs / (double(samples.size()) / 16000.0);
}

// Sorts its own copy, leaving the caller's list in order. The list must not be empty; five values
// give index 2, a single one index 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LocalSoundAnalyzerFactory factory(SileroModel::defaultModelPath());
    if (!factory.isAvailable()) {
        std::fprintf(stderr, "no model\n");
        return 1;
    }
    const auto speech = SpokenAudio::speech(
        u"The weather is lovely today, and I would like to walk down to the harbour before the rain comes in."_s, 0.5, 0.5);
    const auto noise = SpokenAudio::synth(10.0, {u"pinknoise"_s}, 0.3);
    if (!speech || !noise) {
        std::fprintf(stderr, "flite or sox is missing\n");
        return 1;
    }
    // A check that the benchmark works needs one pass of each.
    const int passCount = BenchFigures::workload(kPasses, 1);
    for (const auto &[name, raw] : {std::pair{u"sound_analyzer_speech_ms_per_audio_second"_s, *speech},
                                    std::pair{u"sound_analyzer_noise_ms_per_audio_second"_s, *noise}}) {
        const std::vector<float> samples = SpokenAudio::toFloat(raw);
        QList<double> passes;
        for (int pass = 0; pass < passCount; ++pass)
            passes.append(msPerAudioSecond(factory, samples));
        report(name, median(passes), u"ms"_s, u"<= 20"_s);
    }
    return 0;
}
