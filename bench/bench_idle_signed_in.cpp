// The application a user leaves running all day: the real executable signed in against the
// loopback backend, in keyboard mode, its island shown and its window closed. What it costs while
// nobody touches it (a share of one core, resident memory, threads), and again after the companion
// window was opened and closed ten times, with what each open and close left behind.
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "support/BenchFigures.h"
#include "support/ProcessFigures.h"
#include "IdleWatch.h"
#include "CompanionWindowCycle.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kWindowCycles = 10;
}

int main(int argc, char **argv)
{
    EndToEnd::prepareWindowProcess();
    QApplication app(argc, argv);
    if (!IdleWatch::canMeasure())
        return 1;
    Display *display = CompanionWindowCycle::openDisplay();
    if (display == nullptr)
        return 1;
    const DictationRun::Secrets secrets{u"bench-access-9Lp2"_s, u"bench-refresh-Wd5k"_s,
                                        u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s};
    DictationRun run(secrets, DictationRun::Dictation{u"Nothing to say."_s, u"nothing to say"_s, u"Nothing to say."_s});
    if (!IdleWatch::launchToRest(run))
        return 1;
    const qint64 pid = run.processId();
    const IdleWatch::Idle before = IdleWatch::watch(pid, BenchFigures::idleSeconds());
    IdleWatch::report(u"idle_signed_in"_s, before);

    // A check that the benchmark works needs only two cycles: the first and one that follows it.
    const int cycles = BenchFigures::workload(kWindowCycles, 2);
    double afterFirstMiB = -1;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        if (!CompanionWindowCycle::openAndClose(run, display))
            return 1;
        if (cycle == 0)
            afterFirstMiB = double(ProcessFigures::residentKiB(pid)) / 1024.0;
    }
    const IdleWatch::Idle after = IdleWatch::watch(pid, BenchFigures::workload(BenchFigures::idleSeconds(), 1));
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
    BenchFigures::report(u"window_cycles_rss_growth"_s, after.residentMiB - afterFirstMiB, u"MiB"_s, u"<= 5"_s);
    IdleWatch::report(u"idle_after_window_cycles"_s, after);
    return 0;
}
