// How a benchmark states a figure (one JSON line with its goal), reads the process's CPU time and
// sizes its work for the run it is in.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <ctime>

namespace BenchFigures
{
// `more` adds fields that say what the figure is made of.
inline void report(const QString &name, double value, const QString &unit, const QString &goal,
                   const QJsonObject &more = {})
{
    QJsonObject line = more;
    line.insert(QStringLiteral("name"), name);
    line.insert(QStringLiteral("value"), qRound(value * 1000) / 1000.0);
    line.insert(QStringLiteral("unit"), unit);
    line.insert(QStringLiteral("goal"), goal);
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

// Seconds of CPU the whole process has used.
inline double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// How much work to do: `full` when the figures count, `smoke` when the run only checks that the
// benchmark still works (the test command's run, which sets NOLVAR_BENCH_SMOKE=1). There the
// figures are not judged, so the smallest amount that still walks the whole benchmark once will
// do; a full run's repetitions would only slow the suite on a small machine.
template<typename T>
T workload(T full, T smoke)
{
    return qEnvironmentVariableIntValue("NOLVAR_BENCH_SMOKE") == 1 ? smoke : full;
}

// Seconds to watch something idle (NOLVAR_BENCH_IDLE_SECONDS), a minute unless the run says less.
inline int idleSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("NOLVAR_BENCH_IDLE_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 60;
}
}
