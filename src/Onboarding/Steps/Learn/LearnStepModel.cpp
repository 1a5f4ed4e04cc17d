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
const QString trackpadID = u"trackpad"_s;
const QString wakeID = u"wake"_s;
const QString alwaysOnID = u"always_on"_s;
}

QList<LearnStepModel::Lesson> LearnStepModel::allLessons()
{
    return {
        {trackpadID,
         tr("Mode 1 · Touchpad / Keyboard"),
         tr("Double-press. Speak. Release."),
         tr("Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard."),
         tr("With Nolvar, I double-click and hold, speak naturally, and release when the message is ready."),
         u"onboarding-trackpad"_s,
         u"hand.tap.fill"_s,
         u"amber"_s,
         u"onboarding_trackpad_hold"_s,
         {Permission::Microphone},
         false,
         tr("Double-press hold above"),
         OnboardingSessionClaim::keyboardModeSources()},
        {wakeID,
         tr("Mode 2 · Wake Word"),
         tr("Say the wake word, then dictate."),
         tr("Your wake word is the invitation. Say it, then speak naturally."),
         tr("Help me turn rough speech into clear text that sounds like me."),
         u"onboarding-wake"_s,
         u"waveform.and.mic"_s,
         u"cyan"_s,
         u"wake_word"_s,
         {Permission::Microphone, Permission::SpeechRecognition},
         true,
         tr("Arm wake word"),
         {}},
        {alwaysOnID,
         tr("Mode 3 · Always On"),
         tr("Just start talking."),
         tr("No keys, no wake word. Start speaking and pause when you’re done."),
         tr("When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving."),
         u"onboarding-always-on"_s,
         u"dot.radiowaves.left.and.right"_s,
         u"purple"_s,
         u"onboarding_always_on"_s,
         {Permission::Microphone},
         true,
         tr("Just start talking"),
         {}},
    };
}

QString LearnStepModel::displayWakeWord(const QStringList &currentWakeWords)
{
    QString word = currentWakeWords.isEmpty() ? u"Nolvar"_s : currentWakeWords.constFirst();
    if (!word.isEmpty())
        word.replace(0, 1, word.at(0).toUpper());
    return word;
}

QString LearnStepModel::runStateName(RunState state)
{
    switch (state) {
    case RunState::idle:
        break;
    case RunState::waitingForWakeWord:
        return u"waitingForWakeWord"_s;
    case RunState::wakeWordRecognized:
        return u"wakeWordRecognized"_s;
    case RunState::waitingForSpeech:
        return u"waitingForSpeech"_s;
    case RunState::speechDetected:
        return u"speechDetected"_s;
    case RunState::complete:
        return u"complete"_s;
    }
    return u"idle"_s;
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
    ApplicationLanguageChanges::follow(*this, [this] {
        m_lessons = allLessons();
        Q_EMIT changed();
    });
}

LearnStepModel::~LearnStepModel()
{
    disappeared();
}

void LearnStepModel::followVm(OnboardingViewModel &vm)
{
    connect(&vm, &OnboardingViewModel::learnCompletedLessonIDsChanged, this, &LearnStepModel::changed);
    connect(&vm, &OnboardingViewModel::isPreviewChanged, this, &LearnStepModel::changed);
}

const LearnStepModel::Lesson &LearnStepModel::lesson() const
{
    return m_lessons.at(std::clamp(m_lessonIndex, 0, lessonCount() - 1));
}

QString LearnStepModel::bodyCopy() const
{
    const QString &copy = lesson().bodyCopy;
    if (!copy.contains(u"%1"_s))
        return copy;
    const QString hotkey = environment() ? environment()->services().hotkeys.current().displayName : QString();
    return copy.arg(hotkey.isEmpty() ? tr("the dictation hotkey") : hotkey);
}

QString LearnStepModel::phraseCardTitle() const
{
    const QString &id = lesson().id;
    if (id == trackpadID)
        return tr("While holding, say this");
    if (id == wakeID)
        return tr("Wake word + phrase");
    if (id == alwaysOnID)
        return tr("Start speaking with this");
    return tr("Say this");
}

QString LearnStepModel::phraseHelpText() const
{
    const QString &id = lesson().id;
    if (id == trackpadID)
        return tr("Hold inside the practice area while speaking. Release to finish the sample.");
    if (id == wakeID)
        return tr(
            "This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought "
            "that follows.");
    if (id == alwaysOnID)
        return tr("This shows hands-free capture: once armed, the island starts when voice appears and stops when "
                  "you pause.");
    return tr("Speak naturally. This becomes part of the local voiceprint.");
}

bool LearnStepModel::isComplete(const QString &lessonID) const
{
    return vm() && vm()->learnCompletedLessonIDs().contains(lessonID);
}

bool LearnStepModel::isCurrentComplete() const
{
    return isComplete(lesson().id);
}

bool LearnStepModel::isRecording() const
{
    return ownsSession() && currentPhase().is(DictationPhase::Kind::listening);
}

QString LearnStepModel::unheardHint() const
{
    if (!m_wakeWordUnheard)
        return {};
    return tr("Nolvar hasn't heard “%1” yet; the wake word may not be recognized in every voice and language. "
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
    if (m_draftText == text)
        return;
    m_draftText = text;
    Q_EMIT changed();
}

QString LearnStepModel::resolvedWakeDisplayWord() const
{
    return displayWakeWord(environment() ? environment()->services().wakeWords.currentWakeWords() : QStringList());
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
    const QString next = isLastLesson() ? tr("Choose default mode") : tr("Next mode");
    if (isPreview())
        return next;
    if (environment() && environment()->services().samples.isCommitting())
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
    if (environment() && environment()->services().samples.isCommitting())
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
    if (!environment() || environment()->services().samples.isCommitting() || ownsSession())
        return;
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
    if (lesson().id != before && isLive()) {
        prepareCurrentLesson();
        consumeSandboxResultIfAvailable();
    }
    Q_EMIT changed();
}

// Status and demo texts.

QString LearnStepModel::statusText() const
{
    if (environment() && environment()->services().samples.isCommitting())
        return tr("Saving voiceprint");
    if (isRecording())
        return tr("Recording");
    if (isCurrentComplete())
        return tr("Phrase added");
    switch (m_runState) {
    case RunState::waitingForWakeWord:
        return tr("Waiting for wake word");
    case RunState::wakeWordRecognized:
        return tr("Wake word recognized");
    case RunState::waitingForSpeech:
        return tr("Waiting for voice");
    case RunState::speechDetected:
        return tr("Voice detected");
    case RunState::idle:
    case RunState::complete:
        break;
    }
    return tr("Ready");
}

QString LearnStepModel::statusTint() const
{
    if (environment() && environment()->services().samples.isCommitting())
        return u"cyan"_s;
    if (isRecording())
        return u"pink"_s;
    if (isCurrentComplete())
        return u"#86EFAC"_s;
    switch (m_runState) {
    case RunState::waitingForWakeWord:
    case RunState::wakeWordRecognized:
    case RunState::waitingForSpeech:
    case RunState::speechDetected:
        return lesson().tint;
    case RunState::idle:
    case RunState::complete:
        break;
    }
    return u"fg3"_s;
}

QString LearnStepModel::demoHeadline() const
{
    const QString &id = lesson().id;
    if (isRecording())
        return tr("Recording in the island");
    if (isCurrentComplete())
        return tr("Sample added");
    if (m_runState == RunState::waitingForWakeWord && id == wakeID)
        return tr("Listening for “%1”").arg(resolvedWakeDisplayWord());
    if (m_runState == RunState::wakeWordRecognized && id == wakeID)
        return tr("Wake word recognized");
    if (m_runState == RunState::waitingForSpeech && id == alwaysOnID)
        return tr("Armed for your voice");
    if (m_runState == RunState::speechDetected && id == alwaysOnID)
        return tr("Voice detected");
    if (id == wakeID)
        return tr("Starting the listener…");
    if (id == alwaysOnID)
        return tr("Arm Always On");
    return tr("Ready");
}

QString LearnStepModel::demoCaption() const
{
    const QString &id = lesson().id;
    if (isRecording()) {
        if (id == wakeID)
            return tr("Say “%1,” then the training phrase.").arg(resolvedWakeDisplayWord());
        return tr("Keep speaking naturally, then pause.");
    }
    if (isCurrentComplete())
        return tr("Continue to the next mode.");
    if (m_runState == RunState::waitingForWakeWord && id == wakeID)
        return tr("Say “%1,” followed by the training phrase.").arg(resolvedWakeDisplayWord());
    if (m_runState == RunState::wakeWordRecognized && id == wakeID)
        return tr("The gate opened. The island is about to capture the phrase.");
    if (m_runState == RunState::waitingForSpeech && id == alwaysOnID)
        return tr("Start talking. Always On begins from voice activity instead of a button.");
    if (m_runState == RunState::speechDetected && id == alwaysOnID)
        return tr("Speech is present. The island is opening the capture.");
    if (id == wakeID)
        return tr("Exactly like daily use: the listener wakes on the word, records your thought, and stops when you "
                  "pause.");
    if (id == alwaysOnID)
        return tr("Listening starts automatically — just begin speaking. The button below re-arms it.");
    return {};
}

// Lifecycle.

void LearnStepModel::appeared()
{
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
    int first = lessonCount() - 1;
    for (int index = 0; index < lessonCount(); ++index) {
        if (!isComplete(m_lessons.at(index).id)) {
            first = index;
            break;
        }
    }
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
    m_claim->sessionEnded();
    m_activeLessonID.reset();
}

void LearnStepModel::prepareCurrentLesson()
{
    m_claim->cancelPendingStart();
    m_error.reset();
    stopAwaitingWakeMatch();
    m_runState = isCurrentComplete() ? RunState::complete : RunState::idle;
    const QString &id = lesson().id;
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
    m_claim->cancelPendingStart();
    if (ownsSession() || isComplete(lesson.id))
        return;
    m_error.reset();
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
    Clock &clock = environment()->services().clock;
    if (m_unheardTimer)
        clock.cancel(*m_unheardTimer);
    m_unheardTimer = clock.schedule(wakeUnheardSkipMs, this, [this] {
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
    if (lesson().id != alwaysOnID || isCurrentComplete() || ownsSession() || currentLessonPermissionBlocked()
        || environment()->services().samples.isCommitting() || !m_speechGate)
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
    if (m_runState == RunState::waitingForWakeWord)
        m_runState = RunState::wakeWordRecognized;
    // Heard: the wait for a match counts from this one.
    if (!m_wakeWordUnheard)
        awaitWakeMatch();
    Q_EMIT changed();
    if (ownsSession())
        return;
    m_claim->wakeMatched([this] { return lesson().id == wakeID && !isCurrentComplete(); },
                         [this] { startPipeline(lesson()); });
}

void LearnStepModel::handlePhaseChange(const DictationPhase &phase)
{
    const bool wakeLessonOpen = lesson().id == wakeID && !isCurrentComplete();
    switch (phase.kind()) {
    case DictationPhase::Kind::listening:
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
        if (ownsSession())
            m_error = phase.message();
        dropSession();
        m_runState = RunState::idle;
        break;
    case DictationPhase::Kind::idle:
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
    m_activeLessonID.reset();
    m_runState = RunState::complete;
}

void LearnStepModel::accept(const QString &text)
{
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
    if (vm() && !vm()->learnCompletedLessonIDs().contains(lessonID))
        vm()->setLearnCompletedLessonIDList(vm()->learnCompletedLessonIDList() << lessonID);
    // A lesson skipped earlier and completed now no longer counts as skipped.
    environment()->services().samples.clearPermissionSkip(lessonID);
    m_claim->disown();
    m_activeLessonID.reset();
    m_runState = RunState::complete;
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
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    const QString message = m_draftText.trimmed();
    m_draftText = message.isEmpty() ? trimmed : message + u"\n\n"_s + trimmed;
}

void LearnStepModel::cleanupLiveSessionIfOwned()
{
    m_claim->cancelPendingStart();
    m_claim->cancelOwnIfUnderWay();
    dropSession();
    m_runState = RunState::idle;
}
