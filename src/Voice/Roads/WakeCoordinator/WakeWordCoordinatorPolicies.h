// The wake-word coordinator's small decisions, each a pure function of what it saw.
#pragma once

#include "Voice/Roads/Routing/WakeWordRuntimeStatus.h"

#include <QString>

enum class WakeWordDetectorReconcileAction { skipCoordinatorRecovery, skipDetectorRecovery, restart, keep, start };
enum class WakeWordCoordinatorSupervisionAction { none, disengageUnauthorized, repairUnownedIdle };

namespace WakeWordRuntimeHealthPolicy
{
// A paused runtime is healthy; a missing lease or exhausted recovery needs repair before an owned
// recovery counts; then a listening detector over working ambient audio is healthy.
[[nodiscard]] WakeWordRuntimeStatus status(bool isEngaged, bool isPausedForDictation, bool recoveryIsOwned,
                                           bool detectorIsListening, bool ambientIsOperational,
                                           bool wakeWordLeaseHeld, bool expectsAmbientAudio,
                                           bool producerRecoveryExhausted);
}

namespace WakeWordExplicitRepairPolicy
{
[[nodiscard]] bool shouldRestartDetector(bool detectorIsListening, bool detectorIsErrorOrBlocked, bool ambientFailed,
                                         bool producerRecoveryExhausted);
}

namespace WakeWordDetectorReconcilePolicy
{
[[nodiscard]] WakeWordDetectorReconcileAction action(bool coordinatorRecoveryInFlight, bool detectorIsError,
                                                     bool detectorRecoveryIsActive, bool detectorIsListening,
                                                     bool forceRestartFromError);
}

namespace WakeWordCoordinatorSupervisionPolicy
{
[[nodiscard]] WakeWordCoordinatorSupervisionAction action(bool isEngaged, bool isPausedForDictation, bool isAuthorized,
                                                          bool permissionsReady, bool routeAllowsWake,
                                                          bool recoveryIsOwned, bool detectorHasReadyLane,
                                                          bool ambientExpected, bool ambientOperational);
}

[[nodiscard]] QString rawValue(WakeWordCoordinatorSupervisionAction action);
