// What the hands-on steps share: the wake-word stack, the speech gate and the session claim they
// drive, and, while the step shows outside a preview, the sample store's results and the dictation
// phase handed to the step. GUI thread only.
#pragma once

#include "AppState/DictationPhase.h"
#include "Core/Clock.h"
#include "Onboarding/Steps/OnboardingStepModel.h"
#include "Onboarding/Steps/OnboardingWakeStack.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

class OnboardingAmbientSpeechGate;
class OnboardingSessionClaim;

class HandsOnStepModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool ownsSession READ ownsSession NOTIFY changed)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY changed)
    Q_PROPERTY(int sampleCount READ sampleCount NOTIFY changed)
    Q_PROPERTY(int minimumSamples READ minimumSamples NOTIFY changed)

public:
    ~HandsOnStepModel() override;

    // The step started the pipeline's running session.
    [[nodiscard]] bool ownsSession() const;
    // The elapsed recording time while a session listens, running with the recording.
    [[nodiscard]] QString elapsedText() const;
    // How often the elapsed time is shown anew while a session listens.
    static constexpr qint64 elapsedTickMs = 100;
    // Voice samples gathered, and how many the onboarding asks for.
    [[nodiscard]] int sampleCount() const;
    [[nodiscard]] int minimumSamples() const;
    [[nodiscard]] bool wakeStackEngaged() const;

Q_SIGNALS:
    void changed();

protected:
    HandsOnStepModel(OnboardingEnvironment *environment, OnboardingWakeStack::Reasons wakeReasons, QObject *parent);

    [[nodiscard]] bool isPreview() const;
    [[nodiscard]] DictationPhase currentPhase() const;
    // The step is on screen in a real onboarding: it follows results and phases.
    [[nodiscard]] bool isLive() const { return m_shown && hasRealOnboarding(); }

    // Takes the store's pending result, whoever started its session (the step, the wake-word
    // coordinator, the hotkey): while the step shows, a try-out said is the one it asks for. One
    // that heard nothing is dropped with its sample. True when there was one.
    bool consumeSandboxResultIfAvailable();
    // The island shows a result: the store's when it has one, else the owned session's own.
    void takeResult(const DictationPhase &result);
    virtual void handlePhaseChange(const DictationPhase &phase) = 0;

    // The step has its text already; a later result of its session changes nothing.
    [[nodiscard]] virtual bool isDone() const = 0;
    virtual void resultAfterDone() {}
    virtual void accept(const QString &text) = 0;
    // The session heard nothing: the step asks again.
    virtual void heardNothing() = 0;

    std::unique_ptr<OnboardingWakeStack> m_wakeStack;
    std::unique_ptr<OnboardingAmbientSpeechGate> m_speechGate;
    std::unique_ptr<OnboardingSessionClaim> m_claim;
    bool m_shown = false;

private:
    // The listening phase carries the time only from its start: the step counts on from there.
    void followListeningTime(const DictationPhase &phase);

    // When the listening phase began, on the clock's monotonic time (its own elapsed time taken off).
    std::optional<double> m_listeningSinceMs;
    std::optional<Clock::TimerId> m_elapsedTick;
};
