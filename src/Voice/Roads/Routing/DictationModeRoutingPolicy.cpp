#include "Voice/Roads/Routing/DictationModeRoutingPolicy.h"

using namespace Qt::StringLiterals;

QString rawValue(WakeWordRouteAction action)
{
    switch (action) {
    case WakeWordRouteAction::enable:
        return u"enable"_s;
    case WakeWordRouteAction::repair:
        return u"repair"_s;
    case WakeWordRouteAction::none:
        break;
    }
    return u"none"_s;
}

bool DictationModeRoutingPolicy::canSkipRouteApply(const SkipInputs &inputs)
{
    if (inputs.hostChanged || !inputs.modesMatch || inputs.recoveredFromPermissionDeferral)
        return false;
    if (!inputs.effectiveModeIsWakeWord)
        return true;
    switch (inputs.wakeWordRuntimeStatus) {
    case WakeWordRuntimeStatus::healthy:
        return true;
    case WakeWordRuntimeStatus::recovering:
        // A recovery in flight owns the repair unless the user asked for one.
        return !inputs.forceWakeWordRepair;
    case WakeWordRuntimeStatus::needsRepair:
        break;
    }
    return false;
}

WakeWordRouteAction DictationModeRoutingPolicy::wakeWordRouteAction(bool isEngaged,
                                                                     WakeWordRuntimeStatus runtimeStatus,
                                                                     bool forceRepair)
{
    if (!isEngaged)
        return WakeWordRouteAction::enable;
    switch (runtimeStatus) {
    case WakeWordRuntimeStatus::healthy:
        return WakeWordRouteAction::none;
    case WakeWordRuntimeStatus::recovering:
        return forceRepair ? WakeWordRouteAction::repair : WakeWordRouteAction::none;
    case WakeWordRuntimeStatus::needsRepair:
        break;
    }
    return WakeWordRouteAction::repair;
}
