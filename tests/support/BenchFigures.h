// How a benchmark states a figure (one JSON line with its goal) and reads the process's CPU time.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <ctime>

namespace BenchFigures
{
inline void report(const QString &name, double value, const QString &unit, const QString &goal)
{
    const QJsonObject line{{QStringLiteral("name"), name},
                           {QStringLiteral("value"), qRound(value * 1000) / 1000.0},
                           {QStringLiteral("unit"), unit},
                           {QStringLiteral("goal"), goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

// Seconds of CPU the whole process has used.
inline double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
}
