// What a new user's first session leaves behind: the real executable signed in against the
// loopback backend, launched before onboarding is finished, so that its window opens on the
// onboarding. The user walks all of it by the accessibility bus to Home (every lesson, the practice
// and the first app dictated), dictates three messages into another window, each sent as it
// landed, and closes the companion window. What the application then costs while nobody touches it
// is measured against two launches of the same build in the same run that never see the
// onboarding: a fresh signed-in one, and one that sent the same messages and opened and closed its
// window once, the same road without the onboarding. Nothing the onboarding loaded for its lessons
// may stay behind once it is gone.
#include "CompanionWindowCycle.h"
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "IdleWatch.h"
#include "OnboardingWalk.h"
#include "support/BenchFigures.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
const DictationRun::Secrets secrets{u"bench-access-7Qa1"_s, u"bench-refresh-Zr3m"_s,
                                    u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s};
const DictationRun::Dictation sentence{u"Help me turn rough speech into clear text."_s,
                                       u"help me turn rough speech into clear text"_s,
                                       u"Help me turn rough speech into clear text."_s};

// What the user dictates after the onboarding, each a message of its own; a check that the
// benchmark works needs one.
const QList<DictationRun::Dictation> messages{
    {u"Send the minutes to the whole team."_s, u"send the minutes to the whole team"_s,
     u"Send the minutes to the whole team."_s},
    {u"Lunch moves to noon on Friday."_s, u"lunch moves to noon on friday"_s, u"Lunch moves to noon on Friday."_s},
    {u"The draft is ready for your review."_s, u"the draft is ready for your review"_s,
     u"The draft is ready for your review."_s},
};

// Each message lands in the field and is sent, which empties the field: the island lets the
// answer go, as it does once a user has moved on.
bool dictateInto(DictationRun &run)
{
    const qsizetype count = BenchFigures::workload(messages.size(), qsizetype(1));
    for (qsizetype index = 0; index < count; ++index) {
        const DictationRun::Dictation &message = messages.at(index);
        if (!run.setDictation(message) || !run.dictate() || !run.waitForField(message.polished)
            || !run.waitForJournalLine(u"Dictation pasted"_s)) {
            std::fprintf(stderr, "message %lld: %s\n", qlonglong(index + 1), qPrintable(run.failure()));
            return false;
        }
        run.field().clear();
        if (!run.waitForJournalLine(u"empty-field poll: focused field empty"_s)) {
            std::fprintf(stderr, "message %lld stayed on the island: %s\n", qlonglong(index + 1),
                         qPrintable(run.failure()));
            return false;
        }
    }
    return true;
}

bool quit(DictationRun &run)
{
    if (run.quit())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
    return false;
}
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
    const int seconds = BenchFigures::idleSeconds();

    // The launches without onboarding, each answering on the accessibility bus as the walk below
    // needs, so that they differ from it only by the onboarding.
    IdleWatch::Idle fresh;
    IdleWatch::Idle sameRoad;
    {
        DictationRun run(secrets, sentence);
        run.setAccessibleViews(true);
        if (!IdleWatch::launchToRest(run))
            return 1;
        fresh = IdleWatch::watch(run.processId(), seconds);
        if (!dictateInto(run) || !CompanionWindowCycle::openAndClose(run, display))
            return 1;
        QTest::qWait(BenchFigures::workload(CompanionWindowCycle::handBackMs, 0));
        sameRoad = IdleWatch::watch(run.processId(), seconds);
        if (!quit(run))
            return 1;
    }

    DictationRun run(secrets, sentence);
    run.setOnboardingFinished(false);
    run.setAccessibleViews(true);
    if (!run.prepare() || !OnboardingWalk::installFirstApp(run) || !run.launch()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
        return 1;
    }
    if (!OnboardingWalk::walk(run)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(run.failure()), run.output().constData());
        return 1;
    }
    if (!dictateInto(run) || !CompanionWindowCycle::close(display))
        return 1;
    XCloseDisplay(display);
    QTest::qWait(BenchFigures::workload(CompanionWindowCycle::handBackMs, 0));
    const IdleWatch::Idle after = IdleWatch::watch(run.processId(), seconds);
    if (!quit(run))
        return 1;
    IdleWatch::report(u"idle_after_onboarding"_s, after);
    // Against the fresh launch: what the walk took (the onboarding, the dictations, the window) is
    // given back once the window has gone, to within a little of a launch that saw none of it.
    BenchFigures::report(u"after_onboarding_rss_over_fresh"_s, after.residentMiB - fresh.residentMiB, u"MiB"_s,
                         u"<= 10"_s);
    // The resident pages of libraries the window ran are handed back only where no other process
    // maps them too: what the process holds itself, for the record beside it.
    BenchFigures::report(u"after_onboarding_anon_over_fresh"_s, after.anonymousMiB - fresh.anonymousMiB, u"MiB"_s,
                         u"shown"_s);
    BenchFigures::report(u"after_onboarding_cpu_over_fresh"_s, after.cpuPercent - fresh.cpuPercent, u"%"_s,
                         u"<= 0.05"_s);
    // A share of a core moves with what other programs on a busy machine do to its caches; how
    // often the main thread wakes says whether a timer, an animation or a watcher the walk started
    // still runs. Less than one more wake a second than a fresh launch: none does.
    BenchFigures::report(u"after_onboarding_wakeups_over_fresh"_s,
                         after.mainThreadWakeupsPerSecond - fresh.mainThreadWakeupsPerSecond, u"/s"_s, u"<= 1"_s);
    BenchFigures::report(u"after_onboarding_threads_awake_over_fresh"_s,
                         double(after.threadsAwake - fresh.threadsAwake), u"threads"_s, u"shown"_s);
    // Against the same road without the onboarding: what the onboarding alone left, within what
    // Qt's font cache keeps of the faces and sizes the steps drew (up to 4 MiB) and one more. Both
    // hand back their libraries' pages, each as far as other processes leave them, so the goal is
    // on what the process holds itself; the resident difference is shown beside it.
    BenchFigures::report(u"after_onboarding_anon_over_same_road"_s, after.anonymousMiB - sameRoad.anonymousMiB,
                         u"MiB"_s, u"<= 5"_s);
    BenchFigures::report(u"after_onboarding_rss_over_same_road"_s, after.residentMiB - sameRoad.residentMiB, u"MiB"_s,
                         u"shown"_s);
    BenchFigures::report(u"after_onboarding_fresh_rss"_s, fresh.residentMiB, u"MiB"_s, u"shown"_s);
    BenchFigures::report(u"after_onboarding_fresh_anon"_s, fresh.anonymousMiB, u"MiB"_s, u"shown"_s);
    BenchFigures::report(u"after_onboarding_fresh_cpu_share"_s, fresh.cpuPercent, u"%"_s, u"shown"_s);
    BenchFigures::report(u"after_onboarding_fresh_main_thread_cpu_share"_s, fresh.mainThreadCpuPercent, u"%"_s,
                         u"shown"_s);
    BenchFigures::report(u"after_onboarding_fresh_main_thread_wakeups"_s, fresh.mainThreadWakeupsPerSecond, u"/s"_s,
                         u"shown"_s);
    BenchFigures::report(u"after_onboarding_same_road_rss"_s, sameRoad.residentMiB, u"MiB"_s, u"shown"_s);
    BenchFigures::report(u"after_onboarding_same_road_cpu_share"_s, sameRoad.cpuPercent, u"%"_s, u"shown"_s);
    return 0;
}
