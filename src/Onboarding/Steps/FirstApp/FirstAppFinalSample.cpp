// The First App step's test message: one try-it dictation in the mode chosen for the application,
// started here or claimed when another trigger started it, its result taken once from the sample
// store or the dictation phase, whichever comes first.
#include "Onboarding/Steps/FirstApp/FirstAppStepModel.h"

#include "AppState/AppState.h"
#include "AppState/DictationPhase.h"
#include "Onboarding/OnboardingAmbientSpeechGate.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "Onboarding/SandboxedDictation.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
const QString buttonSource = u"onboarding_first_app"_s;
const QString speechOnsetSource = u"onboarding_always_on"_s;
}

QString FirstAppStepModel::finalSamplePrompt()
{
    return tr("Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.");
}

bool FirstAppStepModel::sampleIsProcessing() const
{
    return m_ownsAppSampleSession && environment()
        && environment()->services().appState.dictationPhase().is(DictationPhase::Kind::processing);
}

QString FirstAppStepModel::sampleInstructions() const
{
    switch (effectiveAppMode()) {
    case AlwaysListenMode::AlwaysOn:
        return tr("Start speaking, then pause to finish. If recording does not start, click Start recording.");
    case AlwaysListenMode::WakeWord:
        return tr("Say the wake word, then your message. Pause to finish, or click Start recording to try it here.");
    case AlwaysListenMode::Keyboard:
        break;
    }
    return tr("Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or "
              "pointer shortcut.");
}

QString FirstAppStepModel::sampleActionTitle() const
{
    if (isPreview())
        return tr("Use example result");
    if (m_ownsAppSampleSession)
        return tr("Finish recording");
    if (m_appSampleComplete)
        return tr("Try again");
    return tr("Start recording");
}

void FirstAppStepModel::setAppSamplePreview(const QString &text)
{
    if (m_appSamplePreview == text)
        return;
    m_appSamplePreview = text;
    // A preview has no dictation: typing a message is the test.
    if (isPreview()) {
        m_appSampleComplete = !text.trimmed().isEmpty();
        if (m_appSampleComplete)
            m_validationError.reset();
    }
    Q_EMIT changed();
}

void FirstAppStepModel::sampleAction()
{
    if (isLocked() && !m_ownsAppSampleSession)
        return;
    setValidationError(std::nullopt);
    if (isPreview()) {
        completeAppSample(finalSamplePrompt());
        return;
    }
    if (m_appSampleComplete)
        resetFinalSample();
    toggleAppSampleRecording(buttonSource);
}

void FirstAppStepModel::toggleAppSampleRecording(const QString &activationSource)
{
    if (m_activeStage != FirstAppSetupStage::sample || !hasRealOnboarding() || sampleIsProcessing())
        return;
    SandboxedDictation &tryIt = environment()->services().sandboxedDictation;
    if (m_ownsAppSampleSession) {
        tryIt.stop();
        return;
    }
    m_validationError.reset();
    m_appSamplePreview.clear();
    m_appSampleComplete = false;
    m_ownsAppSampleSession = tryIt.start(activationSource, effectiveAppMode() != AlwaysListenMode::Keyboard, {});
    if (!m_ownsAppSampleSession)
        m_validationError = tr("Nolvar couldn't start recording in the island yet. Try again in a moment.");
    Q_EMIT changed();
}

void FirstAppStepModel::handleAppSamplePhaseChange(const DictationPhase &phase)
{
    switch (phase.kind()) {
    case DictationPhase::Kind::listening:
    case DictationPhase::Kind::processing:
        // Every session started before onboarding ends is a try-it one: one the wake word, the
        // usual shortcut or the island started is this stage's test message too.
        if (m_activeStage == FirstAppSetupStage::sample && !m_appSampleComplete && !m_ownsAppSampleSession
            && environment()->services().sandboxedDictation.isSandboxedSession()) {
            m_ownsAppSampleSession = true;
        }
        Q_EMIT changed();
        return;
    case DictationPhase::Kind::result:
        if (consumeAppSandboxResultIfAvailable())
            return;
        if (m_ownsAppSampleSession)
            completeAppSample(phase.polished().trimmed().isEmpty() ? phase.transcript() : phase.polished());
        return;
    case DictationPhase::Kind::error:
        if (m_ownsAppSampleSession)
            m_validationError = phase.message();
        m_ownsAppSampleSession = false;
        Q_EMIT changed();
        return;
    case DictationPhase::Kind::idle:
        m_ownsAppSampleSession = false;
        Q_EMIT changed();
        return;
    }
}

bool FirstAppStepModel::consumeAppSandboxResultIfAvailable()
{
    OnboardingVoiceprintSampleStore &samples = environment()->services().samples;
    const std::optional<OnboardingVoiceprintSampleStore::CapturedResult> result = samples.lastResult();
    if (!result)
        return false;
    if (m_activeStage != FirstAppSetupStage::sample) {
        samples.consume(result->id);
        return false;
    }
    if (m_appSampleComplete) {
        m_ownsAppSampleSession = false;
        Q_EMIT changed();
    } else {
        completeAppSample(result->preferredText());
    }
    samples.consume(result->id);
    return true;
}

void FirstAppStepModel::completeAppSample(const QString &text)
{
    const QString trimmed = text.trimmed();
    m_ownsAppSampleSession = false;
    if (m_activeStage == FirstAppSetupStage::sample && !trimmed.isEmpty()) {
        m_appSamplePreview = trimmed;
        m_appSampleComplete = true;
        m_validationError.reset();
        if (m_sampleSpeechGate)
            m_sampleSpeechGate->disengage();
    } else {
        m_validationError = tr("No speech was detected. Try again.");
        // In the always-on mode the next onset starts the next attempt.
        if (m_sampleSpeechGate)
            m_sampleSpeechGate->rearm();
    }
    Q_EMIT changed();
}

void FirstAppStepModel::prepareFinalSample()
{
    if (m_sampleSpeechGate)
        m_sampleSpeechGate->disengage();
    if (m_activeStage != FirstAppSetupStage::sample || !environment())
        return;
    // A result left from an earlier step or stage is never this test message.
    OnboardingVoiceprintSampleStore &samples = environment()->services().samples;
    if (const auto &stale = samples.lastResult())
        samples.consume(stale->id);
    if (!hasRealOnboarding() || m_appSampleComplete || m_ownsAppSampleSession
        || effectiveAppMode() != AlwaysListenMode::AlwaysOn || !m_sampleSpeechGate)
        return;
    m_sampleSpeechGate->engage([self = QPointer(this)] {
        // The user may have moved on since the gate was armed.
        if (!self || self->m_activeStage != FirstAppSetupStage::sample || self->m_appSampleComplete
            || self->m_ownsAppSampleSession || self->effectiveAppMode() != AlwaysListenMode::AlwaysOn)
            return;
        self->toggleAppSampleRecording(speechOnsetSource);
    });
}

void FirstAppStepModel::resetFinalSample()
{
    if (m_ownsAppSampleSession)
        return;
    if (!m_appSampleComplete && m_appSamplePreview.isEmpty())
        return;
    m_appSampleComplete = false;
    m_appSamplePreview.clear();
    Q_EMIT changed();
}

void FirstAppStepModel::cancelAppSampleSessionIfNeeded()
{
    if (m_ownsAppSampleSession && environment()) {
        const DictationPhase phase = environment()->services().appState.dictationPhase();
        if (phase.is(DictationPhase::Kind::listening) || phase.is(DictationPhase::Kind::processing))
            environment()->services().sandboxedDictation.cancel();
    }
    m_ownsAppSampleSession = false;
}
