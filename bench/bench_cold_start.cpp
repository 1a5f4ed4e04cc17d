// Cold start to tray ready, and what the idle application costs afterwards: its resident memory
// and the share of one core it takes while nobody uses it. Tray ready is what a user sees: the
// item registered with the desktop's tray and answering the tray's question for its icon, as a
// stand-in tray on the session bus watches it.
#include "support/AppHome.h"
#include "support/BenchFigures.h"
#include "support/BuildTree.h"
#include "support/ProcessFigures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kLaunches = 7;
// The idle figures take a minute each: measured on the first launches only.
constexpr int kIdleLaunches = 3;
// Past the launch sequence and its delayed bootstrap, so the window sees the idle application.
constexpr int kIdleSettleMs = 5000;

void printFigure(const char *name, double value, const char *unit, const char *goal)
{
    std::printf("{\"name\":\"%s\",\"value\":%.2f,\"unit\":\"%s\",\"goal\":\"%s\"}\n", name, value, unit, goal);
    std::fflush(stdout);
}

// The stand-in tray of the whole run: every item that registers and answers for its icon is one
// "shown" line of its output.
class TrayWatch
{
public:
    bool start()
    {
        m_process.start(u"/usr/bin/python3"_s, {BuildTree::path(NOLVAR_STATUS_NOTIFIER_SCRIPT), u"watch"_s});
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && !m_output.contains("ready\n")) {
            m_process.waitForReadyRead(50);
            m_output += m_process.readAllStandardOutput();
        }
        return m_output.contains("ready\n");
    }
    ~TrayWatch()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    // How many items were shown so far.
    int shown()
    {
        // No event loop runs here: the pipe is read only when asked.
        m_process.waitForReadyRead(0);
        m_output += m_process.readAllStandardOutput();
        return int(m_output.count("\nshown "));
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

struct Launch {
    qint64 trayReadyMs = -1;
    qint64 idleRssKiB = -1;
    double idleCpuPercent = -1;
};

// One launch in a home of its own: nothing cached from an earlier run.
Launch launchOnce(TrayWatch &tray, const QString &program, bool measureIdle)
{
    AppHome home;
    // The idle application of a returning user: in the tray, no window.
    home.markOnboardingFinished();
    QProcess app;
    app.setProgram(program);
    // On X11 the entry chooses the platform by itself, from DISPLAY.
    app.setProcessEnvironment(home.environment(qEnvironmentVariableIsEmpty("DISPLAY") ? u"offscreen"_s : QString()));
    app.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    app.start();
    Launch launch;
    QByteArray output;
    const int shownBefore = tray.shown();
    // Polled briefly: the tray's line and the application's own come from two processes.
    while (clock.elapsed() < 20000 && app.state() != QProcess::NotRunning) {
        app.waitForReadyRead(2);
        output += app.readAllStandardOutput();
        if (launch.trayReadyMs < 0 && tray.shown() > shownBefore)
            launch.trayReadyMs = clock.elapsed();
        if (launch.trayReadyMs >= 0 && output.contains("[Nolvar] started"))
            break;
    }
    if (measureIdle && app.state() == QProcess::Running) {
        // A check that the benchmark works needs no settled figure, only the application still up
        // through its delayed bootstrap, which the idle watch then spans.
        QTest::qWait(BenchFigures::workload(kIdleSettleMs, 1000));
        const qint64 pid = app.processId();
        const double cpuBefore = ProcessFigures::cpuSeconds(pid);
        QElapsedTimer window;
        window.start();
        QTest::qWait(BenchFigures::idleSeconds() * 1000);
        const double cpuAfter = ProcessFigures::cpuSeconds(pid);
        if (cpuBefore >= 0 && cpuAfter >= 0 && app.state() == QProcess::Running)
            launch.idleCpuPercent = (cpuAfter - cpuBefore) / (double(window.elapsed()) / 1000.0) * 100.0;
        launch.idleRssKiB = ProcessFigures::residentKiB(pid);
    }
    if (app.state() == QProcess::Running) {
        ::kill(pid_t(app.processId()), SIGTERM);
        app.waitForFinished(15000);
    }
    if (qEnvironmentVariableIsSet("NOLVAR_BENCH_DETAIL"))
        std::fprintf(stderr, "tray ready %lld ms, idle cpu %.3f %%, idle rss %lld KiB\n", launch.trayReadyMs,
                     launch.idleCpuPercent, launch.idleRssKiB);
    return launch;
}

template<typename T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TrayWatch tray;
    if (!tray.start()) {
        std::fprintf(stderr, "the stand-in tray did not come up (needs python3-dbus and the session bus)\n");
        return 1;
    }
    QList<qint64> starts;
    QList<qint64> floors;
    QList<qint64> resident;
    QList<double> idleCpu;
    // A check that the benchmark still works needs one launch of each, the idle watch included.
    const int launches = BenchFigures::workload(kLaunches, 1);
    for (int i = 0; i < launches; ++i) {
        // Side by side, so both meet the machine in the same state.
        const Launch floor = launchOnce(tray, BuildTree::path(NOLVAR_BARE_TRAY_EXECUTABLE), false);
        const Launch launch = launchOnce(tray, BuildTree::path(NOLVAR_EXECUTABLE), i < kIdleLaunches);
        if (launch.trayReadyMs < 0 || floor.trayReadyMs < 0) {
            std::fprintf(stderr, "the application never showed its tray icon\n");
            return 1;
        }
        starts << launch.trayReadyMs;
        floors << floor.trayReadyMs;
        if (launch.idleRssKiB > 0)
            resident << launch.idleRssKiB;
        if (launch.idleCpuPercent >= 0)
            idleCpu << launch.idleCpuPercent;
    }
    printFigure("cold_start_to_tray_ready", double(median(starts)), "ms", "<= 400");
    // On a busy machine the absolute time says more about the machine: against a bare Qt program
    // that shows a tray icon, launched alongside, the application's own share stays visible.
    printFigure("cold_start_over_bare_qt_tray", double(median(starts)) / double(qMax<qint64>(1, median(floors))), "x",
                "<= 2");
    if (resident.isEmpty() || idleCpu.isEmpty()) {
        std::fprintf(stderr, "the application did not stay up through its idle minute\n");
        return 1;
    }
    // A tray application that sits there all day should hold little memory: Qt, the store and the
    // services fit well under this; the companion window's QML engine, which must wait until the
    // window opens, would not.
    printFigure("idle_rss", double(median(resident)) / 1024.0, "MiB", "<= 80");
    // It should also let the processor sleep: half a percent of one core is 5 ms a second, ample for the
    // periodic checks an idle application makes, and too little to show up in a process monitor.
    printFigure("idle_cpu_share", median(idleCpu), "%", "<= 0.5");
    return 0;
}
