// The signed-in application brought to rest, and what it costs while nobody touches it: a share
// of one core, resident memory and threads over a watch, reported with their goals.
#pragma once

#include "DictationRun.h"
#include "support/BenchFigures.h"
#include "support/ProcessFigures.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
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
    // Those that ran at all during the watch, however briefly, and who they are (awakeThreads()).
    qint64 threadsAwake = -1;
    QString awakeThreads;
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

// Those threads that ran during a watch, busiest first, each with its share of one core and how
// often a second it woke: "main 1.02 % 19.1/s, nolvar-audio 0.41 % 10.0/s, …". Threads of one name
// are counted together ("QThread ×2"); the main thread is named "main".
inline QString awakeThreads(qint64 pid, const QHash<QString, ProcessFigures::ThreadFigures> &before,
                            const QHash<QString, ProcessFigures::ThreadFigures> &after, double watchedNs)
{
    struct Awake {
        int count = 0;
        qint64 ranNs = 0;
        qint64 wakeups = 0;
    };
    QHash<QString, Awake> byName;
    for (auto thread = after.cbegin(); thread != after.cend(); ++thread) {
        // A thread started during the watch ran all of its time in it.
        const ProcessFigures::ThreadFigures earlier = before.value(thread.key(), {thread->name, 0, 0});
        if (thread->runNanoseconds <= earlier.runNanoseconds)
            continue;
        Awake &awake = byName[thread.key() == QString::number(pid) ? QStringLiteral("main") : thread->name];
        ++awake.count;
        awake.ranNs += thread->runNanoseconds - earlier.runNanoseconds;
        awake.wakeups += qMax<qint64>(0, thread->wakeups - earlier.wakeups);
    }
    QList<QString> names = byName.keys();
    std::sort(names.begin(), names.end(),
              [&byName](const QString &a, const QString &b) { return byName[a].ranNs > byName[b].ranNs; });
    QStringList parts;
    for (const QString &name : names) {
        const Awake &awake = byName[name];
        parts.append(QStringLiteral("%1%2 %3 % %4/s")
                         .arg(name, awake.count > 1 ? QStringLiteral(" \u00d7%1").arg(awake.count) : QString())
                         .arg(double(awake.ranNs) / watchedNs * 100.0, 0, 'f', 2)
                         .arg(double(awake.wakeups) / (watchedNs / 1e9), 0, 'f', 1));
    }
    return parts.join(QStringLiteral(", "));
}

// The application left alone for `seconds`. Its threads' run times come from the scheduler to the
// nanosecond; a thread that ends during the watch leaves its share out.
inline Idle watch(qint64 pid, int seconds)
{
    Idle idle;
    const QHash<QString, ProcessFigures::ThreadFigures> threadsBefore = ProcessFigures::threadFigures(pid);
    QElapsedTimer watch;
    watch.start();
    QTest::qWait(seconds * 1000);
    const QHash<QString, ProcessFigures::ThreadFigures> threadsAfter = ProcessFigures::threadFigures(pid);
    const double watchedNs = double(watch.nsecsElapsed());
    qint64 ran = 0;
    bool readable = !threadsAfter.isEmpty();
    idle.threadsAwake = 0;
    for (auto thread = threadsAfter.cbegin(); thread != threadsAfter.cend(); ++thread) {
        // A thread started during the watch ran all of its time in it.
        const qint64 before = threadsBefore.value(thread.key(), {}).runNanoseconds;
        const qint64 started = threadsBefore.contains(thread.key()) ? before : 0;
        readable = readable && thread->runNanoseconds >= 0 && started >= 0;
        if (thread->runNanoseconds > started) {
            ran += thread->runNanoseconds - started;
            ++idle.threadsAwake;
        }
    }
    if (readable)
        idle.cpuPercent = double(ran) / watchedNs * 100.0;
    const QString main = QString::number(pid);
    const ProcessFigures::ThreadFigures mainBefore = threadsBefore.value(main);
    const ProcessFigures::ThreadFigures mainAfter = threadsAfter.value(main);
    if (mainBefore.runNanoseconds >= 0 && mainAfter.runNanoseconds >= 0)
        idle.mainThreadCpuPercent = double(mainAfter.runNanoseconds - mainBefore.runNanoseconds) / watchedNs * 100.0;
    if (mainBefore.wakeups >= 0 && mainAfter.wakeups >= 0)
        idle.mainThreadWakeupsPerSecond = double(mainAfter.wakeups - mainBefore.wakeups) / (watchedNs / 1e9);
    idle.awakeThreads = awakeThreads(pid, threadsBefore, threadsAfter, watchedNs);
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
                         QStringLiteral("shown"), {{QStringLiteral("threads"), idle.awakeThreads}});
    // Where most of the share goes: every timer, hand-off from another thread and frame of the
    // main thread wakes it.
    BenchFigures::report(state + QStringLiteral("_main_thread_cpu_share"), idle.mainThreadCpuPercent,
                         QStringLiteral("%"), QStringLiteral("shown"));
    BenchFigures::report(state + QStringLiteral("_main_thread_wakeups"), idle.mainThreadWakeupsPerSecond,
                         QStringLiteral("/s"), QStringLiteral("shown"));
}
}
