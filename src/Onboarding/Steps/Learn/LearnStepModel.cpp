/*
 * Leads the user through the lessons one at a time, completing each when a try-out dictation
 * delivers text. A capture can begin from the button, the practice area, a wake match or a speech
 * onset; these all end in startPipeline(), which asks m_claim for the session. Phase changes come
 * back through handlePhaseChange(), which moves m_runState and passes results on, and
 * completeLesson() records the lesson in the view model. When a live step changes lesson,
 * prepareCurrentLesson() must run, since it swaps the trigger that listens. The list of completed
 * lessons belongs to the view model; the index, draft and error are kept here.
 */
#include "Onboarding/Steps/Learn/LearnStepModel.h"

#include "AppState/AppState.h"
#include "Health/PermissionWatcherService.h"
#include "Localization/ApplicationLanguageChanges.h"
#include "Onboarding/OnboardingAmbientSpeechGate.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "Onboarding/SandboxedDictation.h"
#include "Onboarding/Steps/OnboardingSessionClaim.h"
#include "Onboarding/Steps/OnboardingWakeStack.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
const QString &trackpadID = LearnLessons::trackpadID;
const QString &wakeID = LearnLessons::wakeID;
const QString &alwaysOnID = LearnLessons::alwaysOnID;
}

LearnStepModel::LearnStepModel(QObject *parent)
    : LearnStepModel(nullptr, parent)
{
}

LearnStepModel::LearnStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent)
    : LearnStepModel(&environment, parent)
{
    setVm(&vm);
}

LearnStepModel::LearnStepModel(OnboardingEnvironment *environment, QObject *parent)
    : HandsOnStepModel(environment,
                       OnboardingWakeStack::Reasons{u"onboarding_learn_wake_lesson"_s, u"onboarding_learn_wake_lesson_exit"_s},
                       parent)
{
    // The lessons hold finished texts, so a language change replaces the whole list. A reference
    // taken from lesson() does not outlive that; the index and the run state carry on unchanged.
    ApplicationLanguageChanges::follow(*this, [this] {
        m_lessons = LearnLessons::all();
        Q_EMIT changed();
    });
}

LearnStepModel::~LearnStepModel()
{
    // Covers destruction while the step still shows. After an earlier disappeared() this does
    // nothing, because m_shown is already false.
    disappeared();
}

void LearnStepModel::followVm(OnboardingViewModel &vm)
{
    connect(&vm, &OnboardingViewModel::learnCompletedLessonIDsChanged, this, &LearnStepModel::changed);
    connect(&vm, &OnboardingViewModel::isPreviewChanged, this, &LearnStepModel::changed);
}

const LearnStepModel::Lesson &LearnStepModel::lesson() const
{
    // The clamp needs at least one lesson in the list, so that its upper bound is not below 0.
    return m_lessons.at(std::clamp(m_lessonIndex, 0, lessonCount() - 1));
}

QString LearnStepModel::bodyCopy() const
{
    const QString &copy = lesson().bodyCopy;
    // QString::arg() logs a warning when the text has no placeholder, so copy without %1 is
    // returned as it is.
    if (!copy.contains(u"%1"_s))
        return copy;
    const QString hotkey = environment() ? environment()->services().hotkeys.current().displayName : QString();
    return copy.arg(hotkey.isEmpty() ? tr("the dictation hotkey") : hotkey);
}

bool LearnStepModel::isComplete(const QString &lessonID) const
{
    return vm() && vm()->learnCompletedLessonIDs().contains(lessonID);
}

bool LearnStepModel::isCurrentComplete() const
{
    return isComplete(lesson().id);
}

bool LearnStepModel::isCommitting() const
{
    return environment() && environment()->services().samples.isCommitting();
}

LearnRunTexts::Run LearnStepModel::shownRun() const
{
    // Filled by position, in the order of Run's fields. The three flags in the middle are all
    // bool, so swapping two of them would still compile and show the wrong status.
    return {lesson().id,
            lesson().tint,
            m_runState,
            isRecording(),
            isCurrentComplete(),
            isCommitting(),
            resolvedWakeDisplayWord()};
}

bool LearnStepModel::isRecording() const
{
    // A session that the step neither started nor adopted does not count, even while the island is
    // listening.
    return ownsSession() && currentPhase().is(DictationPhase::Kind::listening);
}

QString LearnStepModel::unheardHint() const
{
    if (!m_wakeWordUnheard)
        return {};
    return tr("Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. "
              "Arm it with the button below, or skip this mode for now.")
        .arg(resolvedWakeDisplayWord());
}

bool LearnStepModel::currentLessonPermissionBlocked() const
{
    return environment()
        && environment()->services().permissions.runtimeFirstMissingRequiredRow(lesson().requiredPermissions);
}

void LearnStepModel::setDraftText(const QString &text)
{
    // Leaving early on equal text keeps a text field bound both ways from answering its own change
    // with another signal.
    if (m_draftText == text)
        return;
    m_draftText = text;
    Q_EMIT changed();
}

QString LearnStepModel::resolvedWakeDisplayWord() const
{
    return LearnLessons::displayWakeWord(environment() ? environment()->services().wakeWords.currentWakeWords()
                                                       : QStringList());
}

QString LearnStepModel::messageError() const
{
    if (environment()) {
        if (const std::optional<QString> &commitError = environment()->services().samples.lastCommitError())
            return *commitError;
    }
    return errorText();
}

// Primary button.

QString LearnStepModel::primaryActionTitle() const
{
    // The checks below run in the same order as those in canUsePrimaryAction(), so that the title
    // and the enabled state describe the same situation.
    const QString next = isLastLesson() ? tr("Choose default mode") : tr("Next mode");
    if (isPreview())
        return next;
    if (isCommitting())
        return tr("Saving voiceprint...");
    if (ownsSession())
        return tr("Finish in the island");
    if (!isCurrentComplete())
        return lesson().waitingActionTitle;
    return next;
}

bool LearnStepModel::canUsePrimaryAction() const
{
    if (isPreview())
        return true;
    if (isCommitting())
        return false;
    if (ownsSession())
        return false;
    if (isCurrentComplete())
        return true;
    if (lesson().id == alwaysOnID)
        return true;
    // While it waits for the wake phrase the button still arms the capture at once: with a phrase
    // the recogniser does not hear, it is the lesson's way on.
    if (lesson().id == wakeID)
        return m_runState == RunState::idle || m_runState == RunState::complete
            || m_runState == RunState::waitingForWakeWord;
    // The touchpad lesson starts from its practice area or the hotkey.
    return false;
}

void LearnStepModel::primaryAction()
{
    if (isPreview()) {
        if (!isLastLesson()) {
            m_error.reset();
            m_runState = RunState::idle;
            setLessonIndex(m_lessonIndex + 1);
        } else if (vm()) {
            vm()->advance();
        }
        Q_EMIT changed();
        return;
    }
    if (!environment() || isCommitting() || ownsSession())
        return;
    // Completion is read from the view model, so inside this branch vm() is known to exist.
    if (isCurrentComplete()) {
        environment()->services().appState.resetDictationPanel();
        if (!isLastLesson()) {
            m_error.reset();
            setLessonIndex(m_lessonIndex + 1);
        } else {
            vm()->advance();
        }
        return;
    }
    armCurrentLesson();
}

void LearnStepModel::skipBlockedLesson()
{
    if (isPreview() || !environment())
        return;
    // The skip is noted under the current lesson, so this has to come before the index moves.
    // completeLesson() clears the note if the lesson is finished later.
    environment()->services().samples.notePermissionSkippedLesson(lesson().id);
    environment()->services().appState.resetDictationPanel();
    m_error.reset();
    if (!isLastLesson())
        setLessonIndex(m_lessonIndex + 1);
    else
        vm()->advance();
    Q_EMIT changed();
}

void LearnStepModel::setLessonIndex(int index)
{
    const QString before = lesson().id;
    m_lessonIndex = std::clamp(index, 0, lessonCount() - 1);
    // Only a real change of lesson prepares again: with three lessons, asking for index 3 from
    // index 2 clamps back to 2 and leaves a running session alone. Preparing clears the error and
    // the run state, so it comes before a waiting result is taken.
    if (lesson().id != before && isLive()) {
        prepareCurrentLesson();
        consumeSandboxResultIfAvailable();
    }
    Q_EMIT changed();
}

// Lifecycle.

void LearnStepModel::appeared()
{
    // m_shown is set only when there is an environment, which is why disappeared() uses the
    // environment without checking it.
    if (m_shown || !environment())
        return;
    m_shown = true;
    if (!hasRealOnboarding()) {
        m_lessonIndex = 0;
        m_runState = RunState::idle;
        Q_EMIT changed();
        return;
    }
    environment()->services().samples.setSandboxCaptureEnabled(true);
    // Opens at the first lesson not yet completed. With 0 and 2 done it opens at 1; with all done
    // the loop finds nothing and the last lesson stays chosen.
    int first = lessonCount() - 1;
    for (int index = 0; index < lessonCount(); ++index) {
        if (!isComplete(m_lessons.at(index).id)) {
            first = index;
            break;
        }
    }
    // Assigned directly because setLessonIndex() prepares only when the lesson changes, and the
    // first lesson needs its trigger engaged even if the index was already 0.
    m_lessonIndex = first;
    prepareCurrentLesson();
    consumeSandboxResultIfAvailable();
    Q_EMIT changed();
}

void LearnStepModel::disappeared()
{
    if (!m_shown)
        return;
    m_shown = false;
    if (!hasRealOnboarding())
        return;
    cleanupLiveSessionIfOwned();
    disengageRealWakeStackIfNeeded();
    disengageSpeechGate();
    stopAwaitingWakeMatch();
    // Switching captures off also drops a result nobody took.
    environment()->services().samples.setSandboxCaptureEnabled(false);
}

// The lesson run.

void LearnStepModel::dropSession()
{
    // m_activeLessonID names the lesson that the owned session belongs to, so the two are given up
    // together. A leftover id would credit a later result to the wrong lesson.
    m_claim->sessionEnded();
    m_activeLessonID.reset();
}

void LearnStepModel::prepareCurrentLesson()
{
    // A start still pending from the previous lesson's wake match must not go off in this one.
    m_claim->cancelPendingStart();
    m_error.reset();
    stopAwaitingWakeMatch();
    // Set before a trigger is engaged, because engaging moves the state on to waiting. If the
    // trigger cannot be engaged, for instance because a permission is missing, the state chosen
    // here stands.
    m_runState = isCurrentComplete() ? RunState::complete : RunState::idle;
    const QString &id = lesson().id;
    // Each branch disengages the triggers its lesson does not use before engaging its own, so the
    // wake stack and the speech gate are not left engaged together.
    if (id == wakeID) {
        disengageSpeechGate();
        engageRealWakeStackIfNeeded();
    } else if (id == alwaysOnID) {
        disengageRealWakeStackIfNeeded();
        engageSpeechGateForAlwaysOn();
    } else {
        disengageRealWakeStackIfNeeded();
        disengageSpeechGate();
    }
    Q_EMIT changed();
}

void LearnStepModel::armCurrentLesson()
{
    const Lesson &current = lesson();
    // The touchpad lesson is turned away here; its captures come through
    // startCurrentLessonCapture() or an adopted hotkey session.
    if ((current.id != wakeID && current.id != alwaysOnID) || isCurrentComplete() || ownsSession())
        return;
    m_claim->cancelPendingStart();
    m_error.reset();
    m_runState = current.id == wakeID ? RunState::waitingForWakeWord : RunState::waitingForSpeech;
    // The button starts a capture at once; it does not wait for the wake word or for voice.
    startPipeline(current);
}

void LearnStepModel::startCurrentLessonCapture()
{
    if (isLive())
        startPipeline(lesson());
}

void LearnStepModel::startPipeline(const Lesson &lesson)
{
    // Without this, a capture begun by the button could be followed by the delayed start of an
    // earlier wake match.
    m_claim->cancelPendingStart();
    if (ownsSession() || isComplete(lesson.id))
        return;
    m_error.reset();
    // Set before start(), so that a phase change arriving during the call already finds the lesson
    // it belongs to. A refusal takes it back below.
    m_activeLessonID = lesson.id;
    if (m_claim->start(lesson.activationSource, lesson.endsAtPause,
                       lesson.id == wakeID ? resolvedWakeDisplayWord() : QString())) {
        Q_EMIT changed();
        return;
    }
    m_activeLessonID.reset();
    m_runState = RunState::idle;
    m_error = OnboardingSessionClaim::refusalMessage(environment()->services().permissions, lesson.requiredPermissions);
    Q_EMIT changed();
}

void LearnStepModel::stopPipelineIfListening()
{
    // The release of the practice area also arrives when no capture came about, or when it has
    // moved on to processing. In those cases there is nothing to stop.
    if (ownsSession() && currentPhase().is(DictationPhase::Kind::listening))
        environment()->services().sandboxedDictation.stop();
}

void LearnStepModel::engageRealWakeStackIfNeeded()
{
    if (isCurrentComplete() || currentLessonPermissionBlocked() || !m_wakeStack)
        return;
    m_wakeStack->engage([this] { handleLessonWakeTrigger(); });
    m_runState = RunState::waitingForWakeWord;
    awaitWakeMatch();
}

void LearnStepModel::awaitWakeMatch()
{
    // Each call replaces the running wait, so only one timer is pending. A match after 20 s moves
    // the skip offer from 25 s to 45 s after the lesson began to listen.
    Clock &clock = environment()->services().clock;
    if (m_unheardTimer)
        clock.cancel(*m_unheardTimer);
    m_unheardTimer = clock.schedule(wakeUnheardSkipMs, this, [this] {
        // The timer has fired, so its id is dropped first; otherwise stopAwaitingWakeMatch() would
        // later cancel an id that is already spent.
        m_unheardTimer.reset();
        if (lesson().id != wakeID || isCurrentComplete())
            return;
        m_wakeWordUnheard = true;
        Q_EMIT changed();
    });
}

void LearnStepModel::stopAwaitingWakeMatch()
{
    if (m_unheardTimer)
        environment()->services().clock.cancel(*m_unheardTimer);
    m_unheardTimer.reset();
    m_wakeWordUnheard = false;
}

void LearnStepModel::disengageRealWakeStackIfNeeded()
{
    if (m_wakeStack)
        m_wakeStack->disengage();
}

void LearnStepModel::engageSpeechGateForAlwaysOn()
{
    // The idle phase calls this whichever lesson is showing, so the lesson is checked here and not
    // by the caller.
    if (lesson().id != alwaysOnID || isCurrentComplete() || ownsSession() || currentLessonPermissionBlocked()
        || isCommitting() || !m_speechGate)
        return;
    m_runState = RunState::waitingForSpeech;
    m_speechGate->engage([this] { handleAlwaysOnSpeechOnset(); });
}

void LearnStepModel::disengageSpeechGate()
{
    if (m_speechGate)
        m_speechGate->disengage();
}

void LearnStepModel::handleAlwaysOnSpeechOnset()
{
    if (lesson().id == alwaysOnID && !isCurrentComplete() && !ownsSession())
        startPipeline(lesson());
}

void LearnStepModel::handleLessonWakeTrigger()
{
    if (lesson().id != wakeID || isCurrentComplete())
        return;
    // Only a waiting lesson moves on. A match heard during a capture leaves the state to the phase
    // changes.
    if (m_runState == RunState::waitingForWakeWord)
        m_runState = RunState::wakeWordRecognized;
    // Heard: the wait for a match counts from this one.
    if (!m_wakeWordUnheard)
        awaitWakeMatch();
    Q_EMIT changed();
    if (ownsSession())
        return;
    // Both callbacks look up lesson() when they are called, not now, so a start that comes after a
    // delay is judged against the lesson showing at that moment.
    m_claim->wakeMatched([this] { return lesson().id == wakeID && !isCurrentComplete(); },
                         [this] { startPipeline(lesson()); });
}

void LearnStepModel::handlePhaseChange(const DictationPhase &phase)
{
    const bool wakeLessonOpen = lesson().id == wakeID && !isCurrentComplete();
    switch (phase.kind()) {
    case DictationPhase::Kind::listening:
        // Adoption is tried only for an open lesson and only with the activation sources it names.
        // An adopted session then gets the lesson's id and is treated like one the step started.
        if (!ownsSession() && !isCurrentComplete()
            && m_claim->adoptListeningSession(lesson().namedActivationSources))
            m_activeLessonID = lesson().id;
        if (ownsSession() && m_activeLessonID) {
            m_runState = *m_activeLessonID == wakeID ? RunState::wakeWordRecognized : RunState::speechDetected;
        } else if (wakeLessonOpen && m_runState == RunState::waitingForWakeWord) {
            // A session the step did not start, such as the coordinator's.
            m_runState = RunState::wakeWordRecognized;
        }
        break;
    case DictationPhase::Kind::processing:
        break;
    case DictationPhase::Kind::result:
        takeResult(phase);
        break;
    case DictationPhase::Kind::error:
        // Ownership has to be read before dropSession() ends it. The error of somebody else's
        // session is not shown, though the run state still returns to idle.
        if (ownsSession())
            m_error = phase.message();
        dropSession();
        m_runState = RunState::idle;
        break;
    case DictationPhase::Kind::idle:
        // The order matters: ownership is read, then the session is dropped, and only then can the
        // speech gate engage again, since it refuses while a session is owned. An open wake lesson
        // with a subscribed stack ends up waiting for its word, not idle.
        if (ownsSession())
            m_runState = RunState::idle;
        dropSession();
        if (wakeLessonOpen && m_wakeStack && m_wakeStack->isSubscribed())
            m_runState = RunState::waitingForWakeWord;
        engageSpeechGateForAlwaysOn();
        break;
    }
    Q_EMIT changed();
}

void LearnStepModel::resultAfterDone()
{
    // A further result for a completed lesson adds nothing to the draft and leaves the completed
    // list alone; it only puts the run state back to complete.
    m_activeLessonID.reset();
    m_runState = RunState::complete;
}

void LearnStepModel::accept(const QString &text)
{
    // A session the step does not own has no active id, so its text goes to the lesson on show.
    // value_or() returns a copy, which stays valid when completeLesson() resets m_activeLessonID.
    completeLesson(m_activeLessonID.value_or(lesson().id), text);
}

void LearnStepModel::heardNothing()
{
    // The lesson stays open; the wake lesson waits for its word again and Always On re-arms once
    // the island is idle.
    m_claim->disown();
    m_activeLessonID.reset();
    m_runState = RunState::idle;
    m_error = tr("Nothing was heard. Say the phrase again.");
    Q_EMIT changed();
}

void LearnStepModel::completeLesson(const QString &lessonID, const QString &text)
{
    appendToDraft(text);
    // The check keeps an id from being listed twice when the same lesson delivers text again.
    if (vm() && !vm()->learnCompletedLessonIDs().contains(lessonID))
        vm()->setLearnCompletedLessonIDList(vm()->learnCompletedLessonIDList() << lessonID);
    // A lesson skipped earlier and completed now no longer counts as skipped.
    environment()->services().samples.clearPermissionSkip(lessonID);
    m_claim->disown();
    m_activeLessonID.reset();
    m_runState = RunState::complete;
    // Goes by the completed lesson's id, not by the one on show, so the trigger that is released
    // is the one that lesson used.
    if (lessonID == wakeID) {
        disengageRealWakeStackIfNeeded();
        stopAwaitingWakeMatch();
    } else if (lessonID == alwaysOnID)
        disengageSpeechGate();
    m_error.reset();
    Q_EMIT changed();
}

void LearnStepModel::appendToDraft(const QString &text)
{
    // Blank text leaves the draft untouched. Otherwise both sides are trimmed and joined by an
    // empty line: a draft of "One " and a new text " two" become "One", an empty line, "two".
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    const QString message = m_draftText.trimmed();
    m_draftText = message.isEmpty() ? trimmed : message + u"\n\n"_s + trimmed;
}

void LearnStepModel::cleanupLiveSessionIfOwned()
{
    // The pending start goes first, so that nothing new begins after the cancel. The session is
    // dropped last, because cancelling it depends on still owning it.
    m_claim->cancelPendingStart();
    m_claim->cancelOwnIfUnderWay();
    dropSession();
    m_runState = RunState::idle;
}
