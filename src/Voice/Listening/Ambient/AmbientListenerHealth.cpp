/*
 * Mirrors the listener's health into the service registry by reading it again whenever one of
 * three listener signals fires, and passes a restart request on to the listener.
 */
#include "Voice/Listening/Ambient/AmbientListenerHealth.h"

#include "Health/ServiceID.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include <QCoreApplication>

AmbientListenerHealth::AmbientListenerHealth(LiveAmbientListener &listener)
    : ManagedService(QCoreApplication::translate("AmbientListener", "Ambient microphone"),
                     QCoreApplication::translate("AmbientListener",
                                                 "Captures audio from your microphone in the background, feeding "
                                                 "wake-word, always-on, and voice classifiers."),
                     &listener)
    , m_listener(listener)
{
    // The signals' arguments are ignored and the whole health is read anew, so their order does
    // not matter. The direct call sets the first value before any signal comes.
    const auto follow = [this] { setCurrentHealth(m_listener.currentHealth()); };
    follow();
    connect(&listener, &AmbientListenerService::stateChanged, this, follow);
    connect(&listener, &LiveAmbientListener::tapHasDeliveredFrameForCurrentRunChanged, this, follow);
    connect(&listener, &LiveAmbientListener::firstTapWatchdogExhaustedChanged, this, follow);
}

QString AmbientListenerHealth::serviceID() const
{
    return QString::fromLatin1(ServiceID::ambientListener);
}

QCoro::Task<> AmbientListenerHealth::restart()
{
    // Nothing is awaited, so the task ends as soon as this call returns; later changes in health
    // arrive through the signals.
    m_listener.manuallyRestartSoundClassifier();
    co_return;
}
