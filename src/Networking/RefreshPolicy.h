// How the token refresh reads a refusal of the refresh endpoint: for good, worth a prompt
// retry, and how long to wait before it.
#pragma once

#include "Networking/AuthServiceError.h"

namespace RefreshPolicy
{
// A refusal that no later attempt can turn around: the session is over. An answer that cannot
// be decoded is not one: a captive portal's page or a broken proxy must not sign the user out.
[[nodiscard]] bool isPermanentRefusal(const AuthServiceError &error);
[[nodiscard]] bool isPromptlyRetryable(const AuthServiceError &error);
// Seconds before the prompt retry, before the random factor.
[[nodiscard]] double retryDelaySeconds(const AuthServiceError &error);
}
