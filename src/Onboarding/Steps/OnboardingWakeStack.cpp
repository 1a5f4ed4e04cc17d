/*
 * Switches wake-word listening on for a step and passes detector matches to one callback. A flag
 * remembers whether this object enabled the coordinator, and disengaging undoes only that.
 */
#include "Onboarding/Steps/OnboardingWakeStack.h"

#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Roads/Routing/WakeWordCoordinator.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

#include <utility>

OnboardingWakeStack::OnboardingWakeStack(WakeWordCoordinator &coordinator, WakeWordDetectorService &detector,
                                         AmbientMicLeaseController &leases, Reasons reasons, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_detector(detector)
    , m_leases(leases)
    , m_reasons(std::move(reasons))
{
}

OnboardingWakeStack::~OnboardingWakeStack()
{
    disengage();
}

void OnboardingWakeStack::engage(std::function<void()> onMatch)
{
    // A second engage() finds the coordinator on and keeps the flag as it was, so the lease is not
    // taken twice.
    if (!m_coordinator.isEngaged()) {
        m_leases.acquire(AmbientLease::backgroundWakeWord, m_reasons.engage, QString());
        m_coordinator.enable();
        m_engagedCoordinator = true;
    }
    // Without this, an earlier callback would run beside the new one on each match.
    disconnect(m_match);
    m_match = connect(&m_detector, &WakeWordDetectorService::didTrigger, this,
                      [onMatch = std::move(onMatch)](const WakeWordDetection &) { onMatch(); });
}

void OnboardingWakeStack::disengage()
{
    disconnect(m_match);
    m_match = {};
    if (!m_engagedCoordinator)
        return;
    m_engagedCoordinator = false;
    // Reverse order of engage(): the coordinator stops before its microphone lease goes.
    m_coordinator.disable();
    m_leases.release(AmbientLease::backgroundWakeWord, m_reasons.disengage, QString());
}
