/*
 * Derives each text and colour the Learn step shows for a run from a snapshot of that run. The
 * functions keep no state and share one idea: flags such as recording and complete are tested
 * first, and the finer run state counts only when none of them decides. The headline and caption
 * also look at the lesson id, because a waiting state has words of its own only in the lesson it
 * belongs to.
 */
#include "Onboarding/Steps/Learn/LearnRunTexts.h"

#include "Onboarding/Steps/Learn/LearnLessons.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// The names are fixed keys, not shown words, so they are not translated.
QString LearnRunTexts::stateName(LearnRunState state)
{
    // Without a default label a compiler can warn when a new state is not handled. Idle, and a
    // value outside the enumeration, end at the return below the switch.
    switch (state) {
    case LearnRunState::idle:
        break;
    case LearnRunState::waitingForWakeWord:
        return u"waitingForWakeWord"_s;
    case LearnRunState::wakeWordRecognized:
        return u"wakeWordRecognized"_s;
    case LearnRunState::waitingForSpeech:
        return u"waitingForSpeech"_s;
    case LearnRunState::speechDetected:
        return u"speechDetected"_s;
    case LearnRunState::complete:
        return u"complete"_s;
    }
    return u"idle"_s;
}

QString LearnRunTexts::status(const Run &run)
{
    // The order of the tests is the rank: a run that is both committing and complete reads "Saving
    // voiceprint" until the commit ends, then "Phrase added".
    if (run.committing)
        return QCoreApplication::translate("LearnStepModel", "Saving voiceprint");
    if (run.recording)
        return QCoreApplication::translate("LearnStepModel", "Recording");
    if (run.complete)
        return QCoreApplication::translate("LearnStepModel", "Phrase added");
    switch (run.state) {
    case LearnRunState::waitingForWakeWord:
        return QCoreApplication::translate("LearnStepModel", "Waiting for wake word");
    case LearnRunState::wakeWordRecognized:
        return QCoreApplication::translate("LearnStepModel", "Wake word recognized");
    case LearnRunState::waitingForSpeech:
        return QCoreApplication::translate("LearnStepModel", "Waiting for voice");
    case LearnRunState::speechDetected:
        return QCoreApplication::translate("LearnStepModel", "Voice detected");
    case LearnRunState::idle:
    // The complete flag, tested above, decides, not this state: with the state complete but the
    // flag unset the status is "Ready".
    case LearnRunState::complete:
        break;
    }
    return QCoreApplication::translate("LearnStepModel", "Ready");
}

// Tests in the same order as status, so that words and colour always speak of the same case; a
// change of rank has to be made in both.
QString LearnRunTexts::statusTint(const Run &run)
{
    if (run.committing)
        return u"cyan"_s;
    if (run.recording)
        return u"pink"_s;
    // A literal colour among token names: whoever reads the result has to accept both forms.
    if (run.complete)
        return u"#86EFAC"_s;
    switch (run.state) {
    case LearnRunState::waitingForWakeWord:
    case LearnRunState::wakeWordRecognized:
    case LearnRunState::waitingForSpeech:
    case LearnRunState::speechDetected:
        // The four active states share the lesson's own tint, passed through as the run carries
        // it.
        return run.lessonTint;
    case LearnRunState::idle:
    case LearnRunState::complete:
        break;
    }
    return u"fg3"_s;
}

QString LearnRunTexts::demoHeadline(const Run &run)
{
    const QString &id = run.lessonID;
    if (run.recording)
        return QCoreApplication::translate("LearnStepModel", "Recording in the island");
    if (run.complete)
        return QCoreApplication::translate("LearnStepModel", "Sample added");
    // State and lesson have to match. A wake lesson in waitingForSpeech passes all four of these
    // tests and gets "Starting the listener…" further down.
    if (run.state == LearnRunState::waitingForWakeWord && id == LearnLessons::wakeID)
        return QCoreApplication::translate("LearnStepModel", "Listening for “%1”").arg(run.wakeWord);
    if (run.state == LearnRunState::wakeWordRecognized && id == LearnLessons::wakeID)
        return QCoreApplication::translate("LearnStepModel", "Wake word recognized");
    if (run.state == LearnRunState::waitingForSpeech && id == LearnLessons::alwaysOnID)
        return QCoreApplication::translate("LearnStepModel", "Armed for your voice");
    if (run.state == LearnRunState::speechDetected && id == LearnLessons::alwaysOnID)
        return QCoreApplication::translate("LearnStepModel", "Voice detected");
    // Reached by the wake and Always On lessons while idle or in a state that is not theirs; any
    // other lesson, the trackpad one included, drops through to "Ready".
    if (id == LearnLessons::wakeID)
        return QCoreApplication::translate("LearnStepModel", "Starting the listener…");
    if (id == LearnLessons::alwaysOnID)
        return QCoreApplication::translate("LearnStepModel", "Arm Always On");
    return QCoreApplication::translate("LearnStepModel", "Ready");
}

QString LearnRunTexts::demoCaption(const Run &run)
{
    const QString &id = run.lessonID;
    // Recording goes first here as in the headline, so the two agree when a run is flagged as
    // recording and complete at once.
    if (run.recording) {
        if (id == LearnLessons::wakeID)
            return QCoreApplication::translate("LearnStepModel", "Say “%1,” then the training phrase.")
                .arg(run.wakeWord);
        // Shared by the lessons other than the wake one, whatever ends their recording.
        return QCoreApplication::translate("LearnStepModel", "Keep speaking naturally, then pause.");
    }
    if (run.complete)
        return QCoreApplication::translate("LearnStepModel", "Continue to the next mode.");
    if (run.state == LearnRunState::waitingForWakeWord && id == LearnLessons::wakeID)
        return QCoreApplication::translate("LearnStepModel", "Say “%1,” followed by the training phrase.")
            .arg(run.wakeWord);
    if (run.state == LearnRunState::wakeWordRecognized && id == LearnLessons::wakeID)
        return QCoreApplication::translate("LearnStepModel",
                                           "The gate opened. The island is about to capture the phrase.");
    if (run.state == LearnRunState::waitingForSpeech && id == LearnLessons::alwaysOnID)
        return QCoreApplication::translate("LearnStepModel",
                                           "Start talking. Always On begins from voice activity instead of a button.");
    if (run.state == LearnRunState::speechDetected && id == LearnLessons::alwaysOnID)
        return QCoreApplication::translate("LearnStepModel", "Speech is present. The island is opening the capture.");
    if (id == LearnLessons::wakeID)
        return QCoreApplication::translate(
            "LearnStepModel",
            "Exactly like daily use: the listener wakes on the word, records your thought, and stops when you "
            "pause.");
    if (id == LearnLessons::alwaysOnID)
        return QCoreApplication::translate(
            "LearnStepModel", "Listening starts automatically — just begin speaking. The button below re-arms it.");
    // The trackpad lesson has no caption before its recording starts: the result is an empty
    // string, which the display has to cope with.
    return {};
}
