// What the running application costs while nobody touches it: a share of one core, resident
// memory and threads over a watch, reported with their goals; and the island's window it shows.
#pragma once

#include "support/BenchFigures.h"
#include "support/ProcessFigures.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTest>

namespace IdleWatch
{
struct Idle {
    double cpuPercent = -1;
    double residentMiB = -1;
    qint64 threads = -1;
    // Those that used the processor at all during the watch.
    qint64 threadsAwake = -1;
};

// The ids of the mapped windows whose title matches `title`.
inline QList<unsigned long> visibleWindows(const QString &title)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
    search.waitForFinished(5000);
    QList<unsigned long> found;
    for (const QByteArray &id : search.readAllStandardOutput().split('\n')) {
        if (!id.trimmed().isEmpty())
            found.append(id.trimmed().toULong());
    }
    return found;
}

// The signed-in application shows its island within `timeoutMs`.
inline bool islandShows(int timeoutMs)
{
    return QTest::qWaitFor([] { return !visibleWindows(QStringLiteral("^Nolvar island$")).isEmpty(); }, timeoutMs);
}

// The application left alone for `seconds`.
inline Idle watch(qint64 pid, int seconds)
{
    Idle idle;
    const double before = ProcessFigures::cpuSeconds(pid);
    const QHash<QString, qint64> threadsBefore = ProcessFigures::threadTicks(pid);
    QElapsedTimer watch;
    watch.start();
    QTest::qWait(seconds * 1000);
    const double after = ProcessFigures::cpuSeconds(pid);
    const QHash<QString, qint64> threadsAfter = ProcessFigures::threadTicks(pid);
    if (before >= 0 && after >= 0)
        idle.cpuPercent = (after - before) / (double(watch.elapsed()) / 1000.0) * 100.0;
    idle.residentMiB = double(ProcessFigures::residentKiB(pid)) / 1024.0;
    idle.threads = threadsAfter.size();
    idle.threadsAwake = 0;
    for (auto thread = threadsAfter.cbegin(); thread != threadsAfter.cend(); ++thread) {
        if (thread.value() > threadsBefore.value(thread.key(), 0))
            ++idle.threadsAwake;
    }
    return idle;
}

// One JSON line per figure, each named after the state it was watched in.
inline void report(const QString &state, const Idle &idle, const QString &cpuGoal = QStringLiteral("<= 0.3"))
{
    // Nothing on screen changes and no dictation runs: the application should let the processor
    // sleep, its render loop and its threads included.
    BenchFigures::report(state + QStringLiteral("_cpu_share"), idle.cpuPercent, QStringLiteral("%"), cpuGoal);
    BenchFigures::report(state + QStringLiteral("_rss"), idle.residentMiB, QStringLiteral("MiB"),
                         QStringLiteral("<= 100"));
    BenchFigures::report(state + QStringLiteral("_threads"), double(idle.threads), QStringLiteral("threads"),
                         QStringLiteral("shown"));
    // The main thread's timers wake it now and then; the render thread and the rest should sleep.
    BenchFigures::report(state + QStringLiteral("_threads_awake"), double(idle.threadsAwake), QStringLiteral("threads"),
                         QStringLiteral("shown"));
}
}
