// Whether a sign-in callback is exchanged by this copy or relayed to the copy that started it.
#pragma once

namespace DuplicateCallbackRoutePolicy
{
enum class Outcome { handleLocally, relay };

// Anything that is not a callback with a code goes to the coordinator here, which refuses it.
[[nodiscard]] constexpr Outcome decision(bool isValidCallback, bool hasLocallyStartedMatchingHandoff,
                                         bool hasLiveRelayTarget)
{
    (void)hasLiveRelayTarget;
    if (!isValidCallback || hasLocallyStartedMatchingHandoff)
        return Outcome::handleLocally;
    // Without a target the relay still runs: it falls back to exchanging the code here.
    return Outcome::relay;
}
}
