// What one ambient buffer costs from the tap to the meter: microseconds per 8192-frame buffer
// (48 kHz stereo, 171 ms of audio) through the gate check, counters, classifier hand-off, publication,
// mono reduction and, on the listener's thread, the level, noise floor, meter and pre-roll ring.
#include "Voice/Listening/Ambient/AmbientRig.h"
#include "support/BenchFigures.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kBuffers = 2000;
constexpr int kPasses = 5;

void report(const QString &name, double value, const QString &unit, const QString &goal)
{
    const QJsonObject line{{u"name"_s, name}, {u"value"_s, qRound(value * 1000) / 1000.0}, {u"unit"_s, unit}, {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto format = *AudioFormat::float32(48000, 2, true);
    AmbientRig rig;
    rig.engines->formats = {format};
    rig.listener.start();
    if (!rig.waitForState(AmbientListenerState::Kind::listening)) {
        std::fprintf(stderr, "the listener did not start\n");
        return 1;
    }
    ScriptedAudioEngine *engine = rig.engines->made.at(1);
    // A voice-like signal on the right channel, quiet noise on the left.
    auto buffer = *AudioPcmBuffer::make(format, 8192);
    buffer.setFrameLength(8192);
    for (quint32 frame = 0; frame < 8192; ++frame) {
        buffer.setSampleAt(frame, 0, 0.001f * float((frame * 7919) % 13) - 0.006f);
        buffer.setSampleAt(frame, 1, 0.2f * std::sin(float(frame) * 0.05f) * std::sin(float(frame) * 0.0013f));
    }

    // A check that the benchmark works needs a few buffers, and two passes for the meter's move
    // between them.
    const int passes = BenchFigures::workload(kPasses, 2);
    const int buffers = BenchFigures::workload(kBuffers, 20);
    QList<double> perBuffer;
    for (int pass = 0; pass < passes; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < buffers; ++i) {
            engine->deliver(buffer);
            // The listener's half runs from its event loop, one task per buffer.
            QCoreApplication::processEvents();
        }
        perBuffer.append(double(timer.nsecsElapsed()) / 1000.0 / buffers);
        // The meter publishes at most every 50 ms of the manual clock: let it move between passes.
        rig.clock.advance(1000);
    }
    if (rig.listener.audioBufferSequence() != quint64(buffers * passes)) {
        std::fprintf(stderr, "buffers were lost\n");
        return 1;
    }
    std::sort(perBuffer.begin(), perBuffer.end());
    report(u"ambient_intake_per_8192_frame_buffer"_s, perBuffer.at(perBuffer.size() / 2), u"us"_s, u"< 1000"_s);
    return 0;
}
