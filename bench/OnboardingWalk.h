// A new user's walk through the onboarding of the real executable, the views driven over the
// accessibility bus as a screen reader user presses their buttons: every step from the language
// to the first app, each lesson and the practice dictated with the hotkey or heard by the
// always-open microphone, until the window shows Home.
#pragma once

#include "AccessibleButtons.h"
#include "DictationRun.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

#include <cstdio>
#include <functional>

namespace OnboardingWalk
{
using namespace Qt::StringLiterals;

inline constexpr int stepTimeoutMs = 30000;
// The application the first-app step configures: one the user has installed.
inline const QString firstAppName = u"Field Notes"_s;
// The island's button that ends a recording.
inline const QString stopAndPolish = u"Stop recording and polish what was said"_s;

// Whether the journal has shown the onboarding step `slug`.
inline bool stepShown(const DictationRun &run, const QString &slug)
{
    for (const QJsonObject &event : run.journal().events()) {
        if (event.value(u"msg"_s).toString().startsWith(u"Onboarding step: "_s)
            && event.value(u"payload"_s).toObject().value(u"onboarding_step"_s).toString() == slug)
            return true;
    }
    return false;
}

// Said on the console with the buttons that showed, so a walk that went astray says where.
inline bool lost(const DictationRun &run, const QString &what)
{
    std::fprintf(stderr, "%s; the buttons showing: %s\n", qPrintable(what),
                 qPrintable(AccessibleButtons::names(run.processId()).join(u" | "_s)));
    return false;
}

inline bool waitFor(const DictationRun &run, const std::function<bool()> &done, const QString &what)
{
    return QTest::qWaitFor(done, stepTimeoutMs) || lost(run, what);
}

inline bool showing(const DictationRun &run, const QString &name)
{
    return AccessibleButtons::count(run.processId(), name) == 1;
}

// Acts on the one showing control called `name` through `act` (a press or a pick) once it is there.
inline bool actOn(const DictationRun &run, const QString &name,
                  AccessibleButtons::Press (*act)(qint64, const QString &, QString *))
{
    QString why;
    AccessibleButtons::Press outcome = AccessibleButtons::Press::noSingleButton;
    const bool pressed = QTest::qWaitFor(
        [&] {
            outcome = act(run.processId(), name, &why);
            return outcome != AccessibleButtons::Press::noSingleButton && outcome != AccessibleButtons::Press::gone;
        },
        stepTimeoutMs);
    if (!pressed || outcome != AccessibleButtons::Press::done)
        return lost(run, u"could not press \"%1\": %2"_s.arg(name, why));
    return true;
}
// Presses the one showing button called `name` once it is there.
inline bool press(const DictationRun &run, const QString &name)
{
    return actOn(run, name, &AccessibleButtons::press);
}
// Picks the one showing choice called `name` (a mode card, an application's row) once it is there.
inline bool pick(const DictationRun &run, const QString &name)
{
    return actOn(run, name, &AccessibleButtons::pick);
}

inline bool waitForStep(const DictationRun &run, const QString &slug)
{
    return waitFor(
        run, [&] { return stepShown(run, slug); }, u"the onboarding never showed its %1 step"_s.arg(slug));
}

// The application the user picks on the first-app step, installed before the launch.
inline bool installFirstApp(const DictationRun &run)
{
    const QString folder = run.home().path("data") + u"/applications"_s;
    QFile entry(folder + u"/org.example.FieldNotes.desktop"_s);
    if (!QDir().mkpath(folder) || !entry.open(QIODevice::WriteOnly))
        return false;
    entry.write("[Desktop Entry]\nType=Application\nName=" + firstAppName.toUtf8() + "\nExec=true\n");
    return true;
}

[[nodiscard]] inline bool finished(const DictationRun &run)
{
    return QSettings(run.home().settingsPath(), QSettings::IniFormat).value(u"nolvar.onboardingCompleted"_s).toBool();
}

// Plays the run's sentence to the always-open microphone and waits until it has played.
inline bool speak(DictationRun &run, const QByteArray &speech)
{
    run.playToMicrophone(speech);
    return QTest::qWaitFor([&] { return run.microphonePlayedAll(); }, stepTimeoutMs);
}

// A lesson that starts its capture from its button, heard from the open microphone until the
// speaker pauses; true once the button to move on (`next`) shows.
inline bool dictateHandsFree(DictationRun &run, const QByteArray &speech, const QString &arm, const QString &next)
{
    if (!press(run, arm) || !speak(run, speech))
        return false;
    // The user who has said the phrase and waits a moment sends it from the island.
    if (!QTest::qWaitFor([&] { return showing(run, next); }, 3000) && showing(run, stopAndPolish)
        && !press(run, stopAndPolish))
        return false;
    return waitFor(
        run, [&] { return showing(run, next); }, u"the lesson armed by \"%1\" never finished"_s.arg(arm));
}

// The three lessons: the hotkey's dictated, the wake word's and the always-on one armed by their
// buttons and heard by the open microphone.
inline bool walkLessons(DictationRun &run, const QByteArray &speech)
{
    if (!waitFor(
            run, [&] { return showing(run, u"Double-press hold above"_s); }, u"the first lesson never showed"_s))
        return false;
    if (!run.dictate() || !press(run, u"Next mode"_s))
        return false;
    if (!waitFor(
            run, [&] { return showing(run, u"Arm wake word"_s) || showing(run, u"Skip this mode for now"_s); },
            u"the wake-word lesson never showed"_s))
        return false;
    // Where the desktop grants no speech recognition the lesson is skipped.
    if (showing(run, u"Skip this mode for now"_s)) {
        if (!press(run, u"Skip this mode for now"_s))
            return false;
    } else if (!dictateHandsFree(run, speech, u"Arm wake word"_s, u"Next mode"_s) || !press(run, u"Next mode"_s)) {
        return false;
    }
    if (!dictateHandsFree(run, speech, u"Just start talking"_s, u"Choose default mode"_s))
        return false;
    return press(run, u"Choose default mode"_s) && waitForStep(run, u"mode"_s);
}
// The mode step's keyboard mode, and the practice dictated with the hotkey.
inline bool walkModeAndPractice(DictationRun &run)
{
    if (!pick(run, u"Touchpad / Keyboard"_s) || !press(run, u"Continue"_s) || !waitForStep(run, u"practice"_s))
        return false;
    if (!run.dictate())
        return false;
    if (!waitFor(
            run, [&] { return showing(run, u"Continue"_s); }, u"the practice never finished"_s))
        return false;
    return press(run, u"Continue"_s) && waitForStep(run, u"first_app"_s);
}
// The first-app step: the installed application picked, its settings kept as they come, the
// test message dictated with the hotkey, the setup saved and the onboarding finished.
inline bool walkFirstApp(DictationRun &run)
{
    if (!pick(run, firstAppName))
        return false;
    for (int stage = 0; stage < 3; ++stage) {
        if (!press(run, u"Next"_s))
            return false;
    }
    // The test message is in once it can be tried again.
    if (!run.dictate()
        || !waitFor(
            run, [&] { return showing(run, u"Try again"_s); }, u"the test message never came"_s)
        || !press(run, u"Save app setup"_s))
        return false;
    return press(run, u"Finish setup"_s)
        && waitFor(
               run, [&] { return finished(run); }, u"the onboarding never finished"_s);
}
// From the first step to Home; false, said on the console, where the walk stopped.
inline bool walk(DictationRun &run)
{
    // Everything is granted: the permissions step moves on by itself; the stored session moves the
    // user past sign-up.
    return waitForStep(run, u"language"_s) && press(run, u"Continue"_s) && waitForStep(run, u"tone"_s)
        && press(run, u"Next"_s) && waitForStep(run, u"learn"_s) && walkLessons(run, run.speech())
        && walkModeAndPractice(run) && walkFirstApp(run);
}
}
