// What the kernel says another process costs: its resident memory and the processor time all its
// threads, and each of them, have used. Each figure is negative when it cannot be read.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

#include <unistd.h>

namespace ProcessFigures
{
// The number a status file of /proc (a process's or one thread's) gives after `field`, e.g. "VmRSS:".
inline qint64 statusValue(const QString &statusPath, const QByteArray &field)
{
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

inline qint64 residentKiB(qint64 pid)
{
    return statusValue(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS:");
}

// User plus system time in clock ticks from a stat file of /proc (a process's or one thread's).
inline qint64 cpuTicks(const QString &statPath)
{
    QFile stat(statPath);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces and parentheses: fields are counted after its last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime are the 14th and 15th fields of the line, the 12th and 13th after the name.
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

// User plus system time from a stat file of /proc, in seconds.
inline double cpuSecondsOf(const QString &statPath)
{
    const qint64 ticks = cpuTicks(statPath);
    return ticks < 0 ? -1 : double(ticks) / double(sysconf(_SC_CLK_TCK));
}

// User plus system time of every thread of the process, in seconds.
inline double cpuSeconds(qint64 pid)
{
    return cpuSecondsOf(QStringLiteral("/proc/%1/stat").arg(pid));
}

// The time a thread has run so far in nanoseconds, from its schedstat file of /proc: the
// scheduler's own account, where a stat file's user and system times are whole clock ticks of
// 10 ms, too coarse for a process that runs a few milliseconds a second.
inline qint64 runNanoseconds(const QString &schedstatPath)
{
    QFile schedstat(schedstatPath);
    if (!schedstat.open(QIODevice::ReadOnly))
        return -1;
    bool read = false;
    const qint64 nanoseconds = schedstat.readAll().split(' ').constFirst().toLongLong(&read);
    return read ? nanoseconds : -1;
}

// What one thread of the process has done so far: its name (as pthread_setname_np or a QThread's
// object name set it; the main thread carries the executable's), how long it has run and how often
// it went to sleep and was woken again.
struct ThreadFigures {
    QString name;
    qint64 runNanoseconds = -1;
    qint64 wakeups = -1;
};

// Every thread of the process by thread id. A thread that has ended is no longer listed.
inline QHash<QString, ThreadFigures> threadFigures(qint64 pid)
{
    const QString folder = QStringLiteral("/proc/%1/task").arg(pid);
    QHash<QString, ThreadFigures> threads;
    for (const QString &thread : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = folder + QLatin1Char('/') + thread;
        QFile comm(path + QStringLiteral("/comm"));
        ThreadFigures figures;
        if (comm.open(QIODevice::ReadOnly))
            figures.name = QString::fromUtf8(comm.readAll().trimmed());
        figures.runNanoseconds = runNanoseconds(path + QStringLiteral("/schedstat"));
        figures.wakeups = statusValue(path + QStringLiteral("/status"), "voluntary_ctxt_switches:");
        threads.insert(thread, figures);
    }
    return threads;
}
}
