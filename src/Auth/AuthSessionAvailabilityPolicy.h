// When a signed-in state counts as a real session for moving a new user on: a user, a backend
// session the server accepts, and no placeholder account standing in for one.
#pragma once

namespace AuthSessionAvailabilityPolicy
{
[[nodiscard]] constexpr bool canAdvanceOnboarding(bool hasUser, bool hasUsableBackendSession, bool isDebugPlaceholder)
{
    return hasUser && hasUsableBackendSession && !isDebugPlaceholder;
}
}
