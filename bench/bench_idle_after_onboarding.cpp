// What a user's first session leaves behind: the real executable signed in against the loopback
// backend, launched before onboarding is finished, so that its window opens on the onboarding. The
// user walks it by the accessibility bus up to the hands-on lessons, dictates the first one with
// the hotkey, moves on to the next, whose listener starts (the wake-word one, or the always-open
// microphone), and closes the window. What the application then costs while nobody touches it is
// measured against two launches of the same build in the same run that never see the onboarding:
// a fresh signed-in one, and one that dictated once and opened and closed its window once, the
// same road without the onboarding. Nothing the onboarding loaded for its lessons may stay behind
// once it is gone.
#include "AccessibleButtons.h"
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "IdleWatch.h"
#include "CompanionWindowCycle.h"
#include "support/BenchFigures.h"

#include <QJsonObject>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kStepTimeoutMs = 20000;
// Long enough for a lesson's listener to have started and loaded what it needs.
constexpr int kArmedMs = 4000;

const DictationRun::Secrets secrets{u"bench-access-7Qa1"_s, u"bench-refresh-Zr3m"_s,
                                    u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s};
const DictationRun::Dictation sentence{u"Help me turn rough speech into clear text."_s,
                                       u"help me turn rough speech into clear text"_s,
                                       u"Help me turn rough speech into clear text."_s};

// Whether the journal has shown the onboarding step `slug`.
bool stepShown(const DictationRun &run, const QString &slug)
{
    for (const QJsonObject &event : run.journal().events()) {
        if (event.value(u"msg"_s).toString().startsWith(u"Onboarding step: "_s)
            && event.value(u"payload"_s).toObject().value(u"onboarding_step"_s).toString() == slug)
            return true;
    }
    return false;
}

// Presses the one showing button called `name` once it is there; false, said on the console,
// when it never came.
bool press(const DictationRun &run, const QString &name)
{
    QString why;
    AccessibleButtons::Press outcome = AccessibleButtons::Press::noSingleButton;
    const bool pressed = QTest::qWaitFor(
        [&] {
            outcome = AccessibleButtons::press(run.processId(), name, &why);
            return outcome != AccessibleButtons::Press::noSingleButton && outcome != AccessibleButtons::Press::gone;
        },
        kStepTimeoutMs);
    if (!pressed || outcome != AccessibleButtons::Press::done) {
        std::fprintf(stderr, "could not press \"%s\": %s\n", qPrintable(name), qPrintable(why));
        return false;
    }
    return true;
}

bool waitForStep(const DictationRun &run, const QString &slug)
{
    if (QTest::qWaitFor([&] { return stepShown(run, slug); }, kStepTimeoutMs))
        return true;
    std::fprintf(stderr, "the onboarding never showed its %s step\n%s\n", qPrintable(slug),
                 qPrintable(run.journal().messages()));
    return false;
}

// The onboarding from its first step to the lessons, the first lesson dictated, the second armed.
bool walkOnboarding(DictationRun &run)
{
    // Everything is granted: the permissions step moves on by itself; the stored session moves the
    // user past sign-up.
    if (!waitForStep(run, u"language"_s) || !press(run, u"Continue"_s) || !waitForStep(run, u"tone"_s)
        || !press(run, u"Next"_s) || !waitForStep(run, u"learn"_s))
        return false;
    if (!QTest::qWaitFor([&] { return AccessibleButtons::count(run.processId(), u"Double-press hold above"_s) == 1; },
                         kStepTimeoutMs)) {
        std::fprintf(stderr, "the first lesson never showed\n");
        return false;
    }
    if (!run.dictate())
        return false;
    if (!press(run, u"Next mode"_s))
        return false;
    // The wake-word lesson's listener starts as the lesson shows; where the desktop grants no
    // speech recognition the lesson is skipped to the always-on one, whose microphone opens by itself.
    const qint64 pid = run.processId();
    if (!QTest::qWaitFor(
            [&] {
                return AccessibleButtons::count(pid, u"Arm wake word"_s) == 1
                    || AccessibleButtons::count(pid, u"Skip this mode for now"_s) == 1;
            },
            kStepTimeoutMs)) {
        std::fprintf(stderr, "the wake-word lesson never showed\n");
        return false;
    }
    if (AccessibleButtons::count(pid, u"Skip this mode for now"_s) == 1 && !press(run, u"Skip this mode for now"_s))
        return false;
    QTest::qWait(kArmedMs);
    return true;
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
        if (!run.dictate() || !CompanionWindowCycle::openAndClose(run, display))
            return 1;
        sameRoad = IdleWatch::watch(run.processId(), seconds);
        if (!run.quit()) {
            std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
            return 1;
        }
    }

    DictationRun run(secrets, sentence);
    run.setOnboardingFinished(false);
    run.setAccessibleViews(true);
    if (!run.prepare() || !run.launch()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
        return 1;
    }
    if (!walkOnboarding(run)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(run.failure()), run.output().constData());
        return 1;
    }
    if (!CompanionWindowCycle::close(display))
        return 1;
    XCloseDisplay(display);
    const IdleWatch::Idle after = IdleWatch::watch(run.processId(), seconds);
    if (!run.quit()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
        return 1;
    }
    IdleWatch::report(u"idle_after_onboarding"_s, after);
    // Against the fresh launch: what the walk took (the onboarding, the first dictation, the window)
    // is given back once the window has gone, to within a little of a launch that saw none of it.
    BenchFigures::report(u"after_onboarding_rss_over_fresh"_s, after.residentMiB - fresh.residentMiB, u"MiB"_s,
                         u"<= 10"_s);
    // The resident pages of libraries the window ran are handed back only where no other process
    // maps them too: what the process holds itself, for the record beside it.
    BenchFigures::report(u"after_onboarding_anon_over_fresh"_s, after.anonymousMiB - fresh.anonymousMiB, u"MiB"_s,
                         u"shown"_s);
    BenchFigures::report(u"after_onboarding_cpu_over_fresh"_s, after.cpuPercent - fresh.cpuPercent, u"%"_s,
                         u"<= 0.05"_s);
    // Against the same road without the onboarding: what the onboarding alone left, within what
    // Qt's font cache keeps of the faces and sizes the steps drew (up to 4 MiB) and one more. Both
    // hand back their libraries' pages, each as far as other processes leave them, so the goal is
    // on what the process holds itself; the resident difference is shown beside it.
    BenchFigures::report(u"after_onboarding_anon_over_same_road"_s, after.anonymousMiB - sameRoad.anonymousMiB,
                         u"MiB"_s, u"<= 5"_s);
    BenchFigures::report(u"after_onboarding_rss_over_same_road"_s, after.residentMiB - sameRoad.residentMiB, u"MiB"_s,
                         u"shown"_s);
    BenchFigures::report(u"after_onboarding_fresh_rss"_s, fresh.residentMiB, u"MiB"_s, u"shown"_s);
    BenchFigures::report(u"after_onboarding_fresh_cpu_share"_s, fresh.cpuPercent, u"%"_s, u"shown"_s);
    BenchFigures::report(u"after_onboarding_same_road_rss"_s, sameRoad.residentMiB, u"MiB"_s, u"shown"_s);
    return 0;
}
