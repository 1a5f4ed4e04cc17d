#include "Onboarding/OnboardingAmbientSpeechGate.h"

#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"

using namespace Qt::StringLiterals;

OnboardingAmbientSpeechGate::OnboardingAmbientSpeechGate(AmbientListenerService &ambient,
                                                         AmbientMicLeaseController &leases, QObject *parent)
    : QObject(parent)
    , m_ambient(ambient)
    , m_leases(leases)
{
}

OnboardingAmbientSpeechGate::~OnboardingAmbientSpeechGate()
{
    // A step that forgets to disengage must not leave the microphone open for good.
    disengage();
}

void OnboardingAmbientSpeechGate::engage(std::function<void()> onSpeechOnset)
{
    m_onOnset = std::move(onSpeechOnset);
    m_armed = true;
    if (m_activity)
        return;
    if (m_ambient.state().kind() != AmbientListenerState::Kind::listening) {
        m_leases.acquire(AmbientLease::onboardingSpeechGate, u"onboarding_speech_gate"_s, QString());
        m_didAcquireLease = true;
    }
    // Delivered on this thread; a value still in flight when the gate goes is dropped with it, and
    // one that arrives after disengage() finds the gate disarmed.
    m_activity = connect(&m_ambient, &AmbientListenerService::activity, this,
                         [this](AmbientListenerService::Activity activity) {
                             if (!m_armed || activity != AmbientListenerService::Activity::voiced)
                                 return;
                             m_armed = false;
                             // A copy: the step may disengage from inside its callback.
                             if (const std::function<void()> onset = m_onOnset)
                                 onset();
                         });
}

void OnboardingAmbientSpeechGate::disengage()
{
    m_armed = false;
    m_onOnset = nullptr;
    disconnect(m_activity);
    m_activity = {};
    if (!m_didAcquireLease)
        return;
    m_didAcquireLease = false;
    m_leases.release(AmbientLease::onboardingSpeechGate, u"onboarding_speech_gate_exit"_s, QString());
}
