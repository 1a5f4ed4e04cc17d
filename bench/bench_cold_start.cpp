// Cold start to tray ready, and the resident memory of the idle application afterwards.
#include "support/FreshAppHome.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int runs = 5;
constexpr int idleSettleMs = 3000;

void printFigure(const char *name, double value, const char *unit, const char *goal)
{
    std::printf("{\"name\":\"%s\",\"value\":%.1f,\"unit\":\"%s\",\"goal\":\"%s\"}\n", name, value, unit, goal);
    std::fflush(stdout);
}

qint64 residentKiB(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

struct Run {
    qint64 trayReadyMs = -1;
    qint64 idleRssKiB = -1;
};

// One launch in a home of its own: nothing cached from an earlier run.
Run launchOnce()
{
    FreshAppHome home;
    QProcess app;
    app.setProgram(QStringLiteral(NOLVAR_EXECUTABLE));
    // On X11 the entry chooses the platform by itself, from DISPLAY.
    app.setProcessEnvironment(home.environment(qEnvironmentVariableIsEmpty("DISPLAY") ? u"offscreen"_s : QString()));
    app.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    app.start();
    Run run;
    QByteArray output;
    while (clock.elapsed() < 20000 && app.state() != QProcess::NotRunning) {
        app.waitForReadyRead(50);
        output += app.readAllStandardOutput();
        if (run.trayReadyMs < 0 && output.contains("[Nolvar] tray ready"))
            run.trayReadyMs = clock.elapsed();
        if (output.contains("[Nolvar] started"))
            break;
    }
    if (app.state() == QProcess::Running) {
        QTest::qWait(idleSettleMs);
        run.idleRssKiB = residentKiB(app.processId());
        ::kill(pid_t(app.processId()), SIGTERM);
        app.waitForFinished(15000);
    }
    return run;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QList<qint64> starts;
    QList<qint64> resident;
    for (int i = 0; i < runs; ++i) {
        const Run run = launchOnce();
        if (run.trayReadyMs < 0) {
            std::fprintf(stderr, "the application never reported its tray ready\n");
            return 1;
        }
        starts << run.trayReadyMs;
        if (run.idleRssKiB > 0)
            resident << run.idleRssKiB;
    }
    std::sort(starts.begin(), starts.end());
    std::sort(resident.begin(), resident.end());
    printFigure("cold_start_to_tray_ready", double(starts.at(starts.size() / 2)), "ms", "<= 400");
    if (!resident.isEmpty())
        printFigure("idle_rss", double(resident.at(resident.size() / 2)) / 1024.0, "MiB", "report");
    return 0;
}
