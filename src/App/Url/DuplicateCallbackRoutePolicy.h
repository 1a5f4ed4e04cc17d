// Whether a sign-in callback is exchanged by this copy or relayed to the copy that started it.
#pragma once

namespace DuplicateCallbackRoutePolicy
{
enum class Outcome { handleLocally, relay };

// Anything that is not a callback with a code goes to the coordinator here, which refuses it; so
// does a callback while no copy has a sign-in waiting: there is nobody to relay it to and no code
// exchange it could be part of, so a launch that gives way refuses it and ends at once.
[[nodiscard]] constexpr Outcome decision(bool isValidCallback, bool hasLocallyStartedMatchingHandoff,
                                         bool hasPendingHandoffAnywhere)
{
    if (!isValidCallback || hasLocallyStartedMatchingHandoff || !hasPendingHandoffAnywhere)
        return Outcome::handleLocally;
    // Without a live target the relay still runs: it falls back to exchanging the code here.
    return Outcome::relay;
}
}
