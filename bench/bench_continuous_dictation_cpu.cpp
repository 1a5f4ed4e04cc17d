// What always-on dictation costs while it waits and while it listens: the share of one core the
// process uses, engaged on the real ambient listener and sound classifier of a private sound
// server, over a stretch of silence and over a stretch of spoken sentences fed at the pace of a
// microphone (NOLVAR_BENCH_IDLE_SECONDS each, a minute by default).
#include "Voice/Roads/Continuous/SoundServerContinuousWorld.h"

#include "support/BenchFigures.h"
#include "support/PulseTestServer.h"
#include "support/SpokenAudio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{
void report(const QString &name, double value, const QString &goal)
{
    const QJsonObject line{{u"name"_s, name}, {u"value"_s, qRound(value * 100) / 100.0}, {u"unit"_s, u"%"_s},
                           {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Feeds `audio` (looped) for `seconds` at the pace of a microphone, calling `tick` after each
// tenth of a second; the share of one core used.
double coreShareWhileFeeding(PulseTestServer &server, const QByteArray &audio, int seconds,
                             const std::function<void()> &tick)
{
    constexpr qsizetype chunkBytes = 1600 * 2;
    QElapsedTimer wall;
    wall.start();
    const double cpuAt = cpuSeconds();
    qsizetype at = 0;
    for (qint64 due = 0; due < qint64(seconds) * 1000; due += 100) {
        if (!server.feed(u"desk_mic"_s, audio.mid(at, chunkBytes)))
            return -1;
        at = (at + chunkBytes) % audio.size();
        tick();
        // Waiting in an event loop, not spinning, so the figure is what the road itself costs.
        if (const qint64 left = due + 100 - wall.elapsed(); left > 0) {
            QEventLoop wait;
            QTimer::singleShot(int(left), &wait, &QEventLoop::quit);
            wait.exec();
        }
    }
    return 100.0 * (cpuSeconds() - cpuAt) / (double(wall.nsecsElapsed()) / 1e9);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!SpokenAudio::toolsPresent()) {
        std::fprintf(stderr, "flite and sox are needed for spoken audio\n");
        return 1;
    }
    PulseTestServer server;
    QString error;
    if (!server.start(&error) || !server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=microphone"_s)
        || !server.pactl({u"set-default-source"_s, u"desk_mic"_s})) {
        std::fprintf(stderr, "no private sound server: %s\n", qPrintable(error));
        return 1;
    }
    PulseAudioHardware hardware(server.address());
    SoundServerContinuousWorld world(hardware);
    world.listener.start();
    // Only a failure waits it out: on two cores beside the rest of the suite the start has been
    // seen to take longer than 20 s.
    QElapsedTimer ready;
    ready.start();
    while ((world.listener.state().kind() != AmbientListenerState::Kind::listening || !world.classifier.isRunning())
           && ready.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    world.coordinator.reevaluateMode();
    if (!world.coordinator.isEngaged() || !world.classifier.isRunning()) {
        std::fprintf(stderr, "always-on did not engage on a listening microphone\n");
        return 1;
    }
    // Kept utterances are dropped as they come, so only capture and its bookkeeping are measured.
    const auto dropKept = [&world] {
        for (qsizetype i = 0; i < world.processing.calls.size(); ++i) {
            if (!world.processing.calls.at(i)->answered)
                world.processing.drop(i);
        }
    };

    const int seconds = BenchFigures::idleSeconds();
    const double silent = coreShareWhileFeeding(server, SpokenAudio::silence(1.0), seconds, dropKept);
    const auto sentences = SpokenAudio::speech(
        u"Remind me to call the garage about the brakes. Then add milk and eggs to the shopping list."_s, 0.8, 0.8);
    if (!sentences || silent < 0) {
        std::fprintf(stderr, "no spoken audio\n");
        return 1;
    }
    const double speaking = coreShareWhileFeeding(server, *sentences, seconds, dropKept);
    if (speaking < 0 || world.coordinator.counters().captureStarts == 0) {
        std::fprintf(stderr, "the spoken stretch opened no capture\n");
        return 1;
    }
    report(u"continuous_engaged_silence_core_share"_s, silent, u"<= 2"_s);
    report(u"continuous_engaged_speech_core_share"_s, speaking, u"<= 5"_s);
    return 0;
}
