#include "Voice/Roads/WakeCoordinator/WakeWordCoordinatorPolicies.h"

WakeWordRuntimeStatus WakeWordRuntimeHealthPolicy::status(bool isEngaged, bool isPausedForDictation,
                                                          bool recoveryIsOwned, bool detectorIsListening,
                                                          bool ambientIsOperational, bool wakeWordLeaseHeld,
                                                          bool expectsAmbientAudio, bool producerRecoveryExhausted)
{
    if (!isEngaged)
        return WakeWordRuntimeStatus::needsRepair;
    if (isPausedForDictation)
        return WakeWordRuntimeStatus::healthy;
    if (!(wakeWordLeaseHeld && expectsAmbientAudio) || producerRecoveryExhausted)
        return WakeWordRuntimeStatus::needsRepair;
    if (recoveryIsOwned)
        return WakeWordRuntimeStatus::recovering;
    if (!detectorIsListening || !ambientIsOperational)
        return WakeWordRuntimeStatus::needsRepair;
    return WakeWordRuntimeStatus::healthy;
}

bool WakeWordExplicitRepairPolicy::shouldRestartDetector(bool detectorIsListening, bool detectorIsErrorOrBlocked,
                                                         bool ambientFailed, bool producerRecoveryExhausted)
{
    return producerRecoveryExhausted || detectorIsErrorOrBlocked || (detectorIsListening && ambientFailed);
}

WakeWordDetectorReconcileAction WakeWordDetectorReconcilePolicy::action(bool coordinatorRecoveryInFlight,
                                                                        bool detectorIsError,
                                                                        bool detectorRecoveryIsActive,
                                                                        bool detectorIsListening,
                                                                        bool forceRestartFromError)
{
    if (coordinatorRecoveryInFlight && !forceRestartFromError)
        return WakeWordDetectorReconcileAction::skipCoordinatorRecovery;
    if (detectorIsError)
        return forceRestartFromError || !detectorRecoveryIsActive ? WakeWordDetectorReconcileAction::restart
                                                                  : WakeWordDetectorReconcileAction::skipDetectorRecovery;
    if (detectorRecoveryIsActive)
        return WakeWordDetectorReconcileAction::skipDetectorRecovery;
    return detectorIsListening ? WakeWordDetectorReconcileAction::keep : WakeWordDetectorReconcileAction::start;
}

WakeWordCoordinatorSupervisionAction WakeWordCoordinatorSupervisionPolicy::action(
    bool isEngaged, bool isPausedForDictation, bool isAuthorized, bool permissionsReady, bool routeAllowsWake,
    bool recoveryIsOwned, bool detectorHasReadyLane, bool ambientExpected, bool ambientOperational)
{
    if (!isEngaged)
        return WakeWordCoordinatorSupervisionAction::none;
    if (!isAuthorized)
        return WakeWordCoordinatorSupervisionAction::disengageUnauthorized;
    if (isPausedForDictation || !permissionsReady || !routeAllowsWake || recoveryIsOwned)
        return WakeWordCoordinatorSupervisionAction::none;
    if (ambientExpected && detectorHasReadyLane && ambientOperational)
        return WakeWordCoordinatorSupervisionAction::none;
    return WakeWordCoordinatorSupervisionAction::repairUnownedIdle;
}

QString rawValue(WakeWordCoordinatorSupervisionAction action)
{
    switch (action) {
    case WakeWordCoordinatorSupervisionAction::disengageUnauthorized:
        return QStringLiteral("disengageUnauthorized");
    case WakeWordCoordinatorSupervisionAction::repairUnownedIdle:
        return QStringLiteral("repairUnownedIdle");
    case WakeWordCoordinatorSupervisionAction::none:
        break;
    }
    return QStringLiteral("none");
}
