// The application a user leaves running all day: the real executable signed in against the
// loopback backend, in keyboard mode, its island shown and its window closed. What it costs while
// nobody touches it (a share of one core, resident memory, threads), and again after the companion
// window was opened and closed ten times, with what each open and close left behind.
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "support/BenchFigures.h"
#include "support/BuildTree.h"
#include "support/ProcessFigures.h"

#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kWindowCycles = 10;
constexpr int kStepTimeoutMs = 15000;
// Past the launch sequence and its delayed bootstrap, so the watch sees the idle application.
constexpr int kSettleMs = 5000;
// Long enough for the opened window to have drawn its page.
constexpr int kWindowShownMs = 1500;
const QString islandTitle = u"^Nolvar island$"_s;
const QString windowTitle = u"^Nolvar$"_s;

// The mapped windows whose title matches `title`.
QList<Window> visibleWindows(const QString &title)
{
    QProcess search;
    search.start(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, title});
    search.waitForFinished(5000);
    QList<Window> found;
    for (const QByteArray &id : search.readAllStandardOutput().split('\n')) {
        if (!id.trimmed().isEmpty())
            found.append(Window(id.trimmed().toULong()));
    }
    return found;
}

// Asks the window to close, as its title bar's close button does.
void requestClose(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

struct Idle {
    double cpuPercent = -1;
    double residentMiB = -1;
    qint64 threads = -1;
    // Those that used the processor at all during the watch.
    qint64 threadsAwake = -1;
};

// The application left alone for `seconds`.
Idle watchIdle(qint64 pid, int seconds)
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

// Opens the companion window the way a second launch does, lets it draw, and closes it.
bool openAndClose(const DictationRun &run, Display *display)
{
    QProcess second;
    second.setProgram(BuildTree::path(NOLVAR_EXECUTABLE));
    second.setProcessEnvironment(run.environment());
    second.start();
    QList<Window> shown;
    if (!QTest::qWaitFor([&] { return !(shown = visibleWindows(windowTitle)).isEmpty(); }, kStepTimeoutMs)) {
        std::fprintf(stderr, "the companion window never came up\n");
        return false;
    }
    second.waitForFinished(kStepTimeoutMs);
    QTest::qWait(BenchFigures::workload(kWindowShownMs, 300));
    for (const Window window : shown)
        requestClose(display, window);
    if (!QTest::qWaitFor([] { return visibleWindows(windowTitle).isEmpty(); }, kStepTimeoutMs)) {
        std::fprintf(stderr, "the companion window did not close\n");
        return false;
    }
    // What the window held is given back a moment after it went.
    QTest::qWait(BenchFigures::workload(kWindowShownMs, 300));
    return true;
}

void reportIdle(const char *state, const Idle &idle)
{
    // Nothing on screen changes and no dictation runs: the application should let the processor
    // sleep, its render loop and its threads included.
    BenchFigures::report(u"%1_cpu_share"_s.arg(QLatin1StringView(state)), idle.cpuPercent, u"%"_s, u"<= 0.3"_s);
    BenchFigures::report(u"%1_rss"_s.arg(QLatin1StringView(state)), idle.residentMiB, u"MiB"_s, u"<= 100"_s);
    BenchFigures::report(u"%1_threads"_s.arg(QLatin1StringView(state)), double(idle.threads), u"threads"_s,
                         u"shown"_s);
    // The main thread's timers wake it now and then; the render thread and the rest should sleep.
    BenchFigures::report(u"%1_threads_awake"_s.arg(QLatin1StringView(state)), double(idle.threadsAwake),
                         u"threads"_s, u"shown"_s);
}
}

int main(int argc, char **argv)
{
    EndToEnd::prepareWindowProcess();
    QApplication app(argc, argv);
    if (const auto missing = DictationRun::missingFacility()) {
        std::fprintf(stderr, "cannot measure: %s\n", qPrintable(*missing));
        return 1;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    const DictationRun::Secrets secrets{u"bench-access-9Lp2"_s, u"bench-refresh-Wd5k"_s,
                                        u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s};
    DictationRun run(secrets, DictationRun::Dictation{u"Nothing to say."_s, u"nothing to say"_s, u"Nothing to say."_s});
    if (!run.prepare() || !run.launch()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
        return 1;
    }
    if (!QTest::qWaitFor([] { return !visibleWindows(islandTitle).isEmpty(); }, kStepTimeoutMs)) {
        std::fprintf(stderr, "the signed-in application never showed its island\n%s\n%s\n",
                     qPrintable(run.journal().messages()), run.output().constData());
        return 1;
    }
    const qint64 pid = run.processId();
    QTest::qWait(BenchFigures::workload(kSettleMs, 1000));
    const Idle before = watchIdle(pid, BenchFigures::idleSeconds());
    reportIdle("idle_signed_in", before);

    // A check that the benchmark works needs only two cycles: the first and one that follows it.
    const int cycles = BenchFigures::workload(kWindowCycles, 2);
    double afterFirstMiB = -1;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        if (!openAndClose(run, display))
            return 1;
        if (cycle == 0)
            afterFirstMiB = double(ProcessFigures::residentKiB(pid)) / 1024.0;
    }
    const Idle after = watchIdle(pid, BenchFigures::workload(BenchFigures::idleSeconds(), 1));
    XCloseDisplay(display);
    if (!run.quit()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
        return 1;
    }
    // Closing the window gives back what only the window needed: its engine, views and images.
    BenchFigures::report(u"window_closed_rss_over_before"_s, afterFirstMiB - before.residentMiB, u"MiB"_s, u"<= 10"_s);
    // Five MiB over ten cycles: nothing accumulates from one open to the next.
    BenchFigures::report(u"window_cycle_rss_growth"_s, (after.residentMiB - afterFirstMiB) / double(qMax(1, cycles - 1)),
                         u"MiB"_s, u"<= 0.5"_s);
    reportIdle("idle_after_window_cycles", after);
    return 0;
}
