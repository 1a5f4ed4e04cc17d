// When a copy that gives way to a running copy may end: only once its relay work is done.
#pragma once

namespace DuplicateCallbackProcessLifecyclePolicy
{
[[nodiscard]] constexpr bool shouldTerminate(bool isTransientDuplicate, bool hasActiveDelivery, bool hasQueuedDeliveries,
                                             bool hasDeliveryPolicies)
{
    return isTransientDuplicate && !hasActiveDelivery && !hasQueuedDeliveries && !hasDeliveryPolicies;
}
}
