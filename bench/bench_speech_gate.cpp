// What the speech gate costs: microseconds per 0.1 s buffer through the listener's intake and the
// whole gate (levels, ring, source evaluation, state machine) while speech and silence alternate;
// microseconds per buffer of the local Bluetooth gate's score; and the share of one core that the
// listener, the gate and the local sound analyser take over a minute of quiet room noise and over
// a minute of flite speech (CPU time of this process over the audio's duration).
#include "Voice/Listening/Ambient/AmbientRig.h"

#include "Platform/Onnx/SileroModel.h"
#include "Voice/Listening/Ambient/LocalBluetoothSpeechGate.h"
#include "Voice/Listening/SoundAnalysis/LocalSoundAnalyzer.h"
#include "support/BenchFigures.h"
#include "support/SpokenAudio.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

namespace
{
constexpr quint32 kChunk = 1600;
constexpr int kPasses = 5;
const AudioFormat format16k = *AudioFormat::float32(16000, 1, true);

void report(const QString &name, double value, const QString &unit, const QString &goal)
{
    const QJsonObject line{{u"name"_s, name}, {u"value"_s, qRound(value * 1000) / 1000.0}, {u"unit"_s, unit}, {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

AudioPcmBuffer chunkOf(const std::vector<float> &samples, size_t at)
{
    auto buffer = *AudioPcmBuffer::make(format16k, kChunk);
    buffer.setFrameLength(kChunk);
    for (quint32 i = 0; i < kChunk; ++i)
        buffer.setSampleAt(i, 0, samples[(at + i) % samples.size()]);
    return buffer;
}

// `samples` repeated to `seconds`.
std::vector<float> loopedTo(const std::vector<float> &samples, double seconds)
{
    std::vector<float> out(size_t(seconds * 16000));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = samples[i % samples.size()];
    return out;
}

struct Counter final : SoundAnalyzerObserver {
    void analyzerDidProduce(quint64, const SoundClassificationResult &) override { }
    void analyzerDidFail(quint64, const QString &) override { }
    void analyzerDidComplete(quint64) override { }
};

bool listen(AmbientRig &rig)
{
    rig.engines->formats = {format16k};
    rig.listener.start();
    if (!rig.waitForState(AmbientListenerState::Kind::listening))
        return false;
    rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
    return true;
}

// One 0.1 s chunk through the listener, judged by a classifier with a fresh result of `confidence`.
void deliver(AmbientRig &rig, const AudioPcmBuffer &buffer, float confidence)
{
    rig.classifier.firstResult = true;
    rig.classifier.confidence = confidence;
    rig.classifier.lastResultAt = rig.clock.now();
    rig.engines->made.at(1)->deliver(buffer);
    QCoreApplication::processEvents();
    rig.clock.advance(100);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto spoken = SpokenAudio::speech(
        u"The weather is lovely today, and I would like to walk down to the harbour before the rain comes in."_s, 0.2, 0.2);
    const auto room = SpokenAudio::synth(10.0, {u"pinknoise"_s}, 0.002);
    if (!spoken || !room) {
        std::fprintf(stderr, "flite or sox is missing\n");
        return 1;
    }
    const std::vector<float> speech = SpokenAudio::toFloat(*spoken);
    const std::vector<float> quiet = SpokenAudio::toFloat(*room);
    // A check that the benchmark works needs one pass, and a few seconds in place of each minute.
    const int passes = BenchFigures::workload(kPasses, 1);
    const double listeningSeconds = BenchFigures::workload(60.0, 6.0);

    {
        AmbientRig rig;
        if (!listen(rig)) {
            std::fprintf(stderr, "the listener did not start\n");
            return 1;
        }
        QList<double> perBuffer;
        for (int pass = 0; pass < passes; ++pass) {
            QElapsedTimer timer;
            timer.start();
            // 1 s of speech, then 3 s of silence, ten times: onsets, holds and fires all run.
            for (int cycle = 0; cycle < 10; ++cycle) {
                for (int i = 0; i < 40; ++i)
                    deliver(rig, chunkOf(i < 10 ? speech : quiet, size_t(i) * kChunk), i < 10 ? 0.8f : 0.05f);
            }
            perBuffer.append(double(timer.nsecsElapsed()) / 1000.0 / 400.0);
        }
        report(u"speech_gate_process_per_buffer"_s, median(perBuffer), u"us"_s, u"<= 1000"_s);
    }

    {
        LocalBluetoothSpeechGate gate;
        const QString route = u"bluez_source.AA_BB|3|16000|1"_s;
        QList<double> perBuffer;
        const QDateTime start = QDateTime::currentDateTimeUtc();
        qint64 at = 0;
        for (int pass = 0; pass < passes; ++pass) {
            QElapsedTimer timer;
            timer.start();
            for (size_t offset = 0; offset + kChunk <= speech.size(); offset += kChunk, at += 100) {
                const std::span<const float> chunk(speech.data() + offset, kChunk);
                const SpeechGateLevels::Measurement level = SpeechGateLevels::measure(chunk);
                (void)gate.score({chunk, level.db, level.rms, level.peak, -42, start.addMSecs(at)}, {route, 0.55f, false});
            }
            perBuffer.append(double(timer.nsecsElapsed()) / 1000.0 / double(speech.size() / kChunk));
        }
        report(u"local_bluetooth_gate_per_buffer"_s, median(perBuffer), u"us"_s, u"<= 100"_s);
    }

    LocalSoundAnalyzerFactory analyzers(SileroModel::defaultModelPath());
    if (!analyzers.isAvailable()) {
        std::fprintf(stderr, "no model\n");
        return 1;
    }
    for (const auto &[name, source, goal, confidence] :
         {std::tuple{u"speech_gate_cpu_share_minute_of_silence"_s, quiet, u"<= 2"_s, 0.05f},
          std::tuple{u"speech_gate_cpu_share_minute_of_speech"_s, speech, u"<= 5"_s, 0.8f}}) {
        AmbientRig rig;
        if (!listen(rig))
            return 1;
        Counter counter;
        auto analyzer = analyzers.makeAnalyzer(format16k, 0.9, 1, counter);
        if (!analyzer)
            return 1;
        const std::vector<float> minute = loopedTo(source, listeningSeconds);
        const double before = processCpuSeconds();
        qint64 position = 0;
        for (size_t at = 0; at + kChunk <= minute.size(); at += kChunk) {
            const AudioPcmBuffer buffer = chunkOf(minute, at);
            analyzer.value()->analyze(buffer, position);
            position += kChunk;
            deliver(rig, buffer, confidence);
        }
        const double cpu = processCpuSeconds() - before;
        report(name, cpu / listeningSeconds * 100.0, u"%"_s, goal);
    }
    return 0;
}
