// What a hands-on onboarding step holds while it waits for the user to start speaking: it keeps
// the ambient microphone open, under a lease of its own when the listener is not already
// listening, and calls the step back once per arming, on the first voiced activity the listener
// reports. Its lease is its own value, so giving it back never takes away a lease the listening
// modes hold. GUI thread only.
#pragma once

#include <QObject>

#include <functional>

class AmbientListenerService;
class AmbientMicLeaseController;

class OnboardingAmbientSpeechGate final : public QObject
{
    Q_OBJECT

public:
    OnboardingAmbientSpeechGate(AmbientListenerService &ambient, AmbientMicLeaseController &leases,
                                QObject *parent = nullptr);
    ~OnboardingAmbientSpeechGate() override;

    // Arms the gate with `onSpeechOnset` (replacing an earlier callback); the first engagement
    // also opens the microphone and starts listening for activity.
    void engage(std::function<void()> onSpeechOnset);
    // Arms the gate again for the next onset.
    void rearm() { m_armed = true; }
    // Disarms, forgets the callback, stops listening for activity and gives back the gate's lease.
    // Repeating it does nothing more.
    void disengage();

    [[nodiscard]] bool isArmed() const { return m_armed; }
    [[nodiscard]] bool holdsLease() const { return m_didAcquireLease; }

private:
    AmbientListenerService &m_ambient;
    AmbientMicLeaseController &m_leases;
    QMetaObject::Connection m_activity;
    bool m_didAcquireLease = false;
    bool m_armed = false;
    std::function<void()> m_onOnset;
};
