/*
 * Turns the sample store's results and the dictation phases into calls on a concrete step's hooks,
 * and keeps the recording time running between phases. The constructor builds the helpers and
 * subscribes to both sources; a finished session's text comes in through
 * consumeSandboxResultIfAvailable or takeResult and ends in accept, heardNothing or
 * resultAfterDone. Without an environment the helpers stay null and nothing is connected, which is
 * why the getters test for both.
 */
#include "Onboarding/Steps/HandsOnStepModel.h"

#include "AppState/AppState.h"
#include "Onboarding/OnboardingAmbientSpeechGate.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "Localization/LocalizationController.h"
#include "Onboarding/Steps/ListeningElapsedText.h"
#include "Onboarding/Steps/OnboardingSessionClaim.h"

HandsOnStepModel::HandsOnStepModel(OnboardingEnvironment *environment, OnboardingWakeStack::Reasons wakeReasons,
                                   QObject *parent)
    : OnboardingStepModel(environment, parent)
{
    OnboardingEnvironment *env = this->environment();
    if (!env)
        return;
    const OnboardingEnvironment::Services &services = env->services();
    m_wakeStack = std::make_unique<OnboardingWakeStack>(services.wakeCoordinator, services.wakeWords, services.leases,
                                                        std::move(wakeReasons));
    m_speechGate = std::make_unique<OnboardingAmbientSpeechGate>(services.ambient, services.leases);
    m_claim = std::make_unique<OnboardingSessionClaim>(services.sandboxedDictation, services.appState, services.clock, this);
    // A result that arrives while the step is not live is left in the store here; the signals
    // connected below only refresh the properties, live or not.
    connect(&services.samples, &OnboardingVoiceprintSampleStore::lastResultChanged, this, [this] {
        if (isLive())
            consumeSandboxResultIfAvailable();
    });
    connect(&services.samples, &OnboardingVoiceprintSampleStore::samplesChanged, this, &HandsOnStepModel::changed);
    connect(&services.samples, &OnboardingVoiceprintSampleStore::isCommittingChanged, this, &HandsOnStepModel::changed);
    connect(&services.samples, &OnboardingVoiceprintSampleStore::lastCommitErrorChanged, this,
            &HandsOnStepModel::changed);
    connect(&services.samples, &OnboardingVoiceprintSampleStore::permissionSkipsChanged, this,
            &HandsOnStepModel::changed);
    connect(&services.appState, &AppState::dictationPhaseChanged, this, [this](const DictationPhase &phase) {
        if (isLive())
            handlePhaseChange(phase);
        // Runs even when the step is not live, so that a step shown in mid-recording already knows
        // the start. It comes before changed(), whose listeners read elapsedText anew.
        followListeningTime(phase);
        Q_EMIT changed();
    });
}

HandsOnStepModel::~HandsOnStepModel()
{
    // The tick is set only by followListeningTime, which runs from a connection made with an
    // environment, so the environment needs no null test here.
    if (m_elapsedTick)
        environment()->services().clock.cancel(*m_elapsedTick);
}

void HandsOnStepModel::followListeningTime(const DictationPhase &phase)
{
    Clock &clock = environment()->services().clock;
    if (!phase.is(DictationPhase::Kind::listening)) {
        m_listeningSinceMs.reset();
        if (m_elapsedTick)
            clock.cancel(*m_elapsedTick);
        m_elapsedTick.reset();
        return;
    }
    // Kept from the first listening phase on; later ones do not move it. A phase with 2 s elapsed
    // at clock time 10000 ms gives a start of 8000, so at 11500 elapsedText shows 3.5 s.
    if (!m_listeningSinceMs)
        m_listeningSinceMs = double(clock.monotonicMs()) - phase.elapsed() * 1000.0;
    // The tick only announces a change. The time is worked out from the clock at each read, so a
    // late tick adds no drift.
    if (!m_elapsedTick)
        m_elapsedTick = clock.scheduleRepeating(elapsedTickMs, this, [this] { Q_EMIT changed(); });
}

bool HandsOnStepModel::isPreview() const
{
    return !vm() || vm()->isPreview();
}

DictationPhase HandsOnStepModel::currentPhase() const
{
    return environment() ? environment()->services().appState.dictationPhase() : DictationPhase::idle();
}

bool HandsOnStepModel::ownsSession() const
{
    return m_claim && m_claim->owns();
}

QString HandsOnStepModel::elapsedText() const
{
    const DictationPhase phase = currentPhase();
    // The start is unknown when the model was created during a recording and no phase change has
    // come since; the phase's own time then has to do.
    if (!phase.is(DictationPhase::Kind::listening) || !m_listeningSinceMs)
        return ListeningElapsedText::of(phase);
    const double seconds = (double(environment()->services().clock.monotonicMs()) - *m_listeningSinceMs) / 1000.0;
    return ListeningElapsedText::format(seconds, LocalizationController::stringLocale());
}

int HandsOnStepModel::sampleCount() const
{
    return environment() ? environment()->services().samples.sampleCount() : 0;
}

int HandsOnStepModel::minimumSamples() const
{
    return environment() ? environment()->services().samples.effectiveMinimumSamples() : 5;
}

bool HandsOnStepModel::wakeStackEngaged() const
{
    return m_wakeStack && m_wakeStack->engagedCoordinator();
}

// Needs an environment, and the claim once isDone() holds. Empty text also returns true, so
// takeResult does not go on to judge the same session by its phase.
bool HandsOnStepModel::consumeSandboxResultIfAvailable()
{
    OnboardingVoiceprintSampleStore &samples = environment()->services().samples;
    const std::optional<OnboardingVoiceprintSampleStore::CapturedResult> result = samples.lastResult();
    if (!result)
        return false;
    if (isDone()) {
        m_claim->disown();
        resultAfterDone();
        samples.consume(result->id);
        Q_EMIT changed();
        return true;
    }
    const QString text = result->preferredText();
    if (text.isEmpty()) {
        samples.reject(result->id);
        heardNothing();
        return true;
    }
    accept(text);
    samples.consume(result->id);
    return true;
}

void HandsOnStepModel::takeResult(const DictationPhase &result)
{
    if (consumeSandboxResultIfAvailable() || !ownsSession())
        return;
    // A polished text of blanks falls back to the transcript: polished "  " with transcript
    // "hello" accepts "hello". Trimming serves the tests only; the text is handed on untrimmed.
    const QString text = result.polished().trimmed().isEmpty() ? result.transcript() : result.polished();
    if (text.trimmed().isEmpty())
        heardNothing();
    else
        accept(text);
}
