/*
 * Tracks one trial dictation through two flags: m_ownsSession while a recording belongs to this
 * step, and m_complete once it has yielded text. toggleRecording or phaseChanged takes ownership,
 * and finish turns the text into the preview or an error. A result may arrive through the sample
 * store or through the phase, so whichever comes second must find the message already settled.
 * prepare clears leftovers and arms the speech gate, whose callback leads back into
 * toggleRecording. State is read from and reported to the step through the Peers callbacks.
 */
#include "Onboarding/Steps/FirstApp/FirstAppTestMessage.h"

#include "AppState/AppState.h"
#include "AppState/DictationPhase.h"
#include "Onboarding/OnboardingAmbientSpeechGate.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "Onboarding/SandboxedDictation.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
const QString speechOnsetSource = u"onboarding_always_on"_s;
}

FirstAppTestMessage::FirstAppTestMessage(OnboardingEnvironment *environment, Peers peers, QObject *parent)
    : QObject(parent)
    , m_environment(environment)
    , m_peers(std::move(peers))
{
    // Without an environment the gate stays null, which is why its later uses are guarded.
    if (!m_environment)
        return;
    const OnboardingEnvironment::Services &services = m_environment->services();
    m_speechGate = std::make_unique<OnboardingAmbientSpeechGate>(services.ambient, services.leases);
}

// Defined here because the header only forward-declares the gate, and unique_ptr needs the
// complete type to delete it.
FirstAppTestMessage::~FirstAppTestMessage() = default;

bool FirstAppTestMessage::isProcessing() const
{
    // Ownership is checked too, so processing of a dictation that is not this message does not
    // block toggleRecording.
    return m_ownsSession && m_environment
        && m_environment->services().appState.dictationPhase().is(DictationPhase::Kind::processing);
}

QString FirstAppTestMessage::instructions() const
{
    switch (m_peers.mode()) {
    case AlwaysListenMode::AlwaysOn:
        // The context is spelled out because tr() would look the string up under this class's name
        // instead of the step model's.
        return QCoreApplication::translate(
            "FirstAppStepModel",
            "Start speaking, then pause to finish. If recording does not start, click Start recording.");
    case AlwaysListenMode::WakeWord:
        return QCoreApplication::translate(
            "FirstAppStepModel",
            "Say the wake word, then your message. Pause to finish, or click Start recording to try it here.");
    case AlwaysListenMode::Keyboard:
        break;
    }
    return QCoreApplication::translate(
        "FirstAppStepModel",
        "Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or "
        "pointer shortcut.");
}

QString FirstAppTestMessage::actionTitle() const
{
    if (m_peers.isPreview())
        return QCoreApplication::translate("FirstAppStepModel", "Use example result");
    if (m_ownsSession)
        return QCoreApplication::translate("FirstAppStepModel", "Finish recording");
    if (m_complete)
        return QCoreApplication::translate("FirstAppStepModel", "Try again");
    return QCoreApplication::translate("FirstAppStepModel", "Start recording");
}

void FirstAppTestMessage::setPreview(const QString &text)
{
    if (m_preview == text)
        return;
    m_preview = text;
    // A preview has no dictation: typing a message is the test.
    if (m_peers.isPreview()) {
        // Only the check is trimmed: "   " is kept as the preview but does not complete the
        // message, while " hi " does.
        m_complete = !text.trimmed().isEmpty();
        if (m_complete)
            m_peers.setError(std::nullopt);
    }
    m_peers.changed();
}

void FirstAppTestMessage::toggleRecording(const QString &activationSource)
{
    // The environment is dereferenced unchecked below, so hasRealOnboarding must be false for a
    // step built without one.
    if (!m_peers.onStage() || !m_peers.hasRealOnboarding() || isProcessing())
        return;
    SandboxedDictation &tryIt = m_environment->services().sandboxedDictation;
    if (m_ownsSession) {
        tryIt.stop();
        return;
    }
    m_peers.setError(std::nullopt);
    m_preview.clear();
    // Must be cleared before a retry: consumeResultIfAvailable drops a result that arrives while
    // the message is complete.
    m_complete = false;
    m_ownsSession = tryIt.start(activationSource, m_peers.mode() != AlwaysListenMode::Keyboard, {});
    if (!m_ownsSession)
        m_peers.setError(QCoreApplication::translate(
            "FirstAppStepModel", "Nolvar couldn’t start recording in the island yet. Try again in a moment."));
    m_peers.changed();
}

void FirstAppTestMessage::phaseChanged(const DictationPhase &phase)
{
    switch (phase.kind()) {
    case DictationPhase::Kind::listening:
    case DictationPhase::Kind::processing:
        // Every session started before onboarding ends is a try-it one: one the wake word, the
        // usual shortcut or the island started is this stage's test message too.
        if (m_peers.onStage() && !m_complete && !m_ownsSession
            && m_environment->services().sandboxedDictation.isSandboxedSession()) {
            // Once claimed, the session can be stopped, cancelled and finished just like one
            // started by toggleRecording.
            m_ownsSession = true;
        }
        m_peers.changed();
        return;
    case DictationPhase::Kind::result:
        // The store goes first; the phase text is a fallback for an owned session. If the store
        // already delivered, ownership is gone and the phase's copy is ignored.
        if (consumeResultIfAvailable())
            return;
        if (m_ownsSession)
            finish(phase.polished().trimmed().isEmpty() ? phase.transcript() : phase.polished());
        return;
    case DictationPhase::Kind::error:
        // Failures of dictations this step does not own are not shown as its error.
        if (m_ownsSession)
            m_peers.setError(phase.message());
        m_ownsSession = false;
        m_peers.changed();
        return;
    case DictationPhase::Kind::idle:
        m_ownsSession = false;
        m_peers.changed();
        return;
    }
}

bool FirstAppTestMessage::consumeResultIfAvailable()
{
    OnboardingVoiceprintSampleStore &samples = m_environment->services().samples;
    const std::optional<OnboardingVoiceprintSampleStore::CapturedResult> result = samples.lastResult();
    if (!result)
        return false;
    // Off stage the result is still consumed, so it cannot turn up as the message when the stage
    // opens later. Returning false lets phaseChanged go on to its own check.
    if (!m_peers.onStage()) {
        samples.consume(result->id);
        return false;
    }
    // The phase delivered the text first, so the store's copy is only used up and the preview
    // stays as it is.
    if (m_complete) {
        m_ownsSession = false;
        m_peers.changed();
    } else {
        finish(result->preferredText());
    }
    samples.consume(result->id);
    return true;
}

void FirstAppTestMessage::finish(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Released on success and on failure alike, so that the next toggle starts a recording instead
    // of stopping one.
    m_ownsSession = false;
    if (m_peers.onStage() && !trimmed.isEmpty()) {
        m_preview = trimmed;
        m_complete = true;
        m_peers.setError(std::nullopt);
        if (m_speechGate)
            m_speechGate->disengage();
    } else {
        m_peers.setError(QCoreApplication::translate("FirstAppStepModel", "No speech was detected. Try again."));
        // In the always-on mode the next onset starts the next attempt.
        if (m_speechGate)
            m_speechGate->rearm();
    }
    m_peers.changed();
}

void FirstAppTestMessage::prepare()
{
    // Done before any early return, so that leaving the stage or switching away from the always-on
    // mode does not leave the gate armed.
    if (m_speechGate)
        m_speechGate->disengage();
    if (!m_peers.onStage() || !m_environment)
        return;
    // A result left from an earlier step or stage is never this test message.
    OnboardingVoiceprintSampleStore &samples = m_environment->services().samples;
    if (const auto &stale = samples.lastResult())
        samples.consume(stale->id);
    if (!m_peers.hasRealOnboarding() || m_complete || m_ownsSession || m_peers.mode() != AlwaysListenMode::AlwaysOn
        || !m_speechGate)
        return;
    // The QPointer turns null if this object is destroyed before speech is heard, making a late
    // callback harmless.
    m_speechGate->engage([self = QPointer(this)] {
        // The user may have moved on since the gate was armed.
        if (!self || !self->m_peers.onStage() || self->m_complete || self->m_ownsSession
            || self->m_peers.mode() != AlwaysListenMode::AlwaysOn)
            return;
        // This call is a toggle: without the checks above, an onset during an owned recording
        // would stop it, and one after completion would wipe the finished message.
        self->toggleRecording(speechOnsetSource);
    });
}

void FirstAppTestMessage::reset()
{
    if (m_ownsSession)
        return;
    // Nothing to forget, so no change is announced.
    if (!m_complete && m_preview.isEmpty())
        return;
    m_complete = false;
    m_preview.clear();
    m_peers.changed();
}

void FirstAppTestMessage::cancelSessionIfNeeded()
{
    if (m_ownsSession && m_environment) {
        const DictationPhase phase = m_environment->services().appState.dictationPhase();
        // Cancels only while listening or processing; in other phases ownership is simply dropped.
        // No change is announced here, so the caller has to do that.
        if (phase.is(DictationPhase::Kind::listening) || phase.is(DictationPhase::Kind::processing))
            m_environment->services().sandboxedDictation.cancel();
    }
    m_ownsSession = false;
}

void FirstAppTestMessage::disengageGate()
{
    if (m_speechGate)
        m_speechGate->disengage();
}
