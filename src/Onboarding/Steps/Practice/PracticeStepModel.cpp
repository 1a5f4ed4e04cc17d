/*
 * Drives the practice page, where the user says a phrase in the chosen listening mode and sees it
 * polished. Showing the page arms whatever the mode needs: the speech gate, the wake stack, or
 * nothing for the hold button. Each of these leads to startCapture(), which asks the session claim
 * for a sandboxed session. Phase changes then move the run state on, until a result completes the
 * practice or an error or idle phase prepares the next attempt. Leaving the page undoes the arming
 * and cancels a session the page owns.
 */
#include "Onboarding/Steps/Practice/PracticeStepModel.h"

#include "AppState/AppState.h"
#include "Apps/Services/TonePresetLocalization.h"
#include "Health/GlobalListenMode.h"
#include "Health/PermissionWatcherService.h"
#include "Localization/ApplicationLanguageChanges.h"
#include "Localization/LocalizationController.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"
#include "Onboarding/OnboardingAmbientSpeechGate.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "Onboarding/SandboxedDictation.h"
#include "Onboarding/Steps/Learn/LearnLessons.h"
#include "Onboarding/Steps/OnboardingSessionClaim.h"
#include "Onboarding/Steps/OnboardingWakeStack.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

using namespace Qt::StringLiterals;

namespace
{
// The tone a page names before it knows the user's, and for a preview of a tone it does not know.
QString defaultToneKey()
{
    return u"casual"_s;
}

// What a start in one mode hands to the session claim, with the permissions that are looked
// through to explain a refused start.
struct ModeSession {
    QString activationSource;
    bool endsAtPause;
    QList<Permission> permissions;
};

// The two hands-free modes end at a pause, since there is no button to release. The keyboard mode
// leaves the switch and gets a session that runs until it is stopped.
ModeSession sessionFor(AlwaysListenMode mode)
{
    switch (mode) {
    case AlwaysListenMode::AlwaysOn:
        return {u"onboarding_practice_always_on"_s, true, {Permission::Microphone}};
    case AlwaysListenMode::WakeWord:
        return {u"wake_word"_s, true, {Permission::Microphone, Permission::SpeechRecognition}};
    case AlwaysListenMode::Keyboard:
        break;
    }
    return {u"onboarding_practice_hold"_s, false, {Permission::Microphone}};
}
}

QString PracticeStepModel::practicePhrase()
{
    return tr("ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit "
              "and we can figure out next steps");
}

QString PracticeStepModel::previewToneLabel(const QString &toneKey)
{
    // A rank below the number of seeds marks a built-in key; any other key is shown under the
    // default tone's name.
    const bool builtIn = TonePresetLocalization::seedRank(toneKey) < TonePresetLocalization::seeds().size();
    return TonePresetLocalization::displayName(builtIn ? toneKey : defaultToneKey(), QString());
}

PracticeStepModel::PracticeStepModel(QObject *parent)
    : PracticeStepModel(nullptr, parent)
{
}

PracticeStepModel::PracticeStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent)
    : PracticeStepModel(&environment, parent)
{
    setVm(&vm);
}

PracticeStepModel::PracticeStepModel(OnboardingEnvironment *environment, QObject *parent)
    : HandsOnStepModel(environment,
                       OnboardingWakeStack::Reasons{u"onboarding_practice_wake"_s, u"onboarding_practice_wake_exit"_s},
                       parent)
    , m_selectedToneLabel(TonePresetLocalization::displayName(defaultToneKey(), QString()))
{
    ApplicationLanguageChanges::follow(*this, [this] {
        // Reset first, because loadSelectedToneLabel() leaves the label alone when it finds no
        // selected tone, and the old language's text would stay.
        m_selectedToneLabel = TonePresetLocalization::displayName(defaultToneKey(), QString());
        loadSelectedToneLabel();
        Q_EMIT changed();
    });
}

PracticeStepModel::~PracticeStepModel()
{
    // Covers a model destroyed while still shown; after an ordinary disappeared() the call returns
    // at once.
    disappeared();
}

void PracticeStepModel::followVm(OnboardingViewModel &vm)
{
    connect(&vm, &OnboardingViewModel::pendingModeChoiceChanged, this, &PracticeStepModel::changed);
    connect(&vm, &OnboardingViewModel::isPreviewChanged, this, &PracticeStepModel::changed);
}

AlwaysListenMode PracticeStepModel::mainMode() const
{
    // A choice made earlier in the flow but still pending wins over the stored setting. With
    // neither a choice nor an environment the mode is Keyboard.
    if (vm() && vm()->pendingModeChoice())
        return *vm()->pendingModeChoice();
    return environment() ? GlobalListenMode::current(environment()->services().settings) : AlwaysListenMode::Keyboard;
}

QString PracticeStepModel::mainModeName() const
{
    return rawValue(mainMode());
}

QString PracticeStepModel::modeDisplayName() const
{
    return displayName(mainMode());
}

QString PracticeStepModel::runStateName() const
{
    switch (m_runState) {
    case RunState::idle:
        break;
    case RunState::waitingForWakeWord:
        return u"waitingForWakeWord"_s;
    case RunState::waitingForSpeech:
        return u"waitingForSpeech"_s;
    case RunState::complete:
        return u"complete"_s;
    }
    return u"idle"_s;
}

QString PracticeStepModel::polishedTitle() const
{
    // The result's tone wins over the selected one. Upper case follows the interface language, as
    // in Turkish, where i becomes İ.
    const QString &tone = m_resultToneLabel.isEmpty() ? m_selectedToneLabel : m_resultToneLabel;
    return tr("POLISHED · %1").arg(LocalizationController::stringLocale().toUpper(tone));
}

bool PracticeStepModel::isRecording() const
{
    // Listening alone is not enough: a session the page does not own leaves the status, tint and
    // level as they were.
    return ownsSession() && currentPhase().is(DictationPhase::Kind::listening);
}

QString PracticeStepModel::bodyCopy() const
{
    return tr("Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you "
              "can re-polish it into any other tone right from the island.")
        .arg(modeDisplayName(), m_selectedToneLabel);
}

QString PracticeStepModel::modeHintIcon() const
{
    switch (mainMode()) {
    case AlwaysListenMode::AlwaysOn:
        return u"dot.radiowaves.left.and.right"_s;
    case AlwaysListenMode::WakeWord:
        return u"waveform.and.mic"_s;
    case AlwaysListenMode::Keyboard:
        break;
    }
    return u"hand.tap.fill"_s;
}

QString PracticeStepModel::modeHintText() const
{
    switch (mainMode()) {
    case AlwaysListenMode::AlwaysOn:
        return tr("Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when "
                  "you pause.");
    case AlwaysListenMode::WakeWord:
        return tr("Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes "
                  "when you pause.")
            .arg(LearnLessons::displayWakeWord(environment() ? environment()->services().wakeWords.currentWakeWords()
                                                             : QStringList()));
    case AlwaysListenMode::Keyboard:
        break;
    }
    // The hotkey name is empty without an environment, and the text then uses a general wording.
    const QString hotkey = environment() ? environment()->services().hotkeys.current().displayName : QString();
    return tr("Press and hold the button below and speak, then release when you’re done. In daily use: "
              "double-press-and-hold the touchpad or mouse, or hold %1.")
        .arg(hotkey.isEmpty() ? tr("the dictation hotkey") : hotkey);
}

QString PracticeStepModel::primaryActionTitle() const
{
    if (isPreview())
        return tr("Continue");
    // Checked before completion, so a session under the page's ownership keeps the button from
    // offering Continue even after a finished practice.
    if (ownsSession())
        return tr("Finish in the island");
    if (m_practiceComplete)
        return tr("Continue");
    switch (mainMode()) {
    case AlwaysListenMode::AlwaysOn:
        return tr("Just start talking…");
    case AlwaysListenMode::WakeWord:
        return tr("Waiting for the wake word…");
    case AlwaysListenMode::Keyboard:
        break;
    }
    return tr("Hold the button to talk");
}

bool PracticeStepModel::canUsePrimaryAction() const
{
    // The same condition that primaryAction() tests, so the button is enabled exactly when a press
    // gets past its guards.
    return isPreview() || (m_practiceComplete && !ownsSession());
}

void PracticeStepModel::primaryAction()
{
    if (isPreview()) {
        if (vm())
            vm()->advance();
        return;
    }
    // Tested again here because the call does not depend on how the button was drawn.
    if (!m_practiceComplete || ownsSession())
        return;
    // The island was kept showing the result for re-toning; it is cleared before the flow leaves
    // the page.
    environment()->services().appState.resetDictationPanel();
    vm()->advance();
}

QString PracticeStepModel::statusText() const
{
    if (isRecording())
        return tr("Recording");
    // Recording is tested first and completion second, here and in statusTint(), so text and
    // colour agree.
    if (m_practiceComplete)
        return tr("Polished");
    if (m_runState == RunState::waitingForWakeWord)
        return tr("Waiting for wake word");
    if (m_runState == RunState::waitingForSpeech)
        return tr("Listening");
    return tr("Ready");
}

QString PracticeStepModel::statusTint() const
{
    if (isRecording())
        return u"pink"_s;
    if (m_practiceComplete)
        return u"#86EFAC"_s;
    if (m_runState == RunState::waitingForWakeWord || m_runState == RunState::waitingForSpeech)
        return u"purple"_s;
    return u"fg3"_s;
}

double PracticeStepModel::listeningLevel() const
{
    return isRecording() ? double(currentPhase().level()) : 0.0;
}

bool PracticeStepModel::speechGateArmed() const
{
    return m_speechGate && m_speechGate->isArmed();
}

// Lifecycle.

void PracticeStepModel::appeared()
{
    // A repeated call does nothing. Without an environment the page is not marked as shown, so
    // disappeared() has nothing to undo either.
    if (m_shown || !environment())
        return;
    m_shown = true;
    // A preview gets its tone label and an idle state, but no capture, gate or wake stack.
    if (!hasRealOnboarding()) {
        loadSelectedToneLabel();
        m_runState = RunState::idle;
        Q_EMIT changed();
        return;
    }
    const OnboardingEnvironment::Services &services = environment()->services();
    // Capture is switched on before prepareForMode(), which may arm a trigger that starts a
    // session.
    services.samples.setSandboxCaptureEnabled(true);
    // The island keeps the result up so that it can be re-toned there.
    services.appState.setOnboardingRetoneActive(true);
    loadSelectedToneLabel();
    prepareForMode();
    consumeSandboxResultIfAvailable();
    Q_EMIT changed();
}

void PracticeStepModel::disappeared()
{
    if (!m_shown)
        return;
    m_shown = false;
    // Mirrors appeared(): a preview switched nothing on, so there is nothing to switch off.
    if (!hasRealOnboarding())
        return;
    // The session goes first, while the claim still knows that it is owned; the listeners that
    // could start another follow.
    cleanupLiveSessionIfOwned();
    disengageWakeStackIfNeeded();
    m_speechGate->disengage();
    const OnboardingEnvironment::Services &services = environment()->services();
    services.appState.setOnboardingRetoneActive(false);
    // Switching captures off also drops a result nobody took.
    services.samples.setSandboxCaptureEnabled(false);
}

void PracticeStepModel::loadSelectedToneLabel()
{
    // The tone picked in a preview is not looked up in the store, so it is read from the view
    // model.
    if (isPreview() && vm() && !vm()->previewToneChoice().isEmpty()) {
        m_selectedToneLabel = previewToneLabel(vm()->previewToneChoice());
        return;
    }
    if (!environment())
        return;
    // The first selected preset decides. When none is selected the label keeps its earlier value,
    // at first the default tone.
    for (const auto &preset : environment()->services().store.mainContext().fetch<TonePreset>()) {
        if (!preset->isSelected())
            continue;
        m_selectedToneLabel = TonePresetLocalization::displayName(preset->keyRaw(), preset->displayName());
        return;
    }
}

QString PracticeStepModel::toneLabel(const QString &key) const
{
    // A stored preset supplies its own display name; a key without a preset is named from the key
    // alone.
    for (const auto &preset : environment()->services().store.mainContext().fetch<TonePreset>()) {
        if (preset->keyRaw() == key)
            return TonePresetLocalization::displayName(key, preset->displayName());
    }
    return TonePresetLocalization::displayName(key, QString());
}

// The practice run.

void PracticeStepModel::prepareForMode()
{
    // A practice already completed stays so when the page is shown again, and no microphone
    // trigger is armed for it.
    m_runState = m_practiceComplete ? RunState::complete : RunState::idle;
    if (m_practiceComplete)
        return;
    switch (mainMode()) {
    case AlwaysListenMode::AlwaysOn:
        engageSpeechGateForAlwaysOn();
        break;
    case AlwaysListenMode::WakeWord:
        engageWakeStackIfNeeded();
        break;
    case AlwaysListenMode::Keyboard:
        m_runState = RunState::idle;
        break;
    }
}

void PracticeStepModel::engageWakeStackIfNeeded()
{
    // Returns before the wake stack is engaged, so with a permission missing no lease is taken and
    // the run state stays idle beside the message.
    if (environment()->services().permissions.runtimeFirstMissingRequiredRow(
            {Permission::Microphone, Permission::SpeechRecognition})) {
        m_inlineError = tr("Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier "
                           "step, then come back.");
        return;
    }
    // Engaging again replaces the callback, so one match does not lead to two triggers.
    m_wakeStack->engage([this] { handleWakeTrigger(); });
    m_runState = RunState::waitingForWakeWord;
}

void PracticeStepModel::disengageWakeStackIfNeeded()
{
    if (m_wakeStack)
        m_wakeStack->disengage();
}

void PracticeStepModel::engageSpeechGateForAlwaysOn()
{
    // Listening for an onset makes sense only while a practice is still due and no owned session
    // is running.
    if (mainMode() != AlwaysListenMode::AlwaysOn || m_practiceComplete || ownsSession())
        return;
    if (environment()->services().permissions.runtimeFirstMissingRequiredRow({Permission::Microphone})) {
        m_inlineError = tr("Microphone access is needed. Grant it in an earlier step, then come back.");
        return;
    }
    m_runState = RunState::waitingForSpeech;
    m_speechGate->engage([this] { handleAlwaysOnSpeechOnset(); });
}

void PracticeStepModel::handleAlwaysOnSpeechOnset()
{
    // The conditions are read again because the mode, the completion or the ownership may have
    // changed after the gate was armed.
    if (mainMode() == AlwaysListenMode::AlwaysOn && !m_practiceComplete && !ownsSession())
        startCapture();
}

void PracticeStepModel::handleWakeTrigger()
{
    if (mainMode() != AlwaysListenMode::WakeWord || m_practiceComplete || ownsSession())
        return;
    // The start is delayed so that the coordinator can answer the same match first. Completion is
    // tested once the wait is over, since the practice may finish in between.
    m_claim->wakeMatched([this] { return !m_practiceComplete; }, [this] { startCapture(); });
}

void PracticeStepModel::startCapture()
{
    if (!m_claim || !isLive())
        return;
    // Dropped before the checks below, because their early return would otherwise leave a delayed
    // start waiting; start() cancels it only when it is reached.
    m_claim->cancelPendingStart();
    if (ownsSession() || m_practiceComplete)
        return;
    // The last attempt's message goes before the new start, which may set one of its own.
    m_inlineError.reset();
    const AlwaysListenMode mode = mainMode();
    const ModeSession session = sessionFor(mode);
    // Only the wake-word mode reports a matched word; the other modes pass an empty string.
    const QString matchedWord = mode == AlwaysListenMode::WakeWord
        ? LearnLessons::displayWakeWord(environment()->services().wakeWords.currentWakeWords())
        : QString();
    // On a refusal the message names the first missing permission this mode needs, or else says
    // that recording could not start yet.
    if (!m_claim->start(session.activationSource, session.endsAtPause, matchedWord))
        m_inlineError = OnboardingSessionClaim::refusalMessage(environment()->services().permissions, session.permissions);
    Q_EMIT changed();
}

void PracticeStepModel::pressHoldButton()
{
    // The flag absorbs repeated press events while the button is down, and an owned session is not
    // started over.
    if (m_holdingKeyboardButton || ownsSession())
        return;
    m_holdingKeyboardButton = true;
    // The button counts as held even when the start is refused, so holding on does not retry; a
    // release and a new press do.
    startCapture();
    Q_EMIT changed();
}

void PracticeStepModel::releaseHoldButton()
{
    m_holdingKeyboardButton = false;
    stopCaptureIfListening();
    Q_EMIT changed();
}

void PracticeStepModel::stopCaptureIfListening()
{
    // A release acts only on an owned session that still listens. If the start was refused or the
    // text is already being processed, nothing is stopped and a coming result is not lost.
    if (ownsSession() && currentPhase().is(DictationPhase::Kind::listening))
        environment()->services().sandboxedDictation.stop();
}

void PracticeStepModel::handlePhaseChange(const DictationPhase &phase)
{
    switch (phase.kind()) {
    case DictationPhase::Kind::listening:
        // In the keyboard mode the hotkey and the touchpad hold are the mode itself: a practice
        // said through them counts as one said through the page's own button.
        if (mainMode() == AlwaysListenMode::Keyboard && !m_practiceComplete && !ownsSession())
            m_claim->adoptListeningSession(OnboardingSessionClaim::keyboardModeSources());
        // In the wake-word mode an owned session means the phrase was heard, so the status changes
        // from waiting for the word to listening.
        if (ownsSession() && m_runState == RunState::waitingForWakeWord)
            m_runState = RunState::waitingForSpeech;
        break;
    case DictationPhase::Kind::processing:
        break;
    case DictationPhase::Kind::result:
        takeResult(phase);
        break;
    case DictationPhase::Kind::error:
        // Ownership is read before sessionEnded() gives it up. Another session's error shows no
        // message here, though the run state is reset for it as well.
        if (ownsSession())
            m_inlineError = phase.message();
        m_claim->sessionEnded();
        resetRunStateAfterCaptureEnd();
        break;
    case DictationPhase::Kind::idle: {
        // Kept in a local because sessionEnded() clears the claim. When a session the page did not
        // own goes idle, the run state and the speech gate stay as they are.
        const bool owned = ownsSession();
        m_claim->sessionEnded();
        if (owned)
            resetRunStateAfterCaptureEnd();
        break;
    }
    }
    Q_EMIT changed();
}

void PracticeStepModel::completePractice(const QString &text)
{
    // The application's own polish settings may pick another tone than the user's: the card names
    // the one the text came back in, as the island's highlighted chip does.
    const std::optional<QString> resultTone = environment()->services().appState.lastPolishToneKey();
    // An empty label makes polishedTitle() fall back to the selected tone.
    m_resultToneLabel = resultTone && !resultTone->isEmpty() ? toneLabel(*resultTone) : QString();
    m_resultText = text.trimmed();
    m_practiceComplete = true;
    // Giving up the claim is what lets primaryAction() through, as it needs a complete practice
    // without an owned session.
    m_claim->disown();
    m_runState = RunState::complete;
    m_inlineError.reset();
    // Both listeners stop, whichever was armed, so further speech or a wake word starts no new
    // attempt.
    disengageWakeStackIfNeeded();
    m_speechGate->disengage();
    Q_EMIT changed();
}

void PracticeStepModel::heardNothing()
{
    // The claim goes before the reset, so that the next onset or wake match is not turned away as
    // if a session were still owned.
    m_claim->disown();
    m_inlineError = tr("Nothing was heard. Say the message again.");
    resetRunStateAfterCaptureEnd();
    Q_EMIT changed();
}

void PracticeStepModel::resetRunStateAfterCaptureEnd()
{
    // A finished practice stays finished, whatever a later session ends with, and the gate is not
    // armed again.
    if (m_practiceComplete) {
        m_runState = RunState::complete;
        return;
    }
    switch (mainMode()) {
    case AlwaysListenMode::AlwaysOn:
        m_runState = RunState::waitingForSpeech;
        // The next onset starts the next attempt.
        m_speechGate->rearm();
        break;
    case AlwaysListenMode::WakeWord:
        // The wake stack stays engaged during an attempt, so only the state needs to go back; the
        // next match is still delivered.
        m_runState = RunState::waitingForWakeWord;
        break;
    case AlwaysListenMode::Keyboard:
        m_runState = RunState::idle;
        break;
    }
}

void PracticeStepModel::cleanupLiveSessionIfOwned()
{
    // The order matters: the delayed start is dropped so that it cannot open a session after the
    // cancel, and the claim is cleared last because cancelOwnIfUnderWay() cancels only what is
    // still owned.
    m_claim->cancelPendingStart();
    m_claim->cancelOwnIfUnderWay();
    m_claim->sessionEnded();
}
