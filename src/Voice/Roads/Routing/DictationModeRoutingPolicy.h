// The two pure decisions of a routing step: whether it may stop as a no-op, and what the wake-word
// road needs when it is the route.
#pragma once

#include "Voice/Roads/Routing/WakeWordRuntimeStatus.h"

#include <QString>

enum class WakeWordRouteAction { enable, none, repair };

[[nodiscard]] QString rawValue(WakeWordRouteAction action);

namespace DictationModeRoutingPolicy
{
struct SkipInputs {
    bool hostChanged = false;
    bool modesMatch = false;
    bool effectiveModeIsWakeWord = false;
    bool recoveredFromPermissionDeferral = false;
    WakeWordRuntimeStatus wakeWordRuntimeStatus = WakeWordRuntimeStatus::needsRepair;
    bool forceWakeWordRepair = false;
};

// Same host, same mode, no recovery from a deferral; a wake-word route also needs a healthy road
// (or one already recovering, when no repair is forced).
[[nodiscard]] bool canSkipRouteApply(const SkipInputs &inputs);
[[nodiscard]] WakeWordRouteAction wakeWordRouteAction(bool isEngaged, WakeWordRuntimeStatus runtimeStatus,
                                                      bool forceRepair);
}
