// Microseconds per sample of the real resource probe: the processor seconds and one memory
// snapshot (this process's status and the machine's meminfo), as each monitor tick takes them.
#include "Platform/ProcessMetrics/LinuxProcessMetricsProbe.h"
#include "support/BenchFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kSamples = 2000;
constexpr int kPasses = 5;

double microsecondsPerSample(LinuxProcessMetricsProbe &probe, int samples)
{
    double sink = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < samples; ++i) {
        sink += probe.processorSeconds().value_or(0);
        sink += probe.memorySnapshot().value_or(MemorySnapshot{}).physFootprintMB;
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1000.0 / samples;
    return sink >= 0 ? elapsed : elapsed + 1;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LinuxProcessMetricsProbe probe;
    // A check that the benchmark works needs a few samples.
    const int passCount = BenchFigures::workload(kPasses, 1);
    const int samples = BenchFigures::workload(kSamples, 20);
    QList<double> passes;
    for (int pass = 0; pass < passCount; ++pass)
        passes.append(microsecondsPerSample(probe, samples));
    std::sort(passes.begin(), passes.end());
    const QJsonObject line{{u"name"_s, u"resource_probe_sample"_s},
                           {u"value"_s, qRound(passes.at(passes.size() / 2) * 10) / 10.0},
                           {u"unit"_s, u"us"_s},
                           {u"goal"_s, u"<= 500"_s}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
