// The signed-in application brought to rest, and what it costs while nobody touches it: a share
// of one core, resident memory and threads over a watch, reported with their goals.
#pragma once

#include "DictationRun.h"
#include "support/BenchFigures.h"
#include "support/ProcessFigures.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTest>

#include <cstdio>
#include <functional>

namespace IdleWatch
{
struct Idle {
    double cpuPercent = -1;
    double residentMiB = -1;
    // What of it the process holds itself (RssAnon): no mapped file, shared or not, counts.
    double anonymousMiB = -1;
    qint64 threads = -1;
    // Those that ran at all during the watch, however briefly.
    qint64 threadsAwake = -1;
    // The main thread alone: its share of one core and how often a second it woke.
    double mainThreadCpuPercent = -1;
    double mainThreadWakeupsPerSecond = -1;
};

// Whether this machine can run the application the way a user has it; said on the console when not.
inline bool canMeasure()
{
    if (const auto missing = DictationRun::missingFacility()) {
        std::fprintf(stderr, "cannot measure: %s\n", qPrintable(*missing));
        return false;
    }
    return true;
}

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

// Prepares the run, lets `beforeLaunch` add to the user's home, launches the application and
// waits until its island shows and its launch has settled; false, said on the console, otherwise.
inline bool launchToRest(DictationRun &run, const std::function<bool()> &beforeLaunch = {})
{
    if (!run.prepare() || (beforeLaunch && !beforeLaunch()) || !run.launch()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
        return false;
    }
    const auto islandShows = [] { return !visibleWindows(QStringLiteral("^Nolvar island$")).isEmpty(); };
    if (!QTest::qWaitFor(islandShows, 15000)) {
        std::fprintf(stderr, "the signed-in application never showed its island\n%s\n%s\n",
                     qPrintable(run.journal().messages()), run.output().constData());
        return false;
    }
    // Past the launch sequence, its delayed bootstrap and, hands-free, the microphone's start.
    QTest::qWait(BenchFigures::workload(5000, 1000));
    return true;
}

// The application left alone for `seconds`. Its threads' run times come from the scheduler to the
// nanosecond; a thread that ends during the watch leaves its share out.
inline Idle watch(qint64 pid, int seconds)
{
    Idle idle;
    const QHash<QString, qint64> threadsBefore = ProcessFigures::threadRunNanoseconds(pid);
    const qint64 mainBefore = ProcessFigures::mainThreadRunNanoseconds(pid);
    const qint64 wakeupsBefore = ProcessFigures::mainThreadWakeups(pid);
    QElapsedTimer watch;
    watch.start();
    QTest::qWait(seconds * 1000);
    const QHash<QString, qint64> threadsAfter = ProcessFigures::threadRunNanoseconds(pid);
    const qint64 mainAfter = ProcessFigures::mainThreadRunNanoseconds(pid);
    const qint64 wakeupsAfter = ProcessFigures::mainThreadWakeups(pid);
    const double watchedNs = double(watch.nsecsElapsed());
    qint64 ran = 0;
    bool readable = !threadsAfter.isEmpty();
    idle.threadsAwake = 0;
    for (auto thread = threadsAfter.cbegin(); thread != threadsAfter.cend(); ++thread) {
        // A thread started during the watch ran all of its time in it.
        const qint64 before = threadsBefore.value(thread.key(), 0);
        readable = readable && thread.value() >= 0 && before >= 0;
        if (thread.value() > before) {
            ran += thread.value() - before;
            ++idle.threadsAwake;
        }
    }
    if (readable)
        idle.cpuPercent = double(ran) / watchedNs * 100.0;
    if (mainBefore >= 0 && mainAfter >= 0)
        idle.mainThreadCpuPercent = double(mainAfter - mainBefore) / watchedNs * 100.0;
    if (wakeupsBefore >= 0 && wakeupsAfter >= 0)
        idle.mainThreadWakeupsPerSecond = double(wakeupsAfter - wakeupsBefore) / (watchedNs / 1e9);
    idle.residentMiB = double(ProcessFigures::residentKiB(pid)) / 1024.0;
    idle.anonymousMiB = double(ProcessFigures::statusValue(QStringLiteral("/proc/%1/status").arg(pid), "RssAnon:"))
        / 1024.0;
    idle.threads = threadsAfter.size();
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
    // Where most of the share goes: every timer, hand-off from another thread and frame of the
    // main thread wakes it.
    BenchFigures::report(state + QStringLiteral("_main_thread_cpu_share"), idle.mainThreadCpuPercent,
                         QStringLiteral("%"), QStringLiteral("shown"));
    BenchFigures::report(state + QStringLiteral("_main_thread_wakeups"), idle.mainThreadWakeupsPerSecond,
                         QStringLiteral("/s"), QStringLiteral("shown"));
}
}
