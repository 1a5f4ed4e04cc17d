/*
 * Supplies the fixed content of the three lessons and the small texts chosen by lesson id. all()
 * builds the list afresh at each call, while the phrase functions compare an id with the three
 * constants and fall back to a general text for an unknown one. No state is kept apart from the
 * ids.
 */
#include "Onboarding/Steps/Learn/LearnLessons.h"

#include "Onboarding/Steps/OnboardingSessionClaim.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// These ids are compared as plain strings here and in the run texts, so they must stay distinct
// and untranslated.
const QString LearnLessons::trackpadID = u"trackpad"_s;
const QString LearnLessons::wakeID = u"wake"_s;
const QString LearnLessons::alwaysOnID = u"always_on"_s;

// The words are translated during the call, so a list kept across a language change would still
// show the old language. Each lookup uses the context "LearnStepModel" and the English text as its
// key; changing either one loses the translation until the catalogues follow.
QList<LearnLessons::Lesson> LearnLessons::all()
{
    // The entries are filled by position, in the order of Lesson's members. Many neighbours are
    // strings, so two swapped values would still compile and show up in the wrong place. The %1 in
    // the first lesson's body is left unfilled. That lesson has endsAtPause false because letting
    // go ends its recording, and it alone names further activation sources.
    return {
        {trackpadID,
         QCoreApplication::translate("LearnStepModel", "Mode 1 · Touchpad / Keyboard"),
         QCoreApplication::translate("LearnStepModel", "Double-press. Speak. Release."),
         QCoreApplication::translate("LearnStepModel",
                                     "Watch the gesture, then try it below with your touchpad or mouse. You can also "
                                     "hold %1 on your keyboard."),
         QCoreApplication::translate(
             "LearnStepModel",
             "With Nolvar, I double-click and hold, speak naturally, and release when the message is ready."),
         u"onboarding-trackpad"_s,
         u"hand.tap.fill"_s,
         u"amber"_s,
         u"onboarding_trackpad_hold"_s,
         {Permission::Microphone},
         false,
         QCoreApplication::translate("LearnStepModel", "Double-press hold above"),
         OnboardingSessionClaim::keyboardModeSources()},
        {wakeID,
         QCoreApplication::translate("LearnStepModel", "Mode 2 · Wake Word"),
         QCoreApplication::translate("LearnStepModel", "Say the wake word, then dictate."),
         QCoreApplication::translate("LearnStepModel",
                                     "Your wake word is the invitation. Say it, then speak naturally."),
         QCoreApplication::translate("LearnStepModel",
                                     "Help me turn rough speech into clear text that sounds like me."),
         u"onboarding-wake"_s,
         u"waveform.and.mic"_s,
         u"cyan"_s,
         u"wake_word"_s,
         {Permission::Microphone, Permission::SpeechRecognition},
         true,
         QCoreApplication::translate("LearnStepModel", "Arm wake word"),
         {}},
        {alwaysOnID,
         QCoreApplication::translate("LearnStepModel", "Mode 3 · Always On"),
         QCoreApplication::translate("LearnStepModel", "Just start talking."),
         QCoreApplication::translate("LearnStepModel",
                                     "No keys, no wake word. Start speaking and pause when you’re done."),
         QCoreApplication::translate(
             "LearnStepModel",
             "When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving."),
         u"onboarding-always-on"_s,
         u"dot.radiowaves.left.and.right"_s,
         u"purple"_s,
         u"onboarding_always_on"_s,
         {Permission::Microphone},
         true,
         QCoreApplication::translate("LearnStepModel", "Just start talking"),
         {}},
    };
}

QString LearnLessons::phraseCardTitle(const QString &lessonID)
{
    if (lessonID == trackpadID)
        return QCoreApplication::translate("LearnStepModel", "While holding, say this");
    if (lessonID == wakeID)
        return QCoreApplication::translate("LearnStepModel", "Wake word + phrase");
    if (lessonID == alwaysOnID)
        return QCoreApplication::translate("LearnStepModel", "Start speaking with this");
    // Reached for an id that is none of the three, so a caller gets a usable title instead of an
    // empty one.
    return QCoreApplication::translate("LearnStepModel", "Say this");
}

QString LearnLessons::phraseHelpText(const QString &lessonID)
{
    if (lessonID == trackpadID)
        return QCoreApplication::translate(
            "LearnStepModel", "Hold inside the practice area while speaking. Release to finish the sample.");
    if (lessonID == wakeID)
        return QCoreApplication::translate(
            "LearnStepModel",
            "This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought "
            "that follows.");
    if (lessonID == alwaysOnID)
        return QCoreApplication::translate(
            "LearnStepModel",
            "This shows hands-free capture: once armed, the island starts when voice appears and stops when "
            "you pause.");
    return QCoreApplication::translate("LearnStepModel", "Speak naturally. This becomes part of the local voiceprint.");
}

// Looks at the first entry only. "hey computer" becomes "Hey computer": one character is raised
// and the rest keeps its case.
QString LearnLessons::displayWakeWord(const QStringList &currentWakeWords)
{
    // The default stands in for an empty list, not for an empty first entry; that one is returned
    // empty.
    QString word = currentWakeWords.isEmpty() ? u"Nolvar"_s : currentWakeWords.constFirst();
    // at(0) needs at least one character, hence the test.
    if (!word.isEmpty())
        word.replace(0, 1, word.at(0).toUpper());
    return word;
}
