// Nanoseconds per allocation-counter bump while four threads bump the same tag at once, as the
// microphone tap, the upload preparation and speaker verification may: the wall time of all the
// bumps over their number, so the lock's hand-overs are in the figure.
#include "Core/MemoryDiagnostics.h"
#include "support/BenchFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kThreads = 4;
constexpr int kBumpsPerThread = 200'000;
constexpr int kPasses = 5;

double nanosecondsPerBump(int bumpsPerThread)
{
    MemoryDiagnostics memory;
    QList<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.append(QThread::create([&memory, bumpsPerThread] {
            for (int i = 0; i < bumpsPerThread; ++i)
                memory.bump(u"ambient_tap_callback"_s, 4096);
        }));
    }
    QElapsedTimer timer;
    timer.start();
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
    return double(timer.nsecsElapsed()) / double(kThreads * bumpsPerThread);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A check that the benchmark works needs the four threads at it once, briefly.
    const int passCount = BenchFigures::workload(kPasses, 1);
    const int bumpsPerThread = BenchFigures::workload(kBumpsPerThread, 2'000);
    QList<double> passes;
    for (int pass = 0; pass < passCount; ++pass)
        passes.append(nanosecondsPerBump(bumpsPerThread));
    std::sort(passes.begin(), passes.end());
    const QJsonObject line{{u"name"_s, u"memory_counter_bump_4_threads"_s},
                           {u"value"_s, qRound(passes.at(passes.size() / 2) * 10) / 10.0},
                           {u"unit"_s, u"ns"_s},
                           {u"goal"_s, u"<= 1000"_s}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
